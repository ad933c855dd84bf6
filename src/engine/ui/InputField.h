#pragma once

#include "engine/core/Event.h"
#include "engine/draw/Text.h"
#include "engine/input/HitArea.h"
#include "engine/input/InputSystem.h"

// One line of text that a person types after tapping it. `label` is a left-aligned Text of no size at
// the left edge of a masked parent; `caret` is its child.
class InputField final : public HitArea, public PressHandler, public KeyboardHandler {
public:
    Ref<Text> label;
    Ref<Object> placeholder;  // Shown while the field is empty.
    Ref<Object> caret;
    bool isSecret = false;
    bool digitsOnly = false;
    bool interactable = true;
    int maxCharacters = 254;
    Event<const std::string&> onValueChanged;
    Event<> onEndEdit;
    Event<> onSubmit;

    const std::string& Value() const { return value; }
    void SetValue(std::string newValue);
    bool HasFocus() const { return Input().Focus() == &object(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;
    void OnFocusLost() override { onEndEdit.Raise(); }

private:
    void LateUpdate() override;
    bool IsAtRest() const override;
    std::size_t Neighbour(int direction) const;
    void Replace(std::size_t from, std::size_t to, std::string_view text);
    void FocusNextField();

    std::string value;
    std::size_t cursor = 0;  // In bytes.
    float lastEditTime = 0;
};
