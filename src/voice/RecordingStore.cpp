/*
 * Saves a kept take as a WAV file, uploads it with two descriptions, and deletes a profile's
 * recordings in both places. Names tie the steps together: local files begin with the profile's
 * id, and keys in the store with PrefixOf, so deletion can find them without a list.
 * SaveAudioAndData removes the local file only as its last step. Both tasks catch standard
 * exceptions and log them, so a caller learns of a failed deletion from the answer false, and of a
 * failed upload only from the log.
 */
#include "voice/RecordingStore.h"

#include <fmt/format.h>

#include <chrono>
#include <regex>

#include "engine/core/Log.h"
#include "framework/utils/FileManager.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Url.h"
#include "voice/RecordingUploader.h"
#include "voice/WavFileWriter.h"

namespace RecordingStore {
namespace {

namespace fs = std::filesystem;
namespace FileManager = Kuvo::Utils::FileManager;
using Kuvo::Profile::PlayerProfile;

constexpr const char* METADATA_NAME = "metadata.json";

template <class Enum>
const char* NameOf(Enum value) {
    return ValueNames(value).at(static_cast<std::size_t>(value));
}

// Every key of a profile begins so, and no other profile's does.
std::string PrefixOf(const std::string& profileId) {
    // The id becomes part of file names and keys, so one that could lead out of its folder is
    // refused before any name is built from it.
    if (!Files::IsPlainName(profileId) || profileId.find("..") != std::string::npos) {
        throw std::invalid_argument("The profile's id cannot name a folder");
    }
    return "id-" + profileId + "-playerName-";
}

// Turns 7/3/2015 into 20150307, which has no slashes that would split the key into further
// folders.
std::string CompactDate(const std::string& dayMonthYear) {
    std::smatch parts;
    if (std::regex_match(dayMonthYear, parts, std::regex(R"((\d\d?)/(\d\d?)/(\d{4}))"))) {
        const int day = std::stoi(parts[1]), month = std::stoi(parts[2]), year = std::stoi(parts[3]);
        // The pattern alone would let 31/2/2015 through; the calendar check refuses it.
        if ((std::chrono::year(year) / month / day).ok())
            return fmt::format("{:04}{:02}{:02}", year, month, day);
    }
    throw std::invalid_argument("The profile's birth date cannot be read");
}

// The store's readers expect JSON with its quotes and backslashes taken out.
std::string DataToJson(const Json& record) {
    std::string text = JsonText(record);
    std::erase_if(text, [](char c) { return c == '"' || c == '\\'; });
    return text;
}

std::string Describe(const PlayerProfile& pp) {
    return DataToJson({{"id", pp.id},
                       {"avatar", pp.avatar},
                       {"playerName", pp.playerName},
                       {"gender", NameOf(pp.gender)},
                       {"language", NameOf(pp.language)},
                       {"birthDate", pp.birthDate},
                       {"type", NameOf(pp.type)},
                       {"isAnonymous", pp.isAnonymous},
                       {"favouriteGames", pp.favouriteGames}});
}

std::string Describe(const DiceGameState& state) {
    return DataToJson({{"diceSprites", state.diceSprites}, {"backgroundSprite", state.backgroundSprite}});
}

// The key and the text are taken by value, so that they outlive the waits. The uploader is only
// referred to, and the caller has to keep it until this task is done.
Task<> UploadIfMissing(Ref<RecordingUploader> aws, std::string key, std::string text) {
    const bool exists = co_await aws->CheckFileExistsAsync(key);
    Log::Info("is file exist: {}", exists ? "True" : "False");
    // A description that is already there is not written again, so the profile's first one in a
    // folder stays.
    if (!exists) co_await aws->UploadJsonToS3Async(text, key);
}

// The profile's description stays for as long as any take does.
bool IsSpared(const fs::path& keyOrFile, const std::vector<std::string>& takes) {
    const std::string name = keyOrFile.filename();
    // A match at the start of the name is enough, so sparing a take's WAV also spares the
    // description named after it with .json at the end. With no takes to spare, nothing matches,
    // and the metadata goes too.
    return std::ranges::any_of(
        takes, [&](const std::string& take) { return name.starts_with(take) || name == METADATA_NAME; });
}

bool DeleteLocalFiles(const std::string& profileId, const std::vector<std::string>& spared) {
    bool deletedAll = true;
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty loop instead of an
    // exception, and the answer is true: there was nothing to delete.
    for (const fs::path& file : fs::directory_iterator(FileManager::FullPath(FILES_FOLDER_NAME), missing)) {
        // The dash ends the id: without it, profile 12 would also match the files of profile 123.
        if (file.filename().string().starts_with(profileId + "-") && !IsSpared(file, spared)) {
            // The operator does not short-circuit, so one file that cannot be deleted does not
            // keep the others from being tried.
            deletedAll &= FileManager::DeleteFile(fs::absolute(file));
        }
    }
    return deletedAll;
}

}  // namespace

// The name holds details that may change, such as the player's name or language, and a changed
// profile gets a new folder. Deletion therefore goes by the prefix with the id, which all of these
// folders share.
std::string PlayerProfileToS3FileName(const PlayerProfile& pp) {
    return fmt::format("{}{}-gender-{}-language-{}-birthDate-{}-type-{}-isAnonymous-{}", PrefixOf(pp.id),
                       Url::Encode(pp.playerName), NameOf(pp.gender), NameOf(pp.language),
                       CompactDate(pp.birthDate), NameOf(pp.type), pp.isAnonymous ? "True" : "False");
}

// The profile's id comes first because DeleteLocalFiles recognises a profile's files by it. The
// random UUID keeps two takes with the same dice apart.
std::string NewFileName(const std::string& profileId, const DiceGameState& state) {
    const std::string dice = fmt::format("{}{}", fmt::join(state.diceSprites, "-"), state.backgroundSprite);
    return fmt::format("{}-{}-{}.wav", profileId, RecordingUploader::SanitizeS3ObjectName(dice),
                       Crypto::RandomUuid());
}

// All parameters are copies, since the task goes on after its caller has moved on.
Task<> SaveAudioAndData(AudioClip take, std::string fileName, PlayerProfile profile, DiceGameState state) {
    try {
        // Built first, so that an unusable id or birth date ends the task before a file is
        // written.
        const std::string folder = PlayerProfileToS3FileName(profile) + "/";
        const fs::path file = fs::absolute(FileManager::FullPath(FILES_FOLDER_NAME) / fileName);
        if (!co_await WavFileWriter::SaveToWav(take, file)) co_return;

        // The WAV file exists by now. An exception from here on skips the deletion below and
        // leaves the take on the device.
        const std::unique_ptr<RecordingUploader> aws = RecordingUploader::Make();
        co_await aws->UploadFile(folder + fileName, file);
        co_await UploadIfMissing(*aws, folder + METADATA_NAME, Describe(profile));
        co_await UploadIfMissing(*aws, folder + fileName + ".json", Describe(state));
        if (!FileManager::DoesFileExist(file)) {
            Log::Info("File does not exist");
        } else if (FileManager::DeleteFile(file)) {
            Log::Info("File deleted successfully.");
        }
        Log::Info("Audio recording completed");
    } catch (const std::exception& error) {
        Log::Error("RecordingStore: The take was not uploaded. {}", error.what());
    }
}

Task<bool> DeleteProfileData(std::string profileId, std::function<std::vector<std::string>()> spared) {
    try {
        // Checks the id before anything is deleted, here or in the store.
        const std::string prefix = PrefixOf(profileId);
        // One list is enough for the local files, as that loop never waits.
        const bool deletedHere = DeleteLocalFiles(profileId, spared());
        const std::unique_ptr<RecordingUploader> aws = RecordingUploader::Make();
        const bool deletedThere = co_await aws->DeleteFilesByUUIDAsync(
            prefix, [spared](const std::string& key) { return IsSpared(key, spared()); });
        // A local failure does not stop the deletion in the store; it only turns the answer to
        // false.
        co_return deletedHere&& deletedThere;
    } catch (const std::exception& error) {
        Log::Error("RecordingStore: The recordings were not deleted. {}", error.what());
    }
    co_return false;
}

}  // namespace RecordingStore
