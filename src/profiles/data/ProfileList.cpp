/*
 * Loads and saves the children's list with two fallbacks. Load tries the preferences, then the
 * copy file, and only after damage makes bare profiles from the names of the statistics files.
 * Save writes the preferences before the copy. One damage flag runs through Load and ReadCopy and
 * tells a loss from a device that has no profiles yet.
 */
#include "profiles/data/ProfileList.h"

#include "cloud/backend/PlayerProfileDataCache.h"
#include "engine/core/Log.h"
#include "framework/utils/FileManager.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Platform.h"

namespace Kuvo::Profile {
namespace {

namespace fs = std::filesystem;
using Utils::FileManager::FullPath;

constexpr std::string_view STATISTICS_PREFIX = "kuvo_profile_";
constexpr std::string_view STATISTICS_ENDING = ".dat";
constexpr const char* LAST_PROFILE_ID = "lastProfileId";
// The list is kept among the preferences as well, so it is never larger than they may be.
constexpr std::uintmax_t LARGEST_COPY = Preferences::LARGEST_FILE;

// The ids of the statistics files, in the order of their names.
std::vector<std::string> StatisticsIds() {
    std::vector<std::string> ids;
    // With an error code the iterator does not throw for a missing folder; the loop just finds
    // nothing.
    std::error_code missing;
    for (const fs::path& file :
         fs::directory_iterator(FullPath(PlayerProfileDataCache::FolderToUseForData()), missing)) {
        const std::string name = file.filename().string();
        if (!name.starts_with(STATISTICS_PREFIX) || !name.ends_with(STATISTICS_ENDING)) continue;
        // For kuvo_profile_ab12.dat, 21 characters long, this takes 21 - 13 - 4 = 4 characters
        // from position 13, which gives ab12.
        const std::string id = name.substr(STATISTICS_PREFIX.size(),
                                           name.size() - STATISTICS_PREFIX.size() - STATISTICS_ENDING.size());
        if (Files::IsPlainName(id)) ids.push_back(id);
    }
    // A directory is listed in no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(ids);
    return ids;
}

}  // namespace

ProfileList::Stored ProfileList::Load() const {
    Preferences& prefs = Prefs();
    bool isDamaged = prefs.WasSetAside();
    if (prefs.HasKey(profilesKey)) {
        try {
            return {.library = PlayerProfilesLibrary::FromJson(prefs.GetString(profilesKey)),
                    .lastProfileId = prefs.GetString(lastProfileIdKey)};
        } catch (const std::exception& error) {
            Log::Error("The stored profiles are unreadable. {}", error.what());
            // Keeps the unreadable text under a second key, because the next Save overwrites the
            // first.
            prefs.SetString(profilesKey + ".damaged", prefs.GetString(profilesKey));
            isDamaged = true;
        }
    }
    if (auto copy = ReadCopy(isDamaged)) {
        Log::Info("The profiles were taken from their last good copy.");
        // The id has a preference of its own, which may have survived the list and then outranks
        // the one in the copy. Save does not write that preference.
        if (prefs.HasKey(lastProfileIdKey)) copy->lastProfileId = prefs.GetString(lastProfileIdKey);
        return *copy;
    }
    // Without a sign of damage an absent list means an empty one, and statistics files are not
    // turned into profiles.
    return isDamaged ? Rebuild() : Stored{};
}

std::optional<ProfileList::Stored> ProfileList::ReadCopy(bool& isDamaged) {
    std::string text;
    // A missing copy is no damage, so the flag stays as it was.
    if (!Utils::FileManager::DoesFileExist(COPY_FILE)) return std::nullopt;
    try {
        // Thrown so that an unreadable file takes the same path as one that does not parse.
        if (!Utils::FileManager::LoadFromFile(COPY_FILE, text, LARGEST_COPY))
            throw std::runtime_error("It cannot be read");
        return Stored{.library = PlayerProfilesLibrary::FromJson(text),
                      .lastProfileId = TextAt(ParseJson(text), LAST_PROFILE_ID)};
    } catch (const std::exception& error) {
        Log::Error("The copy of the profiles is damaged and was set aside. {}", error.what());
        Files::SetAside(FullPath(COPY_FILE));
        isDamaged = true;
        return std::nullopt;
    }
}

ProfileList::Stored ProfileList::Rebuild() {
    // The flag tells the caller that these profiles hold nothing but their ids. Nothing is saved
    // here.
    Stored rebuilt{.isRebuilt = true};
    for (const std::string& id : StatisticsIds())
        rebuilt.library.profiles.push_back(std::make_shared<PlayerProfile>(PlayerProfile{.id = id}));
    Log::Info("The profiles were lost; {} were found again by their statistics.",
              rebuilt.library.profiles.size());
    return rebuilt;
}

void ProfileList::Save(const PlayerProfilesLibrary& library, const std::string& lastProfileId) const {
    const std::string text = library.ToJson();
    Prefs().SetString(profilesKey, text);
    Prefs().Save();
    // The copy is the same JSON with the last id added as one more member, so FromJson can read
    // either text.
    Json copy = ParseJson(text);
    copy[LAST_PROFILE_ID] = lastProfileId;
    Utils::FileManager::WriteToFile(COPY_FILE, JsonText(copy));
}

// While the empty copy stays readable, Load ends there and does not reach Rebuild, even if
// statistics files remain.
void ProfileList::Forget() const {
    Prefs().DeleteKey(lastProfileIdKey);
    Prefs().DeleteKey(profilesKey);
    Prefs().Save();
    // An empty copy rather than none, so that a later loss of the preferences brings back nobody.
    Utils::FileManager::WriteToFile(COPY_FILE, JsonText({{"profiles", Json::array()}}));
}

}  // namespace Kuvo::Profile
