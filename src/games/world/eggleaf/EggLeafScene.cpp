/*
 * Builds the listening or the basket scene for EggLeafGameManager. Both add containers in order
 * and append four leaves to game.leaves for each, so leaf i lies in container i / 4, which the
 * manager's index arithmetic relies on. Leaves get neither picture nor clip here: the manager
 * deals the kinds from leafSets into them in Setup. Containers start inactive and carry their own
 * animators, so a group can float or blow in apart from the movements of its single leaves.
 */
#include "games/world/eggleaf/EggLeafScene.h"

#include <numbers>

#include "framework/GameScene.h"
#include "games/world/common/LeafKinds.h"
#include "games/world/eggleaf/EggLeafGameManager.h"
#include "games/world/eggleaf/LeafBucketManager.h"
#include "localization/scripts/LanguageReplacer.h"

namespace {

using Leaf = EggLeafGameManager::Leaf;

// Level 0: two groups of four leaves in a row, each with its name below once heard.
constexpr int LISTEN_GROUPS = 2;
constexpr Vec2 LISTEN_LEAF{64, 64};
constexpr float LISTEN_Y = 8;
constexpr float LISTEN_FALL = 150;  // From above the screen.
constexpr float LISTEN_ENTER_TIME = 1.8f;
constexpr Vec2 LABEL_SIZE{70, 16};
constexpr float LABEL_BELOW = 44;

// Level 3: six rounds of four leaves, and the basket in the bottom right corner.
constexpr int BASKET_ROUNDS = 6;
constexpr Vec2 BASKET_LEAF{56, 56};
constexpr float LEAF_RADIUS = 23;
constexpr std::array<Vec2, 4> BASKET_LEAF_PLACES{{{-84, 28}, {-18, 38}, {-58, -44}, {12, -30}}};
constexpr float BLOW_FROM = -330;
constexpr float BLOW_TIME = 2.5f;
constexpr Vec2 BASKET_FOOT{122, -94};
constexpr Vec2 BASKET_PICTURE{110, 92};
constexpr Rect BASKET_OPENING{{-42, 30}, {42, 84}};  // From the basket's foot.
constexpr Rect BASKET_INSIDE{{-26, 0}, {26, 70}};
constexpr Vec2 BASKET_FLOOR{74, 6};
constexpr float BASKET_FLOOR_Y = 30;
constexpr Vec2 AREA{344, 192};
constexpr int DRAGGED_ORDER = 10;

// Round enough to hold, and few enough corners for a body that falls.
std::vector<Vec2> Octagon(float radius) {
    std::vector<Vec2> corners;
    for (int k = 0; k < 8; ++k) {
        // Corners lie at 22.5 degrees and every 45 degrees from there, so flat sides face down,
        // up, left and right and a leaf can rest on one. With LEAF_RADIUS 23 the first corner is
        // about (21.2, 8.8).
        const float angle = std::numbers::pi_v<float> * (0.125f + 0.25f * static_cast<float>(k));
        corners.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return corners;
}

// The manager plays these states by name. Both click states fall back to idle, and idle passes on
// to item_swing while isActive is true, so a leaf that has been heard keeps swinging.
void AddLeafAnimator(Leaf& leaf) {
    Object& body = *leaf.object;
    leaf.animator = body.Add<Animator>();
    Animator& animator = *leaf.animator;
    animator.AddState("idle").OnBool("isActive", true, "item_swing");
    animator.AddState("leaf_clicked_incorrect", 0.45f)
        .Animate(Prop::Rotation(body), {0, -9, 8, -6, 4, 0})
        .Then("idle");
    animator.AddState("leaf_clicked_correct", 0.5f)
        .Animate(Prop::Emphasis(body), {1, 1.2f, 1}, Ease::Out)
        .Then("idle");
    animator.AddState("item_swing", 2.4f)
        .Animate(Prop::Rotation(body), {0, 12, 0, -12, 0})
        .Animate(Prop::Emphasis(body), {1.12f, 1.06f, 1.0f, 1.0f, 1.0f})
        .Loop();
}

// The returned reference points into game.leaves and may go bad when the next leaf is appended, so
// callers finish with it first.
Leaf& AddLeaf(EggLeafGameManager& game, Object& container, Vec2 at, Vec2 size) {
    const int index = static_cast<int>(game.leaves.size());
    Leaf& leaf = game.leaves.emplace_back();
    leaf.object = container.AddChild(fmt::format("leaf {}", index), {.at = at, .size = size});
    leaf.sprite = leaf.object->Add<Sprite>();
    AddLeafAnimator(leaf);
    return leaf;
}

void AddListenLeaf(EggLeafGameManager& game, Object& container, Vec2 at) {
    // Leaf, glow and label are siblings below this place, so that the leaf's wobble and swing
    // don't turn the label.
    Object& place = container.AddChild("place", {.at = at});
    Leaf& leaf = AddLeaf(game, place, {}, LISTEN_LEAF);
    leaf.shine =
        Kit::Image(place, Picture("leaves/glow"), {.size = LISTEN_LEAF * 1.3f, .order = -1}).object();
    leaf.shine->Add<Animator>()
        .AddState("pulse", 1.6f)
        .Animate(Prop::Alpha(*leaf.shine), {0.35f, 0.9f, 0.35f})
        .Loop();
    leaf.label = Kit::Label(place, "", {.at = {0, -LABEL_BELOW}, .size = LABEL_SIZE, .active = false},
                            {.size = 10, .color = Palette::INK, .outline = 2.5f});
    leaf.label->object().Add<LanguageReplacer>();
    auto& tap = leaf.object->Add<Button>();
    tap.pressedScale = 1;
    // The handler keeps the index, not the Leaf, because the vector moves its elements as it
    // grows.
    const int index = static_cast<int>(game.leaves.size()) - 1;
    tap.onDown.Add(&game, [&game, index] { game.OnLeafClick(index); });
    leaf.tap = tap;
}

// The group floats down from above, and then drifts until the first leaf is tapped.
Animator& AddListenGroup(EggLeafGameManager& game, int group) {
    Object& container = game.gameContainer->AddChild(fmt::format("leaves {}", group), {.active = false});
    const float step = PLAY_FIELD.Size().x / EggLeafGameManager::GROUP_SIZE;
    for (int k = 0; k < EggLeafGameManager::GROUP_SIZE; ++k) {
        // Neighbours lie 12 units apart in height: the first group has y 14, 2, 14, 2 and the
        // second 2, 14, 2, 14. Across, the leaves stand in the middle of four equal columns.
        const float wave = (k % 2 == 0 ? 1.0f : -1.0f) * (group == 0 ? 6.0f : -6.0f);
        AddListenLeaf(game, container,
                      {PLAY_FIELD.min.x + step * (static_cast<float>(k) + 0.5f), LISTEN_Y + wave});
    }
    auto& animator = container.Add<Animator>();
    animator.AddState("enter", LISTEN_ENTER_TIME)
        .Animate(Prop::Y(container), {LISTEN_FALL, 0}, Ease::Out)
        .Animate(Prop::X(container), {-30, 16, -8, 0})
        .Then("drift");
    // OnLeafClick switches this animator off at the first counted tap, and the container stays
    // wherever the drift had brought it.
    animator.AddState("drift", 3).Animate(Prop::Y(container), {0, 3, 0}).Loop();
    return animator;
}

void BuildListen(EggLeafGameManager& game) {
    game.SESSION_COUNT = LISTEN_GROUPS * EggLeafGameManager::GROUP_SIZE;
    game.gameStartClip = Speech("eggleaf.intro.0");
    game.sessionStartClip = Speech("eggleaf.round");
    for (int group = 0; group < LISTEN_GROUPS; ++group)
        game.leafContainers.emplace_back(AddListenGroup(game, group));
}

Leaf& AddBasketLeaf(EggLeafGameManager& game, Object& container, Vec2 at) {
    Leaf& leaf = AddLeaf(game, container, at, BASKET_LEAF);
    Object& body = *leaf.object;
    leaf.collider = body.Add<Collider>(Octagon(LEAF_RADIUS));
    auto& drag = body.Add<Kuvo::DragAndDrop>();
    drag.allowRandomDragPlacement = true;
    drag.draggableAreaBorders = game.draggableAreaBorders;
    leaf.drag = drag;
    // The leaf in hand is drawn over everything, the basket's front too.
    Kuvo::DragAndDrop::dragStartEvent.Add(&body, [&body](Kuvo::DragAndDrop& held) {
        // The event is shared by all drags, so each leaf hears of the others' too and has to pick
        // out its own.
        if (&held.object() != &body) return;
        body.layer = Layer::Foreground;
        body.order = DRAGGED_ORDER;
    });
    Kuvo::DragAndDrop::releaseEvent.Add(&body, [&body](Kuvo::DragAndDrop& held) {
        if (&held.object() == &body) body.order = 0;
    });
    return leaf;
}

// The wind blows the round's leaves in from the left.
Animator& AddBasketRound(EggLeafGameManager& game, int round) {
    Object& container = game.gameContainer->AddChild(fmt::format("leaves {}", round), {.active = false});
    for (const Vec2 at : BASKET_LEAF_PLACES) AddBasketLeaf(game, container, at);
    auto& animator = container.Add<Animator>();
    // The tracks end at 0, which leaves the container unmoved and unturned and its leaves exactly
    // on BASKET_LEAF_PLACES. The manager's DRAG_DELAY has to be at least as long as BLOW_TIME,
    // because it stops this animator when it runs out.
    animator.AddState("blow", BLOW_TIME)
        .Animate(Prop::X(container), {BLOW_FROM, 0}, Ease::Out)
        .Animate(Prop::Y(container), {60, 20, 36, 4, 0})
        .Animate(Prop::Rotation(container), {-14, 6, -4, 2, 0})
        .Then("still");
    animator.AddState("still");
    return animator;
}

void AddBasket(EggLeafGameManager& game) {
    Object& basket = game.gameContainer->AddChild("basket", {.at = BASKET_FOOT});
    game.basketGlow = Kit::Image(basket, Picture("leaves/glow"),
                                 {.at = {0, BASKET_PICTURE.y * 0.55f},
                                  .size = BASKET_PICTURE * 1.5f,
                                  .layer = Layer::Background,
                                  .active = false})
                          .object();
    game.basketGlow->Add<Animator>()
        .AddState("glow", 1.2f)
        .Animate(Prop::Alpha(*game.basketGlow), {0.5f, 1, 0.5f})
        .Loop();
    // Back and front are two pictures of the same size and foot; a leaf with no layer of its own
    // is drawn between them and so seems to lie inside.
    const Placement picture{.size = BASKET_PICTURE, .pivot = Anchor::BOTTOM};
    Kit::Image(basket, Picture("eggleaf/basket-back"),
               {.size = picture.size, .pivot = picture.pivot, .layer = Layer::Background});
    Kit::Image(basket, Picture("eggleaf/basket-front"),
               {.size = picture.size, .pivot = picture.pivot, .layer = Layer::Foreground});

    Object& opening =
        basket.AddChild("opening", {.at = BASKET_OPENING.Center(), .size = BASKET_OPENING.Size()});
    game.basket = opening.Add<Collider>();
    auto& bucket = opening.Add<LeafBucketManager>();
    bucket.lm = game;
    // The floor's top is 33 above the foot, 30 plus half of 6, and a falling leaf starts at 70 or
    // higher, so it has room to drop.
    Object& floor = basket.AddChild("floor", {.at = {0, BASKET_FLOOR_Y}, .size = BASKET_FLOOR});
    bucket.basketBottom = floor.Add<Collider>();
    bucket.basketBottom->SetEnabled(false);
    floor.Add<RigidBody>(RigidBody::Type::Static);
    // Shifted from the basket's foot to world units, x 96 to 148 and y -94 to -24; this holds as
    // long as gameContainer lies at the world's origin.
    game.basketInside = {BASKET_FOOT + BASKET_INSIDE.min, BASKET_FOOT + BASKET_INSIDE.max};
}

void BuildBasket(EggLeafGameManager& game) {
    game.SESSION_COUNT = BASKET_ROUNDS;
    game.SESSION_START_DELAY = 2;
    game.gameStartClip = Speech("eggleaf.intro.3");
    game.windClip = Sound("eggleaf/wind");
    game.liftSound = Sound("ui/drag");
    game.disableDimmer = true;  // The next leaves blow in at once.
    // Made before the leaves, since AddBasketLeaf hands this area to each drag.
    game.draggableAreaBorders = game.gameContainer->AddChild("area", {.size = AREA}).Add<Collider>();
    AddBasket(game);
    for (int round = 0; round < BASKET_ROUNDS; ++round)
        game.leafContainers.emplace_back(AddBasketRound(game, round));
}

}  // namespace

void BuildEggLeafScene(Scene& scene, int level) {
    auto& game = AddGame<EggLeafGameManager>(scene, Picture("eggleaf/backdrop"));
    game.difficulty = level;
    game.callToAction = Speech("eggleaf.calltoact");
    // The listening scene needs at least eight kinds for its eight leaves, the basket scene at
    // least twelve, as its 24 leaves use each kind no more than twice; with fewer, the manager's
    // at() throws.
    for (const LeafKind& kind : LEAF_KINDS) {
        game.leafSets.push_back({.leafName = kind.Name(),
                                 .leafSprite = kind.Pictures(),
                                 .leafAudioName = kind.NameKey(),
                                 .leafAudio = kind.Spoken(),
                                 .isConifer = kind.isConifer});
    }
    if (level == EggLeafGameManager::BASKET_LEVEL) {
        BuildBasket(game);
    } else {
        BuildListen(game);
    }
}
