/*
 * Measures whether texts can be read and whether touch targets are large enough for a child.
 * ExpectLegible takes the texts now on the screen, finds the shape each stands on by climbing its
 * parents, and compares the two colours with Kit::LEGIBLE_CONTRAST. MeasureTargets hooks into the
 * frame loop instead, because a target may be small for a few frames only. The Legibility tests
 * check the contrast sum and the fixed palettes without starting a game.
 */
#include "engine/draw/Shape.h"
#include "framework/kit/Kit.h"
#include "games/language/basket/Alphabet3Manager.h"
#include "games/language/common/LetterColors.h"
#include "games/language/tapletter/Alphabet2Manager.h"
#include "play/FirstGames.h"

namespace {

// What a text stands on: the nearest opaque shape at or above it.
std::optional<Color> Beneath(const Object& text) {
    // Starts at the text's own object and climbs to the root. Shapes that are disabled,
    // see-through or only partly filled are passed over, and a sibling drawn behind the text is
    // not found.
    for (const Object* object = &text; object; object = object->Parent()) {
        const auto* shape = object->Find<Shape>();
        if (shape && shape->IsEnabled() && shape->color.a >= 1 && shape->fill >= 1) return shape->color;
    }
    return std::nullopt;
}

// A control that cannot be pressed now may look faded on purpose.
bool IsSwitchedOff(const Object& text) {
    // One greyed object or one button that cannot be pressed, anywhere up the tree, is enough.
    for (const Object* object = &text; object; object = object->Parent()) {
        const auto* button = object->Find<Button>();
        if (object->grey || (button && !button->interactable)) return true;
    }
    return false;
}

struct LookAndTouch : FirstGames {
    // Every text that is seen on a card, a panel or a button reads well against it.
    void ExpectLegible() {
        for (const Seen& seen : Sight::Take().texts) {
            const std::optional<Color> background = Beneath(*seen.object);
            // A text with no opaque shape above it stands on the scene itself, where there is no
            // single colour to compare with.
            if (!background || IsSwitchedOff(*seen.object)) continue;
            const Color ink = seen.object->Find<Text>()->style.color;
            EXPECT_GE(Contrast(ink, *background), Kit::LEGIBLE_CONTRAST)
                << "'" << seen.name << "' in " << driver->SceneName();
        }
    }

    // From now on keeps, for each name, the smallest size that a target of it had on the screen.
    void MeasureTargets() {
        // Takes the place of the driver's own frame step, so it has to step the engine itself or
        // the game would stand still. It holds this, so the test puts an empty runner back when it
        // is done.
        driver->frameRunner = [this] {
            driver->app.engine.Step();
            // Frames in the menu are left out, which keeps its targets from being judged by the
            // limits for games.
            if (!Shell().isInGame) return;
            for (const Seen& target : Sight::Take().targets) {
                const Vec2 size = target.rect.Size();
                // try_emplace leaves a known name's entry alone. Width and height are lowered
                // separately: 120 x 130 followed by 125 x 118 keeps 120 x 118.
                const auto [kept, isNew] = smallest.try_emplace(target.name, size);
                kept->second = {std::min(kept->second.x, size.x), std::min(kept->second.y, size.y)};
            }
        };
    }

