#include "games/logic/colors/ColorGameManager.h"
#include "games/logic/colors/ColorsScene.h"
#include "support/PlayTest.h"

using testing::Contains;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Plays by what is seen and heard: the colour Kuvo asked for, and the colour in each card's picture.
struct Colors : PlayTest {
    ColorGameManager& Game() const { return Running<ColorGameManager>(); }

    void AwaitRound(int round) {
        Await("the round", [&] { return Game().sessionCounter == round && Game().canPlay; });
    }

    // The colour of the question last heard.
    std::string Asked() const {
        const auto& heard = driver->HeardSoFar();
        for (auto h = heard.rbegin(); h != heard.rend(); ++h) {
            if (!h->clip.starts_with("colors.") || h->clip.starts_with("colors.intro")) continue;
            EXPECT_FALSE(h->text.empty()) << h->clip;
            return h->clip.substr(std::size("colors"));
        }
        throw std::runtime_error("no colour was asked");
    }

    struct Card {
        Seen target;
        std::string color;
    };

    // The cards that can be pressed, with the colour of the thing each shows.
    std::vector<Card> Cards() const {
        const Sight sight = Sight::Take();
        std::vector<Card> cards;
        for (const Seen& target : sight.targets) {
            if (!target.name.starts_with("picture ")) continue;
            const auto picture = std::ranges::find_if(sight.pictures, [&](const Seen& seen) {
                return seen.name.starts_with("colors/") && target.rect.Contains(seen.rect);
            });
            if (picture == sight.pictures.end()) throw std::runtime_error(target.name + " shows nothing");
            const std::string name = picture->name.substr(std::size("colors"));
            cards.push_back({target, name.substr(0, name.find('_'))});
        }
        return cards;
    }

    void TapCard(const Card& card) {
        driver->Tap(card.target.Center());
        Wait(0.2f);
    }

    struct Round {
        std::string asked;
        int misses = 0;
        int found = 0;
    };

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
            Round now{Asked()};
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
                ++now.found;
                EXPECT_EQ(Game().canPlay, now.found < right) << "input stays open until the last is found";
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

    const auto sessions = FiledSessions();
    ASSERT_THAT(sessions, SizeIs(1));
    EXPECT_EQ(sessions[0]->status, GameSessionStatus::Finished);
    ASSERT_THAT(sessions[0]->rounds, SizeIs(tile.rounds));
    std::vector<std::string> missed;
    for (std::size_t i = 0; i < played.size(); ++i) {
        const auto& round = sessions[0]->rounds[i];
        EXPECT_EQ(round.incorrectAnswersCount, played[i].misses) << "round " << i + 1;
        EXPECT_EQ(round.correctAnswersCount, tile.level == 3 ? played[i].found : 1) << "round " << i + 1;
        if (played[i].misses > 0) missed.push_back(played[i].asked);
    }
    // Each miss files the colour asked for, once in the list, the most missed first.
    std::ranges::sort(missed);
    missed.erase(std::ranges::unique(missed).begin(), missed.end());
    ASSERT_THAT(sessions[0]->incorrectAnswerList, SizeIs(missed.size()));
    for (const std::string& color : missed) EXPECT_THAT(sessions[0]->incorrectAnswerList, Contains(color));
    if (played[3].asked != played[1].asked) EXPECT_EQ(sessions[0]->incorrectAnswerList.front(), played[3].asked);
}

INSTANTIATE_TEST_SUITE_P(
    TilesAndLanguages, ColorsTile,
    testing::Combine(testing::Values(Tile{"colors", 2, 6}, Tile{"colors_many", 3, 5}),
                     testing::Values(Tongue{"English", "en"}, Tongue{"Latvia", "lv"}, Tongue{"Hindi", "mr"})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).id) + "_" + std::get<1>(info.param).edition;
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
            EXPECT_TRUE(thing.Name().starts_with(fmt::format("colors/{}_", ColorGameManager::colorNamesConst[color])));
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
        const auto& heard = driver->HeardSoFar();
        const auto right = std::ranges::find(heard, "ui/correct", &Heard::clip);
        const auto next = std::ranges::find_if(heard, [](const Heard& h) { return h.clip.starts_with("colors."); });
        const auto cheer = std::ranges::find_if(
            heard, [](const Heard& h) { return !h.clip.starts_with("colors.") && !h.text.empty(); });
        ASSERT_NE(right, heard.end());
        ASSERT_NE(next, heard.end());
        EXPECT_EQ(cheer != heard.end(), cheers);
        if (cheer != heard.end()) {
            EXPECT_NEAR(cheer->at - right->at, 1.5, 0.1);
            EXPECT_GE(next->at, cheer->at + Speech(cheer->clip).Length()) << cheer->clip;
        }
        gaps.push_back(next->at - right->at);
        EXPECT_GT(gaps.back(), 2.2) << "the question comes after the new things";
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
    for (const Heard& heard : driver->HeardSoFar()) EXPECT_FALSE(heard.clip.starts_with("colors.")) << heard.clip;
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

}  // namespace
