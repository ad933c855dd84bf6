/*
 * Keeps a table of named readers that each take raw bytes, and runs one of them with its refusals
 * swallowed. Most parse straight from memory and drop the result, since only the parsing matters
 * here. The preferences and pack readers work on disc, in a scratch folder that they share.
 */
#include "fuzz/Readers.h"

#include <filesystem>
#include <fstream>

#include "cloud/AWSJsonUtils.h"
#include "cloud/account/UserSessionCache.h"
#include "cloud/backend/AWSUserProfile.h"
#include "cloud/backend/PlayerProfileDataCache.h"
#include "framework/records/PlayerProfile.h"
#include "framework/records/Sessions.h"
#include "games/creative/coloring/ColoringImageData.h"
#include "localization/packs/PackCache.h"
#include "localization/packs/PackCatalogue.h"
#include "platform/Config.h"
#include "platform/Crypto.h"
#include "platform/DateTime.h"
#include "platform/Preferences.h"
#include "platform/Url.h"

namespace Readers {
namespace {

namespace fs = std::filesystem;

// A folder of this process's own, for the readers that take a file.
const fs::path& Scratch() {
    // Made on the first call and kept for the life of the process. The process id in the name
    // keeps fuzzers running side by side from overwriting each other's files.
    static const fs::path folder = [] {
        fs::path made = fs::temp_directory_path() / ("kuvo-readers-" + std::to_string(getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before a reader opens the file. Binary mode keeps line endings as they came.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

template <class Record>
void Cloud(std::string_view bytes) {
    Kuvo::AWS::AWSJsonUtils::FromJson<Record>(std::string(bytes));
}

// Asks for the same key as a string and as a number, so that both conversions meet whatever value
// the input put there.
void Preference(std::string_view bytes) {
    const fs::path file = Scratch() / "preferences.json";
    WriteFile(file, bytes);
    const Preferences read(file);
    (void)read.GetString("key");
    (void)read.GetInt("key");
    // A damaged file is set aside beside it.
    for (const auto& entry : fs::directory_iterator(Scratch())) {
        // Matching on the prefix takes the input and the file set aside alike, so that leftovers
        // don't pile up over many runs or reach the next one.
        if (entry.path().filename().string().starts_with("preferences")) fs::remove(entry.path());
    }
}

// A pack whose bytes match its catalogue entry, so that what lies inside them is read.
void Pack(std::string_view bytes) {
    // Size and digest are worked out from the input itself, so they agree for any bytes, even
    // none. With fixed values nearly every input would fail to match its entry.
    const Kuvo::Localization::AWS::PackLocation pack{.file = "fuzzed.pack",
                                                     .size = static_cast<std::int64_t>(bytes.size()),
                                                     .sha256 = Crypto::Sha256Hex(bytes),
                                                     .labels = {"Fuzzed"},
                                                     .language = "en"};
    Kuvo::Localization::AWS::PackCache(Scratch() / "packs").Keep(pack, bytes);
}

}  // namespace

// Built once and never changed, so a reference to an entry stays good for the whole process; the
// fuzzer's choice of reader relies on that. The names are what KUVO_FUZZ_READER is compared with,
// letter for letter.
const std::vector<Reader>& All() {
    static const std::vector<Reader> readers{
        {"preferences", Preference},
        {"profiles", [](std::string_view b) { Kuvo::Profile::PlayerProfilesLibrary::FromJson(std::string(b)); }},
        {"statistics", [](std::string_view b) { Kuvo::Profile::PlayerProfileDataCache("p").LoadFromJson(std::string(b)); }},
        {"session", [](std::string_view b) { Kuvo::AWS::UserSessionCache().LoadFromJson(std::string(b)); }},
        {"coloring", [](std::string_view b) { ColoringImageData::FromJson(b); }},
        {"catalogue", [](std::string_view b) { Kuvo::Localization::AWS::PackCatalogue::Parse(b); }},
        {"pack", Pack},
        {"profile-reply", Cloud<Kuvo::AWS::AWSUserProfile>},
        {"profiles-reply", Cloud<std::vector<Kuvo::AWS::AWSUserProfile>>},
        {"id-reply", Cloud<Kuvo::AWS::AWSIdResponse>},
        {"sign-in-reply", Cloud<Kuvo::AWS::BADAuthenticationResultType>},
        {"token", [](std::string_view b) { Kuvo::AWS::AuthUtilities::GetPayloadFromIdToken(std::string(b)); }},
        {"game-session", Cloud<Kuvo::Profile::GameSession>},
        {"games-reply", Cloud<Kuvo::Profile::KuvoGame>},
        {"link", [](std::string_view b) { Url::Parse(b); }},
        {"config", [](std::string_view b) { Config::Parse(b); }},
        {"date", [](std::string_view b) { DateTime::Parse(b); }},
    };
    return readers;
}

// Exceptions derived from std::exception end here, while a crash or a hang still shows in the
// process that called.
void Read(const Reader& reader, std::string_view bytes) {
    try {
        reader.read(bytes);
    } catch (const std::exception&) {
        // Turned down, as it should be.
    }
}

}  // namespace Readers
