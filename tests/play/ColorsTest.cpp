#include "games/logic/colors/ColorGameManager.h"
#include "games/logic/colors/ColorsScene.h"
#include "support/PictureCards.h"
#include "support/PlayTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Plays by what is seen and heard: the colour Kuvo asked for, and the colour in each card's picture.
struct Colors : PlayTest {
    ColorGameManager& Game() const { return Running<ColorGameManager>(); }

    void AwaitRound(int round) {
        Await("the round", [&] { return Game().sessionCounter == round && Game().canPlay; });
    }

    std::string Asked() const { return PictureCards::LastAsked(driver->HeardSoFar(), "colors."); }

    struct Card {
        Seen target;
        std::string color;
    };

    // The cards that can be pressed, with the colour of the thing each shows.
    std::vector<Card> Cards() const {
        std::vector<Card> cards;
        for (const auto& [target, picture] : PictureCards::Cards(
                 "colors", [](const Seen& target) { return target.name.starts_with("picture "); })) {
            cards.push_back({target, picture.substr(0, picture.find('_'))});
        }
        return cards;
    }

    void TapCard(const Card& card) {
        driver->Tap(card.target.Center());
        Wait(0.2f);
    }

    using Round = PictureCards::PlayedRound;

    // Plays every round; in the second a wrong card is tapped, in the fourth two. Answers what each
    // round asked and how it went.
    std::vector<Round> PlayThrough(int level, int rounds) {
        std::vector<Round> played;
        std::string previous;
        for (int round = 1; round <= rounds; ++round) {
            AwaitRound(round);
            Wait(0.5f);  // The new things have popped in.
            const std::vector<Card> cards = Cards();
            EXPECT_THAT(cards, SizeIs(ColorGameManager::HOLDER_COUNT)) << "round " << round;
            Round now{Asked(), 0, 0};
            EXPECT_NE(now.asked, previous) << "round " << round << " asks for the colour of the round before";
            previous = now.asked;
            std::vector<std::string> shown;
            for (const Card& card : cards) shown.push_back(card.color);
            const auto right = std::ranges::count(shown, now.asked);
            if (level == 2) {
                std::ranges::sort(shown);
                EXPECT_EQ(std::ranges::unique(shown).begin(), shown.end()) << "four different colours";
                EXPECT_EQ(right, 1);
            } else {
                EXPECT_GE(right, 1);
                EXPECT_LE(right, 3) << "never all four of the asked colour";
            }

            const int wrongTaps = round == 2 ? 1 : round == 4 ? 2 : 0;
            for (const Card& card : cards) {
                if (card.color == now.asked || now.misses == wrongTaps) continue;
                TapCard(card);
                ++now.misses;
                Wait(0.8f);  // The wrong answer's pause.
                EXPECT_TRUE(Game().canPlay) << "a wrong thing leaves the child to try again";
            }
            for (const Card& card : cards) {
                if (card.color != now.asked) continue;
                TapCard(card);
                ++now.right;
                EXPECT_EQ(Game().canPlay, now.right < right) << "input stays open until the last is found";
            }
            played.push_back(now);
            AwaitProgress(round, rounds);
        }
        EXPECT_TRUE((HasHeard("ui/wrong") || HasHeard("nope")) && HasHeard("ui/correct"));
        return played;
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct Tile {
    const char* id;
    int level;
    int rounds;
};

struct ColorsTile : Colors, testing::WithParamInterface<std::tuple<Tile, Tongue>> {};

TEST_P(ColorsTile, IsPlayedByTouchAndFilesTheAskedColourOfEachMiss) {
    const auto& [tile, tongue] = GetParam();
    // The Hindi edition keeps no statistics; there the game plays from its pack.
    const bool keepsStatistics = StartWithChild(tongue.edition, tongue.code);
    OpenByTaps(tile.id);
    const std::vector<Round> played = PlayThrough(tile.level, tile.rounds);
    AwaitEndScreen();
    LeaveGame();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;

    std::vector<Round> filed = played;
    if (tile.level == 2) {
        for (Round& round : filed) round.right = 1;  // The round of one answer counts one.
    }
    PictureCards::ExpectFiled(FiledSessions(), filed);
}

INSTANTIATE_TEST_SUITE_P(TilesAndLanguages, ColorsTile,
                         testing::Combine(testing::Values(Tile{"colors", 2, 6}, Tile{"colors_many", 3, 5}),
                                          testing::Values(Tongue{"English", "en"}, Tongue{"Latvia", "lv"},
                                                          Tongue{"Hindi", "mr"})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).id) + "_" +
                                    std::get<1>(info.param).edition;
                         });

