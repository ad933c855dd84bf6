/*
 * Builds the fish game's object tree and fills in the manager that runs it. Fixed things, such as
 * the tank, the starting points and the bubble emitters, are made at once; fish, star bursts and
 * single bubbles are handed over as template functions, to be called when one is wanted. The
 * manager comes first because the rest hangs on it: its container holds the tank and the fish, and
 * its mascot gives the blown bubbles their mouth and the fish something to keep clear of.
 */
#include "games/world/fish/FishScene.h"

#include "framework/GameScene.h"
#include "framework/mascot/Mascot.h"
#include "games/world/fish/DirectionGameManager.h"
#include "games/world/fish/ScreenSizeBounds.h"

namespace {

using namespace Kuvo::Game::Fish;

// Each look with the colour of its stars.
const std::vector<std::pair<const char*, Color>> LOOKS = {
    {"fish/orange", Color::Hex(0xFF8A3D)}, {"fish/yellow", Color::Hex(0xFFC533)},
    {"fish/pink", Color::Hex(0xFF6FA8)},   {"fish/blue", Color::Hex(0x3D9BFF)},
    {"fish/purple", Color::Hex(0x9B6BFF)}, {"fish/green", Color::Hex(0x3FB950)},
};
std::vector<Picture> Bubbles() {
    return {Picture("fish/bubble"), Picture("fish/bubble-small")};
}

constexpr Vec2 FISH_SIZE{46, 31};  // The picture fills it, and a tap anywhere on it hits.
constexpr float SWIM_LIMIT = 62;   // Above this the progress bar and the corner buttons lie.
// Spread over the tank, well inside its edge at every screen shape with room for the jitter; the
// fish of one way start mostly where they have far to swim.
constexpr Vec2 LEFT_SWIMMERS_START[] = {{128, 50}, {66, 28}, {112, 4}, {20, -16}, {90, -38}, {-30, 58}};
// Nearly the left list turned about the middle: {128, 50} becomes {-128, -50}. Only the third pair
// differs, with -104 against 112. Each height in both lists stays within SWIM_LIMIT.
constexpr Vec2 RIGHT_SWIMMERS_START[] = {{-128, -50}, {-66, -28}, {-104, -4},
                                         {-20, 16},   {-90, 38},  {30, -58}};
constexpr float BUBBLE_SIDE = 2.4f;
constexpr float APPEAR_TIME = 0.45f;
constexpr float BACKGROUND_BUBBLES_A_SECOND = 1.2f;
constexpr float KUVO_BUBBLES_A_SECOND = 2.5f;

// Has the signature of DirectionMover::starBurstTemplate. The style sets neither colour nor
// direction, since both depend on the fish: the mover holds them as fishColor and BurstDirection.
ParticleSystem& AddStarBurst(Object& fish) {
    Object& burst = fish.AddChild("stars", {.size = {8, 8}, .layer = Layer::Foreground});
    return burst.Add<ParticleSystem>(ParticleStyle{.picture = Picture("fish/sparkle"),
                                                   .burst = 26,
                                                   .size = {4, 9},
                                                   .speed = {40, 110},
                                                   .lifetime = {0.6f, 1.1f},
                                                   .spin = 240,
                                                   .drag = 1.5f});
}

DirectionMover& AddFish(Object& container, Ref<Object> mascot) {
    Object& fish = container.AddChild("fish", {.size = FISH_SIZE});
    // The sprite and its animations sit on an inner object, so that popping up and wiggling do not
    // scale or turn the object that carries the collider and the mover.
    Object& body = fish.AddChild("body", FILL);
    // No picture yet: one template serves every look, and the looks reach the manager through
    // fishDataList.
    body.Add<Sprite>();
    // A lazy wiggle of the tail end, as if it swam.
    auto& wiggle = body.Add<Animator>();
    wiggle.AddState("appear", APPEAR_TIME).Animate(Prop::Scale(body), {0, 1}, Ease::Back).Then("swim");
    // The length of a wiggle is drawn once for each fish, between 0.7 and 1 second, so that a
    // shoal does not wiggle in step. The turn starts and ends at 0, which lets it loop without a
    // jump.
    wiggle.AddState("swim", Random::Range(0.7f, 1.0f)).Animate(Prop::Rotation(body), {0, 3, 0, -3, 0}).Loop();
    fish.Add<Collider>();
    auto& mover = fish.Add<DirectionMover>();
    mover.spriteRenderer = body.Get<Sprite>();
    mover.starBurstTemplate = AddStarBurst;
    mover.verticalLimit = SWIM_LIMIT;
    mover.keepClearOf = mascot;
    return mover;
}

Object& AddBubble(Object& parent, std::string name) {
    Object& bubble = parent.AddChild(std::move(name), {.size = Vec2{BUBBLE_SIDE}});
    // A bubble may float over a fish; it must not take the tap meant for the fish.
    bubble.takesPointer = false;
    bubble.Add<Sprite>(Picture("fish/bubble"));
    return bubble;
}

void AddBackgroundBubbles(Object& root) {
    // Well below the lowest swimmer, who keeps to -62 or higher.
    Object& spawner = root.AddChild("bubbles", {.at = {0, -110}, .layer = Layer::Background});
    spawner.Add<BubbleSpawner>().bubbleTemplate = [](Object& parent) -> Object& {
        Object& bubble = AddBubble(parent, "bubble");
        bubble.Add<BubbleController>().bubbleSprites = Bubbles();
        return bubble;
    };
    spawner.Get<BubbleSpawner>().spawnRate = BACKGROUND_BUBBLES_A_SECOND;
}

KuvoBubbleSpawner& AddKuvoBubbles(DirectionGameManager& game, Object& root) {
    // Before Kuvo, whose mouth they leave.
    Object& emitter = root.AddChild("kuvo bubbles", {.layer = Layer::Character, .order = 50});
    auto& spawner = emitter.Add<KuvoBubbleSpawner>();
    spawner.bubbleSprites = Bubbles();
    spawner.spawnRate = KUVO_BUBBLES_A_SECOND;
    // The mascot must already stand below game.kuvo, as the result of the search is used at once.
    spawner.bubbleSpawnPoint = game.kuvo->object().FindBelow<Mascot>()->rig.openMouth;
    spawner.kuvoBubbleTemplate = [](Object& parent) -> Object& {
        Object& bubble = AddBubble(parent, "blown bubble");
        // A blown bubble only drifts. Its pictures are held by the spawner, whereas each
        // background bubble carries them in its own controller.
        bubble.Add<BubbleDrift>();
        return bubble;
    };
    return spawner;
}

// Rising bubbles and their sound, for the end screen.
Ref<AudioSource> AddEndBubbles(Object& root) {
    // Particles and sound share this one inactive object, so that switching it on brings both. The
    // returned sound is the manager's way to reach it.
    Object& end = root.AddChild(
        "end bubbles", {.at = {0, -110}, .size = {340, 10}, .layer = Layer::Celebration, .active = false});
    // At 14 a second, each living about 4 seconds, some 56 bubbles are up at a time.
    end.Add<ParticleSystem>(ParticleStyle{.picture = Picture("fish/bubble"),
                                          .colors = {Colors::WHITE.WithAlpha(0.8f)},
                                          .rate = 14,
                                          .size = {5, 16},
                                          .speed = {40, 70},
                                          .direction = {80, 100},
                                          .lifetime = {3.5f, 4.5f},
                                          .spin = 0});
    auto& sound = end.Add<AudioSource>(Sound("fish/bubbling"));
    sound.loop = true;
    sound.volume = 0.6f;
    return sound;
}

}  // namespace

