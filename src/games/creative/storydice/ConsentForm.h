#pragma once

#include "framework/kit/Dialog.h"

// The consent question as the game and the settings both put it: what is stored and where, a choice
// between agreeing and not, and a button to save it.
struct ConsentForm {
    static constexpr Vec2 SIZE{284, 190};

    // `text` answers a text by its key, in the language of the screen that asks.
    ConsentForm(Object& parent, std::string (*text)(std::string_view), Layer layer, int order);

    // A round mark with a text beside it.
    static Toggle& Radio(Object& parent, std::string name, std::string text, const Placement& placement,
                         const std::shared_ptr<ToggleGroup>& group);

    Kit::Dialog dialog;
    Text& explanation;
    const std::shared_ptr<ToggleGroup> toggleGroup = std::make_shared<ToggleGroup>();
    Toggle& agreeToggle;
    Toggle& disagreeToggle;
    Button& saveButton;
};
