/*
 * Edits a line of UTF-8 text while the field has focus. Update passes typed text to Insert and
 * keys through KeyActs to ApplyKey; edits to the text end in Changed, which refreshes the display
 * and notifies. Focus and EndEdit open and close an edit, and both return early on m_Focused
 * because selection changes can call them again. The caret counts characters, so Utf8::Offset must
 * turn it into a byte position before the string is touched.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

std::string InputField::Limited(std::string _Text) const {
    _Text = Utf8::Sanitize(_Text);
    // Cuts at a character boundary, never inside a multi-byte sequence. This relies on Offset
    // stopping at the end of a shorter text, as resize would otherwise pad it with zero bytes.
    if (m_CharacterLimit > 0) _Text.resize(Utf8::Offset(_Text, m_CharacterLimit));
    return _Text;
}

void InputField::SetText(const std::string& _Text) {
    const std::string before = m_Text;
    SetTextWithoutNotify(_Text);
    if (m_Text != before) onValueChanged.Raise(m_Text);
}

void InputField::SetTextWithoutNotify(const std::string& _Text) {
    m_Text = Limited(_Text);
    m_Caret = std::min(m_Caret, Utf8::Length(m_Text));
    // During an edit, text set from outside sends the caret to its end; otherwise the caret is
    // only kept within the new length.
    if (m_Focused) m_Caret = Utf8::Length(m_Text);
    RefreshDisplay();
}

void InputField::SetCharacterLimit(int _Limit) {
    m_CharacterLimit = std::max(_Limit, 0);
    // Going through SetText raises onValueChanged only if the limit really shortened the text.
    SetText(m_Text);
}

void InputField::SetTextComponent(Text* _Text) {
    // The Text draws the caret, so the one being replaced has to be told to hide it (-1).
    if (Text* old = m_TextComponent.Get(); old && old != _Text) old->SetCaret(-1, old->GetColor());
    m_TextComponent = _Text;
    RefreshDisplay();
}

void InputField::SetPlaceholder(Graphic* _Placeholder) {
    m_Placeholder = _Placeholder;
    RefreshDisplay();
}

void InputField::SetCaretPosition(int _Position) {
    m_Caret = std::clamp(_Position, 0, Utf8::Length(m_Text));
    // Restarting the blink makes the caret visible right after a move.
    m_BlinkStart = Time::unscaledTimeAsDouble();
    RefreshDisplay();
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::ActivateInputField() {
    // If selecting already focused the field through OnSelect, the Focus below returns at once;
    // without an event system it still starts the edit.
    if (EventSystem* events = EventSystem::GetCurrent()) events->SetSelected(this);
    Focus();
}

void InputField::DeactivateInputField() {
    EndEdit();
}

void InputField::OnSelect() {
    Focus();
}
void InputField::OnDeselect() {
    EndEdit();
}

void InputField::Focus() {
    if (m_Focused || !IsActiveAndEnabled()) return;
    m_Focused = true;
    m_Caret = Utf8::Length(m_Text);
    // Forgets the key of an earlier edit, so one still held does not repeat into this one.
    m_RepeatKey = KeyCode::NONE;
    m_BlinkStart = Time::unscaledTimeAsDouble();
    Input::SetTextInputActive(true);
    RefreshDisplay();
}

void InputField::EndEdit() {
    if (!m_Focused) return;
    // Must be cleared before the selection is: SetSelected can come back here through OnDeselect,
    // and the nested call then stops at the check above, so onEndEdit is raised once.
    m_Focused = false;
    Input::SetTextInputActive(false);
    if (EventSystem* events = EventSystem::GetCurrent(); events && events->GetSelected() == this)
        events->SetSelected(nullptr);
    RefreshDisplay();
    onEndEdit.Raise(m_Text);
}

void InputField::OnDisable() {
    // Hiding the panel mid-edit keeps what was typed: the edit ends as if Return was pressed.
    EndEdit();
    Selectable::OnDisable();
}

void InputField::Insert(std::string_view _Typed) {
    std::string clean;
    for (char c : Utf8::Sanitize(_Typed)) {
        const auto u = static_cast<unsigned char>(c);
        // Drops control characters such as newline and tab. Bytes from 0x80 up belong to
        // multi-byte characters and must stay, hence the unsigned comparison.
        if (u >= 0x20 && u != 0x7F) clean += c;
    }
    if (m_CharacterLimit > 0) {
        // Typing past the limit loses the new characters, not the old: with limit 10 and 8
        // present, 2 are taken.
        const int room = std::max(0, m_CharacterLimit - Utf8::Length(m_Text));
        clean.resize(Utf8::Offset(clean, room));
    }
    if (clean.empty()) return;
    m_Text.insert(Utf8::Offset(m_Text, m_Caret), clean);
    m_Caret += Utf8::Length(clean);
    Changed();
}

void InputField::ApplyKey(KeyCode _Key) {
    const int length = Utf8::Length(m_Text);
    switch (_Key) {
    case KeyCode::BACKSPACE:
        if (m_Caret > 0) {
            // Erases a whole character: in a text starting with a two-byte character, caret 1
            // gives from = 0 and a length of 2.
            const std::size_t from = Utf8::Offset(m_Text, m_Caret - 1);
            m_Text.erase(from, Utf8::Offset(m_Text, m_Caret) - from);
            --m_Caret;
            Changed();
        }
        break;
    case KeyCode::DELETE:
        if (m_Caret < length) {
            const std::size_t from = Utf8::Offset(m_Text, m_Caret);
            m_Text.erase(from, Utf8::Offset(m_Text, m_Caret + 1) - from);
            Changed();
        }
        break;
    case KeyCode::LEFT:
        // SetCaretPosition clamps, so the arrow keys need no check at either end.
        SetCaretPosition(m_Caret - 1);
        break;
    case KeyCode::RIGHT:
        SetCaretPosition(m_Caret + 1);
        break;
    case KeyCode::HOME:
        SetCaretPosition(0);
        break;
    case KeyCode::END:
        SetCaretPosition(length);
        break;
    default:
        break;
    }
}

// The latest key pressed takes over the repeat from one still held. Held from time 0, a key acts
// at 0, at about 0.5 and then about every 0.05 seconds, at most once per call, since the next
// repeat is counted from now.
bool InputField::KeyActs(KeyCode _Key) {
    const double now = Time::unscaledTimeAsDouble();
    if (Input::GetKeyDown(_Key)) {
        m_RepeatKey = _Key;
        m_NextRepeat = now + c_RepeatDelay;
        return true;
    }
    if (m_RepeatKey == _Key && Input::GetKey(_Key) && now >= m_NextRepeat) {
        m_NextRepeat = now + c_RepeatInterval;
        return true;
    }
    return false;
}

void InputField::Changed() {
    m_BlinkStart = Time::unscaledTimeAsDouble();
    RefreshDisplay();
    onValueChanged.Raise(m_Text);
}

void InputField::Update() {
    if (!m_Focused) return;
    // A field made non-interactable mid-edit ends the edit, keeping its text and raising
    // onEndEdit.
    if (!IsInteractable()) {
        EndEdit();
        return;
    }
    if (!Input::inputString().empty()) Insert(Input::inputString());
    for (KeyCode key :
         {KeyCode::BACKSPACE, KeyCode::DELETE, KeyCode::LEFT, KeyCode::RIGHT, KeyCode::HOME, KeyCode::END})
        if (KeyActs(key)) ApplyKey(key);
    // Checked last, so text typed in the same frame is part of what onEndEdit reports.
    if (Input::GetKeyDown(KeyCode::RETURN)) EndEdit();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    // Needed each frame because the blink depends on the time, not on an edit.
    RefreshDisplay();
}

void InputField::RefreshDisplay() {
    if (Graphic* placeholder = m_Placeholder.Get()) placeholder->SetEnabled(m_Text.empty());
    Text* text = m_TextComponent.Get();
    if (!text) return;
    text->SetText(text->GetRichText() ? RichText::Escape(m_Text) : m_Text);
    // The phase runs from 0 to 1.06 seconds and the caret shows during the first 0.53, so
    // resetting m_BlinkStart always starts with it visible.
    const double phase = std::fmod(Time::unscaledTimeAsDouble() - m_BlinkStart, 2.0 * c_BlinkPhase);
    const bool caretShown = m_Focused && phase < c_BlinkPhase;
    text->SetCaret(caretShown ? m_Caret : -1, text->GetColor());
}
