#include "games/world/flowers/FlowersManager.h"
#include "games/world/flowers/FlowersScene.h"
#include "localization/I18n.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Tongue {
    const char* edition;
    const char* code;
};

const auto TONGUES = testing::Values(Tongue{"English", "en"}, Tongue{"Poland", "pl"}, Tongue{"Hindi", "ta"});

std::string NameOf(const testing::TestParamInfo<Tongue>& info) {
    return info.param.edition;
}

struct Flowers : PlayTest {
    FlowersManager& Game() const { return Running<FlowersManager>(); }

    void AwaitTurn() {
        Await("a quiet turn", [this] { return Game().AcceptsTaps(); });
    }

    // The flower's spoken name, by its place in the game's sets.
    std::string Clip(int set) const { return Game().flowerSets.at(set).flowerClipName; }

    const Animator& SwingOf(int flower) const {
        return Game().ShownContainer()->Child(flower).Child(0).Get<Animator>();
    }
    const Object& PictureOf(int flower) const {
        return Game().ShownContainer()->Child(flower).FindBelow<Sprite>()->object();
    }
    void TapFlower(int flower) { Tap(Game().ShownContainer()->Child(flower)); }

    // Taps the flower and checks that it is coloured in, swings and is named.
    void Meet(int flower, int set) {
        AwaitTurn();
        EXPECT_TRUE(PictureOf(flower).grey) << "not yet met";
        TapFlower(flower);
        EXPECT_FALSE(PictureOf(flower).grey);
        EXPECT_TRUE(SwingOf(flower).GetBool("isActive")) << "the tapped flower swings";
        EXPECT_TRUE(HasHeard(Clip(set)));
    }

    // The holder of the level-1 flower that Kuvo asks for, or of another.
    int Place(bool asked) const {
        for (int k = 0; k < FlowersManager::PICTURES; ++k) {
            const bool isAsked = Game().flowerObjects[k]->name == Game().AskedFlower();
            if (isAsked == asked) return k;
        }
        throw std::runtime_error("no such flower");
    }
    void TapHolder(int k) {
        const Object& holder = *Game().flowerObjects.at(k);
        Await("the flower to come up", [&] { return holder.scale.x >= 1; });
        Tap(holder);
    }
};

struct FlowerMeeting : Flowers, testing::WithParamInterface<Tongue> {};
struct FlowerFinding : Flowers, testing::WithParamInterface<Tongue> {};

