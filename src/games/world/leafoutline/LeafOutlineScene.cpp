/*
 * Builds the leaf outline game: the settings and clips, a leaf set for each kind in LEAF_KINDS,
 * the outline with its glow and name label, and the container with the three leaves. The outline,
 * its glow, the label and the container start inactive, and LeafManager shows them when a round
 * needs them. The pictures are left empty here because they change every round. The state and
 * trigger names must match those LeafManager uses: "spawn" and "Activate".
 */
#include "games/world/leafoutline/LeafOutlineScene.h"

#include "framework/GameScene.h"
#include "games/world/common/LeafKinds.h"
#include "games/world/leafoutline/LeafManager.h"
#include "localization/scripts/LanguageReplacer.h"

namespace {

constexpr int ROUNDS = 5;
constexpr Vec2 LEAF_SIZE{76, 76};
constexpr std::array<Vec2, LeafManager::LEAF_COUNT> LEAF_PLACES{{{-78, 22}, {4, 30}, {-36, -52}}};
constexpr Vec2 OUTLINE_AT{100, -10};
constexpr float LABEL_BELOW = 52;
constexpr Vec2 LABEL_SIZE{96, 18};
constexpr float SPAWN_TIME = 1.3f;
constexpr float SPAWN_FROM = 190;
constexpr int DRAGGED_ORDER = 10;

using Kuvo::DragAndDrop;
using Kuvo::DropZone;

DragAndDrop& AddLeaf(Object& container, int index) {
    Object& leaf =
        container.AddChild(fmt::format("leaf {}", index), {.at = LEAF_PLACES[index], .size = LEAF_SIZE});
    leaf.Add<Sprite>();
    // The radius is 30.4, and the two closest leaves rest about 82 apart, so their touch circles
    // don't overlap at rest.
    leaf.Add<Collider>(Collider::Circle{LEAF_SIZE.x * 0.4f});
    auto& drag = leaf.Add<DragAndDrop>();
    drag.initialPosition = LEAF_PLACES[index];
    // The event is shared by all leaves, so each one hears every drag. The held leaf rises to
    // order 10 and the others fall back to 0, which keeps it above them and the outline.
    Kuvo::DragAndDrop::dragStartEvent.Add(
        &leaf, [&leaf](DragAndDrop& held) { leaf.order = &held.object() == &leaf ? DRAGGED_ORDER : 0; });
    return drag;
}

// The three leaves fall in together, a little apart in time, with a last sway.
Animator& AddContainer(LeafManager& game) {
    Object& container = game.gameContainer->AddChild("leaves", {.active = false});
    for (int k = 0; k < LeafManager::LEAF_COUNT; ++k) game.leafObjects[k] = AddLeaf(container, k);
    auto& animator = container.Add<Animator>();
    animator.AddState("still");
    // The container moves, not the leaves, so their local places stay untouched. It drops past its
    // rest to -6, rebounds to 3 and ends at 0 with no rotation.
    animator.AddState("spawn", SPAWN_TIME)
        .Animate(Prop::Y(container), Curve::Keyed({{0, SPAWN_FROM}, {0.7f, -6}, {0.85f, 3}, {1, 0}}),
                 Ease::Linear)
        .Animate(Prop::Rotation(container), {-6, 4, -2, 0})
        .Then("still");
    return animator;
}

void AddOutline(LeafManager& game) {
    // Order -2 puts the glow behind the outline at -1 and the leaves at 0. At 1.7 times the leaf
    // size it is 129.2 wide against 76, which leaves a rim in sight around the outline.
    Object& glow = Kit::Image(*game.gameContainer, Picture("leaves/glow"),
                              {.at = OUTLINE_AT, .size = LEAF_SIZE * 1.7f, .order = -2, .active = false})
                       .object();
    auto& glowing = glow.Add<Animator>();
    glowing.AddState("idle").OnTrigger("Activate", "glow");
    glowing.AddState("glow", 1.2f)
        .Animate(Prop::Scale(glow), {0.6f, 1.1f, 1}, Ease::Out)
        .Animate(Prop::Alpha(glow), {0, 1, 0.85f})
        .Then("shine");
    // Shines until LeafManager deactivates the object. The trigger is accepted here as well as in
    // "idle", so the glow can start from either state.
    glowing.AddState("shine", 1.4f)
        .Animate(Prop::Alpha(glow), {0.85f, 1, 0.85f})
        .Loop()
        .OnTrigger("Activate", "glow");
    game.LeafGlowAnimator = glowing;

    Object& outline = game.gameContainer->AddChild(
        "outline", {.at = OUTLINE_AT, .size = LEAF_SIZE, .order = -1, .active = false});
    outline.Add<Sprite>();
    outline.Add<Collider>(Collider::Box{LEAF_SIZE * 0.6f});
    // Has no accepted leaf yet; LeafManager fills in the matching one each round.
    outline.Add<DropZone>();
    game.leafFootprint = outline;

    game.leafNameLabel =
        Kit::Label(*game.gameContainer, "",
                   {.at = OUTLINE_AT - Vec2{0, LABEL_BELOW}, .size = LABEL_SIZE, .active = false},
                   {.size = 12, .color = Palette::INK, .outline = 3});
    // LeafManager fetches this component from the label whenever it writes a name, so the label
    // must have it.
    game.leafNameLabel->object().Add<LanguageReplacer>();
}

}  // namespace

void BuildLeafOutlineScene(Scene& scene) {
    auto& game = AddGame<LeafManager>(scene, Picture("leafoutline/backdrop"));
    game.SESSION_COUNT = ROUNDS;
    game.gameStartClip = Speech("leafoutline.intro");
    game.sessionStartClip = Speech("leafoutline.round");
    game.callToAction = Speech("leafoutline.calltoact");
    game.liftSound = Sound("ui/drag");
    for (const LeafKind& kind : LEAF_KINDS) {
        game.leafSets.push_back({.leafName = kind.Name(),
                                 .leafSprites = kind.Pictures(),
                                 .leafFootprintSprite = kind.Outline(),
                                 .leafAudioName = kind.NameKey(),
                                 .leafAudio = kind.Spoken()});
    }
    AddOutline(game);
    game.LeafContainer = AddContainer(game);
    // Both names refer to one animator, so the length LeafManager waits for is that of the state
    // it plays.
    game.LeafSpawner = game.LeafContainer;
}
