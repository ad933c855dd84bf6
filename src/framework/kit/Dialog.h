#pragma once

#include "framework/kit/Kit.h"

namespace Kit {

// A panel over a scrim, with a title and a close button named "<name>Close". It is hidden until its
// root is activated, and then pops in.
struct Dialog {
    static constexpr float HEADER_HEIGHT = 30;

    Dialog(Object& parent, const std::string& name, std::string title, Vec2 size, Layer layer = Layer::Popup,
           int order = 0);

    Object& root;
    Object& scrim;
    Object& panel;
    Text& heading;
    Button& close;
};

}  // namespace Kit
