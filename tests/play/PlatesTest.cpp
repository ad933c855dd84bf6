/*
 * Plays a multiplication game in which a child counts plates and the things on them, then sets
 * both factors and the product on dials. What there is to count is read from the pictures in sight
 * and not from the game's task, so a wrongly laid table would make the answers fail. Plates holds
 * the shared steps, from awaiting a round to checking the filed play. PlatesTask fixes one task
 * for tests of single rules, and PlatesEditions plays whole games in several editions.
 */
#include "cloud/account/AWSAuthenticator.h"
#include "games/math/plates/MathMultiplicationGameManager.h"
#include "profiles/PlayerProfileManager.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

using Game = MathMultiplicationGameManager;

struct Plates : PlayTest {
    // The base is named in the call because this method hides the template of the same name.
    Game& Running() const { return PlayTest::Running<Game>(); }

    void AwaitRound(int round) {
        Await("the round", [&] { return Running().sessionCounter == round && Running().canPlay; });
        Wait(0.8f);  // The plates are laid.
    }

    // What a child counts: the plates, and the things on the first of them.
    static int PlatesShown() {
        return static_cast<int>(std::ranges::count(Sight::Take().pictures, "plates/plate", &Seen::name));
    }
    // Counts the things whose centre lies within the first plate found. At least one plate must be
    // in sight, so call it after AwaitRound.
    static int ThingsOnAPlate() {
        const std::vector<Seen> pictures = Sight::Take().pictures;
        const auto plate = std::ranges::find(pictures, "plates/plate", &Seen::name);
        return static_cast<int>(std::ranges::count_if(pictures, [&](const Seen& picture) {
            return picture.name.starts_with("emoji/") && plate->rect.Contains(picture.Center());
        }));
    }

    // The point is looked up once and used for all the taps. The button must be there even when
    // times is 0, as the lookup comes first.
    void TapTimes(const std::string& name, int times) {
        const Vec2 at = Target(name).Center();
        for (int tap = 0; tap < times; ++tap) {
            driver->Tap(at);
            Wait(0.1f);
        }
    }

    // Opens the box's dial, turns it from where it stands to the number and confirms.
    void Answer(const std::string& box, int number) {
        if (!CanPress("dial " + box + " confirm")) Tap("box " + box);
        const int shown = Box(box).DialNumber();
        TapTimes(fmt::format("dial {} {}", box, number > shown ? "more" : "less"), std::abs(number - shown));
        Tap("dial " + box + " confirm");
        Wait(0.3f);
    }

    NumberBox& Box(const std::string& name) const {
        const Game& game = Running();
        return *(name == "one" ? game.numberBoxOne : name == "two" ? game.numberBoxTwo : game.numberBoxThree);
    }

    // Every round answered right, plates first in odd rounds; in the second round two wrong confirms
    // come first, within a second. Answers the missed task.
    std::string PlayAllRounds() {
        std::string missed;
        const int rounds = Running().SESSION_COUNT;
        for (int round = 1; round <= rounds; ++round) {
            AwaitRound(round);
            const int onEach = ThingsOnAPlate(), plates = PlatesShown();
            EXPECT_GT(onEach, 0);
            // Plates come first in odd rounds and the things on each in even ones, so both orders
            // are played.
            const auto [first, second] = round % 2 ? std::pair(plates, onEach) : std::pair(onEach, plates);
            if (round == 2) {
                // The filed text names the things on each plate first, whatever the order in which
                // the boxes are filled.
                missed = fmt::format("{} * {}", onEach, plates);
                // The sum plus one is larger than either factor, so it is surely wrong: with 2 and
                // 3 it is 6. The dial stays open, and the second confirm follows soon enough to
                // count as the same mistake. The wait then lets that second pass.
                Answer("one", onEach + plates + 1);
                Tap("dial one confirm");
                Wait(1.1f);
            }
            Answer("one", first);
            EXPECT_TRUE(ShowsText(std::to_string(first)));
            Answer("two", second);
            Answer("three", onEach * plates);
            EXPECT_TRUE(ShowsText(std::to_string(onEach * plates)));
        }
        return missed;
    }

    // One wrong answer, in the round of that index.
    void ExpectFiled(const std::string& missed, int rounds, int missedIn = 1) const {
        const auto play = OneFinishedPlay();
        ASSERT_TRUE(play);
        EXPECT_THAT(play->incorrectAnswerList, ElementsAre(missed));
        ASSERT_THAT(play->rounds, SizeIs(rounds));
        for (int i = 0; i < rounds; ++i)
            EXPECT_EQ(play->rounds[i].incorrectAnswersCount, i == missedIn ? 1 : 0);
    }
};

