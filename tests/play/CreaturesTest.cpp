/*
 * Plays the two kinds of creature game, each with animals and with bugs: in one every creature is
 * tapped to hear its name, in the other the child must find the one asked for. Both tests call
 * AwaitSilence before a turn, because the game ignores taps while it speaks. The finding test
 * learns the answer from the sounds alone, through Asked. Each ends by leaving the game and
 * checking the one play that was filed.
 */
#include "games/world/creatures/AnimalManager.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct Creatures : PlayTest, testing::WithParamInterface<const char*> {
    void AwaitSilence() {
        Await("a quiet turn", [this] {
            const auto isBusy = [this] {
                return !Running().canPlay || Shell().sm->speechAudioSource->IsPlaying();
            };
            // Quiet has to last: after the first quiet moment the game is watched for another 0.4
            // seconds, so a short gap between two clips does not pass for the end of speech.
            return !isBusy() && !driver->WaitUntil(isBusy, 0.4f);
        });
    }

    // The creature that Kuvo last asked for.
    std::string Asked() const {
        const auto& heard = driver->HeardSoFar();
        // Searches from the newest sound backwards, so earlier questions do not count. At least
        // one question must have been heard, or there is no clip to read. "where.cat" would give
        // "cat".
        const auto last = std::find_if(heard.rbegin(), heard.rend(),
                                       [](const Heard& h) { return h.clip.starts_with("where."); });
        return last->clip.substr(last->clip.find('.') + 1);
    }
};

using Listening = Creatures;
using Finding = Creatures;

TEST_P(Listening, TwelveAreColouredInAndHeardInTwoRounds) {
    AddChild();
    OpenByTaps(GetParam());
    auto& game = Running<AnimalManager>();
    const auto& sets = game.animalSets;
    ASSERT_THAT(sets, SizeIs(12));
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const std::string& name = sets[i].animalName;
        SCOPED_TRACE(name);
        const Seen creature = Target(name);
        const Object& picture = creature.object->FindBelow<Sprite>()->object();
        AwaitSilence();
        EXPECT_TRUE(picture.grey);
        // Until the first tap a hand shows what to do, tapping at a creature that swells in time.
        EXPECT_EQ(ShowsPicture("emoji/backhand-index-pointing-up"), i == 0);
        if (i == 0) {
            float swell = 1;
            // Keeps the largest swell seen, since the creature shrinks again and a single look
            // could miss the peak.
            driver->WaitUntil([&] { return (swell = std::max(swell, creature.object->emphasis)) > 1.05f; },
                              1.5f);
            EXPECT_GT(swell, 1.05f);
        }
        Tap(name);
        EXPECT_FALSE(picture.grey);
        EXPECT_TRUE(HasHeard("word." + name));
        if (i == 0) {
            // If this tap counted, the second creature would no longer be grey when its own turn
            // comes.
            Tap(sets[1].animalName);
            EXPECT_FALSE(HasHeard("word." + sets[1].animalName)) << "taps wait for speech";
        }
        // Taps during the change to the second six must not start it again.
        for (int tap = 0; i == 5 && tap < 10; ++tap) {
            // Taps for two and a half seconds at the place where the sixth creature stood.
            driver->Tap(creature.Center());
            Wait(0.25f);
        }
    }
    AwaitEndScreen();
    for (const AnimalSet& set : sets)
        EXPECT_TRUE(game.isInsectGame || HasHeard(set.animalCall.Name())) << set.animalName;
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    ASSERT_THAT(play->rounds, SizeIs(2));
    // Exactly six, so taps that the game ignored are not filed as clicks.
    EXPECT_EQ(play->rounds[1].totalClicksCount, 6);
}

INSTANTIATE_TEST_SUITE_P(Tiles, Listening, testing::Values("animals_listen", "bugs_listen"));

TEST_P(Finding, AMistakeIsFiledUnderTheCreatureAskedFor) {
    AddChild();
    OpenByTaps(GetParam());
    auto& game = Running<AnimalManager>();
    std::vector<std::string> asked;
    for (int round = 0; round < game.SESSION_COUNT; ++round) {
        AwaitSilence();
        asked.push_back(Asked());
        // A creature must not be asked for again within the next two rounds; the first round has
        // nothing to compare with.
        for (int back = 1; back <= std::min(round, 2); ++back) EXPECT_NE(asked[round], asked[round - back]);
        if (round == 1) {
            // Takes the next of the four creatures shown, going from the last back to the first,
            // so it is never the one asked for.
            Tap(game.animalContainer->Child((Target(Asked()).object->SiblingIndex() + 1) % 4));
            Wait(1.5f);
            // The right creature, but tapped too early after the mistake. Had it counted, the
            // round would be won and closed to play.
            Tap(Asked());
            Wait(1);
            EXPECT_TRUE(game.canPlay) << "the tap during the pause was ignored";
        }
        Tap(Asked());
    }
    AwaitEndScreen();
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    // The file names the creature that was wanted and not the one tapped by mistake.
    EXPECT_THAT(play->incorrectAnswerList, ElementsAre(asked[1]));
    ASSERT_THAT(play->rounds, SizeIs(6));
    EXPECT_EQ(play->rounds[0].incorrectAnswersCount, 0);
    EXPECT_EQ(play->rounds[1].incorrectAnswersCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Tiles, Finding, testing::Values("animals_find", "bugs_find"));

}  // namespace
