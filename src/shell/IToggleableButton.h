#pragma once

// A menu button that the shell shows and hides with the others of its group.
class IToggleableButton {
public:
    // The slot in which the button shows; buttons of different slots take turns.
    virtual int GetButtonMenuAppearFrequency() const = 0;
    virtual void ToggleButton(bool show) = 0;

protected:
    ~IToggleableButton() = default;
};
