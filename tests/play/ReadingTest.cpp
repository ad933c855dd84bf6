/*
 * Drives the reading game by simulated taps on its two words and checks what is heard, shown and
 * filed. The fixture's ReadRightly plays one whole round: it waits for the turn, taps the right
 * word, lets the next turn or the end screen come, and then checks the clip times of the round it
 * left. Times come from the driver's record of heard clips, so a check needs a moment taken before
 * the tap to tell this round's sounds from earlier ones. The tests change fields of the running
 * game, such as its round count, clips and scales, before the rounds that depend on them.
 */
#include "cloud/account/AWSAuthenticator.h"
#include "games/language/reading/ReadingManager.h"
#include "platform/Unicode.h"
#include "profiles/PlayerProfileManager.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Both delays are in seconds from the moment the correct sound began, not from the start of the
// round.
constexpr float PRAISE_AFTER = 1.8f;
constexpr float WORD_AFTER = 2.8f;
constexpr float FRAME = 0.02f;

struct Reading : PlayTest {
    ReadingManager& Game() const { return Running<ReadingManager>(); }

    // An open turn needs silence as well as canPlay, because canPlay is already true while the
    // question is still spoken.
    void AwaitTurn(int round) {
        Await("the turn",
              [&] { return Game().canPlay && !Game().IsAudioPlaying() && Game().sessionCounter == round; });
    }

    void TapWord(int wordType) { Tap(fmt::format("word {}", wordType)); }

    // When the clip last began after `since`, or -1.
    double HeardAt(const std::string& clip, double since) const {
        // Searches from the newest entry back, so a clip heard in several rounds gives its latest
        // start. The bound is strict: a clip begun exactly at `since` is not counted.
        const auto& heard = driver->HeardSoFar();
        const auto found = std::find_if(heard.rbegin(), heard.rend(),
                                        [&](const Heard& h) { return h.clip == clip && h.at > since; });
        return found == heard.rend() ? -1 : found->at;
    }

    // The right word, as a name is written: the statistics keep it so.
    static std::string Capitalised(const std::string& word) {
        // Works on characters, not bytes, since a first letter may take several. For "кіт" the
        // first letter is two bytes long, so the rest is taken from byte 2 and no letter is split.
        const std::u32string characters = Unicode::Decode(word);
        return Unicode::ToUpper(Unicode::Encode(characters[0])) +
               word.substr(Unicode::Encode(characters[0]).size());
    }

    // Reads the right word and follows what is said after it until the next turn, or the end.
    void ReadRightly(int round) {
        // On return the next round's turn is already open, or the end screen is up, so a caller
        // may read the new CurrentSet at once and a following AwaitTurn for that round has nothing
        // left to wait for.
        AwaitTurn(round);
        // A copy, because the game has moved on to another set by the time the clips are checked
        // below.
        const ReadingManager::WordSet set = Game().CurrentSet();
        EXPECT_TRUE(ShowsText(set.correctWord) && ShowsText(set.incorrectWord)) << set.correctWord;
        const double before = Time::Now();
        TapWord(ReadingManager::RIGHT_WORD);
        const double tapped = HeardAt("ui/correct", before);
        // The other word is closed as soon as the right one is tapped, so no miss can follow a
        // right answer.
        EXPECT_FALSE(CanPress("word 2"));
        const bool isLast = round == Game().SESSION_COUNT;
        if (isLast) {
            AwaitEndScreen();
        } else {
            AwaitTurn(round + 1);
        }
        // Searching from `tapped` leaves out the praise of earlier rounds. A clip that was not
        // heard gives -1, which fails the two checks below.
        const double praised = HeardAt("reading.praise", tapped), read = HeardAt(set.wordClipName, tapped);
        EXPECT_NEAR(praised - tapped, PRAISE_AFTER, 0.05);
        EXPECT_NEAR(read - tapped, WORD_AFTER, 0.05);
        // Nothing cuts the word short: neither the next round nor the end of the game.
        const double next = isLast ? HeardAt(Game().gameEndClip.Name(), tapped) : Time::Now();
        // In a middle round `next` is the time at which the new turn opened, and in the last round
        // the start of the end clip. Either must come after the word's full length.
        EXPECT_GE(next, read + set.wordClip.Length()) << set.correctWord;
    }
};

struct ReadingTile : Reading, testing::WithParamInterface<const char*> {};

