/*
 * Visits the letters of a tile one after another and checks the clips, the half-way cheer, the log
 * and the filed session. Visit is the step the tests are built on: it waits until the game takes
 * input and nobody speaks, taps, and makes sure that a new letter really became visited. Times
 * counts clips in the driver's record, which TakeHeard empties, so the place of that call decides
 * which part of the play a count covers. Two tests tap by position instead, in order to hit the
 * moments that Visit avoids.
 */
#include "games/language/lettersounds/AlphabetManager.h"
#include "support/PlayTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct LetterSounds : PlayTest {
    AlphabetManager& Game() const { return Running<AlphabetManager>(); }
    // Read from the scene, so the tests adapt to tiles with different numbers of letters.
    int Letters() const { return Game().letterContainer->ChildCount(); }
    std::string Shown(int letter) const {
        return Game().letterContainer->Child(letter).FindBelow<Text>()->text;
    }
    bool Speaks() const { return Shell().sm->speechAudioSource->IsPlaying(); }
    // Counts exact clip names since the last TakeHeard, or since the start of the record if it was
    // not emptied.
    int Times(const std::string& clip) const {
        return static_cast<int>(std::ranges::count(driver->HeardSoFar(), clip, &::Heard::clip));
    }

    // Waits until a tap would be taken, and taps the letter; again if Kuvo began to cheer just then.
    void Visit(int letter) {
        // Tells by the letter's tag whether the tap was taken. A letter visited before is tapped
        // once only, because its tag can no longer show any change.
        const Object& item = Game().letterContainer->Child(letter);
        for (bool again = true; again;) {
            Await("a turn", [this] { return Game().canPlay && !Speaks(); });
            const bool wasVisited = item.tag == AlphabetManager::VISITED_TAG;
            Tap("letter " + std::to_string(letter));
            // Lets the game handle the tap before the tag is read.
            Wait(0.1f);
            again = !wasVisited && item.tag != AlphabetManager::VISITED_TAG;
        }
    }
};

struct Tile {
    const char* edition;
    const char* id;
};

// Adds the tile as a parameter; the plain tests below keep using LetterSounds without one.
struct LetterSoundsTile : LetterSounds, testing::WithParamInterface<Tile> {};

TEST_P(LetterSoundsTile, IsExploredLetterByLetterToItsEnd) {
    Start(GetParam().edition);
    // An edition whose children's statistics need a sign-in is played without them.
    const auto& profiles = Shell().appSettings->profileLocaleSettings;
    const bool keepsStatistics = profiles.hasDataCollectionEnabled && !profiles.hasAWSAuthenticationEnabled;
    if (keepsStatistics) AddChild();
    Wait(1);
    if (CanPress("ProfileIntroClose")) {  // To play without a profile.
        Tap("ProfileIntroClose");
        Tap("Skip");
        Tap("SkipConfirm");
    }
    OpenByTaps(GetParam().id);
    // One manager serves both variants, and the presence of objectContainer is what tells them
    // apart here.
    const bool hasPictures = static_cast<bool>(Game().objectContainer);
    const int letters = Letters();
    ASSERT_GE(letters, 4);
    // A letter counts as one step of the game, so the number of steps must follow the number of
    // letters.
    EXPECT_EQ(Game().SESSION_COUNT, letters);

    Visit(0);
    const std::string first = Shown(0);
    EXPECT_EQ(Times("letter." + first), hasPictures ? 1 : 0)
        << "only the variant with pictures names letters";
    // A tap while the letter speaks is not taken.
    Tap("letter 1");
    // Waits for the first clip to end, so these two taps are taken although the one on letter 1
    // was not.
    Visit(0);
    Visit(0);
    const std::string begins = "lettersounds.begins." + first, like = "lettersounds.like." + first;
    // Three visits to the same letter give the begins clip once and the like clip twice. Visit
    // returns 0.1 s after its tap, so the last clip needs a wait.
    Await(
        "the third clip", [&] { return Times(like) == 2; }, 10);  // The second tap's comes between.
    EXPECT_EQ(Times(begins), 1);

    // Letter 0 is done, so the loop starts at 1. With at least four letters the half-way point is
    // the second letter or later, so its cheer falls after this emptying of the record.
    driver->TakeHeard();
    for (int letter = 1; letter < letters; ++letter) Visit(letter);
    AwaitEndScreen();
    const auto cheers = std::ranges::count_if(driver->HeardSoFar(), [](const Heard& heard) {
        return heard.clip == "nice" || heard.clip == "doing great" || heard.clip == "well done";
    });
    EXPECT_GE(cheers, 1);
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;

    const auto play = OneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, IsEmpty());
    // The variant with pictures ends as its panel hides, and stores no round.
    ASSERT_THAT(play->rounds, SizeIs(hasPictures ? 0 : 1));
    if (hasPictures) return;
    EXPECT_EQ(play->rounds[0].incorrectAnswersCount, 0);
    // One visit to each letter, two more to letter 0 and the refused tap on letter 1 make letters
    // + 3, which is 10 for seven letters. It is a lower bound because Visit may have to tap again.
    EXPECT_GE(play->rounds[0].totalClicksCount, letters + 3);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, LetterSoundsTile,
    testing::Values(Tile{"English", "letter_sounds_1"}, Tile{"English", "letter_listen_4"},
                    Tile{"Estonian", "letter_sounds_5"}, Tile{"Estonian", "letter_listen_2"},
                    Tile{"Ukraine", "letter_sounds_3"}, Tile{"Ukraine", "letter_listen_5"}));

