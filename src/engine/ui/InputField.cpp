/*
 * Edits a UTF-8 string at a byte cursor and mirrors it in a label, a placeholder and a caret.
 * Typing, deleting and SetValue go through Replace, which moves the cursor and raises
 * onValueChanged. None of them touches the label: LateUpdate copies the state over, and IsAtRest
 * tells whether that copy can be left out.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"

namespace {

constexpr std::string_view BULLET = "•";
constexpr float CARET_ROOM = 2;

bool BeginsCharacter(char byte) {
    // Continuation bytes look like 10xxxxxx, so any other byte starts a character: of the two
    // bytes of "é", C3 A9, only C3 counts.
    return (byte & 0xC0) != 0x80;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, BeginsCharacter));
}

std::string Concealed(std::string_view text) {
    std::string bullets;
    for (int i = CountCharacters(text); i > 0; --i) bullets += BULLET;
    return bullets;
}

}  // namespace

void InputField::SetValue(std::string newValue) {
    if (newValue != value) Replace(0, value.size(), newValue);
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view text) {
    value.replace(from, to - from, text);
    cursor = from + text.size();
    lastEditTime = Time::Unscaled();
    onValueChanged.Raise(value);
}

void InputField::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    Input().SetFocus(&object());
    cursor = value.size();
    lastEditTime = Time::Unscaled();
}

void InputField::OnText(std::string_view text) {
    std::string accepted;
    int room = maxCharacters - CountCharacters(value);
    for (const char byte : text) {
        const bool isControl = static_cast<unsigned char>(byte) < ' ';
        if (isControl || (digitsOnly && (byte < '0' || byte > '9'))) continue;
        // Only a first byte uses up room, so an accepted character keeps its other bytes. With
        // maxCharacters 5 and "abcd" held, "éx" adds both bytes of "é" and stops at "x".
        if (BeginsCharacter(byte) && --room < 0) break;
        accepted += byte;
    }
    if (!accepted.empty()) Replace(cursor, cursor, accepted);
}

// The start of the character after (1) or before (-1) the cursor.
std::size_t InputField::Neighbour(int direction) const {
    if (cursor == (direction < 0 ? 0 : value.size())) return cursor;
    std::size_t place = cursor + direction;
    while (place > 0 && place < value.size() && !BeginsCharacter(value[place])) place += direction;
    return place;
}

void InputField::OnKey(Key key) {
    switch (key) {
        case Key::Backspace:
            return Replace(Neighbour(-1), cursor, "");
        case Key::Delete:
            return Replace(cursor, Neighbour(1), "");
        case Key::Left:
        case Key::Right:
            cursor = Neighbour(key == Key::Left ? -1 : 1);
            return;
        case Key::Home:
        case Key::End:
            cursor = key == Key::Home ? 0 : value.size();
            return;
        case Key::Tab:
            return FocusNextField();
        case Key::Enter:
            Input().SetFocus(nullptr);
            return onSubmit.Raise();
        case Key::Escape:
        case Key::Up:
        case Key::Down:
            return;
    }
}

void InputField::FocusNextField() {
    std::vector<InputField*> fields = object().GetScene().root.AllBelow<InputField>();
    // This field is kept whatever its state, since the search below starts from its place in the
    // list.
    std::erase_if(
        fields, [this](InputField* f) { return f != this && !(f->IsActiveAndEnabled() && f->interactable); });
    const auto next = std::ranges::find(fields, this) + 1;
    (next == fields.end() ? fields.front() : *next)->OnPointerDown({});
}

bool InputField::IsAtRest() const {
    return !HasFocus() && label->isUserInput && label->text == (isSecret ? Concealed(value) : value) &&
           (!placeholder || placeholder->IsActive() == value.empty()) && (!caret || !caret->IsActive());
}

void InputField::LateUpdate() {
    label->isUserInput = true;
    label->text = isSecret ? Concealed(value) : value;
    if (placeholder) placeholder->SetActive(value.empty());

    // The label of a secret field holds three-byte bullets, so a cursor at byte 2, after "é", is
    // at byte 3 there.
    const std::size_t shownCursor = isSecret ? Concealed(value.substr(0, cursor)).size() : cursor;
    const float caretX = HasFocus() ? label->CharacterRect(static_cast<int>(shownCursor)).min.x : 0;
    Object& line = label->object();
    // Shifts the line left once the caret would pass the right edge: in a parent 100 wide, a caret
    // at 130 gives -32, and one at 50 gives 0.
    line.position.x = std::min(0.0f, line.Parent()->RectSize().x - CARET_ROOM - caretX);
    if (!caret) return;
    caret->position.x = caretX;
    caret->SetActive(HasFocus() && std::fmod(Time::Unscaled() - lastEditTime, 1.0f) < 0.6f);
}
