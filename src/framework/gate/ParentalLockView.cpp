/*
 * Builds the dialog of the gate: a sum with an entry field on the left and a keypad on the right.
 * Keys only pass their presses to ParentalLockYear, which keeps the digits and updates the texts
 * and confirm button handed to it here. BuildParentalLock adds that component first, because both
 * halves need it.
 */
#include "framework/gate/ParentalLockYear.h"
#include "framework/kit/Dialog.h"
#include "localization/I18n.h"

namespace {

constexpr Vec2 KEY_SIZE{33, 27};
constexpr Vec2 KEY_SPACING{38, 33};
constexpr int ABOVE_OTHER_DIALOGS = 100;

// Keys are counted as on a telephone, from the top left.
Placement KeyPlace(int key) {
    // Key 0 lands at (-38, 49.5), top left, and key 10 at (0, -49.5), the middle of the fourth
    // row.
    return {.at = Vec2(key % 3 - 1, 1.5f - static_cast<float>(key / 3)) * KEY_SPACING, .size = KEY_SIZE};
}

void AddKeypad(Object& keypad, ParentalLockYear& gate) {
    for (const char digit : std::string_view("1234567890")) {
        const std::string label(1, digit);
        // Digits 1 to 9 take places 0 to 8, and 0 takes place 10, between erase at 9 and confirm
        // at 11.
        Button& key = Kit::Card(keypad, "Gate" + label, KeyPlace(digit == '0' ? 10 : digit - '1'));
        Kit::Label(key.object(), label, FILL, {.size = 15, .centersInk = true});
        // The digit is captured by value, as the loop variable is gone by the time of a click.
        key.onClick.Add([&gate, digit] { gate.AddDigit(digit); });
    }
    Button& erase = Kit::Card(keypad, "GateDelete", KeyPlace(9), Palette::MIST);
    Kit::Image(erase.object(), Picture("settings/erase"), {.size = {18, 18}}, Palette::INK);
    erase.onClick.Add(&gate, &ParentalLockYear::RemoveDigit);

    gate.confirmButton = Kit::Card(keypad, "GateConfirm", KeyPlace(11), Palette::WORLD);
    Kit::Image(gate.confirmButton->object(), Picture("ui/check"), {.size = {18, 18}});
    gate.confirmButton->onClick.Add(&gate, &ParentalLockYear::Confirm);
}

void AddQuestion(Object& side, ParentalLockYear& gate) {
    Kit::Image(side, Picture("emoji/locked"), {.at = {0, 46}, .size = {30, 30}});
    Kit::Label(side, I18n::GetText("GateHint"), {.at = {0, 15}, .size = {128, 26}},
               {.size = 8.5f, .color = Palette::SOFT_INK});
    Object& slate = Kit::Box(side, "slate", {.at = {0, -20}, .size = {128, 36}}, Palette::INK, 8).object();
    gate.questionText =
        Kit::Label(slate, "", {.at = {-21, 0}, .size = {82, 30}},
                   {.size = 17, .color = Palette::WHITE, .align = Align::Right, .wrap = false});
    Object& entry =
        Kit::Box(slate, "entry", {.at = {41, 0}, .size = {34, 26}}, Palette::WHITE.WithAlpha(0.14f), 5)
            .object();
    gate.answerText = Kit::Label(entry, "", FILL, {.size = 17, .wrap = false});
    // The text is fixed; ShowEntry only shows or hides it.
    gate.wrongAnswerText =
        Kit::Label(side, I18n::GetText("GateWrongAnswer"), {.at = {0, -53}, .size = {128, 24}},
                   {.size = 8, .color = Palette::CAPE});
}

}  // namespace

ParentalLockYear& BuildParentalLock(Object& parent) {
    const Kit::Dialog dialog(parent, "Gate", I18n::GetText("GateTitle"), {284, 176}, Layer::Dialog,
                             ABOVE_OTHER_DIALOGS);
    // The component sits on the dialog's root, so switching its own object shows or hides the
    // whole dialog.
    auto& gate = dialog.root.Add<ParentalLockYear>();
    dialog.close.onClick.Add(&gate, &ParentalLockYear::Close);
    AddQuestion(dialog.panel.AddChild("question", {.at = {-64, -12}}), gate);
    AddKeypad(dialog.panel.AddChild("keypad", {.at = {72, -12}}), gate);
    return gate;
}
