#pragma once

#include "engine/Game.h"
#include "engine/ui/InputField.h"

// What the account's forms have in common. A check answers the text key of its complaint, or nothing.
namespace Kuvo::Profile::AccountForms {

std::string CheckEmail(const std::string& email);
std::string CheckNewPassword(const std::string& password, const std::string& repetition);

// An empty key clears the label.
void SetErrorText(Text& label, const std::string& messageCode);

// Keeps the button pressable only while every field holds more than white space. Enter in a field presses it.
void RequireFields(Button& button, const std::vector<Ref<InputField>>& fields);

}  // namespace Kuvo::Profile::AccountForms
