/*
 * Keeps the letter keys in lists that share one index, so that a letter's position also finds its
 * button and first colours. Typed text and device keys go through the same Press as a simulated
 * finger, so onLetter is raised by the on-screen key's own click. The keyboard takes the input
 * focus when enabled, and Update takes it again whenever nobody holds it.
 */
#include "framework/kit/Keyboard.h"

#include "engine/draw/Shape.h"
#include "engine/draw/Text.h"
#include "framework/kit/Kit.h"
#include "platform/Unicode.h"

namespace {

Text* LabelOf(Button& key) {
    for (int i = 0; i < key.object().ChildCount(); ++i) {
        if (Text* label = key.object().Child(i).Find<Text>()) return label;
    }
    return nullptr;
}

}  // namespace

void Keyboard::AddLetterKey(std::string letter, Button& key) {
    // The lambda copies the letter, so it must be made before the next line moves the string away.
    key.onClick.Add(this, [this, letter] { onLetter.Raise(letter); });
    letters.push_back(std::move(letter));
    letterKeys.emplace_back(key);
    firstColors.push_back(key.object().Get<Shape>().color);
    const Text* label = LabelOf(key);
    // A key without a text still adds an entry, or the later inks would belong to the wrong keys.
    firstInks.push_back(label ? label->style.color : Palette::INK);
}

Ref<Button> Keyboard::LetterKey(std::string_view letter) const {
    const auto found = std::ranges::find(letters, letter);
    return found == letters.end() ? Ref<Button>{} : letterKeys[static_cast<size_t>(found - letters.begin())];
}

void Keyboard::SetInteractable(bool interactable) {
    isInteractable = interactable;
    for (const Ref<Button>& key : letterKeys) key->interactable = interactable;
    // Either of these keys may be absent, so each is tested before use.
    for (Ref<Button> key : {backSpaceKey, enterKey}) {
        if (key) key->interactable = interactable;
    }
}

Color Keyboard::KeyColor(std::string_view letter) const {
    const Ref<Button> key = LetterKey(letter);
    return key ? key->object().Get<Shape>().color : Colors::WHITE;
}

// The letter stays legible on whatever colour its key takes.
void Keyboard::SetKeyColor(std::string_view letter, Color color) {
    const Ref<Button> key = LetterKey(letter);
    if (!key) return;
    key->object().Get<Shape>().color = color;
    if (Text* label = LabelOf(*key)) label->style.color = Kit::InkOn(color);
}

void Keyboard::ResetKeyColors() {
    for (size_t i = 0; i < letterKeys.size(); ++i) {
        letterKeys[i]->object().Get<Shape>().color = firstColors[i];
        if (Text* label = LabelOf(*letterKeys[i])) label->style.color = firstInks[i];
    }
}

void Keyboard::Press(Button& key) {
    if (!key.interactable || !key.object().IsActiveInTree()) return;
    key.OnPointerDown({});
    key.OnPointerClick({});
    // The key may be gone when the delay ends, so the lambda holds a Ref and tests it.
    Ref<Button> pressed = key;
    After(KEY_PRESS_TIME, [pressed] {
        if (pressed) pressed->OnPointerUp({});
    });
}

void Keyboard::OnText(std::string_view text) {
    if (!isInteractable) return;
    for (const char32_t character : Unicode::Decode(text)) {
        // Letters have to be stored in upper case to be found here: "a" becomes "A" before the
        // lookup, and a character with no key is skipped.
        if (const Ref<Button> key = LetterKey(Unicode::ToUpper(Unicode::Encode(character)))) Press(*key);
    }
}

void Keyboard::OnKey(Key key) {
    const Ref<Button> pressed = key == Key::Backspace ? backSpaceKey
                                : key == Key::Enter   ? enterKey
                                                      : Ref<Button>{};
    if (pressed && isInteractable) Press(*pressed);
}

// The keyboard takes the device's keys whenever no text field has them.
void Keyboard::OnEnabled() {
    if (!Input().Focus()) Input().SetFocus(&object());
}

void Keyboard::OnDisabled() {
    // Gives up only its own focus, so that a text field which has taken it keeps it.
    if (Input().Focus() == &object()) Input().SetFocus(nullptr);
}

void Keyboard::Update() {
    if (!Input().Focus()) Input().SetFocus(&object());
}
