#pragma once

#include "framework/kit/Dialog.h"
#include "framework/kit/Kit.h"

namespace Kit {

// A hidden dialog that its close button hides again.
Dialog Popup(Object& parent, const std::string& name, std::string title, Vec2 size);

// A popup with a picture and a sentence over a button "<name>Confirm". With a `confirmKey` that button
// is the caller's to wire, and "<name>Cancel" closes; without one it only closes the notice.
struct Notice {
    Object& root;
    Object& panel;
    Ref<Button> confirm;
};
Notice AddNotice(Object& parent, const std::string& name, Picture picture, const char* textKey,
                 const char* confirmKey = nullptr, Color confirmColor = Palette::MASCOT);

}  // namespace Kit
