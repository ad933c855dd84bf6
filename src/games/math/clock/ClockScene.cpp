#include "games/math/clock/ClockScene.h"

#include <cmath>
#include <numbers>

#include "framework/GameScene.h"
#include "games/math/clock/ClockHand.h"
#include "games/math/clock/ClockManager.h"

namespace {

using ClockSet = ClockManager::ClockSet;

constexpr int ROUNDS = 6;  // The most that the progress bar shows.
constexpr Vec2 CLOCK_AT{-8, -13};
constexpr float RADIUS = 76;
constexpr float NUMERAL_RADIUS = 0.72f * RADIUS;  // Clear of the hour ticks, "10" and "11" too.
constexpr float NUMERAL_SIZE = 17;
constexpr Vec2 MINUTE_HAND{9, 0.84f * RADIUS};
constexpr Vec2 HOUR_HAND{14, 0.56f * RADIUS};
constexpr float GRIP_WIDTH = 28;      // A child's finger finds a hand this wide.
constexpr float MINUTE_GRIP = 0.36f;  // The share of the minute hand, from its tip, that takes it.
constexpr float MARKER_SIZE = 20;
constexpr float CAP_SIZE = 15;
// Ten past ten, as clocks rest; no time that is asked.
constexpr float MINUTE_REST = -60;
constexpr float HOUR_REST = 54;

constexpr float SIDE_X = 122;  // The display and the confirm button, right of the clock.
constexpr Vec2 DISPLAY_SIZE{78, 38};
constexpr float DISPLAY_Y = 22;
constexpr float DIGIT_SIZE = 26;
constexpr Vec2 CONFIRM_SIZE{44, 44};
constexpr float CONFIRM_Y = -40;
constexpr float POP_TIME = 0.3f;

constexpr Vec2 LEVEL_SIZE{74, 92};
constexpr float LEVEL_GAP = 14;
constexpr Vec2 LEVEL_FACE{56, 56};
constexpr Vec2 LEVEL_STAR{13, 13};
constexpr Color LEVEL_STAR_COLOR = Palette::SUN;

// Twelve full hours, the easy level.
std::vector<ClockSet> FullHours() {
    std::vector<ClockSet> sets;
    for (int hour = 1; hour <= 12; ++hour) {
        const std::string name = fmt::format("clock.{}.00", hour);
        sets.push_back({name, Speech(name), hour % 12, 0});
    }
    return sets;
}

// Half past every hour, and quarters past and to, the hard level.
std::vector<ClockSet> HardTimes() {
    std::vector<ClockSet> sets;
    for (int hour = 1; hour <= 12; ++hour) {
        const std::string name = fmt::format("clock.{}.30", hour);
        sets.push_back({name, Speech(name), hour % 12, 30});
    }
    for (int hour = 1; hour <= 12; hour += 2) {
        const std::string name = fmt::format("clock.{}.15", hour);
        sets.push_back({name, Speech(name), hour % 12, 15});
    }
    for (int hour = 2; hour <= 12; hour += 2) {
        const std::string name = fmt::format("clock.{}.45", hour);
        sets.push_back({name, Speech(name), hour % 12, 45});
    }
    return sets;
}

// A hand: the object that the game turns, the picture within it, the part that a finger takes, and
// the glow at its tip while it is held.
Object& AddHand(ClockManager& game, Object& face, const std::string& name, Picture picture, Vec2 size,
                float gripShare, float rest, Color glow) {
    Object& hand = face.AddChild(name, {.size = size, .pivot = {0, -1}, .rotation = rest});
    Object& look = hand.AddChild("look", FILL);
    Kit::Image(look, std::move(picture), FILL);
    const float gripLength = size.y * gripShare + 8;
    Object& grip = hand.AddChild(
        name + " hand", {.at = {0, 8}, .size = {GRIP_WIDTH, gripLength}, .anchor = {0, 1}, .pivot = {0, 1}});
    grip.Add<HitArea>();
    Object& marker =
        Kit::Box(hand, "marker", {.size = {MARKER_SIZE, MARKER_SIZE}, .anchor = {0, 1}}, glow, Shape::ROUND)
            .object();
    auto& turn = grip.Add<ClockHand>();
    turn.clockManager = game;
    turn.hand = hand;
    turn.marker = marker;
    return hand;
}

// The dial, its numerals, both hands and the cap over their pivot.
void AddClock(ClockManager& game, Object& panel) {
    Object& body = panel.AddChild("clock", {.at = CLOCK_AT, .size = {2 * RADIUS, 2 * RADIUS}});
    Kit::AnswerFeedback(body);
    Kit::Image(body, Picture("clock/face"), FILL);
    for (int hour = 1; hour <= 12; ++hour) {
        const float angle = static_cast<float>(hour) * 30 * std::numbers::pi_v<float> / 180;
        Kit::Label(body, std::to_string(hour),
                   {.at = {NUMERAL_RADIUS * std::sin(angle), NUMERAL_RADIUS * std::cos(angle)},
                    .size = {2 * NUMERAL_SIZE, NUMERAL_SIZE + 4}},
                   {.size = NUMERAL_SIZE, .wrap = false, .centersInk = true});
    }
    // The hour hand's grip runs its whole length; the minute hand over it is taken by its outer end.
    game.hourHand = AddHand(game, body, "hour", Picture("clock/hour-hand"), HOUR_HAND, 1, HOUR_REST,
                            Color::Hex(0xE0475B).WithAlpha(0.35f));
    game.minuteHand = AddHand(game, body, "minute", Picture("clock/minute-hand"), MINUTE_HAND, MINUTE_GRIP,
                              MINUTE_REST, Color::Hex(0x2F7FE0).WithAlpha(0.35f));
    Kit::Image(body, Picture("clock/cap"), {.size = {CAP_SIZE, CAP_SIZE}});
}

// The digital time, popping in with each round.
void AddDisplay(ClockManager& game, Object& panel) {
    Object& display = panel.AddChild("display", {.at = {SIDE_X, DISPLAY_Y}, .size = DISPLAY_SIZE});
    Object& holder = display.AddChild("time", FILL);
    Object& card = Kit::Panel(holder, "card", FILL, Palette::WHITE);
    const TextStyle digits{.size = DIGIT_SIZE, .color = Palette::INK, .wrap = false, .centersInk = true};
    game.hourText = Kit::Label(card, "12", {.at = {-18, 0}, .size = {32, DIGIT_SIZE}}, digits);
    Kit::Label(card, ":", {.size = {10, DIGIT_SIZE}}, digits);
    game.minuteText = Kit::Label(card, "00", {.at = {18, 0}, .size = {32, DIGIT_SIZE}}, digits);
    auto& pop = holder.Add<Animator>();
    pop.AddState("appear", POP_TIME).Animate(Prop::Scale(card), {0.6f, 1.08f, 1}, Ease::Out).Then("shown");
    pop.AddState("shown");
    holder.SetActive(false);
    game.timeHolder = holder;
}

// A level: a clock at one of its times, and one to three stars.
void AddLevelButton(ClockManager& game, Object& row, int level) {
    Button& card = Kit::Card(row, fmt::format("level {}", level), {.size = LEVEL_SIZE});
    Kit::Image(card.object(), Picture(fmt::format("clock/level-{}", level)),
               {.at = {0, 10}, .size = LEVEL_FACE});
    Object& stars =
        Kit::Grid(card.object(), "stars", {.at = {0, -32}}, {.columns = LayoutStyle::ROW, .gap = {2, 0}});
    for (int star = 0; star < level; ++star)
        Kit::Image(stars, Picture("ui/star"), {.size = LEVEL_STAR}, LEVEL_STAR_COLOR);
    card.onClick.Add(&game, [&game, level] { game.SelectDifficulty(level); });
}

}  // namespace

