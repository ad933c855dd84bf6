#include "profiles/account/AccountForms.h"

#include "localization/I18n.h"
#include "platform/Unicode.h"
#include "profiles/ui/ProfileKit.h"

namespace Kuvo::Profile::AccountForms {
namespace {

bool IsBlank(const Ref<InputField>& field) {
    return std::ranges::all_of(Unicode::Decode(field->Value()), Unicode::IsWhiteSpace);
}

}  // namespace

std::string CheckEmail(const std::string& email) {
    if (email.empty()) return "ProfileErrorEmptyFields";
    return PlayerProfileManager::IsValidEmail(email) ? "" : "ProfileErrorEmailFormat";
}

std::string CheckNewPassword(const std::string& password, const std::string& repetition) {
    if (password.empty() || repetition.empty()) return "ProfileErrorEmptyFields";
    if (!PlayerProfileManager::IsValidPassword(password)) return "ProfileErrorPasswordFormat";
    return password == repetition ? "" : "ProfileErrorPasswordMismatch";
}

void SetErrorText(Text& label, const std::string& messageCode) {
    label.text = messageCode.empty() ? "" : I18n::GetText(messageCode);
}

void RequireFields(Button& button, const std::vector<Ref<InputField>>& fields) {
    const auto update = [&button, fields] {
        ProfileKit::SetInteractable(button, std::ranges::none_of(fields, IsBlank));
    };
    for (const Ref<InputField>& field : fields) {
        field->onValueChanged.Add(&button, [update](const std::string&) { update(); });
        field->onSubmit.Add(&button, [&button] {
            if (button.interactable) button.onClick.Raise();
        });
    }
    update();
}

}  // namespace Kuvo::Profile::AccountForms
