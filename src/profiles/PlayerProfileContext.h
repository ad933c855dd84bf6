#pragma once

#include "engine/assets/Picture.h"
#include "framework/records/PlayerProfile.h"

namespace Kuvo::Profile {

// The state that all the profile views show.
struct PlayerProfileContext {
    PlayerProfilesLibrary localProfiles;
    ProfilePtr activeProfile;
    ProfilePtr temporaryProfile;  // Filled in while nobody was signed in; saved after the next sign-in.
    bool isIntroShown = false;
    bool isPlayTogether = false;
    bool isLoggedIn = false;
    bool isAnonymousUser = false;
    std::string userName;
    std::vector<Picture> avatars;
    std::string currentLoggedInUserTemplate;

    std::string GetUserNameText() const { return currentLoggedInUserTemplate + "\n" + userName; }
    bool IsProfileSelected() const { return activeProfile != nullptr; }

    // A picture that this edition lacks gives way to its first one.
    Picture GetAvatar(const PlayerProfile& profile) const {
        const auto found = std::ranges::find(avatars, profile.avatar, &Picture::Name);
        return found != avatars.end() ? *found : avatars.empty() ? Picture() : avatars.front();
    }
};

}  // namespace Kuvo::Profile
