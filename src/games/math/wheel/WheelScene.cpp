/*
 * Builds the wheel game out of code: objects, pictures, animator states and button actions.
 * BuildWheelScene adds the manager and sets its clips, colours and round counts; three builders
 * then add the wheel, the dial and the table choice and store references to them in the manager's
 * fields. The names of states, triggers and children are a contract with the manager, which looks
 * them up as strings: "Shake", "item_clicked1", "ButtonBlob", "isDown" and "AnswerHighlight" must
 * read the same on both sides.
 */
#include "games/math/wheel/WheelScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/draw/Trail.h"
#include "framework/GameScene.h"
#include "framework/feedback/FeedbackScene.h"
#include "games/math/common/DialTemplate.h"
#include "games/math/wheel/MultiplicationWheelGameManager.h"

namespace {

using Game = MultiplicationWheelGameManager;

constexpr int SLOTS = 10;
constexpr int TABLES = 10;
constexpr int ROUNDS = 3;
constexpr int FIRST_ROUND_QUESTIONS = 3;

constexpr Vec2 WHEEL_CENTER{-26, -13};
constexpr float OUTER_RADIUS = 77;
constexpr float MIDDLE_RADIUS = 44;
constexpr float CENTRAL_RADIUS = 22;
// Midway between the edges of the outer and middle rings, (77 + 44) / 2 = 60.5. The multipliers
// lie midway in the next band, (44 + 22) / 2 = 33.
constexpr float ANSWER_RADIUS = 60.5f;
constexpr float MULTIPLIER_RADIUS = 33;
// The outer band is 77 - 44 = 33 wide, so a face of 29 leaves 2 on either side. Neighbouring slots
// lie about 37 apart, which keeps a highlight of 35 clear of the next face even when it beats.
constexpr float ANSWER_SIDE = 29;
constexpr float HIGHLIGHT_SIDE = 35;
constexpr Vec2 MULTIPLIER_SIZE{20, 14};
// Ten slots give 36 degrees each. The wheel's TICK_ANGLE is a separate constant with the same
// value, so a change of SLOTS does not reach it.
constexpr float SLOT_ANGLE = 360.0f / SLOTS;  // The first slot is at the top, the rest clockwise.

constexpr Vec2 DIAL_CONTAINER_AT{112, -13};
constexpr Vec2 DIAL_AT{0, 12};
constexpr Vec2 CONFIRM_AT{0, -41};
constexpr float CONFIRM_SIDE = 32;

// Five balls take 4 * 44 + 36 = 212 of the width, and two rows take 44 + 36 = 80 of the height.
// More tables or a wider step need a larger panel.
constexpr Vec2 CHOICE_SIZE{238, 112};
constexpr float BALL_SIDE = 36;
constexpr float BALL_STEP = 44;
constexpr int BALLS_IN_ROW = 5;

constexpr Vec2 HAND_SIZE{30, 30};
constexpr float SWIPE_TIME = 1.6f;

constexpr float BALL_FACE_SHARE = 0.7f;
constexpr Color QUESTION_COLOR = Color::Hex(0xC2410C);
constexpr Color CORRECT_COLOR = Color::Hex(0x15803D);
// A number dialled and left unconfirmed keeps the colour of a question: it is not an answer yet.
constexpr Color NOT_COMPLETED_COLOR = QUESTION_COLOR;
constexpr float HIGHLIGHT_BEAT = 0.9f;
constexpr std::array BALL_COLORS = {
    Color::Hex(0xE8503F), Color::Hex(0xF08C1A), Color::Hex(0xD9A400), Color::Hex(0x3FB950),
    Color::Hex(0x1FA398), Color::Hex(0x3D9BFF), Color::Hex(0x5B6CFF), Color::Hex(0x9B6BFF),
    Color::Hex(0xE0569B), Color::Hex(0x8C6A4F),
};

Vec2 OnCircle(float radius, int slot) {
    // Slot 0 gives 90 degrees, the top; slot 1 gives 54, to the right of it; slot 5 gives -90, the
    // bottom.
    return Direction(90 - SLOT_ANGLE * static_cast<float>(slot)) * radius;
}

Object& AddRing(Object& wheel, const std::string& name, float radius) {
    return Kit::Image(wheel, Picture("wheel/" + name), {.size = Vec2{2 * radius}}).object();
}

// The face pops in whenever its answer is shown, shakes to be noticed, hops when it is right.
Animator& AnimateFace(Object& face) {
    const Property scale = Prop::Scale(face);
    const Property rotation = Prop::Rotation(face);
    auto& animator = face.Add<Animator>();
    animator.AddState("appear", 0.35f).Animate(scale, {0, 1}, Ease::Back).Then("idle");
    // Only this state answers to "Shake", and the other states lead back to it when they end.
    animator.AddState("idle").OnTrigger("Shake", "Shake");
    animator.AddState("Shake", 0.6f).Animate(rotation, {0, -14, 12, -8, 5, 0}).Then("idle");
    animator.AddState("item_clicked1", 0.45f).Animate(scale, {1, 1.3f, 0.95f, 1}).Then("idle");
    animator.AddState("item_clicked2", 0.45f).Animate(rotation, {0, -16, 16, -10, 0}).Then("idle");
    return animator;
}

WheelTextNumsPair AddSlot(Object& wheel, int slot) {
    WheelTextNumsPair pair;
    const std::string name = fmt::format("slot {}", slot + 1);
    // Drawn at order 1, below the answer at 3, so that the highlight shows only as a rim of (35 -
    // 29) / 2 = 3 round the face.
    Object& parent = wheel.AddChild(name, {.at = OnCircle(ANSWER_RADIUS, slot), .order = 1});
    // The ring round the answer being dialled beats, so that its number reads as not yet given.
    Object& highlight = parent.AddChild("AnswerHighlight", {.size = Vec2{HIGHLIGHT_SIDE}, .active = false});
    highlight.Add<Shape>(Palette::SUN, Shape::ROUND);
    highlight.Add<Animator>()
        .AddState("beat", HIGHLIGHT_BEAT)
        .Animate(Prop::Emphasis(highlight), {1, 1.12f, 1})
        .Animate(Prop::Alpha(highlight), {1, 0.55f, 1})
        .Loop();
    pair.parent = parent;

    // The container stays at the wheel's centre and its label takes the offset, so a turn of the
    // container would swing the number round the wheel.
    Object& container = wheel.AddChild(name + " multiplier", {.order = 2});
    pair.num1Container = container;
    pair.num1 = Kit::Label(container, "", {.at = OnCircle(MULTIPLIER_RADIUS, slot), .size = MULTIPLIER_SIZE},
                           {.size = 12, .color = Palette::INK, .wrap = false, .centersInk = true});

    Object& answer = wheel.AddChild(
        name + " answer", {.at = OnCircle(ANSWER_RADIUS, slot), .size = Vec2{ANSWER_SIDE}, .order = 3});
    auto& button = answer.Add<Button>();
    button.pressSound = Sound("ui/tick");
    // SetNumbers opens the buttons of the question slots alone, round by round.
    button.interactable = false;
    pair.answerButton = button;
    // The animations turn and scale this child, and the button's own object keeps its size and
    // angle.
    Object& face = answer.AddChild("face", FILL);
    face.Add<Shape>(Palette::WHITE, Shape::ROUND, Kit::LIP);
    pair.answerAnimator = AnimateFace(face);
    pair.answer = Kit::Label(face, "", FILL, {.size = 13, .wrap = false, .centersInk = true});
    pair.answerStars = AddStars(answer, {}, 0.35f);
    return pair;
}

void AddWheel(Game& game) {
    Object& wheel = game.gameContainer->AddChild("wheel", {.at = WHEEL_CENTER});
    // The rings are siblings of the slots, not their parents. Turning a ring therefore leaves the
    // numbers in place, and FortuneWheel moves those itself; only the text at the centre turns
    // with its ring.
    game.outerWheel = AddRing(wheel, "outer", OUTER_RADIUS);
    game.middleWheel = AddRing(wheel, "middle", MIDDLE_RADIUS);
    game.centralWheel = AddRing(wheel, "centre", CENTRAL_RADIUS);
    auto& centre = game.centralWheel->Add<Button>();
    centre.onClick.Add(&game, [&game] { game.PlaySecondIntro(); });
    game.centralNumText = Kit::Label(*game.centralWheel, "", {.size = Vec2{1.6f * CENTRAL_RADIUS}},
                                     {.size = 17, .color = Palette::INK, .wrap = false, .centersInk = true});
    // Pair and task are added in the same pass, so index i means the same slot in both lists. The
    // multipliers run from 1 to 10, and the table stays 0 until a ball is chosen.
    for (int slot = 0; slot < SLOTS; ++slot) {
        game.wheelTextNumsPairs.push_back(AddSlot(wheel, slot));
        game.tasks.push_back({.numTwo = slot + 1});
    }

    auto& fortune = wheel.Add<FortuneWheel>();
    fortune.wheelSpinSound = Sound("wheel/tick");
    // Behind the rings, so that the stars stream out round the wheel and never over its numbers.
    Object& thrower = wheel.AddChild("star thrower", {.size = Vec2{1.6f * OUTER_RADIUS}, .order = -1});
    fortune.starsThrower = thrower.Add<StarsCelebration>();
    fortune.starsThrower->stars = thrower.Add<ParticleSystem>(ParticleStyle{.picture = Picture("emoji/star"),
                                                                            .size = {7, 14},
                                                                            .speed = {60, 170},
                                                                            .lifetime = {0.7f, 1.2f},
                                                                            .drag = 1.2f});

    // The hand draws an arc across the lower rim, as a finger that spins the wheel would.
    Object& hand =
        wheel.AddChild("tutorial hand", {.size = HAND_SIZE, .layer = Layer::Celebration, .active = false});
    hand.Add<Sprite>(Picture("emoji/backhand-index-pointing-up"));
    auto& swipe = hand.Add<Animator>();
    // The path runs from right to left through (0, -56) below the centre. FortuneWheel reads this
    // state's length to know how long to show the hand, so a new SWIPE_TIME needs no change there.
    swipe.AddState("swipe", SWIPE_TIME)
        .Animate(Prop::X(hand), {62, 40, 0, -40, -62})
        .Animate(Prop::Y(hand), {-12, -44, -56, -44, -12});
    // At 0.4 * 30 = 12 above the middle of the hand, the trail flows from the fingertip and not
    // from the palm. It must stay below the hand, where PlayTutorial searches for it.
    Object& fingertip = hand.AddChild("trail", {.at = {-2, 0.4f * HAND_SIZE.y}});
    auto& trail = fingertip.Add<Trail>(Palette::WHITE.WithAlpha(0.85f), 5);
    trail.endWidth = 1;
    trail.lifetime = 0.45f;
    fortune.tutorialAnimator = swipe;
    game.fortuneWheel = fortune;
}

void AddDialContainer(Game& game) {
    Object& container =
        game.gameContainer->AddChild("dial container", {.at = DIAL_CONTAINER_AT, .active = false});
    // GetDial searches below the container, so the dial has to be added inside it. The container
    // stays hidden until a question is tapped.
    Dial& dial = AddDial(container, "dial", DIAL_AT);
    Button& confirm = Kit::RoundButton(container, "confirm", Picture("ui/check"),
                                       {.at = CONFIRM_AT, .size = Vec2{CONFIRM_SIDE}}, Palette::WORLD);
    dial.confirmButtonEvent = confirm;
    game.dialContainer = container;
}

// A ball pops in when shown, and sinks a little under the finger.
void AddBall(Game& game, Object& panel, int number) {
    const int place = number - 1;
    // Ball 1 has place 0 and lands at (44 * (0 - 2), 22) = (-88, 22); ball 7 has place 6 and lands
    // at (-44, -22). The whole-number half of the row centres it only when BALLS_IN_ROW is odd.
    const Vec2 at{BALL_STEP * static_cast<float>(place % BALLS_IN_ROW - BALLS_IN_ROW / 2),
                  place < BALLS_IN_ROW ? BALL_STEP / 2 : -BALL_STEP / 2};
    Object& ball = panel.AddChild(fmt::format("ball {}", number), {.at = at, .size = Vec2{BALL_SIDE}});
    auto& button = ball.Add<Button>();
    // The button's own shrinking is switched off, because the "down" state below already sinks the
    // blob.
    button.pressedScale = 1;
    button.pressSound = Sound("ui/tick");

    Object& blob = ball.AddChild("blob", FILL);
    // The remainder starts the colours over if there are ever more tables than colours.
    const Color color = BALL_COLORS.at(place % BALL_COLORS.size());
    blob.Add<Shape>(color, Shape::ROUND, 1.4f * Kit::LIP);
    // The number sits on a white face inside its coloured ball, so it reads whatever the ball's colour.
    Shape& face = Kit::Box(blob, "face", {.stretch = Vec2{BALL_FACE_SHARE}}, Palette::WHITE, Shape::ROUND);
    Kit::Label(face.object(), std::to_string(number), FILL,
               {.size = 17, .color = Palette::INK, .wrap = false, .centersInk = true});
    const Property scale = Prop::Scale(blob);
    auto& animator = blob.Add<Animator>();
    // The blob waits at size nought, so the ball does not flash up at full size before its trigger
    // arrives.
    animator.AddState("hidden").To(scale, 0).OnTrigger("ButtonBlob", "blob");
    animator.AddState("blob", 0.45f).Animate(scale, {0, 1.2f, 0.94f, 1}).Then("up");
    animator.AddState("up", 0.1f).To(scale, 1).OnBool("isDown", true, "down").OnTrigger("ButtonBlob", "blob");
    // A bool and not a trigger, so the ball stays down for as long as the finger does.
    animator.AddState("down", 0.08f).To(scale, 0.88f).OnBool("isDown", false, "up");

    button.onDown.Add(&game, [&animator] { Game::OnButtonDown(animator); });
    button.onUp.Add(&game, [&animator] { Game::OnButtonUp(animator); });
    button.onClick.Add(&game, [&game, number] { game.OnNumberSelected(number); });
    game.numberBalls.emplace_back(ball);
}

void AddNumberSelection(Game& game) {
    // Hung on the scene's root and stretched over all of it, so the scrim covers the whole picture
    // and not just the game's container.
    Object& view = game.object().GetScene().root.AddChild(
        "table choice", {.stretch = {1, 1}, .layer = Layer::Dimmer, .active = false});
    Kit::Scrim(view);
    Object& panel = Kit::Panel(view, "tables", {.at = PLAY_FIELD.Center(), .size = CHOICE_SIZE});
    // The balls enter numberBalls in this order, which is also the order in which they appear.
    for (int number = 1; number <= TABLES; ++number) AddBall(game, panel, number);
    game.numberSelectionView = view;
}

}  // namespace

void BuildWheelScene(Scene& scene) {
    auto& game = AddGame<Game>(scene, Picture("wheel/backdrop"));
    // FortuneWheel plays its ticks through this source and gives it the clip when the wheel opens.
    game.object().Add<AudioSource>();
    // The rounds must wait for a table, so the start comes from OnNumberSelected.
    game.isAutoStartDisabled = true;
    game.disableDimmer = true;
    // The manager compares its round counter with this to know the last round, and the progress
    // bar gets the same number.
    game.SESSION_COUNT = ROUNDS;
    game.tasksAmount = FIRST_ROUND_QUESTIONS;
    game.gameStartClip = Speech("wheel.intro");
    game.chooseNumberIntro = Speech("wheel.choose");
    game.intro2 = Speech("wheel.help");
    game.rotateTheWheelAudio = Speech("wheel.spin");
    game.popSound = Sound("wheel/chosen");
    game.popSound2 = Sound("wheel/pop");
    game.questionMarkColor = QUESTION_COLOR;
    game.standardColor = Palette::INK;
    game.correctColor = CORRECT_COLOR;
    game.notCompletedColor = NOT_COMPLETED_COLOR;

    AddWheel(game);
    AddDialContainer(game);
    AddNumberSelection(game);
}