// Six flowers, then six others: each tap colours one in and names it. Neither a tap while Kuvo speaks nor
// taps while the first six leave disturb the count, and the second six start with none of them chosen.
TEST_P(FlowerMeeting, TwelveFlowersAreMetInTwoRoundsOfSix) {
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("flowers_listen");
    ASSERT_THAT(Game().flowerSets, SizeIs(12));
    for (int flower = 0; flower < FlowersManager::FLOWERS_IN_CONTAINER; ++flower) {
        Meet(flower, flower);
        if (flower == 0) {
            TapFlower(1);
            EXPECT_FALSE(HasHeard(Clip(1))) << "taps wait for speech";
            EXPECT_TRUE(PictureOf(1).grey);
        }
    }
    // The last one again, over and over while the six leave.
    for (int tap = 0; tap < 10 && !Game().IsSecondRound(); ++tap) {
        driver->Tap(PixelOf(Game().ShownContainer()->Child(5)));
        Wait(0.25f);
    }
    Await("the second six", [this] { return Game().IsSecondRound(); });
    // The place tapped last in the first six is the first of the second: that flower is chosen too.
    Meet(5, 11);
    for (int flower = 0; flower < 5; ++flower) Meet(flower, FlowersManager::FLOWERS_IN_CONTAINER + flower);
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    ASSERT_THAT(play->rounds, SizeIs(2)) << "one statistics round for each six";
    EXPECT_EQ(play->rounds[0].correctAnswersCount, 1);
    EXPECT_EQ(play->rounds[1].correctAnswersCount, 0);
    EXPECT_EQ(play->rounds[1].totalClicksCount, 6);
    EXPECT_THAT(play->incorrectAnswerList, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Editions, FlowerMeeting, TONGUES, NameOf);

// Four flowers pop up each round and Kuvo asks for one, never the last round's. A wrong tap counts and
// files the asked flower's name, and the child may try again at once, with the music playing throughout.
TEST_P(FlowerFinding, TheFlowerAskedForIsFoundAndAMistakeFilesItsName) {
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("flowers_find");
    auto& game = Game();
    const int rounds = game.SESSION_COUNT;
    std::vector<std::string> asked;
    for (int round = 1; round <= rounds; ++round) {
        Await("the round", [&] { return game.sessionCounter == round; });
        AwaitTurn();
        asked.push_back(game.AskedFlower());
        if (round > 1) EXPECT_NE(asked[round - 1], asked[round - 2]);
        const auto named =
            std::ranges::find(game.flowerSets, asked.back(), &FlowersManager::FlowerSet::flowerName);
        ASSERT_NE(named, game.flowerSets.end());
        EXPECT_TRUE(HasHeard(named->findFlowerClipName)) << "Kuvo asks for it";
        EXPECT_EQ(named->flowerName, I18n::GetContentText(named->flowerClipName)) << "in the language played";
        if (round == 2) {
            TapHolder(Place(false));
            EXPECT_TRUE(game.canPlay) << "a wrong tap leaves the flowers open";
            EXPECT_TRUE(Shell().sm->natureSoundSource->IsPlaying());
        }
        AwaitTurn();
        driver->TakeHeard();
        TapHolder(Place(true));
        EXPECT_FALSE(game.canPlay);
        Wait(0.6f);
        EXPECT_TRUE(HasHeard(named->flowerClipName)) << "Kuvo names the flower found";
    }
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    ASSERT_THAT(play->rounds, SizeIs(rounds));
    EXPECT_EQ(play->rounds[0].incorrectAnswersCount, 0);
    EXPECT_EQ(play->rounds[1].incorrectAnswersCount, 1);
    EXPECT_THAT(play->incorrectAnswerList, ElementsAre(asked[1]));
}

INSTANTIATE_TEST_SUITE_P(Editions, FlowerFinding, TONGUES, NameOf);

// Four pops, half a second apart, once the question has been asked.
TEST_F(Flowers, TheFourFlowersPopUpAfterTheQuestion) {
    Start();
    Open<FlowersManager>("flowers_find");
    AwaitTurn();
    Wait(2.2f);
    const auto& heard = driver->HeardSoFar();
    const auto question =
        std::ranges::find_if(heard, [](const Heard& h) { return h.clip.ends_with(".find"); });
    ASSERT_NE(question, heard.end());
    std::vector<float> pops;
    for (const Heard& h : heard) {
        if (h.clip == "ui/pop") pops.push_back(h.at - question->at);
    }
    const float asking = Shell().sm->GetSpeechPlayTime(Speech(question->clip));
    ASSERT_THAT(pops, SizeIs(4));
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(pops[k], asking + 0.5f * (k + 1), 0.05f) << k;
}

// A flower found while others are still coming up is named whole: no pop cuts its name short.
TEST_F(Flowers, AFlowerFoundEarlyIsNamedWhole) {
    Start();
    auto& game = Open<FlowersManager>("flowers_find");
    bool foundEarly = false;
    for (int round = 1; round <= game.SESSION_COUNT && !foundEarly; ++round) {
        Await("the round", [&] { return game.sessionCounter == round; });
        AwaitTurn();
        foundEarly = Place(true) < FlowersManager::PICTURES / 2;
        driver->TakeHeard();
        TapHolder(Place(true));
        Wait(2.5f);
        const auto& heard = driver->HeardSoFar();
        const auto name = std::ranges::find_if(heard, [](const Heard& h) {
            return h.clip.starts_with("flowers.") && !h.clip.ends_with(".find");
        });
        ASSERT_NE(name, heard.end());
        const bool popAfter =
            std::any_of(name, heard.end(), [](const Heard& h) { return h.clip == "ui/pop"; });
        EXPECT_FALSE(popAfter) << name->clip;
    }
    EXPECT_TRUE(foundEarly) << "no round asked for one of the first two flowers";
}

// Once the sixth flower has been named Kuvo cheers, unless there is no cheer to choose; either way the
// second six come 2.16 s after the sixth tap.
TEST_F(Flowers, TheFirstSixAreCheeredAndMakeWayForTheNext) {
    constexpr float FRAME = 1.0f / 60;
    Start();
    for (const bool cheers : {true, false}) {
        SCOPED_TRACE(cheers ? "with cheers" : "with none");
        Open<FlowersManager>("flowers_listen");
        if (!cheers) Game().cheeringClips.clear();
        for (int flower = 0; flower < FlowersManager::FLOWERS_IN_CONTAINER; ++flower) {
            AwaitTurn();
            driver->TakeHeard();
            TapFlower(flower);
        }
        float waited = 0;
        for (; !Game().IsSecondRound() && waited < 5; waited += FRAME) Wait(FRAME);
        EXPECT_NEAR(waited, 2.16f, 0.05f);

        const std::vector<Heard> heard = driver->TakeHeard();
        const auto name = std::ranges::find(heard, Clip(5), &Heard::clip);
        ASSERT_NE(name, heard.end());
        std::vector<Heard> spoken;
        std::ranges::copy_if(heard, std::back_inserter(spoken), [&](const Heard& h) {
            return h.clip != name->clip && !h.clip.starts_with("ui/");
        });
        if (cheers) {
            ASSERT_THAT(spoken, SizeIs(1));
            EXPECT_NEAR(spoken[0].at - name->at, Shell().sm->GetSpeechPlayTime(Speech(name->clip)), 0.05);
        } else {
            EXPECT_THAT(spoken, IsEmpty());
        }
        EXPECT_THAT(log.TakeProblems(), IsEmpty());
        Shell().ReturnToMenu();
        Wait(2);
    }
}

// A language's pack that lacks a flower's name or the level's start clip gives up on the game, back to the
// menu.
TEST_F(Flowers, APackLackingAClipGoesBackToTheMenuUnplayed) {
    StartWithChild("Hindi", "kn");
    for (const bool lacksName : {true, false}) {
        const std::string sceneName = lacksName ? "FlowersLackingAName" : "FlowersLackingTheStart";
        Scenes().Register(sceneName, [lacksName](Scene& scene) {
            BuildFlowersScene(scene);
            FlowersManager& game = *scene.root.FindBelow<FlowersManager>();
            if (lacksName) {
                game.flowerSets[3].flowerClipName = "flowers.nothing";
            } else {
                game.introClipName = "flowers.no.intro";
            }
        });
        for (GameSettings* tile : driver->Games()) {
            if (tile->productId == "flowers_listen") tile->sceneName = sceneName;
        }
        Open("flowers_listen");
        Tap("DownloadFailedOk");
        EXPECT_FALSE(Game().canPlay);
        Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
        EXPECT_THAT(log.TakeProblems(), IsEmpty());
    }
}

}  // namespace