// Each language's whole alphabet is in its tiles, in order, at most seven letters to a tile.
TEST_F(LetterSounds, TheTilesCoverTheAlphabet) {
    for (const char* edition : {"English", "Estonian", "Poland"}) {
        Start(edition);
        std::vector<std::string> seen;
        for (int tile = 1; tile <= 5; ++tile) {
            const std::string id = "letter_sounds_" + std::to_string(tile);
            // Editions may have fewer than five such tiles; a missing one is passed over, and the
            // comparison at the end still demands the whole alphabet.
            if (std::ranges::none_of(driver->Games(),
                                     [&](const auto* game) { return game->productId == id; }))
                continue;
            Open(id);
            EXPECT_LE(Letters(), 7);
            for (int letter = 0; letter < Letters(); ++letter) seen.push_back(Shown(letter));
            // Goes back without playing, since only the letters on show matter here.
            Shell().ReturnToMenu();
            Wait(2);
        }
        // Compares order as well as content, so a letter that is missing, doubled or in the wrong
        // tile fails.
        EXPECT_EQ(seen, Shell().appSettings->currentLanguageSettings->alphabet.letters) << edition;
    }
}

TEST_F(LetterSounds, KuvoCheersOnceHalfWayAndInputOpensAgainAfterIt) {
    Open("letter_sounds_1");
    // Rounded down: with seven letters the cheer is due after the third.
    const int half = Letters() / 2;
    for (int letter = 0; letter < half; ++letter) Visit(letter);
    // Emptied right after the tap on the last letter of the first half, before its cheer, so that
    // exactly one cheer can be counted from here.
    driver->TakeHeard();
    Await("the cheer", [this] { return Times("nice") + Times("doing great") + Times("well done") == 1; });
    Await(
        "input after the cheer", [this] { return Game().canPlay && !Speaks(); }, 10);
    // One old letter and one new one: neither may set off a second cheer in the ten seconds that
    // follow.
    Visit(0);
    Visit(half);
    Wait(10);
    EXPECT_EQ(Times("nice") + Times("doing great") + Times("well done"), 1);
}