void BuildDirectionFishScene(Scene& scene) {
    auto& game = AddGame<DirectionGameManager>(scene, Picture("fish/tank"));
    Object& root = scene.root;
    game.SESSION_COUNT = 2;
    game.PLAY_END_CLIP_ON_SESSION = -1;
    game.gameStartClip = Speech("fish.intro");
    game.findLeftFishAudioClip = Speech("fish.find.left");
    game.findRightFishAudioClip = Speech("fish.find.right");
    game.callToAction = Speech("fish.calltoact");
    game.inGameBackgroundClip = Sound("fish/music");
    game.onClickAudio = Sound("fish/pop");
    game.kuvoComingBubbles = Sound("fish/blow");
    game.leftDirectionLocaleText = "left";
    game.rightDirectionLocaleText = "right";
    for (const auto& [picture, color] : LOOKS) game.fishDataList.push_back({Picture(picture), color});

    Object& tank = game.gameContainer->AddChild("tank");
    tank.tag = DirectionMover::TANK_TAG;
    // The tank covers most of the view and would otherwise stand between a finger and the fish.
    tank.takesPointer = false;
    // The right side is evaluated first, so the collider is there before the bounds are added. The
    // link between them is set last, which is why ScreenSizeBounds::Update checks it for null.
    tank.Add<ScreenSizeBounds>().boxCollider = tank.Add<Collider>();
    game.fishContainer = game.gameContainer->AddChild("fish");
    for (const Vec2 at : LEFT_SWIMMERS_START)
        game.spawnPointsLeft.emplace_back(game.gameContainer->AddChild("left swimmer's start", {.at = at}));
    for (const Vec2 at : RIGHT_SWIMMERS_START)
        game.spawnPointsRight.emplace_back(game.gameContainer->AddChild("right swimmer's start", {.at = at}));
    // The function is kept and called long after this one has returned, so it holds its own
    // reference to the mascot and nothing local.
    game.fishTemplate = [mascot = Ref<Object>(game.kuvo->object().FindBelow<Mascot>()->object())](
                            Object& container) -> DirectionMover& { return AddFish(container, mascot); };

    AddBackgroundBubbles(root);
    game.kuvoBubbleSpawner = AddKuvoBubbles(game, root);
    game.GameEndBubbleController = AddEndBubbles(root);
}
