#include "games/world/hidden/HiddenScene.h"

#include "engine/draw/Mask.h"
#include "framework/GameScene.h"
#include "framework/MainSoundManager.h"
#include "games/world/hidden/ChristmasGameDrawer.h"
#include "games/world/hidden/ChristmasGameManager.h"
#include "games/world/hidden/SidebarTap.h"
#include "localization/LocaleHelper.h"

using namespace Kuvo::Game::Hidden;
using Pivot = ChristmasGameHiddenObject::HidingSpotPivot;

namespace {

// The room is laid out in world units inside PLAY_FIELD; the sidebar takes its right edge.
constexpr float THING_SIZE = 24;       // A thing to find, once out of its place.
constexpr float DOORWAY_MARGIN = 4;    // Around a thing that stands in an open cupboard.
constexpr float LEAST_THING_HIT = 20;  // However small a thing is drawn, a finger finds it.
constexpr int FOUND_ORDER = 5;
constexpr float SIDEBAR_X = 153, SIDEBAR_TOP = 50, SIDEBAR_STEP = 31.5f, SLOT_SIZE = 29;
constexpr float OUT_ABOVE = 12;  // How far above a drawer's edge a thing comes to rest.
constexpr float POCKET_HEIGHT = 34;
constexpr Vec2 HAND_SIZE{22, 26};

constexpr float DRAWER_OPEN_TIME = 0.3f, HELD_OPEN_TIME = 1.6f, SHUT_TIME = 0.3f;
constexpr float DOOR_OPEN_TIME = 0.35f, DOOR_HELD_TIME = 3.2f;
constexpr float REVEAL_WAIT = 0.45f;  // Until a place stands open wide enough for its thing to come out.
constexpr float DRAWER_PULL = 3.5f, DRAWER_GROWTH = 1.05f, DOOR_OPEN_WIDTH = 0.16f;
constexpr float LID_LIFT = 7, LID_TILT = 12, LID_HEIGHT = 9;

constexpr Color INSIDE_COLOR = Color::Hex(0x5A3A2A), SHELF_COLOR = Color::Hex(0x8A5F45);

enum class Kind { LeftDoor, RightDoor, Drawer, Lid };

constexpr const char* THING_OUT = "thingOut";

struct PlaceLook {
    const char* name;
    Kind kind;
    Rect front;
    float hiddenSize;  // Doors show their thing small until it comes forward.
};

const std::vector<PlaceLook> PLACES{
    {"wardrobe left", Kind::LeftDoor, {{-112, -76}, {-88, 44}}, 13},
    {"wardrobe right", Kind::RightDoor, {{-88, -76}, {-64, 44}}, 13},
    {"cabinet left", Kind::LeftDoor, {{-48, 16}, {-23, 50}}, 13},
    {"cabinet right", Kind::RightDoor, {{-23, 16}, {2, 50}}, 13},
    {"drawer top", Kind::Drawer, {{-50, -35}, {4, -15}}, 0},
    {"drawer middle", Kind::Drawer, {{-50, -56.5f}, {4, -36.5f}}, 0},
    {"drawer bottom", Kind::Drawer, {{-50, -78}, {4, -58}}, 0},
    {"toy box", Kind::Lid, {{20, -80}, {72, -44}}, 0},
    {"bedside drawer", Kind::Drawer, {{86, -54}, {126, -33}}, 0},
    {"bedside door", Kind::LeftDoor, {{86, -78}, {126, -56}}, 13},
};

struct Theme {
    std::string room;
    std::vector<std::string> things;
    std::string decoration;  // On the chest of drawers, with its sound.
    const char* decorationSound;
    std::string visitor;
    bool snows;
};

const Theme WINTER{
    "winter", {"teddy", "ball", "car", "mitten", "bauble", "gift"}, "tree", "hidden/jingle", "santa", true};
const Theme LIGHTS{"lights",   {"teddy", "ball", "car", "diya", "laddoo", "lantern"},
                   "bell",     "hidden/bell",
                   "elephant", false};

Picture Art(const std::string& name) {
    return Picture("hidden/" + name);
}

Object& AddImage(Object& parent, const std::string& name, Rect where, int order = 0) {
    return Kit::Image(parent, Art(name), {.at = where.Center(), .size = where.Size(), .order = order})
        .object();
}

void PlayEffect(const char* sound) {
    MainSoundManager::Get().PlaySoundEffect(Sound(sound));
}

// A drawer comes forward a little and shows its dark inside; a door swings on its hinge; a lid lifts.
// Each shuts again after a while, with a sound both ways.
Animator& AnimateFront(Object& place, Object& front, Object& inside, Kind kind, Rect rect) {
    Animator& animator = place.Add<Animator>();
    animator.AddState("closed")
        .To(Prop::Y(front), front.position.y)
        .To(Prop::Scale(front), 1)
        .To(Prop::Rotation(front), 0)
        .To(Prop::Alpha(inside), 0);
    if (kind == Kind::Drawer) {
        auto& drawer = front.Add<ChristmasGameDrawer>();
        drawer.activePos = rect.Center() - Vec2{0, DRAWER_PULL};
        animator.AddState("open", DRAWER_OPEN_TIME)
            .To(Prop::Y(front), front.position.y - DRAWER_PULL, Ease::Out)
            .To(Prop::Scale(front), DRAWER_GROWTH)
            .To(Prop::Alpha(inside), 1)
            .At(0, [] { PlayEffect("hidden/slide"); })
            .AtEnd([&drawer] { drawer.Activate(); })
            .Then("held");
    } else if (kind == Kind::Lid) {
        animator.AddState("open", DRAWER_OPEN_TIME)
            .To(Prop::Y(front), front.position.y + LID_LIFT, Ease::Out)
            .To(Prop::Rotation(front), LID_TILT)
            .To(Prop::Alpha(inside), 1)
            .At(0, [] { PlayEffect("hidden/creak"); })
            .Then("held");
    } else {
        animator.AddState("open", DOOR_OPEN_TIME)
            .To(Prop::ScaleX(front), DOOR_OPEN_WIDTH, Ease::Out)
            .To(Prop::Alpha(inside), 1)
            .At(0, [] { PlayEffect("hidden/creak"); })
            .Then("held");
    }
    const float held = kind == Kind::Drawer || kind == Kind::Lid ? HELD_OPEN_TIME : DOOR_HELD_TIME;
    animator.AddState("held", held).Then("waiting");
    // A cupboard stays open while its thing stands in front of it, and shuts once that is taken.
    animator.AddState("waiting").OnBool(THING_OUT, false, "shut");
    animator.AddState("shut", SHUT_TIME)
        .To(Prop::Y(front), front.position.y)
        .To(Prop::Scale(front), 1)
        .To(Prop::Rotation(front), 0)
        .To(Prop::Alpha(inside), 0)
        .At(SHUT_TIME, [] { PlayEffect("hidden/shut"); })
        .Then("closed");
    animator.AnyState().OnTrigger("DoAction", "open").OnTrigger("Activate", "closed");
    return animator;
}

// Tells a place's animator whether its thing stands out of it, and keeps the place itself from taking
// taps meanwhile: they belong to the thing in front of it.
class ThingInDoorway final : public Component {
public:
    Ref<Object> thing;
    Ref<Mask> mask;

private:
    void Update() override {
        const bool out = thing->IsActiveInTree() && !mask->IsEnabled();
        object().Get<Animator>().SetBool(THING_OUT, out);
        if (out || wasOut) object().Get<Collider>().SetEnabled(!out);
        wasOut = out;
    }

