/*
 * Writes a small set of statistics tables into a folder, and gives the report that an export of
 * them should produce. The records refer to one another by id: rounds to game sessions, those to
 * app sessions and games, and app sessions to profiles. Some references lead nowhere on purpose,
 * so the exporter has rows to leave out. The two functions belong together: a change to a record
 * usually means working out the expected rows again.
 */
#pragma once

#include "support/TemporaryFolder.h"

// A small export of the cloud's statistics tables, as the exporter reads them: one Ion record a line.
// Mia's name holds a comma, and the second child's begins with "=".
inline void WriteExportTables(const TemporaryFolder& folder) {
    // The numbers use Ion's forms: "1." is 1 and "2d1" is 2 times 10, or 20. The first record also
    // ends in a stray comma, and the second has a typed list.
    folder.Write("games.ion",
                 "$ion_1_0 {Item:{productId:\"pairs_egg\",category:\"logic\",difficulty:1.,"
                 "createdOn:\"2024-04-01T10:00:00Z\",}}\n"
                 "$ion_1_0 {Item:{productId:\"money_chick\",category:\"math\",difficulty:2d1,"
                 "keywords:$dynamodb_SS::[\"counting\",\"numbers\"],updatedOn:\"2024-04-01T10:00:00Z\"}}\n");
    // The first birth date is in the order day, month, year, which the exporter reads. The second
    // is not, so that child's age becomes 0. The empty line between them must be passed over.
    folder.Write("profiles.ion",
                 "$ion_1_0 {Item:{id:\"p1\",name:\"Mia, Jr\",birthDate:\"15/03/2019\",gender:\"Female\","
                 "language:\"English\",createdOn:\"2024-04-01T10:00:00Z\",}}\n"
                 "\n"
                 "$ion_1_0 {Item:{id:\"p2\",name:\"=2+3\",birthDate:\"2019-03-15\",gender:\"Male\","
                 "language:\"Estonian\"}}\n");
    // No profile has the id "nobody", so a9 and what hangs from it must stay out of the report.
    folder.Write("appsessions.ion",
                 "$ion_1_0 {Item:{id:\"a1\",profileId:\"p1\",appVersion:\"2.4.0\",}}\n"
                 "$ion_1_0 {Item:{id:\"a2\",profileId:\"p2\",appVersion:\"2.4.0\"}}\n"
                 "$ion_1_0 {Item:{id:\"a9\",profileId:\"nobody\",appVersion:\"2.4.0\"}}\n");
    // `start` serves as the end time too. `rest` is put in as it stands after the status, so it
    // has to begin with a comma.
    const auto session = [](const char* id, const char* appSession, const char* game, const char* previous,
                            const char* start, const char* status, const char* rest = "") {
        // Doubled braces are how fmt writes a single one; the plain pairs take the arguments.
        return fmt::format(
            "$ion_1_0 {{Item:{{id:\"{}\",appSessionId:\"{}\",gameId:\"{}\",previousGameId:\"{}\","
            "fromRecommendation:false,startTime:\"{}\",endTime:\"{}\",status:\"{}\"{}}}}}\n",
            id, appSession, game, previous, start, start, status, rest);
    };
    // g2 names pairs_egg as the game before it, which gives g1 its nextGameId in the report. g3
    // begins a minute before May and is not among the expected rows.
    folder.Write("gamesessions.ion",
                 session("g1", "a1", "pairs_egg", "", "2024-05-01T10:00:00", "Finished",
                         ",incorrectAnswerList:$dynamodb_SS::[\"b\",\"c\"]") +
                     session("g2", "a1", "money_chick", "pairs_egg", "2024-05-01T10:05:00", "Unfinished",
                             ",incorrectAnswerList:$dynamodb_SS::[\"x,y\",\"=1+1\"]") +
                     session("g3", "a1", "pairs_egg", "", "2024-04-30T23:59:00", "Finished"));
    // The table goes on in a second file. g4, at the very first moment of May, is reported. g5
    // hangs from the orphaned a9, g6 names a game that is not in the table, and g7 falls in June,
    // so these three are not.
    folder.Write("gamesessions2.ion",
                 session("g4", "a2", "pairs_egg", "", "2024-05-01T00:00:00", "Finished") +
                     session("g5", "a9", "pairs_egg", "", "2024-05-02T09:00:00", "Finished") +
                     session("g6", "a2", "unknown_game", "", "2024-05-02T09:00:00", "Finished") +
                     session("g7", "a2", "pairs_egg", "", "2024-06-01T09:00:00", "Finished"));
    const auto round = [](const char* gameSession, int correct, int incorrect, int clicks) {
        return fmt::format(
            "$ion_1_0 {{Item:{{gameSessionId:\"{}\",correctAnswersCount:{},incorrectAnswersCount:{},"
            "totalClicksCount:{},createdOn:\"2024-05-01T10:00:00Z\"}}}}\n",
            gameSession, correct, incorrect, clicks);
    };
    // One clean round out of two gives g1 a score of 50. The sums are 3 + 3 = 6 correct, 0 + 1 = 1
    // incorrect and 5 + 6 = 11 clicks.
    folder.Write("gamesessionrounds.ion", round("g1", 3, 0, 5) + round("g1", 3, 1, 6));
    folder.Write("gamesessionrounds2.ion", round("g4", 2, 0, 4) + round("g5", 1, 0, 1));
    // The second round belongs to a session that does not exist.
    folder.Write("gamesessionrounds3.ion", round("g6", 1, 0, 1) + round("gone", 1, 0, 1));
}

// What the full report holds for those tables, in a year with `age` for a child born in 2019.
inline std::string ExpectedFullReport(int age) {
    // `{0}` puts the same age into both of Mia's rows; the second child's 0 is fixed, as that date
    // cannot be read. Wrong answers are escaped one by one and then joined with ", ", so "x,y"
    // gets quotes of its own and =1+1 an apostrophe.
    return fmt::format(
        "profileId,appVersion,name,age,gender,language,appSessionId,gameId,gameCategory,score,roundsPlayed,"
        "incorrectAnswersCount,correctAnswersCount,totalclicksCount,gameStatus,previousGameId,nextGameId,"
        "fromRecommendation,startTime,endTime,incorrectAnswer\n"
        "p1,2.4.0,\"Mia, Jr\",{0},Female,English,a1,pairs_egg,logic,50,2,1,6,11,Finished,,money_chick,False,"
        "2024-05-01 10:00:00,2024-05-01 10:00:00,b, c\n"
        "p1,2.4.0,\"Mia, Jr\",{0},Female,English,a1,money_chick,math,0,0,0,0,0,Unfinished,pairs_egg,null,False,"
        "2024-05-01 10:05:00,2024-05-01 10:05:00,\"x,y\", '=1+1\n"
        "p2,2.4.0,'=2+3,0,Male,Estonian,a2,pairs_egg,logic,100,1,0,2,4,Finished,,null,False,"
        "2024-05-01 00:00:00,2024-05-01 00:00:00,\n",
        age);
}
