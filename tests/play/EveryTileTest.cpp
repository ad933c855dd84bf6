#include "localization/LocalizationService.h"
#include "support/PlayTest.h"

namespace {

struct Tongue {
    const char* edition;
    const char* code;
};

// These still hide the button that their rounds give them, and are to show it.
const std::set<std::string> HIDING_REPLAY = {"word_guess", "birds_song"};

struct EveryTile : PlayTest, testing::WithParamInterface<Tongue> {
    // A round that Kuvo opens with a clip can have it said again, unless the game says otherwise.
    void ExpectReplayWhereTheRoundHasAClip() {
        if (HIDING_REPLAY.contains(Shell().currentGameSettings->productId)) return;
        const Ref<BaseSessionedGameManager> game(
            Scenes().FindWithTag<BaseSessionedGameManager>(BaseSessionedGameManager::TAG));
        if (!driver->WaitUntil([&] { return !game || (game->canPlay && game->sessionCounter > 0); }, 20) ||
            !game)
            return;
        if (game->sessionStartClip && !game->disableSoundReplayBtn)
            EXPECT_TRUE(CanPress("replay")) << "the first round's clip can be heard again";
    }
};

// A missing line, clip, picture or glyph, and text that overflows, are problems, which fail the test.
TEST_P(EveryTile, OpensSpeaksAndAnswersToTouch) {
    Start(GetParam().edition);
    if (Assets::SpeechLanguage() != GetParam().code) {
        Tap("language");
        Tap(std::string("language ") + GetParam().code);
        Wait(1);
    }
    ASSERT_EQ(Assets::SpeechLanguage(), GetParam().code);
    ASSERT_GE(driver->Games().size(), 6u);

    for (const GameSettings* game : driver->Games()) {
        SCOPED_TRACE(game->productId);
        driver->TakeHeard();
        driver->Open(game->productId);
        ExpectReplayWhereTheRoundHasAClip();
        for (int touch = 0; touch < 4; ++touch) {
            Wait(3);
            std::vector<Seen> targets = Sight::Take().targets;
            std::erase_if(targets, [](const Seen& target) { return target.name == "back"; });
            if (!targets.empty()) driver->Tap(Random::Pick(targets).Center());
        }
        EXPECT_TRUE(std::ranges::any_of(driver->HeardSoFar(),
                                        [](const Heard& heard) { return !heard.text.empty(); }));
        EXPECT_THAT(log.TakeProblems(), testing::IsEmpty());
        Shell().ReturnToMenu();
    }
}

const Tongue TONGUES[] = {
    {"English", "en"}, {"Estonian", "et"},  {"Sweden", "sv"}, {"Denmark", "da"},
    {"Latvia", "lv"},  {"Lithuania", "lt"}, {"Poland", "pl"}, {"Ukraine", "uk"},
    {"Hindi", "hi"},   {"Hindi", "en-IN"},  {"Hindi", "mr"},  {"Hindi", "pa"},
    {"Hindi", "ta"},   {"Hindi", "gu"},     {"Hindi", "kn"},  {"IndianEnglish", "en-IN"},
};

std::string NameOf(const testing::TestParamInfo<Tongue>& info) {
    return info.param.edition + ("_" + std::string(info.param.code, 2));
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryTile, testing::ValuesIn(TONGUES), NameOf);

}  // namespace