    bool wasOut = false;
};

// Where a place shows its dark inside when it opens, in the place's own units.
Rect InsideRect(Kind kind, Rect local) {
    switch (kind) {
        case Kind::Drawer:
            return {{local.min.x + 1, local.max.y - 1}, {local.max.x - 1, local.max.y + 2.5f}};
        case Kind::Lid:
            return {{local.min.x + 2, local.max.y - LID_HEIGHT - 2}, {local.max.x - 2, local.max.y - 3}};
        default:
            return local;
    }
}

Vec2 HingeOf(Kind kind) {
    switch (kind) {
        case Kind::LeftDoor:
            return Anchor::LEFT;
        case Kind::RightDoor:
            return Anchor::RIGHT;
        case Kind::Lid:
            return Anchor::BOTTOM_LEFT;
        default:
            return {};
    }
}

const char* FrontArt(Kind kind) {
    switch (kind) {
        case Kind::LeftDoor:
            return "door-left";
        case Kind::RightDoor:
            return "door-right";
        case Kind::Lid:
            return "lid";
        default:
            return "drawer";
    }
}

// The thing inside a place: it hops when it comes out, and can then be dragged to the sidebar.
Object& AddThing(Object& pocket, Vec2 at, float size) {
    Object& thing = pocket.AddChild("thing", {.at = at - pocket.WorldPosition(), .size = Vec2{size}});
    thing.Add<Sprite>();
    thing.Add<Collider>(Collider::Box{Vec2{std::max(size, LEAST_THING_HIT)}});
    Animator& hop = thing.Add<Animator>();
    hop.AddState("still");
    hop.AddState("hop", 0.5f).Animate(Prop::Emphasis(thing), {1, 1.3f, 0.92f, 1.08f, 1}).Then("still");
    hop.AnyState().OnTrigger("DoAction", "hop");
    auto& drag = thing.Add<Kuvo::DragAndDrop>();
    drag.enableOthersAfterDrop = true;
    return thing;
}

ChristmasGameHiddenObject& AddPlace(Object& room, const PlaceLook& look) {
    const Rect rect = look.front;
    const bool isDrawer = look.kind == Kind::Drawer || look.kind == Kind::Lid;
    Object& place = room.AddChild(look.name, {.at = rect.Center(), .size = rect.Size(), .order = 2});
    place.Add<Collider>();
    auto& hiding = place.Add<ChristmasGameHiddenObject>();

    // A drawer's thing rises from behind its upper edge; a door's waits inside, small, and comes forward.
    const float edge = look.kind == Kind::Lid ? rect.max.y - LID_HEIGHT : rect.max.y;
    const Rect pocketRect = isDrawer ? Rect{{rect.min.x, edge}, {rect.max.x, edge + POCKET_HEIGHT}} : rect;
    Object& pocket = place.AddChild(
        "pocket", {.at = pocketRect.Center() - rect.Center(), .size = pocketRect.Size(), .order = -1});
    pocket.Add<Mask>();
    const Vec2 hidingAt = isDrawer ? Vec2{rect.Center().x, edge} : rect.Center();
    const Vec2 visibleAt = isDrawer ? Vec2{rect.Center().x, edge + OUT_ABOVE} : rect.Center();
    Object& hidingSpot = place.AddChild("hiding spot", {.at = hidingAt - rect.Center()});
    Object& visibleSpot = place.AddChild("visible spot", {.at = visibleAt - rect.Center()});
    // Out of a drawer a thing rests above it; in a cupboard it stands in the doorway, inside its edges.
    const float thingSize =
        isDrawer ? THING_SIZE : std::min(THING_SIZE, std::min(rect.Size().x, rect.Size().y) - DOORWAY_MARGIN);
    hiding.hiddenObject = AddThing(pocket, hidingAt, thingSize);
    hiding.spriteMask = pocket;
    hiding.hidingSpot = hidingSpot;
    hiding.visibleSpot = visibleSpot;
    hiding.hidingSpotPivot = isDrawer ? Pivot::TOP : Pivot::NONE;
    hiding.doResize = !isDrawer;
    hiding.preferredHeight = hiding.preferredWidth = look.hiddenSize;
    hiding.changeLayerAfterFound = true;
    hiding.foundLayerName = Layer::Foreground;
    hiding.foundLayerOrder = FOUND_ORDER;
    hiding.animationLength = REVEAL_WAIT;

    const Rect local = Rect::Around({}, rect.Size());
    const Rect insideRect = InsideRect(look.kind, local);
    Object& inside =
        Kit::Box(place, "inside",
                 {.at = insideRect.Center(), .size = insideRect.Size(), .order = isDrawer ? 1 : -2},
                 INSIDE_COLOR, 1)
            .object();
    // A shelf in a cupboard, below where its thing waits.
    if (!isDrawer)
        Kit::Box(inside, "shelf",
                 {.at = {0, -0.3f * insideRect.Size().y}, .size = {insideRect.Size().x - 1, 1.5f}},
                 SHELF_COLOR);
    const Vec2 hinge = HingeOf(look.kind);
    const Rect frontRect = look.kind == Kind::Lid ? Rect{{local.min.x - 1, local.max.y - LID_HEIGHT},
                                                         {local.max.x + 1, local.max.y}}
                                                  : local;
    Object& front = place.AddChild("front", {.at = frontRect.Center() + hinge * frontRect.Size() / 2.0f,
                                             .size = frontRect.Size(),
                                             .pivot = hinge,
                                             .order = 2});
    const Vec2 size = frontRect.Size();
    Kit::Image(front, Art(fmt::format("{}-{:g}x{:g}", FrontArt(look.kind), size.x, size.y)), FILL);
    hiding.animator = AnimateFront(place, front, inside, look.kind, rect);
    if (!isDrawer) {
        auto& doorway = place.Add<ThingInDoorway>();
        doorway.thing = hiding.hiddenObject;
        doorway.mask = pocket.Get<Mask>();
    }
    return hiding;
}

HiddenObjectData Thing(const std::string& name) {
    return {.image = Art(name),
            .findClipName = fmt::format("48.{}.find", name),
            .findClip = Speech(fmt::format("48.{}.find", name)),
            .foundClipName = fmt::format("48.{}.found", name),
            .foundClip = Speech(fmt::format("48.{}.found", name))};
}

// Pictures of the things to find, grey until each is in place.
void AddSidebar(ChristmasGameManager& game, Object& field) {
    Object& bar = field.AddChild("sidebar", {.at = {SIDEBAR_X, SIDEBAR_TOP - 2 * SIDEBAR_STEP},
                                             .size = {SLOT_SIZE + 6, 5 * SIDEBAR_STEP + 4},
                                             .order = 3});
    bar.Add<Shape>(Palette::CREAM, Kit::CORNER_RADIUS, Kit::LIP);
    game.sidebar = bar.Add<Animator>();
    game.sidebar->AddState("in", 0.5f)
        .Animate(Prop::X(bar), {SIDEBAR_X + 60, SIDEBAR_X}, Ease::Out)
        .Then("shown");
    game.sidebar->AddState("shown");
    for (int i = 0; i < ChristmasGameManager::OBJECTS_TO_FIND; ++i) {
        const float y = 2 * SIDEBAR_STEP - static_cast<float>(i) * SIDEBAR_STEP;
        Object& slot =
            bar.AddChild(fmt::format("slot {}", i), {.at = {0, y}, .size = {SLOT_SIZE, SLOT_SIZE}});
        slot.Add<Shape>(Palette::WHITE, Kit::CORNER_RADIUS - 2);
        Object& picture =
            slot.AddChild(fmt::format("picture {}", i), {.size = {SLOT_SIZE - 3, SLOT_SIZE - 3}, .order = 1});
        picture.Add<Sprite>();
        picture.Add<Collider>();
        picture.Add<Kuvo::DropZone>();
        Animator& hop = picture.Add<Animator>();
        hop.AddState("still");
        hop.AddState("hop", 0.5f).Animate(Prop::Emphasis(picture), {1, 1.25f, 0.95f, 1.05f, 1}).Then("still");
        hop.AnyState().OnTrigger("DoAction", "hop");
        picture.Add<SidebarTap>().onTap = [&game, &picture] { game.OnSidebarClick(picture); };
        game.sidebarObjectHolders.emplace_back(picture);
    }
    game.sideBarObjectMaxSize = SLOT_SIZE - 3;
}

// Answers a press with a little jump, beside the sound that the decoration plays.
class Wiggle final : public Component, public TouchHandler {
public:
    void OnPress(const PointerEvent&) override { StartRoutine(Tween::Pulse(object())); }
};

// Something in the room that sounds when tapped.
void AddDecoration(ChristmasGameManager& game, Object& room, const std::string& name, Rect where,
                   const char* sound) {
    Object& decoration = AddImage(room, name, where, 1);
    decoration.name = name;
    decoration.Add<Collider>();
    decoration.Add<Wiggle>();
    auto& player = decoration.Add<PlayAudioClipOnClick>();
    player.clip = Sound(sound);
    game.soundPlayingObjects.emplace_back(player);
}

// The window, where the visitor comes up from below the sill and waves after the knock.
Object& AddVisitor(Object& room, const Theme& theme) {
    const Rect window{{36, 2}, {112, 58}};
    AddImage(room, "window-" + theme.room, window);
    Object& glass = room.AddChild(
        "glass", {.at = window.Center() + Vec2{0, 1}, .size = window.Size() - Vec2{8, 10}, .order = 1});
    glass.Add<Mask>();
    Object& visitor = glass.AddChild(theme.visitor, {.at = {0, -6}, .size = {40, 40}, .active = false});
    visitor.Add<Sprite>(Art(theme.visitor));
    Animator& wave = visitor.Add<Animator>();
    wave.AddState("rise", 0.8f).Animate(Prop::Y(visitor), {-50, -6}, Ease::Back).Then("wave");
    wave.AddState("wave", 1.6f).Animate(Prop::Rotation(visitor), {0, 6, 0, -6, 0}).Loop();
    if (theme.snows) {
        auto& snow =
            glass
                .AddChild("snow", {.at = {0, window.Size().y / 2}, .size = {window.Size().x, 2}, .order = -1})
                .Add<ParticleSystem>(ParticleStyle{.picture = Art("flake"),
                                                   .burst = 8,
                                                   .rate = 5,
                                                   .size = {2, 4},
                                                   .speed = {6, 12},
                                                   .direction = {255, 285},
                                                   .lifetime = {6, 9},
                                                   .spin = 40});
        snow.Play();
    }
    AddImage(room, "window-frame-" + theme.room, window, 2);
    return visitor;
}

// Two hands show the way: one taps a drawer, the other draws a thing to the sidebar.
// A hand that points with its fingertip at `at`, over everything and in the way of nothing.
Object& AddHand(Object& field, std::string name, Vec2 at) {
    Object& hand = field.AddChild(std::move(name), {.at = at,
                                                    .size = HAND_SIZE,
                                                    .pivot = Anchor::TOP_LEFT,
                                                    .layer = Layer::Foreground,
                                                    .order = 9,
                                                    .active = false});
    hand.Add<Sprite>(Art("hand"));
    hand.takesPointer = false;
    return hand;
}

void AddGuideHands(ChristmasGameManager& game, Object& field) {
    const Vec2 tapAt{-20, -52};
    Object& tapping = AddHand(field, "tap hand", tapAt);
    tapping.Add<Animator>()
        .AddState("tap", 0.9f)
        .Animate(Prop::Y(tapping), {tapAt.y, tapAt.y + 5, tapAt.y})
        .Loop();

    const Vec2 from{0, -20}, to{SIDEBAR_X - 4, SIDEBAR_TOP - 2 * SIDEBAR_STEP - 6};
    Object& dragging = AddHand(field, "drag hand", from);
    dragging.Add<Animator>()
        .AddState("drag", 1.6f)
        .Animate(Prop::X(dragging), {from.x, from.x, to.x, to.x})
        .Animate(Prop::Y(dragging), {from.y, from.y, to.y, to.y})
        .Loop();
    game.guideHand = {tapping, dragging};
}

void AddFurniture(Object& room) {
    AddImage(room, "wardrobe", {{-115, -80}, {-61, 48}});
    AddImage(room, "cabinet", {{-51, 13}, {5, 53}});
    AddImage(room, "chest", {{-53, -80}, {7, -12}});
    AddImage(room, "toybox", {{18, -80}, {74, -52}});
    AddImage(room, "bedside", {{84, -80}, {128, -30}});
}

}  // namespace

