/*
 * Plays the footprints game by taps and checks what is seen, heard and filed. The fixture reads
 * the running game afresh on each call, and its Meet taps one animal and follows it through name,
 * sound and track. The long test walks three rounds of three animals in four languages, with one
 * refused tap, one replay, and one replay that the end of the round cuts off. The short test looks
 * at the moment before input opens and counts the footsteps of one track. Sounds are judged by
 * comparing counts taken before and after a tap.
 */
#include "games/world/footprints/Animal.h"
#include "games/world/footprints/AnimalTracking.h"
#include "support/PlayTest.h"

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Kuvo::Game::Footprints::Animal;
using Kuvo::Game::Footprints::AnimalTracking;

// Three rounds of three animals, none coming twice, need the nine animals that the test asks for
// before it plays.
constexpr int ROUNDS = 3;

struct Footprints : PlayTest {
    AnimalTracking& Game() const { return Running<AnimalTracking>(); }

    // Counts over what the driver has gathered so far, which nothing here clears, so callers
    // compare with a count taken earlier.
    int TimesHeard(const AudioClip& clip) const {
        return static_cast<int>(std::ranges::count(driver->HeardSoFar(), clip.Name(), &Heard::clip));
    }
    bool IsGrey(const Animal& animal) const { return animal.spriteRenderer->object().grey; }

    void AwaitTrack() {
        Await(
            "the track", [&] { return !Game().tracksPlaying; }, 20);
    }

