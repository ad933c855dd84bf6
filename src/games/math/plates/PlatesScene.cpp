/*
 * Builds the plates game: its tasks and pictures, two rows of plates, and the sum below them with
 * a dial for each box. Everything is created once, and the game then only switches plates, slots
 * and dials on and off and fills them in. The plates are stored in the order they are laid, and
 * the tasks must be in place before the last box is built, because its dial's range is computed
 * from them.
 */
#include "games/math/plates/PlatesScene.h"

#include "framework/GameScene.h"
#include "framework/feedback/FeedbackScene.h"
#include "games/math/common/DialTemplate.h"
#include "games/math/plates/MathMultiplicationGameManager.h"

namespace {

using Game = MathMultiplicationGameManager;
using Kuvo::Game::Plates::Factors;

// SpawnSceneObjects in the game compares the plate count with 3 to decide on the second row, so
// the two must change together.
constexpr int PLATES_IN_A_ROW = 3;
// Must cover the largest numOne in TasksFor, which is 6; SetObjectOnPlate leaves out things beyond
// the slots.
constexpr int SLOTS_ON_A_PLATE = 6;
// The first slots to fill sit in the top row: one, two side by side, then two over one, two over two.
constexpr std::array<int, SLOTS_ON_A_PLATE> SLOT_ROW{0, 0, 1, 1, 0, 1};

constexpr Vec2 PLATES_AT{26, 17};
constexpr Vec2 PLATE_SIZE{72, 48};
constexpr float PLATE_GAP = 6;
constexpr float THING_SIDE = 14;  // Six things a plate take this much; fewer grow.
constexpr float FAKE_ROW_HEIGHT = 12;
constexpr float DEAL_TIME = 0.4f;
constexpr float DEAL_STAGGER = 0.07f;

constexpr float SUM_Y = -66;
constexpr Vec2 BOX_SIZE{34, 34};
// The step of 47 is a box of 34 plus a gap of 13, which is the width AddSign gives a sign.
constexpr std::array<float, 3> BOX_X{-98, -51, -4};
constexpr float PULSE_TIME = 1.1f;

constexpr Vec2 DIAL_AT{84, -62};
constexpr Placement DIAL_PANEL{.at = {14, 0}, .size = {144, 66}};
constexpr float CONFIRM_X = 71;

std::vector<Game::Task> TasksFor(Factors factors) {
    using Pairs = std::vector<std::pair<int, int>>;
    // The pairs are things on each plate, then plates. The small set has products up to 10, the
    // other pairs 3 to 6 with 3 to 6 and reaches 36. No factor passes 6, which matches both the
    // two rows of three plates and the slots on a plate.
    const Pairs pairs = factors == Factors::Small
                            ? Pairs{{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
                                    {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 2}, {3, 3}, {4, 2}, {5, 2}}
                            : Pairs{{3, 3}, {3, 4}, {3, 5}, {3, 6}, {4, 3}, {4, 4}, {4, 5}, {4, 6},
                                    {5, 3}, {5, 4}, {5, 5}, {5, 6}, {6, 3}, {6, 4}, {6, 5}, {6, 6}};
    std::vector<Game::Task> tasks;
    for (const auto& [onEach, plates] : pairs) tasks.push_back({.numOne = onEach, .numTwo = plates});
    return tasks;
}

// The dish pops in, after those before it, whenever its plate is laid.
void AnimateDish(Object& dish, int place) {
    const Property scale = Prop::Scale(dish);
    auto& animator = dish.Add<Animator>();
    // The scale is held at 0 while waiting, so the dish stays unseen until its turn. Place 0 waits
    // 0.01 seconds and place 5 waits 0.36, so the last of six dishes is laid after about 0.76
    // seconds.
    animator.AddState("wait", 0.01f + DEAL_STAGGER * static_cast<float>(place))
        .Animate(scale, {0, 0})
        .Then("deal");
    animator.AddState("deal", DEAL_TIME).Animate(scale, {0, 1}, Ease::Back).Then("laid");
    animator.AddState("laid");
}

Game::Plate AddPlate(Object& row, int place) {
    Object& plate = row.AddChild(fmt::format("plate {}", place), {.size = PLATE_SIZE});
    Object& dish = plate.AddChild("dish", FILL);
    Kit::Image(dish, Picture("plates/plate"), FILL);
    AnimateDish(dish, place);
    Object& things = Kit::Grid(dish, "things", {.at = {0, 1.5f}}, {.gap = {0, 0.5f}});
    std::array<Ref<Object>, 2> rows;
    for (Ref<Object>& line : rows) {
        line = Kit::Grid(things, "row", {}, {.columns = LayoutStyle::ROW, .gap = {1, 0}, .fitsSize = true});
    }
    Game::Plate result{.plate = plate};
    for (int slot = 0; slot < SLOTS_ON_A_PLATE; ++slot) {
        // Slots are stored in filling order, not row by row, and start hidden without a picture.
        // Five things go to rows 0, 0, 1, 1, 0, which makes three over two; a sixth evens the
        // rows.
        result.objectsOnPlate.emplace_back(Kit::Image(*rows[SLOT_ROW[slot]], {}, {.active = false}).object());
    }
    return result;
}

Object& AddRow(Game& game, Object& column, const std::string& name, int first) {
    Object& row =
        Kit::Grid(column, name, {}, {.columns = LayoutStyle::ROW, .gap = {PLATE_GAP, 0}, .fitsSize = true});
    // A first of 0 adds places 0 to 2 and a first of 3 adds 3 to 5. The rows must be added in that
    // order, since the game fills plates from index 0 and expects the first row there.
    for (int place = first; place < first + PLATES_IN_A_ROW; ++place)
        game.plates.push_back(AddPlate(row, place));
    return row;
}

// A waiting box glows and swells a little; an open one keeps its frame.
void AnimateFrame(NumberBox& box, Object& frame) {
    const Property emphasis = Prop::Emphasis(frame);
    const Property alpha = Prop::Alpha(frame);
    box.look = frame.Add<Animator>();
    // Both other states return here, so a waiting box that is opened passes through idle:
    // UpdateLook turns "Waiting" off and "Open" on. Closing it unanswered leads back the same way
    // to waiting.
    box.look->AddState("idle", 0.2f)
        .To(alpha, 0)
        .To(emphasis, 1)
        .OnBool("Waiting", true, "waiting")
        .OnBool("Open", true, "open");
    box.look->AddState("waiting", PULSE_TIME)
        .Animate(emphasis, {1, 1.08f, 1})
        .Animate(alpha, {1, 0.55f, 1})
        .Loop()
        .OnBool("Waiting", false, "idle");
    box.look->AddState("open", 0.15f).To(alpha, 1).To(emphasis, 1.06f).OnBool("Open", false, "idle");
}

NumberBox& AddBox(Game& game, const std::string& name, int place, int maxNumber) {
    const Vec2 at{BOX_X.at(place), SUM_Y};
    Button& card = Kit::Card(*game.gameContainer, "box " + name, {.at = at, .size = BOX_SIZE});
    Object& frame = card.object().AddChild("frame", {.size = Vec2{5}, .stretch = {1, 1}});
    frame.Add<Shape>(Colors::CLEAR, Kit::CORNER_RADIUS + 2).border = 2.5f;
    frame.Get<Shape>().borderColor = Palette::SUN;
    auto& box = card.object().Add<NumberBox>();
    box.boxNumber =
        Kit::Label(card.object(), "", {.size = BOX_SIZE}, {.size = 22, .wrap = false, .centersInk = true});
    box.starsCelebration = AddStars(card.object(), {}, 0.5f);
    AnimateFrame(box, frame);
    // Taps do nothing until the game has called Set on this box.
    card.onClick.Add(&box, &NumberBox::SwitchDialActive);

    // The dial hangs on the game container rather than on the card, and each box's dial has the
    // same position, so only one may be shown at a time. It starts hidden.
    Object& container = game.gameContainer->AddChild("dial " + name, {.at = DIAL_AT, .active = false});
    Kit::Panel(container, "panel", DIAL_PANEL, Palette::CREAM.WithAlpha(0.92f));
    box.dialContainer = container;
    box.dial = AddDial(container, "dial " + name, {}, maxNumber);
    Button& confirm = Kit::RoundButton(container, "dial " + name + " confirm", Picture("ui/check"),
                                       {.at = {CONFIRM_X, 0}}, Palette::WORLD);
    box.dial->confirmButtonEvent = confirm;
    // The handler keeps a reference to the box, so the box must live as long as its dial.
    box.dial->SetConfirmButtonEvent([&box] { box.ConfirmButtonPressed(); });
    return box;
}

void AddSign(Game& game, const std::string& sign, float x) {
    Kit::Label(*game.gameContainer, sign, {.at = {x, SUM_Y}, .size = {13, BOX_SIZE.y}},
               {.size = 20, .color = Palette::INK, .wrap = false, .centersInk = true});
}

}  // namespace

void BuildPlatesScene(Scene& scene, Factors factors) {
    auto& game = AddGame<Game>(scene, Picture("plates/backdrop"));
    game.disableDimmer = true;
    game.gameStartClip = Speech("plates.intro");
    game.intro2 = Speech("plates.intro2");
    game.callToAction = Speech("plates.calltoact");
    game.tasks = TasksFor(factors);
    for (const char* thing : {"red-apple", "pear", "tangerine", "strawberry", "banana", "lemon", "peach",
                              "cookie", "doughnut", "cupcake"}) {
        game.sprites.emplace_back(fmt::format("emoji/{}", thing));
    }
    // The size for six things; SetObjectOnPlate enlarges it for fewer, so a single thing gets
    // about 14 * 1.43 = 20.
    game.imagesSize = Vec2{THING_SIDE};

    Object& column = Kit::Grid(*game.gameContainer, "plates", {.at = PLATES_AT}, {.gap = {0, 0}});
    game.firstPlatesRow = AddRow(game, column, "first row", 0);
    game.secondPlatesRow = AddRow(game, column, "second row", PLATES_IN_A_ROW);
    // Takes the place of the second row in the column when three plates or fewer are laid, so one
    // of the two is shown in a round.
    game.fakePlatesRow = column.AddChild("no second row", {.size = {0, FAKE_ROW_HEIGHT}});

    // Either factor may be answered in this box, so its dial must reach the largest of both; 9
    // leaves room above 6.
    game.numberBoxOne = AddBox(game, "one", 0, 9);
    AddSign(game, "×", (BOX_X[0] + BOX_X[1]) / 2);
    game.numberBoxTwo = AddBox(game, "two", 1, 9);
    AddSign(game, "=", (BOX_X[1] + BOX_X[2]) / 2);
    // Reads game.tasks, so it has to come after they are filled: the dial gets 10 for the small
    // factors and 36 for the others. With no tasks it would get 0.
    game.numberBoxThree = AddBox(game, "three", 2, game.LargestProduct());
}