void BuildHiddenScene(Scene& scene) {
    const Theme& theme = LocaleHelper::IsIndian(*GameHost::Current()->appSettings) ? LIGHTS : WINTER;
    auto& game = AddGame<ChristmasGameManager>(scene, Art("room-" + theme.room));
    game.SESSION_COUNT = 1;
    game.gameStartClip = Speech("48.intro");
    game.sessionStartClip = Speech("48.2");
    game.callToAction = Speech("48.calltoact");
    game.gameEndClip = Speech("48.23");
    game.highlightAudioClip = Sound("hidden/chime");
    game.santaKnockingClip = Sound("hidden/knock");
    for (const std::string& thing : theme.things) game.objectData.push_back(Thing(thing));

    Object& room = *game.gameContainer;
    AddFurniture(room);
    std::map<std::string, Ref<ChristmasGameHiddenObject>> places;
    for (const PlaceLook& look : PLACES) {
        ChristmasGameHiddenObject& place = AddPlace(room, look);
        places[look.name] = place;
        game.hiddenObjectHolders.emplace_back(place);
    }
    // The teddy is too big for the little bedside drawer.
    game.objectData.front().forbiddenHidingPlaces = {places.at("bedside drawer")};

    AddDecoration(game, room, "dog", {{-104, 47}, {-72, 65}}, "animals/dog");
    AddDecoration(game, room, "clock", {{12, 20}, {31, 53}}, "animals/cuckoo");
    AddDecoration(game, room, theme.decoration, {{-37, -13}, {-9, 13}}, theme.decorationSound);
    game.santa = AddVisitor(room, theme);
    AddSidebar(game, room);
    AddGuideHands(game, room);
}
