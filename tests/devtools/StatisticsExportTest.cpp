/*
 * Tests the statistics exporter from single lines up to whole runs. The first test follows the
 * text steps: an Ion line is cleaned, turned into strict JSON, and values are later escaped as CSV
 * cells. The fixture then runs the exporter over the tables from WriteExportTables, once as they
 * are and once for each kind of damage. The last test fixes how a session's score follows from its
 * rounds.
 */
#include "devtools/ExportTables.h"
#include "devtools/TestUserDataCvs.h"
#include "devtools/TextFormats.h"
#include "support/EngineTest.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Kuvo::TestUserDataCvs;

TEST(ExportLines, IonRecordsAreCleanedIntoJsonAndCellsAreSafeInASpreadsheet) {
    // Cleaning drops the wrapper, the two date fields and the list's type mark, and writes numbers
    // out: 5. becomes 5, 2d1 becomes 20 and 3d2 becomes 300. The comma left in the fourth result
    // is allowed, because StrictJson removes such commas.
    const std::pair<const char*, const char*> lines[] = {
        {"  $ion_1_0 {Item:{a:5.,b:2d1,c:3d2}} ", "{a:5,b:20,c:300}"},
        {"$ion_1_0 {Item:{a:5.}}", "{a:5}"},
        {"$ion_1_0 {Item:{id:\"x\",createdOn:\"2024-05-01T10:00:00Z\",b:1}}", "{id:\"x\",b:1}"},
        {"$ion_1_0 {Item:{id:\"x\",updatedOn:\"2024-05-01T10:00:00Z\"}}", "{id:\"x\",}"},
        {"$ion_1_0 {Item:{list:$dynamodb_SS::[\"b\",\"c\"]}}", "{list:[\"b\",\"c\"]}"},
    };
    for (const auto& [line, cleaned] : lines) EXPECT_EQ(TestUserDataCvs::GetCleanedLine(line), cleaned) << line;
    // A line of nothing but white space is an error, not an empty record.
    EXPECT_THROW(TestUserDataCvs::GetCleanedLine(" \t\r"), std::runtime_error);

    // The colon and comma inside the quotes must survive, so the conversion has to know when it is
    // within a string.
    EXPECT_EQ(DevFormats::StrictJson("{id:\"a:b,\",n:[1,2,],o:{x:true,},}"),
              R"({"id":"a:b,","n":[1,2],"o":{"x":true}})");
    // Keys that already have quotes get no second pair, and an escaped quote does not end the
    // string.
    EXPECT_EQ(DevFormats::StrictJson(R"({"q":"say \"hi:\"",k:null})"), R"({"q":"say \"hi:\"","k":null})");

    // Commas, quotes and line breaks put a cell in quotes, with inner quotes doubled. A leading =,
    // +, - or @ gets an apostrophe, so that a spreadsheet shows the text instead of running it as
    // a formula. "=a,b" needs both, with the apostrophe inside the quotes.
    const std::pair<const char*, const char*> cells[] = {
        {"Mia", "Mia"},          {"Mia, Jr", "\"Mia, Jr\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""}, {"=2+3", "'=2+3"}, {"+1", "'+1"}, {"-1", "'-1"},
        {"@me", "'@me"},         {"=a,b", "\"'=a,b\""},      {"", ""},
    };
    for (const auto& [text, cell] : cells) EXPECT_EQ(DevFormats::CsvCell(text), cell) << text;
}

struct StatisticsExport : EngineTest {
    // Adds a new exporter at each call, so nothing is carried over in memory from one call to the
    // next.
    TestUserDataCvs& Exporter() {
        auto& exporter = root.Add<TestUserDataCvs>();
        exporter.folder = tables.path;
        exporter.scoresFolder = tables.path / "scores";
        return exporter;
    }

    TemporaryFolder tables;
};

TEST_F(StatisticsExport, TheTablesBecomeAFullReportAndScoresPerGame) {
    WriteExportTables(tables);
    TestUserDataCvs& exporter = Exporter();
    ASSERT_TRUE(exporter.Run());
    // Worked out from the current year, as the report's ages change with it; the month of birth
    // plays no part.
    const int age = DateTime::Now().LocalYear() - 2019;
    EXPECT_EQ(tables.Read(TestUserDataCvs::FullReportName()), ExpectedFullReport(age));
    EXPECT_TRUE(log.Holds("Missing parent for elements: 1"));  // the app session of nobody, and so on
    EXPECT_TRUE(log.Holds("Cant parse date 2019-03-15"));
    EXPECT_TRUE(log.Holds("No game for unknown_game"));
    // The header and three rows.
    EXPECT_TRUE(log.Holds("Success! Wrote lines: 4"));
    EXPECT_TRUE(log.Holds("Rounds missing (not Unfinished): 1"));
    EXPECT_TRUE(log.Holds("Game config missing: 1"));

    ASSERT_TRUE(exporter.RunGameScores());
    // 75 is the mean of 50 for g1 and 100 for g4. money_chick has just the unfinished g2, which
    // scored 0.
    EXPECT_EQ(tables.Read("scores/game_difficulties.csv"), "gameId,score,ourdif\npairs_egg,75,1\nmoney_chick,0,20\n");

    // The same exporter object is used, so records left from the first run would show up here.
    ASSERT_TRUE(exporter.Run()) << "a second run starts afresh";
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST_F(StatisticsExport, ABlankLineABadLineOrAMissingFileEndsTheExportAndWritesNothing) {
    for (const char* damage : {"blank", "bad", "missing", "twice"}) {
        // Written anew each time round, which also undoes the damage of the previous case.
        WriteExportTables(tables);
        const std::string profiles = tables.Read("profiles.ion");
        // The comparison goes through std::string because two char pointers would be compared by
        // address. This line holds spaces, unlike the empty one already in the table, which is
        // accepted.
        if (damage == std::string("blank")) tables.Write("profiles.ion", profiles + "   \n");
        if (damage == std::string("bad")) tables.Write("profiles.ion", profiles + "$ion_1_0 {Item:{id:}}\n");
        // Gives both profiles twice, so their ids are no longer unique.
        if (damage == std::string("twice")) tables.Write("profiles.ion", profiles + profiles);
        if (damage == std::string("missing")) std::filesystem::remove(tables.path / "gamesessionrounds3.ion");
        EXPECT_FALSE(Exporter().Run()) << damage;
        // A failed run must not leave a partial report that could be taken for a whole one.
        EXPECT_FALSE(tables.Has(TestUserDataCvs::FullReportName())) << damage;
        EXPECT_TRUE(log.Holds("The export stopped")) << damage;
    }
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST(SessionScore, CountsOnlyRoundsWithoutMistakes) {
    using Kuvo::Profile::GameSession;
    using Kuvo::Profile::GameSessionRound;
    // Each pair is one round's correct and incorrect answers.
    const auto withRounds = [](std::vector<std::pair<int, int>> answers) {
        GameSession session;
        for (const auto& [correct, incorrect] : answers)
            session.rounds.push_back(GameSessionRound{.correctAnswersCount = correct, .incorrectAnswersCount = incorrect});
        return session;
    };
    // A session without rounds scores 0, so the share of clean rounds must not be computed by
    // dividing by zero.
    EXPECT_EQ(TestUserDataCvs::CalculateSessionScore(withRounds({})), 0);
    EXPECT_EQ(TestUserDataCvs::CalculateSessionScore(withRounds({{3, 1}})), 0);
    EXPECT_EQ(TestUserDataCvs::CalculateSessionScore(withRounds({{3, 0}})), 100);
    EXPECT_EQ(TestUserDataCvs::CalculateSessionScore(withRounds({{3, 0}, {3, 1}})), 50);
    // No mistakes is not enough: a round without a correct answer does not count as clean.
    EXPECT_EQ(TestUserDataCvs::CalculateSessionScore(withRounds({{0, 0}})), 0);
    // Two clean rounds out of three are 66.67 percent, cut down to 66.
    EXPECT_EQ(TestUserDataCvs::CalculateSessionScore(withRounds({{1, 0}, {1, 0}, {0, 0}})), 66);
}

}  // namespace