TEST_P(ReadingTile, IsPlayedByTouchAndFilesEachMissAsTheRightWordCapitalised) {
    Start(GetParam());
    auto& profiles = Shell().appSettings->profileLocaleSettings;
    // Read from the edition's own settings, and decides both whether a child is added and whether
    // a filed play is expected at the end.
    const bool keepsStatistics = profiles.hasDataCollectionEnabled;
    // An edition with accounts keeps the statistics just the same for a child made as a guest.
    profiles.hasAWSAuthenticationEnabled = false;
    Shell().ppm->awsAuthenticator->SetUseAnonymousAuthentication(true);
    if (keepsStatistics) AddChild();
    OpenByTaps("reading");
    EXPECT_GE(Game().wordSets.size(), 20u);
    EXPECT_LE(Speech("reading.praise").Length(), 1.0f);

    // While the question is asked, the words take no tap.
    Await("the first round", [&] { return Game().canPlay && Game().sessionCounter == 1; });
    // The round has begun and canPlay is set, yet the question still sounds: this is the gap in
    // which a tap must not be answered.
    EXPECT_TRUE(Game().IsAudioPlaying());
    TapWord(ReadingManager::RIGHT_WORD);
    EXPECT_FALSE(HasHeard("ui/correct"));

    AwaitTurn(1);
    // Kept now, since the set is replaced after the round and the filed list is compared only at
    // the end.
    const std::string first = Capitalised(Game().CurrentSet().correctWord);
    TapWord(ReadingManager::WRONG_WORD);
    EXPECT_TRUE(HasHeard("ui/wrong"));
    Wait(0.5f);
    // Clears what was heard so far. Otherwise the sound of the first miss would still be found by
    // the check after the second tap.
    driver->TakeHeard();
    TapWord(ReadingManager::WRONG_WORD);
    EXPECT_FALSE(HasHeard("ui/wrong")) << "a tap in the pause after a miss is no answer";
    ReadRightly(1);

    AwaitTurn(2);
    const std::string second = Capitalised(Game().CurrentSet().correctWord);
    for (int miss = 0; miss < 3; ++miss) {
        // Waiting again before each miss gets past the pause that follows the one before. Without
        // it the second and third taps would be ignored and the count would stay below three.
        AwaitTurn(2);
        TapWord(ReadingManager::WRONG_WORD);
    }
    for (int round = 2; round <= Game().SESSION_COUNT; ++round) ReadRightly(round);
    if (!keepsStatistics) return;

    const auto play = OneFinishedPlay();
    ASSERT_TRUE(play);
    // Most often missed first: the second word went in three times.
    EXPECT_THAT(play->incorrectAnswerList, ElementsAre(second, first));
    ASSERT_THAT(play->rounds, SizeIs(5));
    // Two wrong taps were made in this round, but the one in the pause is not filed as a mistake.
    EXPECT_EQ(play->rounds[0].incorrectAnswersCount, 1);
    // Clicks count even when they are not answered: the tap during the question, the miss, the tap
    // in the pause and the right word make 4.
    EXPECT_EQ(play->rounds[0].totalClicksCount, 4);
    EXPECT_EQ(play->rounds[1].incorrectAnswersCount, 3);
    for (int round = 2; round < 5; ++round) EXPECT_EQ(play->rounds[round].incorrectAnswersCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, ReadingTile, testing::Values("English", "Estonian", "Ukraine", "Hindi"));

TEST_F(Reading, KuvoCheersAfterTheThirdRoundOnlyWhenThereIsCheeringAndAFourthRound) {
    struct Case {
        int rounds;
        bool hasCheering;
        bool cheers;
    };
    // The third case has clips to cheer with but ends at round three, so there is no fourth round
    // for the cheer to fall in.
    for (const Case& game : {Case{5, true, true}, Case{5, false, false}, Case{3, true, false}}) {
        Open("reading");
        // Copied before the list may be cleared, so that the case without cheering can still check
        // that none of these clips was played.
        const std::vector<AudioClip> cheering = Game().cheeringClips;
        if (!game.hasCheering) Game().cheeringClips.clear();
        Game().SESSION_COUNT = game.rounds;
        for (int round = 1; round < 3; ++round) ReadRightly(round);
        AwaitTurn(3);
        const double before = Time::Now();
        TapWord(ReadingManager::RIGHT_WORD);
        const double tapped = HeardAt("ui/correct", before);
        // The new words come with the next round, and the cheer two seconds after them.
        const double renewed = tapped + Game().nextRoundAnimationDelay + Game().SESSION_START_DELAY;
        if (game.rounds == 5) {
            Await("the fourth round", [&] { return Game().sessionCounter == 4; });
            EXPECT_NEAR(Time::Now(), renewed, 0.05) << "the rounds go on as they would";
        }
        // Stops one frame before the cheer is due, where all must be silent. The wait of two
        // frames below then ends one frame after it: from 1.98 to 2.02 seconds past `renewed`.
        Wait(static_cast<float>(renewed + 2 - FRAME - Time::Now()));
        EXPECT_FALSE(Game().IsAudioPlaying());
        Wait(2 * FRAME);
        EXPECT_EQ(Game().IsAudioPlaying(), game.cheers) << game.rounds << game.hasCheering;
        // The general check for sound above could be met by another clip. This one asks that the
        // sound be one of the cheers, begun more than a second after the new words.
        const bool cheered = std::ranges::any_of(
            cheering, [&](const AudioClip& clip) { return HeardAt(clip.Name(), renewed + 1) > 0; });
        EXPECT_EQ(cheered, game.cheers) << game.rounds << game.hasCheering;
        if (game.rounds == 5) {
            ReadRightly(4);
            ReadRightly(5);
        }
        LeaveGame();
    }
}

TEST_F(Reading, TheRightWordTakesEitherSideWhateverSideItHadBefore) {
    Open("reading").SESSION_COUNT = 16;
    std::vector<bool> onTheLeft;
    for (int round = 1; round <= 16; ++round) {
        AwaitTurn(round);
        // Only the horizontal order of the two holders matters, so the check does not depend on
        // the layout's exact positions.
        onTheLeft.push_back(Game().wordHolder[1]->position.x < Game().wordHolder[2]->position.x);
        ReadRightly(round);
    }
    int kept = 0;
    for (std::size_t round = 1; round < onTheLeft.size(); ++round)
        kept += onTheLeft[round] == onTheLeft[round - 1];
    EXPECT_GT(std::ranges::count(onTheLeft, true), 3);
    EXPECT_GT(std::ranges::count(onTheLeft, false), 3);
    // The counts alone would pass a word that changes sides every round, 8 left and 8 right. That
    // would give `kept` 0, and a word that never moves would give 15, so both ends are shut out
    // here.
    EXPECT_TRUE(kept > 2 && kept < 13) << kept << " of 15 rounds kept the side of the round before";
}

TEST_F(Reading, ARestartSkipsTheGreetingButStillAsksTheQuestion) {
    Open("reading");
    for (int round = 1; round <= Game().SESSION_COUNT; ++round) ReadRightly(round);
    // Turns false once the old game is gone. Without it the wait below could be met by the old
    // game, which carries the same tag.
    const Ref<BaseSessionedGameManager> first = Running();
    const double restarted = Time::Now();
    Tap("restart");
    Await("a fresh game",
          [&] { return !first && Scenes().FindWithTag<ReadingManager>(ReadingManager::TAG); });
    AwaitTurn(1);
    // The greeting was heard in the first game too, so only the time after the restart is
    // searched. Below zero means not heard since.
    EXPECT_LT(HeardAt("reading.intro", restarted), 0);
    EXPECT_GT(HeardAt("reading.ask", restarted), 0);
    ReadRightly(1);
}

TEST_F(Reading, ASetWithoutAScaleShowsItsPictureAtTheScaleBefore) {
    Open("reading");
    // Every set gets the same scale, so it does not matter which one the game draws for the round.
    for (ReadingManager::WordSet& set : Game().wordSets) set.imageScale = {0.5f, 0.5f};
    AwaitTurn(1);
    const Object& picture = *Game().wordHolder[0];
    EXPECT_EQ(picture.scale, Vec2(0.5f, 0.5f));
    for (ReadingManager::WordSet& set : Game().wordSets) set.imageScale = {};
    // Returns in the second round, so the checks below see a set without a scale, drawn into the
    // same picture object.
    ReadRightly(1);
    EXPECT_EQ(picture.scale, Vec2(0.5f, 0.5f));
    EXPECT_TRUE(ShowsPicture(Game().CurrentSet().wordSprite.Name()));
}

}  // namespace
