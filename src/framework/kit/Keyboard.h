#pragma once

#include "engine/Game.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"

// An on-screen keyboard for one alphabet: a key for each letter, in the alphabet's order and named by
// its letter, with the delete and Enter keys that the game asks for. While it is shown and can be
// used, the device's keyboard types on it too: a letter of the alphabet in either case presses its key,
// Backspace the delete key and Return the Enter key. A key's colour is the colour of its card, and its
// letter turns white or ink to be read on it.
class Keyboard final : public Component, public KeyboardHandler {
public:
    Event<const std::string&> onLetter;
    Event<> onBackSpace;
    Event<> onEnter;
    Ref<Button> backSpaceKey;
    Ref<Button> enterKey;

    // Called by the builder, once.
    void AddLetterKey(std::string letter, Button& key);

    const std::vector<std::string>& Letters() const { return letters; }
    Ref<Button> LetterKey(std::string_view letter) const;
    bool HasLetter(std::string_view letter) const { return static_cast<bool>(LetterKey(letter)); }

    // Keys that can't be used still answer nothing; they keep their look.
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return isInteractable; }

    Color KeyColor(std::string_view letter) const;
    void SetKeyColor(std::string_view letter, Color color);
    // Every letter key back to its first colour.
    void ResetKeyColors();

    // Presses a key as a finger would: it answers with its motion and sound, then acts.
    void Press(Button& key);

    void OnText(std::string_view text) override;
    void OnKey(Key key) override;
    void OnFocusLost() override {}

private:
    static constexpr float KEY_PRESS_TIME = 0.08f;

    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

    std::vector<std::string> letters;
    std::vector<Ref<Button>> letterKeys;
    std::vector<Color> firstColors, firstInks;
    bool isInteractable = true;
};
