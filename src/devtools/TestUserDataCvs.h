#pragma once

#include <filesystem>
#include <unordered_map>

#include "cloud/backend/AWSUserProfile.h"
#include "devtools/DevScreen.h"
#include "framework/records/Sessions.h"

namespace Kuvo {

// Keeps the order in which its entries came; a key met twice is an error.
template <class Value>
class InsertionOrderedMap {
public:
    void Add(const std::string& key, Value value) {
        if (!indexes.emplace(key, entries.size()).second)
            throw std::runtime_error("The id " + key + " is there twice");
        entries.emplace_back(key, std::move(value));
    }
    const Value* Find(const std::string& key) const {
        const auto found = indexes.find(key);
        return found == indexes.end() ? nullptr : &entries[found->second].second;
    }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    void clear() {
        entries.clear();
        indexes.clear();
    }

private:
    std::vector<std::pair<std::string, Value>> entries;
    std::unordered_map<std::string, std::size_t> indexes;
};

// Turns an export of the cloud's statistics tables, one Ion record a line, into CSV reports: one line per
// game session, and the average score per game.
class TestUserDataCvs final : public Component {
public:
    struct CvsDataUserProfile : AWS::AWSUserProfile {
        std::vector<std::shared_ptr<Profile::AppSession>> appSessions;
    };
    using GameSessionPtr = std::shared_ptr<Profile::GameSession>;

    std::filesystem::path folder;        // of the export, and of the full report
    std::filesystem::path scoresFolder;  // of the per-game scores
    std::string fileExtension = ".ion";
    std::string gamesFile = "games";
    std::string profilesFile = "profiles";
    std::string appsessionsFile = "appsessions";
    std::string gamesessionsFile = "gamesessions";
    std::string gamesessionroundsFile = "gamesessionrounds";

    InsertionOrderedMap<Profile::KuvoGame> idToGame;
    InsertionOrderedMap<std::shared_ptr<CvsDataUserProfile>> idToProfile;
    InsertionOrderedMap<std::shared_ptr<Profile::AppSession>> idToAppSession;
    InsertionOrderedMap<GameSessionPtr> idToGameSession;

    // What the screen does when it opens: reads the export and writes the full report. A failure is
    // logged, and then nothing is written. Answers whether it succeeded.
    bool Run();
    bool RunGameScores();

    // Each throws for a file that is missing, a line that does not read and an id met twice.
    void LoadData();
    void ExportData();
    void ReadGameData();
    void ReadProfileData();
    void ReadAppSessionData();
    void ReadGameSessionData(const std::filesystem::path& path);
    void ReadGameSessionRoundData(const std::filesystem::path& path);
    template <class Record>
    void ReadData(const std::filesystem::path& filePath, std::function<std::string(const Record&)> parentIdGetter,
                  std::function<bool(Record&)> rowModelHandler);

    // The Ion line as lenient JSON; throws for a line with nothing on it.
    static std::string GetCleanedLine(std::string line);
    static int CalculateSessionScore(const Profile::GameSession& gameSession);
    static GameSessionPtr GetNextGame(const Profile::GameSession& gameSession,
                                      const Profile::AppSession& appSession);
    void GenerateFullReport();
    void GenerateGameScores();

    // The report's name for today.
    static std::string FullReportName();

private:
    std::filesystem::path InputFile(const std::string& baseName) const { return folder / (baseName + fileExtension); }
    // Each line of the file that is not empty.
    static void EachLine(const std::filesystem::path& path, const std::function<void(const std::string&)>& read);
};

// The exporter's screen: it exports when it opens, and has buttons for both reports.
Object& AddStatisticsExportScreen(Object& parent);

}  // namespace Kuvo
