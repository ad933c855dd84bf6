#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The numbers of these values are stored in the profile list; their names go to the backend.
enum class Gender { Male, Female, Unknown };
enum class Language {
    Danish,
    English,
    Estonian,
    Finnish,
    Russian,
    Swedish,
    Latvian,
    Other,
    Lithuanian,
    Ukrainian,
    Polish
};
enum class ProfileType { Home, School, Anonymous };

constexpr auto ValueNames(Gender) {
    return std::array{"Male", "Female", "Unknown"};
}
constexpr auto ValueNames(Language) {
    return std::array{"Danish",  "English", "Estonian",   "Finnish",   "Russian", "Swedish",
                      "Latvian", "Other",   "Lithuanian", "Ukrainian", "Polish"};
}
constexpr auto ValueNames(ProfileType) {
    return std::array{"Home", "School", "Anonymous"};
}

namespace Kuvo::Profile {

// A child. Profiles are shared by pointer, and edited in place.
struct PlayerProfile {
    std::string id;  // Empty until the backend has issued one.
    std::string avatar;
    std::string playerName;
    Gender gender{};
    Language language{};
    std::string birthDate;  // DD/MM/YYYY
    ProfileType type{};
    bool isAnonymous = false;
    std::vector<std::string> favouriteGames;

    std::string ToString() const;
};

using ProfilePtr = std::shared_ptr<PlayerProfile>;

// The same object, or a copy of one that has an id.
bool IsSameChild(const ProfilePtr& first, const ProfilePtr& second);

// The children on this device, in the order they were added.
struct PlayerProfilesLibrary {
    std::vector<ProfilePtr> profiles;

    // Null for an unknown or empty id.
    ProfilePtr GetProfile(std::string_view id) const;
    bool HasProfile(std::string_view id) const { return GetProfile(id) != nullptr; }

    // The stored form, with enumerations as numbers. FromJson throws for any other text.
    std::string ToJson() const;
    static PlayerProfilesLibrary FromJson(const std::string& json);
};

}  // namespace Kuvo::Profile
