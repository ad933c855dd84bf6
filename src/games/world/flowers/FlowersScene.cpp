/*
 * Builds one of two flower meadows, chosen by the difficulty, and connects its buttons to
 * FlowersManager. Both use the same nesting of holder, swing and picture, which the manager walks
 * by child position, and animator states which it plays by name; neither may change here alone.
 * The flower sets are made first, because the meadow of level 0 reads its pictures from them,
 * while that of level 1 stays without pictures until a round deals them out. Timings here are
 * matched to the manager's own delays.
 */
#include "games/world/flowers/FlowersScene.h"

#include "framework/GameScene.h"
#include "framework/ui/ClickableButtonSound.h"
#include "games/world/flowers/FlowersManager.h"
#include "localization/I18n.h"

namespace {

// The id is the root of each key and picture path of the flower, so a new kind needs its texts,
// clips and picture under that same id.
struct Kind {
    const char* id;
    Vec2 height;  // Of the level-1 picture in its holder: a few stand taller, the lotus floats lower.
};

// Level 0 meets the first six, then the other six; level 1 asks for any of them.
constexpr std::array<Kind, 12> KINDS{{{"sunflower", {0, 4}},
                                      {"rose", {0, 0}},
                                      {"daisy", {0, -4}},
                                      {"tulip", {0, 0}},
                                      {"bluebell", {0, 0}},
                                      {"dandelion", {0, -4}},
                                      {"poppy", {0, 0}},
                                      {"lily", {0, 4}},
                                      {"lavender", {0, 0}},
                                      {"pansy", {0, -6}},
                                      {"lotus", {0, -8}},
                                      {"marigold", {0, -2}}}};

// The manager works with half of this: at 6 tapped flowers it cheers, and in the second round it
// ends the game. Keep it at twice FLOWERS_IN_CONTAINER.
constexpr int LISTEN_LEVEL_SESSIONS = 12;
constexpr int FIND_ROUNDS = 6;
constexpr float FIND_ROUND_GAP = 1.5f;

// The pictures are drawn 200 by 420, standing on the bottom edge.
constexpr float PICTURE_ASPECT = 420.0f / 200.0f;
constexpr float GROUND = -90;  // Where the stems meet the grass.
constexpr float MEET_WIDTH = 48;
constexpr float FIND_WIDTH = 66;
// The flowers stand 47 apart and are 48 wide, so neighbours just touch. One entry is needed for
// each flower of a container.
constexpr std::array<float, 6> MEET_X{-92, -45, 2, 49, 96, 143};
constexpr std::array<float, 6> MEET_LIFT{0, 8, 2, 10, 0, 7};  // A meadow, not a row of soldiers.
// 71 apart at a width of 66, which leaves gaps of 5. This row and MEET_X are both centred on 25.5.
constexpr std::array<float, 4> FIND_X{-81, -10, 61, 132};
constexpr float UNMET_ALPHA = 0.7f;
// Must carry the tallest flower out of sight: on level 1 a picture is 66 * 2.1 = 138.6 high and
// tops out at 48.6, which sinks to -181.4.
constexpr float SINK_DEPTH = 230;
constexpr float RISE_DEPTH = 60;
constexpr float POP_LEAD = 0.5f;  // Seconds from the container's showing to the first flower's pop.
// Has to equal the manager's constant of the same name, which times the sounds; otherwise flowers
// and pops drift apart.
constexpr float POP_INTERVAL = 0.5f;

// For "rose" this gives the clips "flowers.rose" and "flowers.rose.find" and the picture
// "flowers/rose". The clip names are stored beside the clips because the manager looks both up
// again by name once a content pack has loaded.
FlowersManager::FlowerSet SetOf(const Kind& kind) {
    const std::string id = kind.id;
    return {.flowerName = I18n::GetContentText("flowers." + id),
            .findFlowerClipName = "flowers." + id + ".find",
            .flowerClipName = "flowers." + id,
            .flowerSprite = Picture("flowers/" + id),
            .findFlowerAudio = Speech("flowers." + id + ".find"),
            .flowerAudio = Speech("flowers." + id),
            .flowerHeight = kind.height};
}

// An object that turns and swells about its foot: placed by its foot when sized, else covering its parent.
Object& Standing(Object& parent, std::string name, Placement placement = {}) {
    placement.pivot = Anchor::BOTTOM;
    // A size of zero counts as not given.
    if (placement.size == Vec2{}) {
        placement.anchor = Anchor::BOTTOM;
        placement.stretch = {1, 1};
    }
    return parent.AddChild(std::move(name), placement);
}

// The swell of a pressed picture.
Animator& AddPressLook(Object& picture) {
    // Works on the picture's emphasis, not its scale, and on an animator of its own, so a press
    // shows even while the flower is swinging.
    auto& look = picture.Add<Animator>();
    look.AddState("up", 0.2f).To(Prop::Emphasis(picture), 1, Ease::Back).OnBool("isDown", true, "down");
    look.AddState("down", 0.06f).To(Prop::Emphasis(picture), 0.94f).OnBool("isDown", false, "up");
    return look;
}

// holder (tapped) > swing (the animator of the game) > picture, with its press look.
struct Flower {
    // Refers to objects that the scene tree owns; it serves only while the meadow is being built.
    Button& button;
    Object& swing;
    Sprite& picture;
};

Flower AddFlower(FlowersManager& game, Object& container, std::string name, const Placement& placement) {
    Object& holder = Standing(container, std::move(name), placement);
    Button& button = holder.Add<Button>();
    // Turns off the button's own shrinking, as the press look takes its place.
    button.pressedScale = 1;
    button.onDown.Add(&holder.Add<ClickableButtonSound>(), &ClickableButtonSound::PlayButtonClick);
    // The swing must stay the holder's first child, and the picture the swing's first: the manager
    // finds them with Child(0).
    Object& swing = Standing(holder, "swing");
    Sprite& picture =
        Kit::Image(swing, {}, {.anchor = Anchor::BOTTOM, .pivot = Anchor::BOTTOM, .stretch = {1, 1}});
    const Ref<Animator> look = AddPressLook(picture.object());
    // The animator reference is copied into both handlers, since they run after this function has
    // ended.
    button.onDown.Add(&game, [look] { FlowersManager::OnButtonDown(look); });
    button.onUp.Add(&game, [look] { FlowersManager::OnButtonUp(look); });
    return {button, swing, picture};
}

// The constant scale is there for a reason: it undoes the 1.1 at which a picked flower of level 1
// is left when it sways again in a later round.
void AddSway(AnimationState& state, Object& swing, float degrees) {
    state.Animate(Prop::Rotation(swing), {0, degrees, 0, -degrees, 0})
        .Animate(Prop::Scale(swing), {1, 1})
        .Loop();
}

// Rises into the meadow when shown, and sinks out of it with "obj_despawn_down".
Object& AddMeetContainer(Object& parent, bool isShown) {
    // The outer object stays active and only the inner one is shown or hidden. The manager is
    // given the outer one and steps down to its first child itself.
    Object& outer = parent.AddChild("meadow", FILL);
    Object& container = outer.AddChild("flowers", {.stretch = {1, 1}, .active = isShown});
    auto& animator = container.Add<Animator>();
    animator.AddState("arrive", 0.5f).Animate(Prop::Y(container), {-RISE_DEPTH, 0}, Ease::Out);
    // Shorter than the manager's DESPAWN_TIME of 0.66 seconds, after which the container is
    // switched off.
    animator.AddState("obj_despawn_down", 0.6f).To(Prop::Y(container), -SINK_DEPTH, Ease::In);
    return outer;
}

// Each flower is grey and pale until it has been tapped.
void AddSixToMeet(FlowersManager& game, Object& container, int firstSet) {
    for (int place = 0; place < FlowersManager::FLOWERS_IN_CONTAINER; ++place) {
        const FlowersManager::FlowerSet& set = game.flowerSets.at(firstSet + place);
        const Vec2 size{MEET_WIDTH, MEET_WIDTH * PICTURE_ASPECT};
        const Flower flower = AddFlower(game, container, set.flowerName,
                                        {.at = {MEET_X[place], GROUND + MEET_LIFT[place]}, .size = size});
        // Passes the place within the container, not the index of the set. The manager adds 6 in
        // the second round, so place 2 there means set 8, the lavender.
        flower.button.onClick.Add(&game, [&game, place] { game.OnFlowerClick(place); });
        flower.picture.picture = set.flowerSprite;
        flower.picture.object().grey = true;
        flower.picture.object().alpha = UNMET_ALPHA;

        // Every tap fires "trigger" and so plays the big swing, which ends in the livelier sway.
        // When another flower becomes the current one, "isActive" turns false and leads back to
        // the calm sway.
        auto& animator = flower.swing.Add<Animator>();
        AddSway(animator.AddState("flower_swing_inactive", 3.2f)
                    .OnTrigger("trigger", "flower_swing")
                    .OnBool("isActive", true, "flower_swing_active"),
                flower.swing, 2.5f);
        AddSway(animator.AddState("flower_swing_active", 2.2f)
                    .OnTrigger("trigger", "flower_swing")
                    .OnBool("isActive", false, "flower_swing_inactive"),
                flower.swing, 4.5f);
        animator.AddState("flower_swing", 1.2f)
            .Animate(Prop::Rotation(flower.swing), {0, 14, -11, 7, -4, 0})
            .Animate(Prop::Scale(flower.swing), {1, 1.14f, 1})
            .Then("flower_swing_active");
    }
}

void BuildMeadowToMeet(FlowersManager& game) {
    game.SESSION_COUNT = LISTEN_LEVEL_SESSIONS;
    game.isProgressBarDisabled = true;
    game.introClipName = "flowers.intro.0";
    game.sessionStartClip = Speech("flowers.tap");
    game.flowerContainer = AddMeetContainer(*game.gameContainer, true);
    game.flowerContainer2 = AddMeetContainer(*game.gameContainer, false);
    // Here flowerContainer is still the outer object. The manager's Setup replaces it by its
    // child, so this has to run before that.
    AddSixToMeet(game, game.flowerContainer->Child(0), 0);
    AddSixToMeet(game, game.flowerContainer2->Child(0), FlowersManager::FLOWERS_IN_CONTAINER);
}

// Holder k waits below the grass and springs up with the k-th pop.
void AddRise(Object& holder, int k) {
    // Read before the next line overwrites it.
    const float restY = holder.position.y;
    holder.position.y = FlowersManager::HIDDEN_Y;
    auto& animator = holder.Add<Animator>();
    // Ends 0.05 seconds ahead of the pop: at 0.45, 0.95, 1.45 and 1.95 seconds, against pops at
    // 0.5, 1, 1.5 and 2. The flower is already on its way up when it sounds.
    animator.AddState("waiting", POP_LEAD + POP_INTERVAL * static_cast<float>(k) - 0.05f)
        .Animate(Prop::Scale(holder), {0, 0})
        .Then("flower_spawn");
    animator.AddState("flower_spawn", 0.45f)
        .Animate(Prop::Y(holder), {FlowersManager::HIDDEN_Y, restY}, Ease::Out)
        .Animate(Prop::Scale(holder), {0.2f, 1}, Ease::Back)
        .Then("standing");
    animator.AddState("standing");
}

void BuildMeadowToFind(FlowersManager& game) {
    game.SESSION_COUNT = FIND_ROUNDS;
    game.SESSION_START_DELAY = FIND_ROUND_GAP;
    game.disableDimmer = true;
    game.introClipName = "flowers.intro.1";
    game.flowerContainer = game.gameContainer->AddChild("meadow", FILL);
    // Stays hidden until the manager shows it, once the question has been spoken.
    Object& container = game.flowerContainer->AddChild("flowers", {.stretch = {1, 1}, .active = false});
    auto& leaving = container.Add<Animator>();
    // Puts the container back after "flower_despawn", which leaves it 230 units down.
    leaving.AddState("shown", 0.1f)
        .Animate(Prop::Y(container), {0, 0})
        .Animate(Prop::Scale(container), {1, 1});
    leaving.AddState("flower_despawn", 0.6f).To(Prop::Y(container), -SINK_DEPTH, Ease::In);

    for (int k = 0; k < FlowersManager::PICTURES; ++k) {
        const Flower flower =
            AddFlower(game, container, fmt::format("flower {}", k),
                      {.at = {FIND_X[k], GROUND}, .size = {FIND_WIDTH, FIND_WIDTH * PICTURE_ASPECT}});
        flower.button.onClick.Add(&game, [&game, k] { game.OnFlowerClickLvl2(k); });
        // The rise moves the holder and the sway turns the swing, each with its own animator, so
        // that both can play at once.
        AddRise(flower.button.object(), k);
        auto& animator = flower.swing.Add<Animator>();
        AddSway(animator.AddState("flower_swing_inactive", 3.2f), flower.swing, 2.5f);
        animator.AddState("flower_clicked", 1.1f)
            .Animate(Prop::Rotation(flower.swing), {0, 12, -10, 7, -3, 0})
            .Animate(Prop::Scale(flower.swing), {1, 1.2f, 1.1f})
            .Then("flower_picked");
        // Holds the size at which "flower_clicked" ends until the flower has left.
        animator.AddState("flower_picked").To(Prop::Scale(flower.swing), 1.1f);
        animator.AddState("item_clicked2", 0.5f)
            .Animate(Prop::Rotation(flower.swing), {0, -6, 6, -4, 0})
            .Then("flower_swing_inactive");
        // The three lists must grow together: the manager uses the k passed on by the button as
        // the index into each.
        game.flowerObjects.emplace_back(flower.button.object());
        game.flowerSpriteObjects.emplace_back(flower.picture);
        game.flowerAnimators.emplace_back(animator);
    }
}

}  // namespace

void BuildFlowersScene(Scene& scene) {
    auto& game = AddGame<FlowersManager>(scene, Picture("flowers/meadow"));
    game.callToActionClips = {Speech("flowers.calltoact.1"), Speech("flowers.calltoact.2")};
    game.popSound = Sound("ui/pop");
    for (const Kind& kind : KINDS) game.flowerSets.push_back(SetOf(kind));
    // Takes the animator's place while no flower is current, so that the manager need not test for
    // null.
    game.dummyAnimator = game.object().AddChild("no flower yet", {.active = false}).Add<Animator>();
    game.dummyAnimator->AddState("flower_swing_inactive");

    // Levels 2 and 3 get the same meadow as level 1.
    if (GameHost::Current()->difficulty == 0) {
        BuildMeadowToMeet(game);
    } else {
        BuildMeadowToFind(game);
    }
    // Comes last because the builders above choose the intro's name.
    game.gameStartClip = Speech(game.introClipName);
}
