/*
 * Loads exported tables of games, profiles, app sessions, game sessions and rounds, links them by
 * id, and writes two CSV reports. LoadData reads parents before children, because each row looks
 * up its parent in a map filled earlier; a row without one is counted and dropped. Maps and
 * parents share the same row objects, so rounds added to a game session show up from both sides.
 * The full report walks down from the profiles, while the game scores go through the game sessions
 * directly. Run reloads everything, whereas RunGameScores reuses data already in memory.
 */
#include "devtools/TestUserDataCvs.h"

#include <chrono>
#include <regex>

#include "cloud/AWSJsonUtils.h"
#include "devtools/TextFormats.h"
#include "framework/utils/EnumNames.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

namespace Kuvo {

using namespace Profile;
using AWS::AWSUserProfile;
using DevFormats::CsvCell;

namespace {

// The column order must match the arguments of the format call in GenerateFullReport. The wrong
// answers stay last because each is a cell of its own, so a session with several would shift any
// column after them.
constexpr const char* FULL_REPORT_HEADER =
    "profileId,appVersion,name,age,gender,language,appSessionId,gameId,gameCategory,score,roundsPlayed,"
    "incorrectAnswersCount,correctAnswersCount,totalclicksCount,gameStatus,previousGameId,nextGameId,"
    "fromRecommendation,startTime,endTime,incorrectAnswer";
constexpr const char* GAME_SCORES_FILE = "game_difficulties.csv";
// What the system shows a date and time as; the reports use it for the sessions' times.
constexpr const char* DATE_AND_TIME_TEXT = "%Y-%m-%d %H:%M:%S";

// Goes on searching behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty: find would match it everywhere and the loop would
// not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Cleans the line, makes it strict JSON and maps it to the record. An exception from any of these
// steps reaches EachLine, which adds the file and line number.
template <class Record>
Record ReadRecord(const std::string& line) {
    return AWS::AWSJsonUtils::FromJson<Record>(DevFormats::StrictJson(TestUserDataCvs::GetCleanedLine(line)));
}

// The year of a date written exactly as dd/MM/yyyy.
std::optional<int> BirthYear(const std::string& text) {
    static const std::regex dayMonthYear(R"((\d{2})/(\d{2})/(\d{4}))");
    std::smatch parts;
    // The whole text has to match, so 1/5/2010 is refused for its single digits.
    if (!std::regex_match(text, parts, dayMonthYear)) return std::nullopt;
    const int day = std::stoi(parts[1]), month = std::stoi(parts[2]), year = std::stoi(parts[3]);
    const auto date = std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(month),
                                                  std::chrono::day(day)};
    // The pattern lets impossible days through; ok() turns down 31/02/2010, for example.
    return date.ok() ? std::optional(year) : std::nullopt;
}

// Counts from its construction on the steady clock, which does not jump when the system time is
// set. The result is cut to whole milliseconds: 1.2349 s reads as 1.234.
class WallClock {
public:
    double Seconds() const {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 1000.0;
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

}  // namespace

// Works on the text in steps whose order counts. {Item:{id:"a",n:5.,createdOn:"x",m:2d1}} behind
// its $ion_1_0 marker first loses the marker and the wrapper's opening, then 5. becomes 5 and 2d1
// becomes 20, then createdOn goes with its comma, and last the wrapper's closing brace is cut,
// which leaves {id:"a",n:5,m:20}.
std::string TestUserDataCvs::GetCleanedLine(std::string line) {
    std::string cleaned(Encoding::Trim(line));
    if (cleaned.empty()) throw std::runtime_error("A line holds nothing but blanks");
    // Ion writes decimals as 5. or with an exponent after d, so 3d2 is 300; JSON knows neither
    // form. Each form is listed with a comma and with a brace, since a number may stand inside or
    // at the end of a record. Only the exponents 1 and 2 are handled here.
    for (const auto& [from, to] : {std::pair{"$ion_1_0 {Item:", ""},
                                   {".,", ","},
                                   {"d1,", "0,"},
                                   {"d2,", "00,"},
                                   {".}", "}"},
                                   {"d1}", "0}"},
                                   {"d2}", "00}"},
                                   {"$dynamodb_SS::", ""}})
        ReplaceAll(cleaned, from, to);
    // The comma patterns run first and take a field up to the next comma. The brace patterns then
    // catch a field at the end of the record: {id:1,createdOn:5}} becomes {id:1,}}, with the comma
    // before it left standing. The patterns are static because compiling them for each line would
    // be slow.
    static const std::array<std::pair<std::regex, const char*>, 4> timestamps{{
        {std::regex("createdOn.*?,"), ""},
        {std::regex("updatedOn.*?,"), ""},
        {std::regex("createdOn.*?\\}"), "}"},
        {std::regex("updatedOn.*?\\}"), "}"},
    }};
    for (const auto& [pattern, replacement] : timestamps) cleaned = std::regex_replace(cleaned, pattern, replacement);
    // A line of the opening marker alone is empty by now, and pop_back must not be called on an
    // empty string.
    if (cleaned.empty()) throw std::runtime_error("A line holds nothing but the export's markers");
    cleaned.pop_back();  // the brace that closes the item's wrapper
    return cleaned;
}

void TestUserDataCvs::EachLine(const std::filesystem::path& path,
                               const std::function<void(const std::string&)>& read) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw std::runtime_error("There is no file " + path.string());
    std::size_t number = 0;
    for (std::size_t start = 0; start < text->size();) {
        std::size_t end = text->find('\n', start);
        // A last line without a line break ends at the end of the text; start then passes size()
        // and the loop stops.
        if (end == std::string::npos) end = text->size();
        // Empty lines count as well, so the number in an error message is the line's real position
        // in the file.
        ++number;
        const std::string line = text->substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        try {
            read(line);
        } catch (const std::exception& error) {
            // The first line that fails ends the reading of the file, and the lines after it are
            // not tried.
            throw std::runtime_error(fmt::format("{} line {}: {}", path.string(), number, error.what()));
        }
    }
}

void TestUserDataCvs::ReadGameData() {
    Log::Info("Reading game data...");
    EachLine(InputFile(gamesFile), [this](const std::string& line) {
        KuvoGame game = ReadRecord<KuvoGame>(line);
        // Copied before the move: Add takes the key by reference, and a reference into game would
        // name a string whose content has moved away.
        const std::string id = game.productId;
        idToGame.Add(id, std::move(game));
    });
}

// Reads a table whose rows belong to a parent. The getter names the parent, and the handler stores
// the row and answers false if that parent is unknown. Of three rows, one with an empty parent id
// and one with an unknown id, the log reports two missing.
template <class Record>
void TestUserDataCvs::ReadData(const std::filesystem::path& filePath,
                               std::function<std::string(const Record&)> parentIdGetter,
                               std::function<bool(Record&)> rowModelHandler) {
    Log::Info("Reading data from file: {}", filePath.string());
    int missingParents = 0;
    EachLine(filePath, [&](const std::string& line) {
        Record record = ReadRecord<Record>(line);
        // The getter has to run first: the handler may move the record's content out, and it is
        // not called at all for an empty parent id.
        if (parentIdGetter(record).empty() || !rowModelHandler(record)) ++missingParents;
    });
    Log::Info("Missing parent for elements: {}", missingParents);
    Log::Info("Finished reading data from file: {}", filePath.string());
}

void TestUserDataCvs::ReadProfileData() {
    // A profile has no parent, so its own id stands in. One without an id is dropped before the
    // handler, which can therefore dereference row->id.
    ReadData<AWSUserProfile>(
        InputFile(profilesFile), [](const AWSUserProfile& profile) { return profile.id.value_or(""); },
        [this](AWSUserProfile& profile) {
            auto row = std::make_shared<CvsDataUserProfile>();
            // Moves only the part inherited from AWSUserProfile; the list of app sessions starts
            // empty and is filled by ReadAppSessionData.
            static_cast<AWSUserProfile&>(*row) = std::move(profile);
            idToProfile.Add(*row->id, row);
            return true;
        });
}

void TestUserDataCvs::ReadAppSessionData() {
    ReadData<AppSession>(
        InputFile(appsessionsFile), [](const AppSession& session) { return session.profileId; },
        [this](AppSession& session) {
            // Points into the storage of idToProfile, where an Add could move the entries. The
            // handler adds only to idToAppSession, so the pointer holds until the push_back.
            const auto* profile = idToProfile.Find(session.profileId);
            if (!profile) return false;
            auto row = std::make_shared<AppSession>(std::move(session));
            // Add comes before the link to the parent: for an id met twice it throws, and the
            // profile gets no second row.
            idToAppSession.Add(row->id, row);
            (*profile)->appSessions.push_back(row);
            return true;
        });
}

// Called once per part of the table. The parts go into one map, so an id that occurs in both files
// is an error, just as within one file.
void TestUserDataCvs::ReadGameSessionData(const std::filesystem::path& path) {
    ReadData<GameSession>(
        path, [](const GameSession& session) { return session.appSessionId; },
        [this](GameSession& session) {
            const auto* appSession = idToAppSession.Find(session.appSessionId);
            if (!appSession) return false;
            auto row = std::make_shared<GameSession>(std::move(session));
            idToGameSession.Add(row->id, row);
            (*appSession)->gameSessions.push_back(row);
            return true;
        });
}

// Rounds get no map of their own, since no other table refers to them; each is copied into its
// game session.
void TestUserDataCvs::ReadGameSessionRoundData(const std::filesystem::path& path) {
    ReadData<GameSessionRound>(
        path, [](const GameSessionRound& round) { return round.gameSessionId; },
        [this](GameSessionRound& round) {
            const auto* gameSession = idToGameSession.Find(round.gameSessionId);
            if (!gameSession) return false;
            (*gameSession)->rounds.push_back(round);
            return true;
        });
}

void TestUserDataCvs::LoadData() {
    // Without clearing, a second load would fail on the first id, because Add refuses a key it
    // already holds.
    idToGame.clear();
    idToProfile.clear();
    idToAppSession.clear();
    idToGameSession.clear();
    Log::Info("Starting data import");
    const WallClock stopwatch;
    ReadGameData();
    ReadProfileData();
    ReadAppSessionData();
    ReadGameSessionData(InputFile(gamesessionsFile));
    // The digit goes before the extension, as in gamesessions2.ion. EachLine throws for a missing
    // file, so every numbered part must exist, though it may be empty.
    ReadGameSessionData(InputFile(gamesessionsFile + "2"));
    ReadGameSessionRoundData(InputFile(gamesessionroundsFile));
    ReadGameSessionRoundData(InputFile(gamesessionroundsFile + "2"));
    ReadGameSessionRoundData(InputFile(gamesessionroundsFile + "3"));
    Log::Info("Elapsed time: {} s", stopwatch.Seconds());
}

void TestUserDataCvs::ExportData() {
    Log::Info("Starting CSV exports");
    const WallClock stopwatch;
    GenerateFullReport();
    Log::Info("Elapsed time: {} s", stopwatch.Seconds());
}

// The percentage of rounds without a mistake, cut to a whole number. Rounds with 5 right and 0
// wrong, 4 and 1, and 3 and 0 give 1 + 0 + 1 = 2, and 2 / 3 * 100 is 66. A round without answers
// adds nothing but still counts in the divisor. Without rounds the score is 0, which also avoids a
// division by zero.
int TestUserDataCvs::CalculateSessionScore(const GameSession& gameSession) {
    if (gameSession.rounds.empty()) return 0;
    double sumOfScores = 0;
    for (const GameSessionRound& round : gameSession.rounds) {
        const int answers = round.correctAnswersCount + round.incorrectAnswersCount;
        if (answers > 0) sumOfScores += round.correctAnswersCount / answers;  // 1 only for a round without mistakes
    }
    const auto rounds = static_cast<double>(gameSession.rounds.size());
    const int score = static_cast<int>(sumOfScores / rounds * 100);
    // Takes negative counts in the data: a single round with -3 right and 4 wrong is -3 / 1, hence
    // -300, which is returned unchanged.
    if (score < 0)
        Log::Warning("Rounds found, but score is < 0! id {} sumOfScores {} rounds count {}", gameSession.id,
                     sumOfScores, gameSession.rounds.size());
    return score;
}

// Finds the first session, by start time, that names this one's game as its previous game. If A
// starts first and then B and C both name A, the answer is B. The result is null if no session
// names the game, or if gameSession is not part of appSession.
TestUserDataCvs::GameSessionPtr TestUserDataCvs::GetNextGame(const GameSession& gameSession,
                                                             const AppSession& appSession) {
    // Sorts a copy of the pointers, so the app session keeps the order in which the rows were
    // read.
    GameSessions byStart = appSession.gameSessions;
    std::ranges::stable_sort(byStart, {}, [](const GameSessionPtr& session) { return session->startTime; });
    // Compares addresses, so the caller must pass the very object the app session holds; an equal
    // copy would not be found.
    auto from = std::ranges::find(byStart, &gameSession, &GameSessionPtr::get);
    const auto next = std::find_if(from, byStart.end(), [&](const GameSessionPtr& session) {
        return session->previousGameId == gameSession.gameId;
    });
    return next == byStart.end() ? nullptr : *next;
}

// The name changes only with the local day, so a further export on the same day replaces the
// earlier report.
std::string TestUserDataCvs::FullReportName() {
    return "kuvo_user_data_full-" + DateTime::Now().FormatLocal("%Y%m%d") + ".csv";
}

// Writes one line per game session, profile by profile in the order they were read. Sessions that
// are too old, lack rounds or have no known game are left out; the last two kinds are counted and
// logged at the end.
void TestUserDataCvs::GenerateFullReport() {
    std::vector<std::string> lines{FULL_REPORT_HEADER};
    int roundsMissing = 0, gameIdMissing = 0, gameMissing = 0;
    const DateTime firstDay = *DateTime::Parse("2024-05-01T00:00:00");
    const DateTime today = DateTime::Now();
    for (const auto& [profileId, profile] : idToProfile) {
        for (const auto& appSession : profile->appSessions) {
            for (const GameSessionPtr& session : appSession->gameSessions) {
                // Comes before the other checks, so older sessions do not enter the counts of
                // missing rounds or games.
                if (session->startTime < firstDay) continue;
                // Only an unfinished session may lack rounds; it is reported with a score of 0.
                if (session->rounds.empty() && session->status != GameSessionStatus::Unfinished) {
                    ++roundsMissing;
                    continue;
                }
                const KuvoGame* game = idToGame.Find(session->gameId);
                if (!game) {
                    Log::Warning("No game for {}", session->gameId);
                    // Picks the counter to raise: one for sessions that carry no game id, the
                    // other for ids the games table does not have.
                    ++(session->gameId.empty() ? gameIdMissing : gameMissing);
                    continue;
                }
                // Starting from this year makes the age 0 when the birth date is empty or
                // unreadable. The age is a difference of years alone: someone born on 31/12/2015
                // counts as 9 throughout 2024.
                int birthYear = today.LocalYear();
                if (!profile->birthDate.empty()) {
                    if (const auto year = BirthYear(profile->birthDate)) {
                        birthYear = *year;
                    } else {
                        Log::Warning("Cant parse date {}", profile->birthDate);
                    }
                }
                int incorrect = 0, correct = 0, clicks = 0;
                for (const GameSessionRound& round : session->rounds) {
                    incorrect += round.incorrectAnswersCount;
                    correct += round.correctAnswersCount;
                    clicks += round.totalClicksCount;
                }
                const GameSessionPtr next = GetNextGame(*session, *appSession);
                std::string wrongAnswers;
                for (const std::string& answer : session->incorrectAnswerList)
                    wrongAnswers += (wrongAnswers.empty() ? "" : ", ") + CsvCell(answer);
                lines.push_back(fmt::format(
                    "{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}", CsvCell(appSession->profileId),
                    CsvCell(appSession->appVersion), CsvCell(profile->name), today.LocalYear() - birthYear,
                    CsvCell(profile->gender), CsvCell(profile->language), CsvCell(appSession->id),
                    CsvCell(session->gameId), CsvCell(game->category), CalculateSessionScore(*session),
                    session->rounds.size(), incorrect, correct, clicks, Utils::NameOf(session->status),
                    CsvCell(session->previousGameId), next ? CsvCell(next->gameId) : "null",
                    session->fromRecommendation ? "True" : "False",
                    session->startTime.FormatLocal(DATE_AND_TIME_TEXT),
                    session->endTime.FormatLocal(DATE_AND_TIME_TEXT), wrongAnswers));
            }
        }
    }
    // The file is written once all lines exist, so an exception further up leaves no partial
    // report behind.
    Files::WriteAtomically(folder / FullReportName(), Lines(lines));
    // The count includes the header: three sessions are logged as four lines.
    Log::Info("Success! Wrote lines: {}", lines.size());
    Log::Info("Rounds missing (not Unfinished): {}", roundsMissing);
    Log::Info("Game id missing : {}", gameIdMissing);
    Log::Info("Game config missing: {}", gameMissing);
}

// Averages the session scores per game and puts the game's own difficulty beside them. It takes
// sessions of any age, unlike the full report, and logs each one it leaves out.
void TestUserDataCvs::GenerateGameScores() {
    struct Total {
        int score = 0;
        int count = 0;
    };
    // Find gives only const access to the map's values; holding a pointer lets each total be
    // raised in place.
    InsertionOrderedMap<std::shared_ptr<Total>> totals;
    for (const auto& [id, session] : idToGameSession) {
        if (session->gameId.empty()) {
            Log::Error("Missing gameId");
            continue;
        }
        if (session->rounds.empty() && session->status != GameSessionStatus::Unfinished) {
            Log::Error("No rounds for session");
            continue;
        }
        if (!idToGame.Find(session->gameId)) {
            Log::Error("No game for {}", session->gameId);
            continue;
        }
        const int score = CalculateSessionScore(*session);
        if (!totals.Find(session->gameId)) totals.Add(session->gameId, std::make_shared<Total>());
        Total& total = **totals.Find(session->gameId);
        // A negative score enters the average as 100.
        total.score += score < 0 ? 100 : score;
        ++total.count;
    }
    std::vector<std::string> lines{"gameId,score,ourdif"};
    // Whole-number division: scores of 100, 50 and 50 give 200 / 3 = 66. The count is at least 1,
    // because a total is created together with its first session, and the game is known, because
    // sessions without one were skipped above.
    for (const auto& [gameId, total] : totals)
        lines.push_back(fmt::format("{},{},{}", CsvCell(gameId), total->score / total->count,
                                    idToGame.Find(gameId)->difficulty));
    std::filesystem::create_directories(scoresFolder);
    Files::WriteAtomically(scoresFolder / GAME_SCORES_FILE, Lines(lines));
    Log::Info("Success! Wrote lines: {}", lines.size());
}

bool TestUserDataCvs::Run() {
    try {
        LoadData();
        ExportData();
        return true;
    } catch (const std::exception& error) {
        Log::Error("TestUserDataCvs: The export stopped, and wrote nothing: {}", error.what());
        return false;
    }
}

bool TestUserDataCvs::RunGameScores() {
    try {
        // Once games are loaded, the scores come from memory, so files changed since then are
        // taken in only after the next Run.
        if (idToGame.size() == 0) LoadData();
        GenerateGameScores();
        return true;
    } catch (const std::exception& error) {
        Log::Error("TestUserDataCvs: The scores were not written: {}", error.what());
        return false;
    }
}

namespace {

// Exports each time the screen opens, once its log listens.
class ExportOnOpen final : public Component {
public:
    Ref<TestUserDataCvs> exporter;

private:
    // Each opening starts a new routine, so the tables are read again and the day's report is
    // rewritten every time the screen is shown.
    void OnEnabled() override { StartRoutine(ExportSoon()); }
    Routine ExportSoon() {
        co_await NextFrame{};
        exporter->Run();
    }
};

}  // namespace

Object& AddStatisticsExportScreen(Object& parent) {
    DevScreen screen(parent, "StatisticsExport", "Statistics export");
    auto& exporter = screen.Root().Add<TestUserDataCvs>();
    exporter.folder = DevSettings::Folder("developer.exportFolder", "export");
    exporter.scoresFolder = DevSettings::Folder("developer.scoresFolder", "export");
    // Links the two components on the same root, since the routine reaches the exporter through
    // this reference.
    screen.Root().Add<ExportOnOpen>().exporter = exporter;
    screen.AddNote("Reads the tables from");
    screen.AddNote(exporter.folder.string());
    screen.AddButton("Export", [&exporter] { exporter.Run(); }, &exporter);
    screen.AddButton("Game scores", [&exporter] { exporter.RunGameScores(); }, &exporter);
    screen.AddNote("Writes the scores to");
    screen.AddNote(exporter.scoresFolder.string());
    return screen.Root();
}

}  // namespace Kuvo
