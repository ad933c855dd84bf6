#include "games/math/comparison/ComparisonScene.h"

#include "framework/GameScene.h"
#include "framework/feedback/FeedbackScene.h"
#include "games/math/common/DialTemplate.h"
#include "games/math/comparison/NumbersComparisonManager.h"

namespace {

using Game = NumbersComparisonManager;

constexpr float MIDDLE_X = 26;
constexpr float SIDE_X = 86;  // From the middle.
constexpr float TRAY_Y = 20;
constexpr float DIAL_Y = -63;
constexpr Vec2 TRAY_SIZE{105, 95};
constexpr int ROWS = 3;
constexpr float SLOT_SIDE = 23.5f;
constexpr Vec2 SIGN_SIZE{48, 42};
constexpr float SIGN_STEP = 50;
// Deep enough for the white signs to stand out.
constexpr Color SIGN_COLOR = Color::Hex(0x1C64D8);

Game::ObjectsGroup Kind(std::initializer_list<std::string> emoji) {
    Game::ObjectsGroup group;
    for (const std::string& name : emoji) group.sprites.emplace_back("emoji/" + name);
    return group;
}

void AnimateGroup(Object& group) {
    const Property scale = Prop::Scale(group);
    auto& animator = group.Add<Animator>();
    animator.AddState("away").To(scale, 0).OnTrigger("Idle", "away").OnTrigger("Spawn", "spawn");
    animator.AddState("spawn", 0.45f).Animate(scale, {0, 1}, Ease::Back).Then("shown");
    animator.AddState("shown").OnTrigger("Zoom", "zoom").OnTrigger("Despawn", "despawn");
    animator.AddState("zoom", 0.8f).Animate(scale, {1, 1.25f, 1}).Then("shown");
    animator.AddState("despawn", 0.4f).To(scale, 0, Ease::In).Then("away");
}

Game::Side AddSide(Object& parent, const std::string& name, Dial::Side side) {
    const float x = MIDDLE_X + (side == Dial::Side::Left ? -SIDE_X : SIDE_X);
    Kit::Image(parent, Picture("comparison/tray"), {.at = {x, TRAY_Y}, .size = TRAY_SIZE});
    Object& group = Kit::Grid(parent, name + " group", {.at = {x, TRAY_Y + 1.5f}}, {.gap = {0, 3}});
    for (int row = 0; row < ROWS; ++row) {
        Object& slots =
            Kit::Grid(group, "row", {}, {.columns = LayoutStyle::ROW, .gap = {1, 0}, .fitsSize = true});
        for (int slot = 0; slot < Game::MAX_COUNT / ROWS; ++slot) Kit::Image(slots, {}, {.active = false});
    }
    AnimateGroup(group);

    Dial& dial = AddDial(parent, name + " dial", {x, DIAL_Y});
    dial.side = side;
    return {group, dial};
}

void AddSign(Game& game, Game::ComparisonType type, const std::string& symbol, AudioClip statement) {
    const int place = static_cast<int>(type);
    const Vec2 at{MIDDLE_X, PLAY_FIELD.Center().y + SIGN_STEP * static_cast<float>(1 - place)};
    Button& button = Kit::Card(*game.gameContainer, symbol, {.at = at, .size = SIGN_SIZE}, SIGN_COLOR);
    button.onClick.Add(&game, [&game, type] { game.ButtonClicked(type); });
    Object& card = button.object();
    Kit::Label(card, symbol, {.size = Vec2{2 * SIGN_STEP}}, {.size = 52, .wrap = false, .centersInk = true});
    AddStars(card, {}, 0.4f);
    // A sign takes the pointer only when it is seen whole, never while it grows, shrinks or is put away.
    const auto whole = [&card](float progress) {
        card.takesPointer = progress >= 1 && card.Get<Shape>().IsEnabled();
    };
    auto& animator = card.Add<Animator>();
    animator.AddState("shown", 0.4f)
        .Animate(Prop::Scale(card), {0, 1}, Ease::Back)
        .Each(whole)
        .OnBool("Despawn", true, "gone");
    animator.AddState("gone", 0.4f)
        .To(Prop::Scale(card), 0, Ease::In)
        .Each([&card](float) { card.takesPointer = false; })
        .OnBool("Despawn", false, "shown");
    game.relations.at(place) = {symbol, std::move(statement), button};
}

}  // namespace

void BuildComparisonScene(Scene& scene) {
    auto& game = AddGame<Game>(scene, Picture("comparison/backdrop"));
    game.SESSION_START_DELAY = 2;
    game.disableDimmer = true;
    game.introClip1 = Speech("comparison.intro");
    game.introClip2 = Speech(game.IsCountingLevel() ? "comparison.count" : "comparison.pick");
    game.callToAction = Speech("comparison.calltoact");
    game.ACTIVE_COLOR = Palette::WHITE;
    game.DEFAULT_COLOR = SIGN_COLOR.Paler(0.45f);
    game.imagesSize = Vec2{SLOT_SIDE};
    game.objectsGroups = {
        Kind({"red-apple", "green-apple", "pear", "strawberry"}),
        Kind({"fish", "tropical-fish", "blowfish"}),
        Kind({"tulip", "sunflower"}),
        Kind({"soccer-ball", "basketball"}),
        Kind({"automobile", "taxi", "bus"}),
        Kind({"cupcake", "doughnut", "cookie"}),
        Kind({"baby-chick", "duck"}),
        Kind({"lady-beetle", "butterfly", "honeybee"}),
    };

    game.left = AddSide(*game.gameContainer, "left", Dial::Side::Left);
    game.right = AddSide(*game.gameContainer, "right", Dial::Side::Right);
    AddSign(game, Game::ComparisonType::GreaterThan, ">", Speech("comparison.greater"));
    AddSign(game, Game::ComparisonType::Equal, "=", Speech("comparison.equal"));
    AddSign(game, Game::ComparisonType::LessThan, "<", Speech("comparison.less"));
}