// One task in every round.
struct PlatesTask : Plates {
    // On the tile whose last dial reaches the product.
    Game& Open(int onEach, int plates) {
        Game& game = PlayTest::Open<Game>(onEach * plates > 10 ? "plates_large" : "plates");
        game.tasks = {{.numOne = onEach, .numTwo = plates}};
        return game;
    }

    // Takes the sounds as it looks, so each call tells of the time since the last one.
    bool IsWrongHeard() {
        const std::vector<Heard> heard = driver->TakeHeard();
        return std::ranges::count(heard, "ui/wrong", &Heard::clip) > 0;
    }
};

struct Order {
    int onEach, plates;
    int first;  // What the child answers in the first box.
};

struct PlatesBoxOrder : PlatesTask, testing::WithParamInterface<Order> {};

TEST_P(PlatesBoxOrder, TheFirstBoxTakesEitherFactorAndTheSecondOnlyTheOther) {
    const auto [onEach, plates, first] = GetParam();
    // For 3 things on 4 plates with 4 answered first, the second box must take 3. When both
    // factors are 5, no wrong second answer can be made from them, and that step is skipped.
    const int other = first == onEach ? plates : onEach;
    Game& game = Open(onEach, plates);
    AwaitRound(1);
    EXPECT_EQ(PlatesShown(), plates);
    EXPECT_EQ(ThingsOnAPlate(), onEach);
    // Four plates or more use the second row. With up to three, the other row is active in its
    // stead.
    EXPECT_EQ(game.secondPlatesRow->IsActive(), plates > 3);
    EXPECT_EQ(game.fakePlatesRow->IsActive(), plates <= 3);
    // Six things keep the base size and fewer grow, whatever the plates and the boxes do.
    const float scale = std::log(6.0f) / std::log(onEach * 0.5f + 3);
    // For 6 things the formula gives ln 6 / ln 6 = 1, for 3 things ln 6 / ln 4.5, about 1.19, and
    // for 2 things about 1.29. The longer side is measured, so a picture need not be square.
    for (const Seen& thing : Sight::Take().pictures) {
        if (thing.name.starts_with("emoji/"))
            EXPECT_NEAR(std::max(thing.rect.Size().x, thing.rect.Size().y), game.imagesSize.x * scale * 3.6f,
                        1.5f);
    }

    Answer("one", first);
    driver->TakeHeard();
    if (first != other) {
        Answer("two", first);
        EXPECT_TRUE(IsWrongHeard());
        EXPECT_FALSE(Box("two").isCompleted);
        Wait(1);
    }
    Answer("two", other);
    EXPECT_FALSE(IsWrongHeard());
    EXPECT_TRUE(Box("two").isCompleted);
    // One short of the product: 11 for 3 * 4. It must be refused without closing the box, which
    // then takes the right number.
    Answer("three", onEach * plates - 1);
    EXPECT_TRUE(IsWrongHeard());
    Wait(1);
    Answer("three", onEach * plates);
    Await("the next round", [&] { return game.sessionCounter == 2; });
}

INSTANTIATE_TEST_SUITE_P(Plates, PlatesBoxOrder,
                         testing::Values(Order{3, 4, 4}, Order{3, 4, 3}, Order{2, 3, 2}, Order{5, 5, 5}));

TEST_F(PlatesTask, TwoWrongConfirmsWithinASecondCountOnce) {
    AddChild();
    Game& game = Open(5, 5);
    game.SESSION_COUNT = 1;
    AwaitRound(1);
    Answer("one", 3);
    // With the 0.3 seconds that Answer waits, the second confirm comes about 0.7 seconds after the
    // first, within the second in which both count as one.
    Wait(0.4f);
    Tap("dial one confirm");
    Wait(0.1f);
    EXPECT_FALSE(Box("one").isCompleted);
    Answer("one", 5);
    Answer("two", 5);
    Answer("three", 25);
    AwaitEndScreen();
    LeaveGame();
    ExpectFiled("5 * 5", 1, 0);
}

