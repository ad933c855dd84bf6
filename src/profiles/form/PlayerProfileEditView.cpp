/*
 * Moves a child's data between a PlayerProfile and the form's controls. Init loads the profile,
 * change events rewrite the birth date and switch the save button, and SaveProfile copies the
 * controls back and hands the profile to the manager. The profile is held by shared pointer, so an
 * existing child is changed in place, not in a copy.
 */
#include "profiles/form/PlayerProfileEditView.h"

#include "platform/DateTime.h"
#include "profiles/form/BirthDate.h"
#include "profiles/ui/ProfileKit.h"

namespace Kuvo::Profile {

void PlayerProfileEditView::Init(const ProfilePtr& profile) {
    const PlayerProfileContext& context = manager.context;
    editingProfile = profile ? profile : std::make_shared<PlayerProfile>();
    avatar->picture = context.GetAvatar(*editingProfile);
    nameText->SetValue(editingProfile->playerName);
    SetBirthDate(editingProfile->birthDate);

    // A new child starts with nothing chosen, although the fresh PlayerProfile already has values
    // in these members; the save button then waits for a real choice.
    const auto choice = [&](auto index) { return profile ? static_cast<int>(index) : Dropdown::NO_CHOICE; };
    genderDropdown->SetValue(choice(editingProfile->gender));
    languageDropdown->SetValue(
        choice(std::ranges::find(profileLanguages, editingProfile->language) - profileLanguages.begin()));
    locationDropdown->SetValue(choice(editingProfile->type));

    editViewUserInfo->text = context.GetUserNameText();
    editViewUserInfo->object().SetActive(context.isLoggedIn);
    logoutButton->SetActive(context.isLoggedIn);
    deleteProfileButton->SetActive(profile != nullptr);
    birthDateErrorMessage->object().SetActive(false);
    deleteProfilePopup->SetActive(false);
    backButtonPopup->SetActive(false);
}

void PlayerProfileEditView::OnBirthDateValueChanged() {
    // SetValue in SetBirthDate can raise this event again. The flag keeps the rewritten text from
    // being reformatted a second time, while the check below still runs.
    if (!isRewritingBirthDate) SetBirthDate(BirthDate::Reformat(birthDateText->Value(), prevBirthDateLength));
    AreFieldsValid();
}

void PlayerProfileEditView::SetBirthDate(std::string text) {
    // The length of the text as rewritten, not as typed: after "12" turned into "12/" it is 3,
    // which is how Reformat recognises the next shorter text as a deletion.
    prevBirthDateLength = text.size();
    isRewritingBirthDate = true;
    birthDateText->SetValue(std::move(text));
    isRewritingBirthDate = false;
}

// Looks just for empty fields; whether the date is possible is decided on saving.
void PlayerProfileEditView::AreFieldsValid() {
    const bool hasTexts = !nameText->Value().empty() && !birthDateText->Value().empty();
    const bool hasChoices =
        genderDropdown->HasChoice() && languageDropdown->HasChoice() && locationDropdown->HasChoice();
    ProfileKit::SetInteractable(*saveButton, hasTexts && hasChoices);
}

void PlayerProfileEditView::SaveProfile() {
    const bool isDateValid = BirthDate::IsValid(birthDateText->Value(), DateTime::Now().LocalYear());
    // Set both ways, so an error from an earlier try disappears once the date is accepted.
    birthDateErrorMessage->object().SetActive(!isDateValid);
    if (!isDateValid) return;
    editingProfile->playerName = nameText->Value();
    editingProfile->birthDate = birthDateText->Value();
    // Taken from the picture on show, so a child who never opened the picker gets the name of the
    // one Init displayed.
    editingProfile->avatar = avatar->picture.Name();
    editingProfile->gender = static_cast<Gender>(genderDropdown->Value());
    editingProfile->language = profileLanguages.at(languageDropdown->Value());
    editingProfile->type = static_cast<ProfileType>(locationDropdown->Value());
    manager.SaveOpenProfile(editingProfile);
}

void PlayerProfileEditView::ChangeAvatar() {
    manager.OpenAvatarSelectView(std::bind_front(&PlayerProfileEditView::UpdateAvatar, this));
}

void PlayerProfileEditView::UpdateAvatar(const std::string& avatarName) {
    // Stored first, because GetAvatar finds the picture through the profile.
    editingProfile->avatar = avatarName;
    avatar->picture = manager.context.GetAvatar(*editingProfile);
}

void PlayerProfileEditView::OnBack() {
    const PlayerProfileContext& context = manager.context;
    // Asks before leaving when accounts exist but nobody is logged in and no child is stored on
    // the device.
    const bool hasNothingYet =
        manager.HasAccounts() && !context.isLoggedIn && context.localProfiles.profiles.empty();
    hasNothingYet ? TogglePopup(true, *backButtonPopup) : CloseView();
}

}  // namespace Kuvo::Profile
