#pragma once

#include "framework/kit/Dialog.h"

// The consent question as the game and the settings both put it, to a grown-up: a few short lines on
// what is kept and where, a large choice between agreeing and not, and a large button to save it.
struct ConsentForm {
    static constexpr Vec2 SIZE{300, 180};

    // `text` answers a text by its key, in the language of the screen that asks. A compact form leaves
    // room below the choice for more.
    ConsentForm(Object& parent, std::string (*text)(std::string_view), Layer layer, int order, bool compact);

    // A round mark with a text beside it.
    static Toggle& Radio(Object& parent, std::string name, std::string text, const Placement& placement,
                         const std::shared_ptr<ToggleGroup>& group, float textSize = 8);

    Kit::Dialog dialog;
    Object& explanation;  // The short lines, each with its picture.
    const std::shared_ptr<ToggleGroup> toggleGroup = std::make_shared<ToggleGroup>();
    Toggle& agreeToggle;
    Toggle& disagreeToggle;
    Button& saveButton;
};