// However eagerly the child taps on, the half-way cheer is heard to its end before anything else is said.
TEST_F(LetterSounds, NoTapCutsTheHalfWayCheer) {
    for (const char* tile : {"letter_sounds_1", "letter_listen_1"}) {
        SCOPED_TRACE(tile);
        Open(tile);
        const int half = Letters() / 2;
        for (int letter = 0; letter < half; ++letter) Visit(letter);
        driver->TakeHeard();
        // The place is looked up once and tapped blindly, without waiting for a turn as Visit
        // does.
        const Vec2 nextLetter = Target("letter " + std::to_string(half)).Center();
        // About 240 taps in 12 s, close enough together that some fall within the cheer and right
        // at its end.
        for (float waited = 0; waited < 12; waited += 0.05f) {
            driver->Tap(nextLetter);
            Wait(0.05f);
        }
        const std::vector<Heard>& heard = driver->HeardSoFar();
        const auto cheer = std::ranges::find_if(heard, [](const Heard& h) {
            return h.clip == "nice" || h.clip == "doing great" || h.clip == "well done";
        });
        ASSERT_NE(cheer, heard.end());
        // Looks for the next entry with a text, so sounds that carry none do not count as
        // something said.
        const auto next =
            std::find_if(cheer + 1, heard.end(), [](const Heard& h) { return !h.text.empty(); });
        ASSERT_NE(next, heard.end()) << "the next letter is taken after the cheer";
        // Allows one step of 0.05 s: after a cheer of 1.5 s that began at 1.0 s, the next words
        // may start from 2.45 s on.
        EXPECT_GE(next->at, cheer->at + Speech(cheer->clip).Length() - 0.05)
            << cheer->clip << " cut by " << next->clip;
        Shell().ReturnToMenu();
        Wait(2);
    }
}

// Analytics knows the letters by their places, by the same six names in every language and tile.
TEST_F(LetterSounds, TapsAreLoggedByTheLettersPlaces) {
    for (const char* edition : {"English", "Ukraine"}) {
        SCOPED_TRACE(edition);
        Start(edition);
        Open("letter_listen_1");
        ASSERT_EQ(Letters(), 7);
        // Remembers where the log ended before the first tap, so that older entries are not
        // collected.
        const std::size_t from = log.Text().size();
        for (int letter = 0; letter < Letters(); ++letter) Visit(letter);
        std::vector<std::string> logged;
        // Skips the six characters of "value:" and reads up to the end of the line. With a match
        // at 100 and the line break at 114, the length is 114 - 100 - 6 = 8, as in letter_a.
        for (std::size_t at = log.Text().find("value:letter_", from); at != std::string::npos;
             at = log.Text().find("value:letter_", at + 1)) {
            logged.push_back(log.Text().substr(at + 6, log.Text().find('\n', at) - at - 6));
        }
        // Seven letters are visited but six names are expected, so the seventh must leave no
        // entry.
        EXPECT_THAT(logged, testing::ElementsAre("letter_a", "letter_i", "letter_s", "letter_e", "letter_m",
                                                 "letter_l"));
        Quit();
    }
}

TEST_F(LetterSounds, WithoutCheeringClipsKuvoKeepsQuietAndTheGameGoesOn) {
    Open("letter_listen_1");
    // Must happen before the half-way point, where a cheer would be picked from this list.
    Game().cheeringClips.clear();
    const int half = Letters() / 2;
    for (int letter = 0; letter < half; ++letter) Visit(letter);
    driver->TakeHeard();
    // Leaves the time in which the cheer would have come; the game must be open for input after it
    // all the same.
    Wait(6);
    EXPECT_TRUE(Game().canPlay);
    EXPECT_FALSE(std::ranges::any_of(driver->HeardSoFar(), [](const Heard& h) { return h.clip == "nice"; }));
    for (int letter = half; letter < Letters(); ++letter) Visit(letter);
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

// The last letter tapped again just as its clip ends must not end the game a second time.
TEST_F(LetterSounds, TheGameEndsOnceHoweverTheLastLetterIsTapped) {
    Start();
    AddChild();
    Open("letter_listen_1");
    for (int letter = 0; letter < Letters(); ++letter) Visit(letter);
    const Vec2 last = Target("letter 0").Center();
    // Forty taps 0.05 s apart cover the two seconds after the last visit.
    for (int tap = 0; tap < 40; ++tap) {
        driver->Tap(last);
        Wait(0.05f);
    }
    AwaitEndScreen();
    // Gives a second ending time to show itself. The record is not emptied in this test, so the
    // count covers the whole play.
    Wait(3);
    EXPECT_EQ(Times(Game().gameEndClip.Name()), 1);
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    LeaveGame();
    ASSERT_THAT(FiledSessions(), SizeIs(1));
    // One session with one round; an ending that ran twice could show here as well as in the
    // sound.
    EXPECT_THAT(FiledSessions()[0]->rounds, SizeIs(1));
}

}  // namespace
