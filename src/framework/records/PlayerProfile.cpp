/*
 * Converts the list of children to and from its stored JSON, and finds and compares profiles by
 * id. ReadProfile and WriteProfile mirror each other key by key, so a field added to one has to be
 * added to the other or it is lost on the next load.
 */
#include "framework/records/PlayerProfile.h"

#include <fmt/format.h>

#include "framework/utils/EnumNames.h"
#include "platform/Json.h"

namespace Kuvo::Profile {
namespace {

template <class Enum>
Enum EnumAt(const Json& object, const char* key) {
    // A missing key reads as 0, the number of the first value, such as Male or Danish.
    return Utils::ParseEnum<Enum>(std::to_string(object.value(key, 0)));
}

PlayerProfile ReadProfile(const Json& stored) {
    return {.id = TextAt(stored, "id"),
            .avatar = TextAt(stored, "avatar"),
            .playerName = TextAt(stored, "playerName"),
            .gender = EnumAt<Gender>(stored, "gender"),
            .language = EnumAt<Language>(stored, "language"),
            .birthDate = TextAt(stored, "birthDate"),
            .type = EnumAt<ProfileType>(stored, "type"),
            .isAnonymous = stored.value("isAnonymous", false),
            .favouriteGames = stored.value("favouriteGames", std::vector<std::string>())};
}

Json WriteProfile(const PlayerProfile& profile) {
    return {{"id", profile.id},
            {"avatar", profile.avatar},
            {"playerName", profile.playerName},
            {"gender", profile.gender},
            {"language", profile.language},
            {"birthDate", profile.birthDate},
            {"type", profile.type},
            {"isAnonymous", profile.isAnonymous},
            {"favouriteGames", profile.favouriteGames}};
}

}  // namespace

std::string PlayerProfile::ToString() const {
    using Utils::NameOf;
    return fmt::format(
        "id: {}, avatar: {}, playerName: {}, gender: {}, language: {}, birthDate: {}, type: {}, isAnonymous: "
        "{}",
        id, avatar, playerName, NameOf(gender), NameOf(language), birthDate, NameOf(type),
        isAnonymous ? "True" : "False");
}

bool IsSameChild(const ProfilePtr& first, const ProfilePtr& second) {
    // Null matches nothing, not even null, and two different profiles still without an id are
    // different children.
    return first && second && (first == second || (!first->id.empty() && first->id == second->id));
}

ProfilePtr PlayerProfilesLibrary::GetProfile(std::string_view id) const {
    const auto found = std::ranges::find(profiles, id, &PlayerProfile::id);
    // Profiles still waiting for an id hold an empty one, so an empty search could otherwise
    // return one of them.
    return id.empty() || found == profiles.end() ? nullptr : *found;
}

std::string PlayerProfilesLibrary::ToJson() const {
    Json list = Json::array();
    for (const ProfilePtr& profile : profiles) list.push_back(WriteProfile(*profile));
    return JsonText({{"profiles", list}});
}

PlayerProfilesLibrary PlayerProfilesLibrary::FromJson(const std::string& json) {
    const Json stored = ParseJson(json);
    PlayerProfilesLibrary library;
    // The list itself is required, though a profile may lack some of its fields.
    for (const Json& profile : stored.at("profiles")) {
        // Loading makes new objects, so pointers from an earlier library match these only by id,
        // through IsSameChild.
        library.profiles.push_back(std::make_shared<PlayerProfile>(ReadProfile(profile)));
    }
    return library;
}

}  // namespace Kuvo::Profile