// Every colour has its things and its question, in every language of the Hindi edition's packs too.
TEST_F(Colors, NamesEveryColourWithFourThingsOfIt) {
    Start("Hindi");
    Tap("language");
    Tap("language kn");
    Wait(1);
    Open<ColorGameManager>("colors");
    AwaitRound(1);
    ColorGameManager& game = Game();
    ASSERT_THAT(game.clips, SizeIs(ColorGameManager::COLOR_COUNT));
    for (int color = 0; color < ColorGameManager::COLOR_COUNT; ++color) {
        EXPECT_TRUE(game.clips[color]) << color;
        EXPECT_THAT(game.colorObjects[color], SizeIs(ColorGameManager::PICTURES_PER_COLOR));
        for (const Picture& thing : game.colorObjects[color])
            EXPECT_TRUE(thing.Name().starts_with(
                fmt::format("colors/{}_", ColorGameManager::colorNamesConst[color])));
        EXPECT_FALSE(Speech(game.clipsNames[color]).Words().starts_with("Find")) << "spoken in Kannada";
    }
}

// Kuvo cheers after the third round, and the next question waits for the cheer to end; with no cheers
// the round is as long as any other.
TEST_F(Colors, ACheerIsHeardWholeAndNoCheerKeepsThePace) {
    std::vector<double> gaps;
    for (const bool cheers : {true, false}) {
        Open<ColorGameManager>("colors");
        AwaitRound(1);
        if (!cheers) Game().cheeringClips.clear();
        for (int round = 1; round <= 3; ++round) {
            AwaitRound(round);
            Wait(0.5f);
            const std::string asked = Asked();
            if (round == 3) driver->TakeHeard();
            for (const Card& card : Cards()) {
                if (card.color == asked) TapCard(card);
            }
        }
        AwaitRound(4);
        const PictureCards::RoundGap gap = PictureCards::GapAfterWin(driver->HeardSoFar(), "colors.");
        PictureCards::ExpectCheerHeardWhole(gap, cheers, 2.2);
        gaps.push_back(gap.next.at - gap.right.at);
        Shell().ReturnToMenu();
        Wait(2);
    }
    EXPECT_GE(gaps[0], gaps[1]);
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

// Where the pack lacks a clip that the game asks by name, the start clip above all, the game is not played
// half-dressed: it shows the download failure and goes back to the menu.
TEST_F(Colors, APackWithoutTheStartClipGoesBackToTheMenu) {
    Start("Hindi");
    Tap("language");
    Tap("language pa");
    Wait(1);
    Scenes().Register("ColorsWithoutStart", [](Scene& scene) {
        BuildColorsScene(scene, 2);
        scene.root.FindChild("game")->Get<ColorGameManager>().startClipName = "colors.no.such.intro";
    });
    for (GameSettings* game : driver->Games()) {
        if (game->productId == "colors") game->sceneName = "ColorsWithoutStart";
    }
    Open("colors");
    Tap("DownloadFailedOk");
    Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
    for (const Heard& heard : driver->HeardSoFar())
        EXPECT_FALSE(heard.clip.starts_with("colors.")) << heard.clip;
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

}  // namespace
