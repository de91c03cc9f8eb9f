#pragma once
// InputField: a one-line text entry (the pseudonym). A click focuses it; while focused it takes
// the text typed each frame (Input::inputString), edits with Backspace, Delete, Left, Right, Home
// and End, shows a blinking caret and keeps the platform's text input on. Return, or a press
// anywhere else, ends the edit and raises onEndEdit with the text; onValueChanged follows every
// change. The character limit counts characters (code points), not bytes. The text is shown
// escaped, so whatever the player types appears as typed.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/platform/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class InputField final : public Selectable {
public:
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& GetText() const { return m_Text; }
    // Invalid UTF-8 is dropped and the limit applied; onValueChanged is raised if it changed.
    void SetText(const std::string& _Text);
    void SetTextWithoutNotify(const std::string& _Text);
    int GetCharacterLimit() const { return m_CharacterLimit; }
    // 0 for none. A lower limit shortens the current text at once.
    void SetCharacterLimit(int _Limit);

    Text* GetTextComponent() const { return m_TextComponent.Get(); }
    void SetTextComponent(Text* _Text);
    // Shown while the text is empty.
    Graphic* GetPlaceholder() const { return m_Placeholder.Get(); }
    void SetPlaceholder(Graphic* _Placeholder);

    bool IsFocused() const { return m_Focused; }
    // Caret before this character (0 .. length).
    int GetCaretPosition() const { return m_Caret; }
    void SetCaretPosition(int _Position);
    // Focuses the field (as a click does) and ends the edit (as Return does).
    void ActivateInputField();
    void DeactivateInputField();

    unsigned HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | PointerEvent::CLICK | PointerEvent::SELECT;
    }
    void OnPointerClick(const PointerEventData& _Data) override;
    void OnSelect() override;
    void OnDeselect() override;

    // Seconds a held key waits before repeating, and between repeats. This is the only key
    // repeat: the backend passes a held key on as held, never as new presses.
    static constexpr double c_RepeatDelay = 0.5;
    static constexpr double c_RepeatInterval = 0.05;
    // Seconds of one caret blink phase (shown, then hidden).
    static constexpr double c_BlinkPhase = 0.53;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Focus();
    void EndEdit();
    void Insert(std::string_view _Typed);
    void ApplyKey(KeyCode _Key);
    // Whether a key acts this frame: on its press, then repeating while held.
    bool KeyActs(KeyCode _Key);
    void Changed();
    void RefreshDisplay();
    std::string Limited(std::string _Text) const;

    std::string m_Text;
    int m_CharacterLimit = 0;
    int m_Caret = 0;
    bool m_Focused = false;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    KeyCode m_RepeatKey = KeyCode::NONE;
    double m_NextRepeat = 0.0;
    double m_BlinkStart = 0.0;
};
