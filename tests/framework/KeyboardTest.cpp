/*
 * Builds an on-screen keyboard and feeds it both finger taps and input from the device's keyboard.
 * Letters, backspace and enter all end up in one string, as the letter, "<" and "!", so both ways
 * of typing are checked by the same comparison.
 */
#include "framework/kit/Keyboard.h"

#include "framework/kit/Kit.h"
#include "support/EngineTest.h"

namespace {

struct KeyboardTest : EngineTest {
    void SetUp() override {
        keyboard = &Kit::OnScreenKeyboard(root, {.size = {300, 80}}, letters, {.hasEnter = true});
        keyboard->onLetter.Add([this](const std::string& letter) { typed += letter; });
        keyboard->onBackSpace.Add([this] { typed += "<"; });
        keyboard->onEnter.Add([this] { typed += "!"; });
        Step(2);
    }
    void Tap(const Button& key) {
        Input().QueueDown(0, Pixel(key.object().WorldBounds().Center()));
        Step();
        Input().QueueUp(0);
        Step();
    }

    std::vector<std::string> letters{"A", "B", "Õ", "Ä", "Š", "Ž", "T", "U",
                                     "V", "W", "X", "Y", "Z", "E", "K"};
    Keyboard* keyboard = nullptr;
    std::string typed;
};

TEST_F(KeyboardTest, KeysTypeTheirLettersByTouchAndFromTheDevicesKeyboardInEitherCase) {
    Tap(*keyboard->LetterKey("Õ"));
    Tap(*keyboard->backSpaceKey);
    // Small letters arrive as the capitals on the keys, also beyond ASCII, while "q" and "1" have
    // no key here and are dropped.
    Input().Type("aõšq1");
    Input().Press(Key::Enter);
    Input().Press(Key::Backspace);
    Step();
    EXPECT_EQ(typed, "Õ<AÕŠ!<");
}

TEST_F(KeyboardTest, KeysKeepTheirSizeInRowsAndAnswerNothingWhileLocked) {
    for (const std::string& letter : letters) {
        const Vec2 size = keyboard->LetterKey(letter)->object().WorldBounds().Size();
        // Pixel converts points, not lengths, so the width on screen is the distance between two
        // converted points.
        EXPECT_GE(Pixel({size.x, 0}).x - Pixel({}).x, 56) << letter;
        EXPECT_LE(std::abs(size.x - size.y), 0.01f);
    }
    keyboard->SetInteractable(false);
    Tap(*keyboard->LetterKey("A"));
    Input().Type("b");
    EXPECT_EQ(typed, "");

    keyboard->SetInteractable(true);
    keyboard->SetKeyColor("B", Palette::WORLD);
    EXPECT_EQ(keyboard->KeyColor("B"), Palette::WORLD);
    // Resetting brings back white, whatever colour was set before.
    keyboard->ResetKeyColors();
    EXPECT_EQ(keyboard->KeyColor("B"), Palette::WHITE);
}

}  // namespace