void BuildClockScene(Scene& scene) {
    auto& game = AddGame<ClockManager>(scene, Picture("clock/backdrop"));
    game.SESSION_COUNT = ROUNDS;
    game.isAutoStartDisabled = true;  // The child's level choice starts it.
    game.gameStartClip = Speech("clock.intro");
    game.callToActionClips = {Speech("clock.calltoact.1"), Speech("clock.calltoact.2")};
    game.questionSets = FullHours();
    game.hardQuestionSets = HardTimes();

    Object& panel = game.gameContainer->AddChild("panel", FILL);
    game.panel = panel;
    AddClock(game, panel);
    AddDisplay(game, panel);
    Button& confirm = Kit::RoundButton(panel, "confirm", Picture("ui/check"),
                                       {.at = {SIDE_X, CONFIRM_Y}, .size = CONFIRM_SIZE}, Palette::MASCOT);
    confirm.onClick.Add(&game, [&game] { game.OnConfirmAnswer(); });
    game.confirmAnswerButton = confirm.object();

    // Above the dimmer, in the middle of the play field.
    Object& levels = Kit::Grid(scene.root, "levels",
                               {.at = PLAY_FIELD.Center(), .layer = Layer::Celebration, .active = false},
                               {.columns = LayoutStyle::ROW, .gap = {LEVEL_GAP, 0}});
    for (int level = 1; level <= 3; ++level) AddLevelButton(game, levels, level);
    game.difficultyButtons = levels;
}
