/*
 * Drives a text field with injected text, keys and clicks, then checks its text, caret, focus and
 * events. The fixture gives the field one label for the typed text and another for the
 * placeholder, and two subscriptions append the reported strings to m_Changes and m_Ends. Injected
 * input shows its effect after the frame run by Step, so the helpers inject first and step
 * afterwards. Typing reaches the field only while it has focus, which is why the editing tests
 * click it first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {
class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        m_Field = MakeWidget<InputField>("Pseudo", Root(), {0.f, 200.f}, {600.f, 120.f});
        RectTransform* textRect = MakeRect("Text", m_Field->GetTransform(), {}, {560.f, 100.f});
        m_Text = textRect->GetGameObject()->AddComponent<Text>();
        RectTransform* placeholderRect = MakeRect("Placeholder", m_Field->GetTransform(), {}, {560.f, 100.f});
        m_Placeholder = placeholderRect->GetGameObject()->AddComponent<Text>();
        m_Placeholder->SetText("Your name");
        m_Field->SetTextComponent(m_Text);
        m_Field->SetPlaceholder(m_Placeholder);
        // The vectors keep the whole history in order, so comparing them exposes a surplus or
        // missing report as well as a wrong one.
        m_Field->onValueChanged.Subscribe(&m_Changes,
                                          [this](std::string _Text) { m_Changes.push_back(_Text); });
        m_Field->onEndEdit.Subscribe(&m_Ends, [this](std::string _Text) { m_Ends.push_back(_Text); });
    }
    static void Type(const std::string& _Text) {
        Input::InjectText(_Text);
        Step();
    }
    // Press and release go in before the same Step, so the key counts as one tap and is not held
    // into later frames, where it could start repeating.
    static void Key(KeyCode _Key) {
        Input::InjectKey(_Key, true);
        Input::InjectKey(_Key, false);
        Step();
    }

    InputField* m_Field = nullptr;
    Text* m_Text = nullptr;
    Text* m_Placeholder = nullptr;
    std::vector<std::string> m_Changes;
    std::vector<std::string> m_Ends;
};
} // namespace

TEST_F(InputFieldTest, TypingEditsTheFocusedFieldWithinItsLimit) {
    m_Field->SetCharacterLimit(5);
    // Nothing has been clicked yet, so the text is dropped and the placeholder stays visible.
    Type("ignored");
    EXPECT_EQ(m_Field->GetText(), "");
    EXPECT_TRUE(m_Placeholder->IsEnabled());

    Click(CenterOf(m_Field));
    ASSERT_TRUE(m_Field->IsFocused());
    EXPECT_TRUE(Input::IsTextInputActive());

    struct EditStep {
        const char* name;
        const char* typed; // or a key when null
        KeyCode key;
        const char* text;
        int caret;
    };
    // The rows build on each other, so inserting or reordering one shifts the expectations after
    // it. With the limit at 5, "Zoë" leaves room for two characters and "abcdef" adds just "ab";
    // later "XZoa" has room for one, so "<b>" adds "<". The ë counts as one character for the
    // limit, the caret and DELETE.
    const EditStep steps[] = {
        {"type", "Zoë", KeyCode::NONE, "Zoë", 3},
        {"limit counts characters", "abcdef", KeyCode::NONE, "Zoëab", 5},
        {"backspace", nullptr, KeyCode::BACKSPACE, "Zoëa", 4},
        {"left", nullptr, KeyCode::LEFT, "Zoëa", 3},
        {"left again", nullptr, KeyCode::LEFT, "Zoëa", 2},
        {"delete", nullptr, KeyCode::DELETE, "Zoa", 2},
        {"home", nullptr, KeyCode::HOME, "Zoa", 0},
        {"backspace at the start", nullptr, KeyCode::BACKSPACE, "Zoa", 0},
        {"insert at the caret", "X", KeyCode::NONE, "XZoa", 1},
        {"end", nullptr, KeyCode::END, "XZoa", 4},
        {"delete at the end", nullptr, KeyCode::DELETE, "XZoa", 4},
        {"a tag is just text", "<b>", KeyCode::NONE, "XZoa<", 5},
        {"control and broken bytes dropped", "\r\n\t\xff", KeyCode::NONE, "XZoa<", 5},
    };
    for (const EditStep& s : steps) {
        if (s.typed)
            Type(s.typed);
        else
            Key(s.key);
        EXPECT_EQ(m_Field->GetText(), s.text) << s.name;
        EXPECT_EQ(m_Field->GetCaretPosition(), s.caret) << s.name;
    }
    // Shown as typed: the '<' is escaped for the label, never a tag.
    EXPECT_EQ(m_Text->GetText(), "XZoa&lt;");
    EXPECT_EQ(m_Text->GetDisplayedText(), "XZoa<");
    EXPECT_FALSE(m_Placeholder->IsEnabled());
    // Thirteen steps give six reports: caret moves, deletions at either end and dropped input
    // leave the text as it was and stay silent.
    EXPECT_EQ(m_Changes, (std::vector<std::string>{"Zoë", "Zoëab", "Zoëa", "Zoa", "XZoa", "XZoa<"}));
    EXPECT_TRUE(m_Ends.empty());

    Key(KeyCode::RETURN);
    EXPECT_FALSE(m_Field->IsFocused());
    EXPECT_FALSE(Input::IsTextInputActive());
    EXPECT_EQ(m_Ends, (std::vector<std::string>{"XZoa<"}));
    // Focus is gone after RETURN, so further typing leaves the committed text alone.
    Type("more");
    EXPECT_EQ(m_Field->GetText(), "XZoa<");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    Button* play = MakeWidget<Button>("Play", Root(), {0.f, -300.f}, {300.f, 120.f});
    int plays = 0;
    play->onClick.Subscribe(&plays, [&] { ++plays; });

    Click(CenterOf(m_Field));
    Type("Ada");
    // One click does two jobs: it ends the edit and still reaches the button, hence one play
    // below.
    Click(CenterOf(play));
    EXPECT_FALSE(m_Field->IsFocused());
    EXPECT_EQ(m_Ends, (std::vector<std::string>{"Ada"}));
    EXPECT_EQ(plays, 1);

    // On empty screen space too; a click back on the field keeps it focused.
    Click(CenterOf(m_Field));
    Click(CenterOf(m_Field));
    EXPECT_TRUE(m_Field->IsFocused());
    Click({5.f, 5.f});
    EXPECT_FALSE(m_Field->IsFocused());
    // One end came from the button click and one from the empty corner. The repeated click on the
    // field added none, while the second edit reported its end although nothing was typed in it.
    EXPECT_EQ(m_Ends.size(), 2u);
}

TEST_F(InputFieldTest, HidingTheFieldMidEditKeepsWhatWasTyped) {
    Click(CenterOf(m_Field));
    Type("Bo");
    // No Step follows, so the end event and the stop of text input must happen inside SetActive
    // itself.
    m_Field->GetGameObject()->SetActive(false);
    EXPECT_EQ(m_Ends, (std::vector<std::string>{"Bo"}));
    EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(InputFieldTest, NonInteractableFieldDoesNotFocus) {
    m_Field->SetInteractable(false);
    Click(CenterOf(m_Field));
    EXPECT_FALSE(m_Field->IsFocused());
    EXPECT_FALSE(Input::IsTextInputActive());
}

TEST_F(InputFieldTest, SetTextAppliesTheLimitAndReportsChanges) {
    m_Field->SetCharacterLimit(3);
    m_Field->SetText("Éloïse");
    EXPECT_EQ(m_Field->GetText(), "Élo");
    // Setting the text it already holds is no change, and the next call is silent by design, so
    // m_Changes keeps the single entry from the first SetText.
    m_Field->SetText("Élo");
    m_Field->SetTextWithoutNotify("Al");
    EXPECT_EQ(m_Changes, (std::vector<std::string>{"Élo"}));
    // Lowering the limit cuts the text already held: "Al" becomes "A".
    m_Field->SetCharacterLimit(1);
    EXPECT_EQ(m_Field->GetText(), "A");
}

TEST_F(InputFieldTest, HeldKeyRepeatsAfterADelay) {
    // Sixteen letters, with the caret at the end once the field is clicked, so the first deletion
    // takes the "p" and leaves fifteen.
    m_Field->SetText("abcdefghijklmnop");
    Click(CenterOf(m_Field));
    Input::InjectKey(KeyCode::BACKSPACE, true);
    for (int frame = 0; frame < 20; ++frame)
        Step(); // a third of a second: one deletion
    EXPECT_EQ(m_Field->GetText(), "abcdefghijklmno");
    for (int frame = 0; frame < 20; ++frame)
        Step(); // past the delay: repeating
    // The bounds allow 9 to 14 letters, that is one to six repeats in the second batch of frames,
    // so the test does not depend on an exact repeat rate.
    const std::size_t held = m_Field->GetText().size();
    EXPECT_LT(held, 15u);
    EXPECT_GT(held, 8u);
    Input::InjectKey(KeyCode::BACKSPACE, false);
    for (int frame = 0; frame < 20; ++frame)
        Step();
    EXPECT_EQ(m_Field->GetText().size(), held);
}
