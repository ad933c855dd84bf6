#pragma once

#include "engine/ui/InputField.h"
#include "profiles/ui/Dropdown.h"
#include "profiles/ui/ProfileView.h"

namespace Kuvo::Localization {
struct AppLocaleSettings;
}

namespace Kuvo::Profile {

// The form's choices of ProfileType.
enum class PlayLocation { Home, School };

constexpr auto ValueNames(PlayLocation) {
    return std::array{"Home", "School"};
}

// Creates a child's profile or changes one. Saving takes a value in every field, and a possible birth date.
class PlayerProfileEditView final : public ProfileView {
public:
    Ref<Sprite> avatar;
    Ref<InputField> nameText;
    Ref<InputField> birthDateText;
    Ref<Dropdown> genderDropdown;
    Ref<Dropdown> languageDropdown;
    Ref<Dropdown> locationDropdown;
    std::vector<Language> profileLanguages;  // The choices of languageDropdown.
    Ref<Text> birthDateErrorMessage;
    Ref<Text> editViewUserInfo;
    Ref<Button> saveButton;
    Ref<Object> logoutButton;
    Ref<Object> deleteProfileButton;
    Ref<Object> deleteProfilePopup;
    Ref<Object> backButtonPopup;

    using ProfileView::ProfileView;

    // Null for a new child.
    void Init(const ProfilePtr& profile);

    void OnBirthDateValueChanged();
    void AreFieldsValid();
    void SaveProfile();
    void DeleteProfile() { manager.DeleteProfile(editingProfile); }
    void ChangeAvatar();
    void OnBack();
    void CloseView() { manager.OpenProfileSelectView(); }

private:
    void UpdateAvatar(const std::string& avatarName);
    void SetBirthDate(std::string text);

    ProfilePtr editingProfile;
    size_t prevBirthDateLength = 0;
    bool isRewritingBirthDate = false;
};

PlayerProfileEditView& BuildProfileEditView(Object& screens, PlayerProfileManager& manager,
                                            const Localization::AppLocaleSettings& settings);

}  // namespace Kuvo::Profile