// The boxes open in order: while the first is unanswered, taps on the second and third do nothing.
TEST_F(PlatesTask, ABoxNotYetAskedOpensNoDial) {
    Open(2, 2);
    AwaitRound(1);
    for (const char* box : {"two", "three"}) {
        Tap(std::string("box ") + box);
        Wait(0.3f);
        EXPECT_FALSE(CanPress(fmt::format("dial {} confirm", box)));
    }
    Tap("box one");
    EXPECT_TRUE(CanPress("dial one confirm"));
    Tap("box one");
    Wait(0.3f);
    EXPECT_FALSE(CanPress("dial one confirm")) << "a second tap closes the dial";
}

// A cheer comes a second after the last box of each round but the last, and none is drawn from an empty list.
TEST_F(PlatesTask, EveryRoundButTheLastEndsWithACheer) {
    Game& game = Open(2, 2);
    game.SESSION_COUNT = 3;
    // With a single clip in the list the draw has one possible result, which the test can look for
    // by name.
    game.cheeringClips = {Speech("nice")};
    for (int round = 1; round <= 3; ++round) {
        AwaitRound(round);
        // Three rounds cover three cases: a cheer in the first, an empty list in the second, and
        // the last round, which has none in any case.
        if (round == 2) game.cheeringClips.clear();
        Answer("one", 2);
        Answer("two", 2);
        Answer("three", 4);
        driver->TakeHeard();
        Wait(Game::END_SESSION_DELAY + 0.2f);
        const std::vector<Heard> heard = driver->TakeHeard();
        EXPECT_EQ(std::ranges::count(heard, "nice", &Heard::clip), round == 1 ? 1 : 0) << round;
    }
    AwaitEndScreen();
}

TEST_F(PlatesTask, TheLastDialReachesTheLargestProduct) {
    for (const auto& [tile, largest] : {std::pair{"plates", 10}, std::pair{"plates_large", 36}}) {
        Game& game = PlayTest::Open<Game>(tile);
        EXPECT_EQ(game.LargestProduct(), largest);
        game.tasks = {{.numOne = 1, .numTwo = 1}};
        AwaitRound(1);
        Answer("one", 1);
        Answer("two", 1);
        Tap("box three");
        // The hold lasts longer for the larger dial: 3.7 seconds for 10 and 8.9 for 36. It is
        // meant to outlast the climb, so the dial must also stop at its largest number.
        driver->Hold(Target("dial three more").Center(), 0.7f + 0.2f * static_cast<float>(largest) + 1);
        Wait(0.5f);
        EXPECT_EQ(Box("three").DialNumber(), largest);
        EXPECT_TRUE(ShowsText(std::to_string(largest)));
        LeaveGame();
    }
}

struct Edition {
    const char* name;
    const char* language;  // The code to choose in the menu, or none.
    const char* tile;
};

struct PlatesEditions : Plates, testing::WithParamInterface<Edition> {};

TEST_P(PlatesEditions, EachTileIsPlayedToTheEndByTouch) {
    Start(GetParam().name);
    if (*GetParam().language) {
        Tap("language");
        Tap(fmt::format("language {}", GetParam().language));
        Wait(1);
    }
    const bool keepsStatistics = Shell().appSettings->profileLocaleSettings.hasDataCollectionEnabled;
    if (keepsStatistics) {
        Shell().ppm->awsAuthenticator->SetUseAnonymousAuthentication(true);
        AddChild();
    }
    OpenByTaps(GetParam().tile);
    const std::string missed = PlayAllRounds();
    AwaitEndScreen();
    // PlayAllRounds never empties the heard clips, so the introduction from the start of the game
    // can still be found here.
    EXPECT_TRUE(HasHeard("plates.intro") && HasHeard("plates.intro2"));
    LeaveGame();
    if (keepsStatistics) ExpectFiled(missed, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Plates, PlatesEditions,
    testing::Values(Edition{"English", "", "plates"}, Edition{"English", "", "plates_large"},
                    Edition{"Estonian", "", "plates"}, Edition{"Estonian", "", "plates_large"},
                    Edition{"Poland", "", "plates"}, Edition{"Poland", "", "plates_large"},
                    Edition{"Hindi", "mr", "plates"}, Edition{"Hindi", "", "plates_large"}),
    [](const auto& info) {
        // The size comes from the place in the list, so small and large tiles must go on
        // alternating above. The language code keeps names apart, as in HindimrSmall.
        return fmt::format("{}{}{}", info.param.name, info.param.language,
                           info.index % 2 ? "Large" : "Small");
    });

}  // namespace
