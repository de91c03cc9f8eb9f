#pragma once
// TableText: keeps a label in the language the game speaks. It holds how the label's text is
// made (a key's text, or a text with values: the values are kept in the function, never the
// finished words) and writes it again whenever the language changes, so a screen that is open
// when the player picks another language speaks it at once, without being built again.
//
// A screen could instead be thrown away and built anew on the change, but that would lose what
// the player has open around the labels (the settings popup the choice was made in, a scroll
// position, the open tab) and every value the screen was handed since it was built; rewriting
// each label from its own source keeps all of it and costs one text per label.
//
// A hidden label follows too, so a panel or popup shown later never opens in the old words.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Text;

class TableText final : public Component {
public:
    using Source = std::function<std::string()>;

    // Makes _Text show what _Source gives, now and after every change of language; a second
    // bind of the same label replaces the first. Null text: nothing happens.
    static void Bind(Text* _Text, Source _Source);

    // Writes the label from its source again (the language changed).
    void Rewrite();

protected:
    void OnDestroy() override;

private:
    Source m_Source;
    EventSubscription m_Subscription;
};