    // Taps an animal and waits until its name, its sound and its track are done.
    void Meet(Animal& animal) {
        // Taken before the tap and used for the sound as well as the name. That works while every
        // earlier meeting of this animal was heard to its end: after one of them both counts are
        // 1, and the wait below ends at the second sound.
        const int named = TimesHeard(animal.animalData->animalNameAudio);
        Tap(animal.object());
        Wait(0.1f);
        EXPECT_FALSE(IsGrey(animal));
        EXPECT_TRUE(Game().tracksPlaying);
        Await(
            "its sound", [&] { return TimesHeard(animal.animalData->animalAudio) > named; }, 10);
        EXPECT_EQ(TimesHeard(animal.animalData->animalNameAudio), named + 1);
        AwaitTrack();
        EXPECT_THAT(Game().currentTracks, SizeIs(1));
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct FootprintsTile : Footprints, testing::WithParamInterface<Tongue> {};

TEST_P(FootprintsTile, EachRoundMeetsThreeAnimalsAndTheEndTellsAFact) {
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("footprints");
    ASSERT_GE(Game().animalData.size(), 9u);
    std::set<const void*> met;
    std::vector<Picture> metPictures;
    for (int round = 1; round <= ROUNDS; ++round) {
        Await("the round", [&] { return Game().sessionCounter == round && Game().canPlay; });
        EXPECT_THAT(Game().currentTracks, IsEmpty()) << "no track from the round before";
        // A copy, so that the indices below keep meaning this round's animals whatever the game
        // does to its own list.
        const std::vector<Ref<Animal>> animals = Game().currentAnimals;
        ASSERT_THAT(animals, SizeIs(3));
        for (const Ref<Animal>& animal : animals) {
            EXPECT_TRUE(IsGrey(*animal));
            // Animals are told apart by the address of their data, and the set spans all rounds,
            // so a repeat in a later round fails too.
            EXPECT_TRUE(met.insert(animal->animalData).second) << "no animal comes twice";
            metPictures.push_back(animal->spriteRenderer->picture);
        }
        if (round == 1) {
            Tap(animals[0]->object());
            Wait(0.1f);
            EXPECT_TRUE(Game().tracksPlaying);
            Tap(animals[1]->object());
            Wait(0.1f);
            EXPECT_TRUE(IsGrey(*animals[1])) << "no tap is taken while an animal is heard";
            AwaitTrack();
            EXPECT_THAT(Game().currentTracks, SizeIs(1));
            // The end of the track is not enough for a replay: the animal must also have dropped
            // its clicked state.
            Await("the animal to rest", [&] { return !animals[0]->clicked; });
            Meet(*animals[0]);
            EXPECT_EQ(Game().animalsClicked, 1) << "a replay counts no new animal";
        } else {
            Meet(*animals[0]);
        }
        Meet(*animals[1]);
        Meet(*animals[2]);
        if (round == 2) {
            // A replay begun just before the round ends is cut short with it: neither its sound nor its
            // track comes in the next round, nor does it open input while the next question is asked.
            Wait(Game().SESSION_START_DELAY - 0.6f);
            // Clip and count are both taken before the tap, so the comparison after the next round
            // has begun shows whether the cut-off replay still got to its sound.
            const AudioClip call = animals[0]->animalData->animalAudio;
            const int calls = TimesHeard(call);
            Tap(animals[0]->object());
            Wait(0.1f);
            EXPECT_TRUE(Game().tracksPlaying);
            Await(
                "the next round", [&] { return Game().sessionCounter == 3; }, 20);
            // Looks up to 16 times over 4 s and stops early once input opens.
            for (float waited = 0; waited < 4; waited += 0.25f) {
                EXPECT_THAT(Game().currentTracks, IsEmpty()) << waited;
                if (Game().canPlay) break;
                Wait(0.25f);
            }
            EXPECT_EQ(TimesHeard(call), calls);
        }
    }
    Await(
        "the end", [&] { return Game().didYouKnowContainer->IsActive(); }, 30);
    EXPECT_TRUE(HasHeard("footprints.didyouknow"));
    Await("the animal of the end", [&] { return bool(Game().endScreenAnimal); });
    EXPECT_THAT(metPictures, Contains(Game().endScreenAnimal->spriteRenderer->picture))
        << "the animal of the end is one of those met";
    Await("a fact", [&] {
        return std::ranges::any_of(driver->HeardSoFar(),
                                   [](const Heard& h) { return h.clip.starts_with("footprints.fact."); });
    });
    AwaitEndScreen();
    LeaveGame();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;

    const auto play = OneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, IsEmpty());
    ASSERT_THAT(play->rounds, SizeIs(ROUNDS));
    for (const auto& filed : play->rounds) EXPECT_EQ(filed.incorrectAnswersCount, 0);
    // Round 1 sends five taps to animals: the first, the refused one on the second, the first
    // again, then the second and the third.
    EXPECT_GE(play->rounds[0].totalClicksCount, 5);
}

// The code is part of the test's name because Hindi comes twice and names must differ: Hindihi and
// Hindigu.
INSTANTIATE_TEST_SUITE_P(Languages, FootprintsTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Denmark", "da"},
                                         Tongue{"Hindi", "hi"}, Tongue{"Hindi", "gu"}),
                         [](const auto& info) { return std::string(info.param.edition) + info.param.code; });

// A tap while Kuvo asks does nothing; the animal stays grey and can be met once he is done.
TEST_F(Footprints, TapsWaitForTheQuestionAndFootstepsFollowTheTrack) {
    Open("footprints");
    Await("the round", [&] { return Game().sessionCounter == 1; });
    ASSERT_FALSE(Game().canPlay);
    Animal& first = *Game().currentAnimals.front();
    Tap(first.object());
    Wait(0.1f);
    EXPECT_TRUE(IsGrey(first));
    Await("input", [&] { return Game().canPlay; });
    const int steps = TimesHeard(Game().animalFootstepsClip);
    Meet(first);
    const auto& data = *first.animalData;
    // A track of 3.1 s with a step each 0.5 s gives 6.2, so 7 steps. The small subtraction keeps a
    // quotient such as 6.00001, which is 6 but for rounding, from becoming 7.
    EXPECT_EQ(TimesHeard(Game().animalFootstepsClip) - steps,
              static_cast<int>(std::ceil(data.trackAnimation / data.footstepInterval - 1e-4f)));
}

}  // namespace