    // Keyed by name alone, so targets of the same name in two games share one entry.
    std::map<std::string, Vec2> smallest;
};

TEST(Legibility, ContrastIsMeasuredAsTheAccessibilityGuidelinesDo) {
    // Black and white give the greatest ratio there is, (1 + 0.05) / (0 + 0.05) = 21, and swapping
    // the two colours must not change it.
    EXPECT_NEAR(Contrast(Colors::BLACK, Colors::WHITE), 21, 0.01f);
    EXPECT_NEAR(Contrast(Colors::WHITE, Colors::BLACK), 21, 0.01f);
    EXPECT_NEAR(Contrast(Color::Bytes(234, 171, 171), Colors::WHITE), 1.9f, 0.05f);  // A pale pink.
    EXPECT_NEAR(Contrast(Colors::WHITE, Palette::MASCOT), 2.2f, 0.05f);
    for (const Color color : {Palette::MASCOT, Palette::SUN, Palette::WHITE, Palette::CREAM, Palette::INK})
        EXPECT_GE(Contrast(Kit::InkOn(color), color), Kit::LEGIBLE_CONTRAST);
}

TEST(Legibility, EveryColourOfTheLettersToChooseFromReadsOnItsCard) {
    // The parts of a colour run from 0 to 1; the message multiplies them by 255 so that a failing
    // colour can be looked up by its bytes.
    for (const Color color : LETTER_COLORS) {
        EXPECT_GE(Contrast(color, Palette::WHITE), Kit::LEGIBLE_CONTRAST)
            << color.r * 255 << " " << color.g * 255 << " " << color.b * 255;
    }
}

struct Legible : LookAndTouch, testing::WithParamInterface<std::pair<const char*, const char*>> {};

// In the colours the game draws from too, not only in those that this run happened to show.
TEST_P(Legible, AreTheAnswersAndTheButtonsOfEachGame) {
    Start(GetParam().first);
    Open(GetParam().second);
    driver->WaitUntil([this] { return Running().canPlay; }, 15);
    Wait(0.5f);
    ExpectLegible();
    // Filled only if the running game is one of these two managers. For the others both casts give
    // null, the list stays empty and the loop checks nothing more.
    std::vector<Color> colors;
    if (const auto* tap = dynamic_cast<Alphabet2Manager*>(&Running())) colors = tap->colors;
    if (const auto* basket = dynamic_cast<Alphabet3Manager*>(&Running())) colors = basket->colors;
    for (const Color color : colors) EXPECT_GE(Contrast(color, Palette::WHITE), Kit::LEGIBLE_CONTRAST);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, Legible,
    testing::Values(std::pair{"English", "tap_letter"}, std::pair{"English", "tap_number"},
                    std::pair{"English", "basket_letters"}, std::pair{"English", "basket_numbers"},
                    std::pair{"English", "comparison"}, std::pair{"English", "trace_letters"},
                    std::pair{"English", "trace_numbers"}, std::pair{"English", "train_steam"},
                    std::pair{"English", "pairs_words"}, std::pair{"English", "storydice"},
                    std::pair{"Estonian", "tap_letter"}, std::pair{"Hindi", "tap_letter"},
                    std::pair{"Hindi", "basket_consonants"}, std::pair{"Hindi", "tap_number"},
                    std::pair{"English", "first_letter"}, std::pair{"English", "typing"},
                    std::pair{"English", "reading"}, std::pair{"English", "rebus"},
                    std::pair{"English", "word_guess"}, std::pair{"English", "sizes"},
                    std::pair{"English", "plates"}, std::pair{"English", "money"},
                    std::pair{"English", "multiplication_wheel"}, std::pair{"English", "thermometer"},
                    std::pair{"English", "sudoku"}, std::pair{"English", "sudoku_large"},
                    std::pair{"English", "numbers_hand"}, std::pair{"Hindi", "first_letter"},
                    std::pair{"English", "chests_counting"}, std::pair{"English", "chests_subtraction"}));

TEST_F(LookAndTouch, TheSettingsButtonsRead) {
    for (const char* edition : {"English", "Hindi", "Ukraine"}) {
        Start(edition);
        Tap("settings");
        PassGate();
        // Makes sure the panel is open before the texts on the screen are taken.
        Target("SettingsClose");
        ExpectLegible();
    }
}

// Signs that grow in and shrink away between rounds take no press meanwhile.
TEST_F(LookAndTouch, NothingAChildPressesIsEverSmallerThanAFinger) {
    // The smaller side of a target is held against these limits; answers have to be larger than
    // other buttons.
    constexpr float LEAST = 72, LEAST_ANSWER = 116;
    Open("comparison");
    MeasureTargets();
    auto& game = Running();
    for (int round = 1; round <= 3; ++round) {
        Await("the round", [&] { return game.canPlay && game.sessionCounter == round; });
        // Tries the signs in turn instead of working out the right one. As soon as the round has
        // changed or input is closed the rest are left out, so no tap goes to the next question.
        for (const char* sign : {">", "=", "<"}) {
            if (game.sessionCounter != round || !game.canPlay) break;
            Tap(sign);
            Wait(1.2f);
        }
    }
    Shell().ReturnToMenu();
    Open("tap_letter");
    Answer(true);
    Answer(true);
    Wait(4);
    driver->frameRunner = {};

    // Proves that both games were measured; with an empty map the loop below would pass without
    // checking anything.
    ASSERT_TRUE(smallest.contains("=") && smallest.contains("answer 0"));
    for (const auto& [name, size] : smallest) {
        // The comparison signs have names of one character, so they count as answers. An answer of
        // 110 x 130 fails, as 110 is below 116, while another button of that size passes.
        const bool isAnswer = name.size() == 1 || name.starts_with("answer");
        EXPECT_GE(std::min(size.x, size.y), isAnswer ? LEAST_ANSWER : LEAST) << name;
    }
}

}  // namespace
