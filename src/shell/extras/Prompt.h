#pragma once

#include "framework/kit/Dialog.h"

// A dialog with a picture, a sentence and one button, "<name>Accept". It lies above the settings and
// below the gate.
struct Prompt : Kit::Dialog {
    Prompt(Object& parent, const std::string& name, std::string title, Picture picture, std::string text,
           std::string action)
        : Dialog(parent, name, std::move(title), {200, 140}, Layer::Popup, 50),
          accept(Kit::TextButton(panel, name + "Accept", std::move(action),
                                 {.at = {0, -52}, .size = {100, 22}})) {
        Kit::Image(panel, std::move(picture), {.at = {0, 19}, .size = {42, 42}});
        Kit::Label(panel, std::move(text), {.at = {0, -21}, .size = {180, 32}},
                   {.size = 8.5f, .bold = false});
    }

    Button& accept;
};
