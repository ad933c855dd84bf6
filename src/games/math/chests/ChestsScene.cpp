/*
 * Builds the playable scene of a chest game: a board with the question on the left, a chest locked
 * by five number wheels on the right, and three shows that wait inactive. BuildChestsScene adds
 * the manager that suits the game; the Add helpers then create objects under its gameContainer and
 * store references to them in the manager, its wheels and its shows. From then on the parts talk
 * through animator triggers such as "Spawn", "ZoomIn" and "DoExplosion", so these strings must
 * match what the game code sends.
 */
#include "games/math/chests/ChestsScene.h"

#include "engine/draw/Mask.h"
#include "engine/draw/ParticleSystem.h"
#include "framework/GameScene.h"
#include "games/math/chests/ChestQuestions.h"
#include "games/math/chests/TreasureAdditionManagers.h"

namespace {

// AddChestGame passes this on as SESSION_COUNT and AddChest creates as many scrollers, so rounds
// and wheels stay equal in number.
constexpr int WHEELS = 5;  // A round each.

// The question's board, left, and the chest, right, within the play field.
constexpr Vec2 BOARD_AT{-53, -13};
constexpr Vec2 BOARD_SIZE{124, 150};
constexpr Vec2 CHEST_AT{90, -38};  // The middle of the chest's body.
// Around x = 90 the body spans 13 to 167, while the board spans -115 to 9, which keeps 4 units
// between them.
constexpr Vec2 BODY_SIZE{154, 96};
constexpr Vec2 LID_SIZE{154, 52};
// The lid's bottom edge lies this far below the body's top: 96 / 2 - 8 = 40 above the body's
// middle.
constexpr float LID_OVERLAP = 8;

// A wheel: one number in its box, half of each neighbour showing.
constexpr float NUMBER_HEIGHT = 20;
// With a number of 20 in the middle, (44 - 20) / 2 = 12 is left above and below it, a little more
// than half a neighbour.
constexpr float WINDOW_HEIGHT = 44;
// A drum holds its greatest number whole, two digits as well as one, with the drums still apart.
struct DrumSize {
    float width;
    float gap;
};
// Five of these drums take 5 * 23 + 4 * 4 = 131, and five wide ones 5 * 25 + 4 * 2.5 = 135. The
// lock is 154 - 8 = 146 wide, so a wider drum or gap has to stay within that.
constexpr DrumSize ONE_DIGIT{.width = 23, .gap = 4};
constexpr DrumSize TWO_DIGITS{.width = 25, .gap = 2.5f};

// The greatest number decides for the whole lock: a top of 9 gives the narrow drum, 10 already the
// wide one.
DrumSize DrumFor(int top) {
    return top >= 10 ? TWO_DIGITS : ONE_DIGIT;
}
constexpr float WHEELS_Y = 6;  // From the body's middle.
constexpr Vec2 ARROW_SIZE{23, 15};
constexpr float ARROW_GAP = 4;
constexpr float NUMBER_SIZE = 16;
constexpr Color WHEEL_INK = Palette::INK;
constexpr Color WHEEL_DIM = Color::Hex(0x7A5A2E);

constexpr float CELL = 34;           // A counted picture's place.
constexpr float SMALL_CELL = 27;     // In the two groups of an addition.
// Taken off a cell once, so the managers get picture sizes of 34 - 3 = 31 and 27 - 3 = 24.
constexpr float PICTURE_MARGIN = 3;  // Between a picture and its place's edge.
constexpr float NUMBER_TEXT = 46;    // The numbers of a sum.
constexpr Vec2 SIGN_SIZE{30, 30};

// The height of the body's upper edge: -38 + 96 / 2 = 10, at the same x as the chest.
constexpr Vec2 SHOW_AT{90, 10};  // Where a show starts, in the open chest.

const std::vector<Color> CONFETTI{Color::Hex(0xFF7A59), Color::Hex(0xFFC533), Color::Hex(0x3D9BFF),
                                  Color::Hex(0x3FB950), Color::Hex(0x9B6BFF), Color::Hex(0xFF6FA8)};

// Plays its particles whenever it is shown, and may go after a while.
class BurstOnShow final : public Component {
public:
    // Must be set before the object is first shown, as OnEnabled uses it unchecked.
    Ref<ParticleSystem> particles;
    float lifetime = 0;  // 0 keeps it.

private:
    // Runs at each activation, so a holder that is kept can burst again. With a lifetime the
    // object destroys itself, and references to it end there.
    void OnEnabled() override {
        particles->Play();
        After(0.2f, [this] { particles->Stop(); });
        if (lifetime > 0) After(lifetime, [this] { object().Destroy(); });
    }
};

// The reach scales both ends of the speed range: 1 keeps 80 to 260, 0.5 would give 40 to 130.
ParticleSystem& AddConfetti(Object& object, int burst, float reach) {
    return object.Add<ParticleSystem>(ParticleStyle{.colors = CONFETTI,
                                                    .burst = burst,
                                                    .size = {5, 9},
                                                    .speed = Vec2{80, 260} * reach,
                                                    .lifetime = {1.4f, 2.4f},
                                                    .gravity = 110,
                                                    .drag = 1.6f});
}

// --- The question ---

// The animations that the game sets off on a counted thing.
void AddPictureAnimations(Object& slot) {
    const Property scale = Prop::Scale(slot);
    const Property turn = Prop::Rotation(slot);
    auto& animator = slot.Add<Animator>();
    // "rest" and "spawn" share these exits, so a zoom or a new spawn can cut an entrance short
    // instead of waiting for it.
    const auto waysOut = [](AnimationState& state) -> AnimationState& {
        return state.OnTrigger("Spawn", "spawn").OnTrigger("ZoomIn", "zoom in");
    };
    waysOut(animator.AddState("rest", 0.2f).To(scale, 1).To(turn, 0));
    waysOut(animator.AddState("spawn", 0.45f).Animate(scale, {0, 1.15f, 1}, Ease::Out)).Then("rest");
    // Growing leads into a sway that loops at the larger scale until "ZoomOut" arrives; no timer
    // ends it.
    animator.AddState("zoom in", 0.5f).To(scale, 1.2f, Ease::Back).Then("zoomed");
    animator.AddState("zoomed", 1.2f)
        .Animate(turn, {0, 6, 0, -6, 0}, Ease::InOut)
        .Loop()
        .OnTrigger("ZoomOut", "zoom out");
    // "Spawn" is accepted here too, so a question that arrives while the last one still shrinks
    // springs up from 0 at once. The turn goes back to 0 as well, since the sway may be left at an
    // angle.
    animator.AddState("zoom out", 0.35f).To(scale, 1).To(turn, 0).Then("rest").OnTrigger("Spawn", "spawn");
}

// A place for a picture: the cell that the game shows and scales, and the picture in it.
Sprite& AddSlot(Object& row, float cell, int index) {
    Object& holder = row.AddChild(fmt::format("slot {}", index), {.size = {cell, cell}});
    // The animations scale this inner object, so the holder keeps its cell size in the row. The
    // picture starts at 1 by 1; the size it may fill goes to the manager separately, as
    // pictureSize.
    Sprite& slot = holder.AddChild("picture", {.size = {1, 1}, .layer = Layer::Background}).Add<Sprite>();
    AddPictureAnimations(slot.object());
    return slot;
}

// Makes three slots and appends them to the list, so several rows can share one list in the order
// of the calls. The first index only names the slots: 3 gives "slot 3" to "slot 5".
Object& AddRow(Object& parent, const std::string& name, float cell, int first,
               std::vector<Ref<Sprite>>& slots) {
    Object& row = Kit::Grid(parent, name, {.size = {3 * cell, cell}}, {.columns = LayoutStyle::ROW});
    for (int i = first; i < first + 3; ++i) slots.emplace_back(AddSlot(row, cell, i));
    return row;
}

Object& AddBoard(Object& field) {
    Object& board =
        field.AddChild("board", {.at = BOARD_AT, .size = BOARD_SIZE, .layer = Layer::Backdrop, .order = 2});
    Kit::Image(board, Picture("chests/map"), FILL);
    return board;
}

// Leaves 6 units of the board free on each side, so 112 by 138 remain. The counting rows need 3 *
// 34 + 2 * 4 = 110 of that height.
Object& AddColumn(Object& board, float gap) {
    return Kit::Grid(board, "question", {.size = BOARD_SIZE - Vec2{12, 12}}, {.gap = {0, gap}});
}

Object& AddSign(Object& parent, const std::string& name, Picture picture) {
    Object& sign = parent.AddChild(name, {.size = SIGN_SIZE});
    // The animator sits on the sign and moves this child, so triggers go to the sign while the
    // size that the grid lays out stays the same.
    Object& look = sign.AddChild("look", FILL);
    look.Add<Sprite>(std::move(picture));
    // The game sets it off on the sign itself; the look within it moves.
    auto& animator = sign.Add<Animator>();
    const Property scale = Prop::Scale(look);
    // As the first state this is the sign's entrance, and no trigger leads to it. The addition
    // managers rely on that and leave the sign out when they send their spawn trigger.
    animator.AddState("spawn", 0.4f).Animate(scale, {0, 1.2f, 1}, Ease::Out).Then("rest");
    animator.AddState("rest").OnTrigger("ZoomIn", "zoom in");
    animator.AddState("zoom in", 0.5f).To(scale, 1.3f, Ease::Back).OnTrigger("ZoomOut", "zoom out");
    animator.AddState("zoom out", 0.35f).To(scale, 1).Then("rest");
    return sign;
}

// Rows are created from top to bottom for the layout, but the holders are listed middle, top,
// bottom. Indexes 0 to 2 are thus the middle row, 3 to 5 the top and 6 to 8 the bottom, which
// matches the slot names. Changing the order of the inserts changes which places a small count
// uses.
void AddCountingQuestion(TreasureCountingManager& game, Object& board) {
    game.pictureSize = CELL - PICTURE_MARGIN;
    Object& column = AddColumn(board, 4);
    std::vector<Ref<Sprite>> middle, top, bottom;
    game.topRow = AddRow(column, "top row", CELL, 3, top);
    AddRow(column, "row", CELL, 0, middle);
    game.bottomRow = AddRow(column, "bottom row", CELL, 6, bottom);
    game.spriteHolders = middle;
    game.spriteHolders.insert(game.spriteHolders.end(), top.begin(), top.end());
    game.spriteHolders.insert(game.spriteHolders.end(), bottom.begin(), bottom.end());
}

// Gives each group two rows of three, six places in all. The second row of a group is kept apart
// as an object because the manager switches it off for fewer than four pictures.
void AddPictureSumQuestion(TreasureCountingAdditionManager& game, Object& board) {
    game.pictureSize = SMALL_CELL - PICTURE_MARGIN;
    Object& column = AddColumn(board, 2);
    AddRow(column, "row", SMALL_CELL, 0, game.spriteHolders);
    game.topItemsBottomRow = AddRow(column, "second row", SMALL_CELL, 3, game.spriteHolders);
    game.plusSign = AddSign(column, "plus", Picture("chests/plus"));
    AddRow(column, "other row", SMALL_CELL, 0, game.spriteHolders2);
    game.bottomItemsBottomRow = AddRow(column, "other second row", SMALL_CELL, 3, game.spriteHolders2);
}

// A number of the sum; the game sets off its animations on the number's own object.
Text& AddNumber(Object& parent, const std::string& name) {
    Object& holder = parent.AddChild(name, {.size = {48, NUMBER_TEXT + 6}});
    // The label starts empty; the manager writes the number before it shows it. Unlike a sign, the
    // animator goes on the label itself, because the manager sends triggers to the object of the
    // Text it holds.
    Text& number = Kit::Label(holder, "", FILL,
                              {.size = NUMBER_TEXT, .color = Palette::INK, .wrap = false, .outline = 2.5f});
    auto& animator = number.object().Add<Animator>();
    const Property scale = Prop::Scale(number.object());
    // A number rests first and springs up on "SpawnLarge", since the same object is reused with a
    // new text in later rounds.
    animator.AddState("rest").OnTrigger("SpawnLarge", "spawn").OnTrigger("ZoomIn", "zoom in");
    animator.AddState("spawn", 0.45f).Animate(scale, {0.2f, 1.15f, 1}, Ease::Out).Then("rest");
    animator.AddState("zoom in", 0.5f).To(scale, 1.3f, Ease::Back).OnTrigger("ZoomOut", "zoom out");
    animator.AddState("zoom out", 0.35f).To(scale, 1).Then("rest");
    return number;
}

void AddSumQuestion(TreasureCountingAdditionNumbersManager& game, Object& board) {
    Object& row = Kit::Grid(board, "sum", {.size = BOARD_SIZE - Vec2{8, 8}},
                            {.columns = LayoutStyle::ROW, .gap = {2, 0}});
    game.leftNumber = AddNumber(row, "first");
    game.plusSign = AddSign(row, "plus", Picture("chests/plus"));
    game.minusSign = AddSign(row, "minus", Picture("chests/minus"));
    game.rightNumber = AddNumber(row, "second");
    // Only the sign in use is shown.
    game.plusSign->SetActive(false);
    // Both start inactive because isSubstraction is read later, in the manager's Setup, which
    // picks the one to use.
    game.minusSign->SetActive(false);
}

// --- The lock ---

// The numbers run down the drum from nought, so the arrow that points up rolls the drum up, to the
// greater numbers: it moves the scroll bar down. The one that points down goes back towards nought.
Object& AddArrow(TreasureScroller& wheel, Object& parent, const std::string& name, float y, bool pointsUp) {
    // Stays inactive until the game shows it. The direction picks both the picture and the
    // handler, and the two must change together.
    Object& arrow = parent.AddChild(name, {.at = {0, y}, .size = ARROW_SIZE, .active = false});
    arrow.AddChild("look", FILL).Add<Sprite>(Picture(pointsUp ? "chests/arrow-up" : "chests/arrow-down"));
    auto& button = arrow.Add<Button>();
    button.padding = 5;
    if (pointsUp) {
        button.onClick.Add(&wheel, &TreasureScroller::OnDownArrow);
    } else {
        button.onClick.Add(&wheel, &TreasureScroller::OnUpArrow);
    }
    return arrow;
}

// Numbers hang from the top of the list. Value 0 lies at -12 - 20 * 0.5 = -22, the middle of the
// 44 high window, so nought is centred with the list unscrolled; value 3 lies at -12 - 70 = -82,
// three numbers further down.
Text& AddWheelNumber(Object& list, int value, float width) {
    Object& item =
        list.AddChild(fmt::format("{}", value),
                      {.at = {0, -(WINDOW_HEIGHT - NUMBER_HEIGHT) / 2 - NUMBER_HEIGHT * (value + 0.5f)},
                       .size = {width, NUMBER_HEIGHT},
                       .anchor = Anchor::TOP});
    item.tag = TreasureScroller::CLICKABLE;
    item.Add<HitArea>();
    // The ray finds the number's text on the object that it hits.
    Text& number =
        item.Add<Text>(std::to_string(value),
                       TextStyle{.size = NUMBER_SIZE, .color = WHEEL_DIM, .wrap = false, .centersInk = true});
    auto& animator = item.Add<Animator>();
    const Property scale = Prop::Scale(number.object());
    // "Activate" swells the number, which then stays big until "DeActivate" lets it shrink back
    // over the 0.4 of "rest".
    animator.AddState("rest", 0.4f).To(scale, 1).OnTrigger("Activate", "swell");
    animator.AddState("swell", 0.3f).To(scale, 1.45f, Ease::Back).Then("big");
    animator.AddState("big").OnTrigger("DeActivate", "rest");
    return number;
}

TreasureScroller& AddWheel(Object& lock, int index, int top) {
    const DrumSize drum = DrumFor(top);
    // Centres the row on the lock: with narrow drums the offsets are -54, -27, 0, 27 and 54.
    const float x = (static_cast<float>(index) - (WHEELS - 1) / 2.0f) * (drum.width + drum.gap);
    Object& body = lock.AddChild(fmt::format("wheel {}", index + 1),
                                 {.at = {x, WHEELS_Y}, .size = {drum.width, WINDOW_HEIGHT}});
    auto& wheel = body.Add<TreasureScroller>();
    wheel.ACTIVE_COLOR = WHEEL_INK;
    wheel.DEFAULT_COLOR = WHEEL_DIM;
    wheel.scrollBarClickClip = Sound("ui/tick");
    // A top of 9 means ten numbers and nine steps, so the increment is 1/9. The top must be above
    // 0, or this divides by zero.
    wheel.scrollIncrement = 1.0f / static_cast<float>(top);  // One number a tap: 1/(N-1) of N.

    // Reaches past both arrows: 44 + 2 * 15 + 14 = 88 high. Order -2 puts it behind the drum
    // picture at -1.
    Object& glow = body.AddChild(
        "glow",
        {.size = {drum.width + 12, WINDOW_HEIGHT + 2 * ARROW_SIZE.y + 14}, .order = -2, .active = false});
    glow.Add<Shape>(Palette::SUN.WithAlpha(0.8f), 9);
    auto& pulse = glow.Add<Animator>();
    pulse.AddState("pulse", 1.2f).Animate(Prop::Alpha(glow), {1, 0.55f, 1}).Loop();
    wheel.clickOverlay = glow;

    Kit::Image(body, Picture("chests/drum"), {.size = {drum.width, WINDOW_HEIGHT}, .order = -1});
    Object& window = body.AddChild("numbers", {.stretch = {1, 1}});
    window.Add<Mask>(4);
    auto& scroll = window.Add<ScrollView>(ScrollView::Vertical);
    scroll.retention = 0.02f;  // A flick comes to rest soon, so the check finds the wheel still.
    // The height sets the scroll range. For a top of 9 it is 20 * 10 + 24 = 224, which is 180 more
    // than the window: nine steps of 20, so one scrollIncrement moves exactly one number. Change
    // it together with the increment and the offsets in AddWheelNumber.
    scroll.content = window.AddChild(
        "list",
        {.size = {drum.width, NUMBER_HEIGHT * static_cast<float>(top + 1) + WINDOW_HEIGHT - NUMBER_HEIGHT},
         .anchor = Anchor::TOP,
         .pivot = Anchor::TOP});
    for (int value = 0; value <= top; ++value) AddWheelNumber(*scroll.content, value, drum.width);
    // A lock shows only the numbers that have been set, and the one being set.
    window.alpha = 0;
    // The window hides the numbers alone; the drum picture is a sibling and stays visible on
    // wheels not yet reached.
    wheel.numbersWindow = window;
    wheel.scrollRect = scroll;
    // The shade covers the numbers, so it has to let the pointer through, or they could be neither
    // dragged nor tapped. The same goes for the box below.
    Kit::Image(body, Picture("chests/drum-shade"), {.size = {drum.width, WINDOW_HEIGHT}, .order = 1})
        .object()
        .takesPointer = false;

    Object& box =
        body.AddChild("box", {.size = {drum.width + 5, NUMBER_HEIGHT + 4}, .order = 2, .active = false});
    box.takesPointer = false;
    box.Add<Sprite>(Picture("chests/box"));
    wheel.activeBox = box;

    // 22 + 4 + 7.5 = 33.5 from the wheel's middle, which leaves ARROW_GAP between the window and
    // the arrow.
    const float arrowY = WINDOW_HEIGHT / 2 + ARROW_GAP + ARROW_SIZE.y / 2;
    wheel.upArrow = AddArrow(wheel, body, fmt::format("wheel {} up", index + 1), arrowY, true);
    wheel.downArrow = AddArrow(wheel, body, fmt::format("wheel {} down", index + 1), -arrowY, false);
    return wheel;
}

// --- The chest and its shows ---

void AddChest(TreasureCountingManager& game, Object& field, int wheelTop) {
    Object& chest = field.AddChild("chest", {.at = CHEST_AT, .size = BODY_SIZE});
    // The treasure heaps over the rim, in front of the open lid.
    Object& inside = chest.AddChild(
        "inside", {.at = {0, BODY_SIZE.y / 2 + 6}, .size = {BODY_SIZE.x - 16, 30}, .order = 1});
    Sprite& glow = inside.Add<Sprite>(Picture("chests/treasure"));
    inside.alpha = 0;
    Kit::Image(chest, Picture("chests/body"), FILL);
    // Over the lid, which the up arrows reach.
    Object& lock = chest.AddChild(
        "lock", {.at = {0, WHEELS_Y - 4}, .size = {BODY_SIZE.x - 8, BODY_SIZE.y - 10}, .order = 5});
    // Filled from left to right, the order in which the manager's rising scroller index reaches
    // them.
    for (int i = 0; i < WHEELS; ++i) game.scrollers.emplace_back(AddWheel(lock, i, wheelTop));

    // Both lid pictures pivot at the bottom edge, so squashing or stretching their height leaves
    // them standing on the rim.
    Object& lid = chest.AddChild(
        "lid", {.at = {0, BODY_SIZE.y / 2 - LID_OVERLAP}, .size = LID_SIZE, .pivot = Anchor::BOTTOM});
    Sprite& closed = lid.AddChild("closed", FILL).Add<Sprite>(Picture("chests/lid"));
    Object& open = lid.AddChild("open", {.at = {0, 6},
                                         .size = {LID_SIZE.x, LID_SIZE.y * 0.7f},
                                         .anchor = Anchor::BOTTOM,
                                         .pivot = Anchor::BOTTOM});
    open.Add<Sprite>(Picture("chests/lid-open"));
    open.alpha = 0;

    auto& opening = lid.Add<Animator>();
    // The closed lid is squashed to a fifth of its height before it fades, and the open one
    // appears as it goes, so the change of pictures reads as one movement. The treasure fades in
    // over the same time.
    opening.AddState("opening", 0.7f)
        .Animate(Prop::ScaleY(closed.object()), {1, 0.2f}, Ease::In)
        .Animate(Prop::Alpha(closed.object()), {1, 1, 0})
        .Animate(Prop::Alpha(open), {0, 0, 1})
        .Animate(Prop::ScaleY(open), {0.3f, 1.1f, 1}, Ease::Out)
        .Animate(Prop::Alpha(glow.object()), {0, 1})
        .At(0, [] { MainSoundManager::Get().PlaySoundEffect(Sound("chests/open")); })
        .Then("open");
    opening.AddState("open", 1.6f).Animate(Prop::Emphasis(glow.object()), {1, 1.06f, 1}).Loop();
    // Opening is the first state, so an enabled animator would open the chest at the start of the
    // game. The manager gets it disabled and opens the chest by enabling it.
    opening.SetEnabled(false);
    game.chestAnimator = opening;
}

// Inactive, so that the first state, the entrance, begins when the game shows the object.
Object& AddShow(Object& field, const std::string& name) {
    return field.AddChild(name, {.at = SHOW_AT, .layer = Layer::Celebration, .active = false});
}

Object& AddConfettiHolder(Object& field, TreasureCelebration& show, Vec2 at) {
    // The holder is a child of the field and not of the show, so it keeps its place and visibility
    // whatever the show's object does. It is named after the show, as in "balloon confetti".
    Object& holder = field.AddChild(
        show.object().name + " confetti",
        {.at = at, .size = {30, 30}, .layer = Layer::Celebration, .order = 3, .active = false});
    holder.Add<BurstOnShow>().particles = AddConfetti(holder, 90, 1);
    show.psHolder = holder;
    return holder;
}

void AddBalloon(TreasureCountingManager& game, Object& field) {
    Object& root = AddShow(field, "balloon");
    auto& balloon = root.Add<TreasureBalloon>();
    Object& look = root.AddChild("look", {.size = {56, 85}});
    look.Add<Sprite>(Picture("chests/balloon"));
    auto& animator = root.Add<Animator>();
    const Property y = Prop::Y(root);
    const Property sway = Prop::Rotation(look);
    const Property size = Prop::Scale(look);
    const Property alpha = Prop::Alpha(look);
    // Moves the root itself, from 0 to 60 in the field's coordinates. The confetti holder waits at
    // 10 + 50 = 60, where the balloon floats when it pops.
    animator.AddState("rise", 2.2f)
        .Animate(y, {SHOW_AT.y - 10, SHOW_AT.y + 50}, Ease::Out)
        .Animate(size, {0.3f, 1})
        .Then("float");
    // The balloon can pop from here only: "rise" has no exit for the trigger. The confetti follows
    // at the end of "pop", once the picture has faded.
    animator.AddState("float", 2).Animate(sway, {0, 6, 0, -6, 0}).Loop().OnTrigger("DoExplosion", "pop");
    animator.AddState("pop", 0.25f)
        .Animate(size, {1, 1.5f})
        .Animate(alpha, {1, 0})
        .At(0, [] { MainSoundManager::Get().PlaySoundEffect(Sound("ui/pop")); })
        .AtEnd([&balloon] { balloon.DoConfetti(); })
        .Then("gone");
    animator.AddState("gone").To(alpha, 0);
    balloon.explosionAnimator = animator;
    AddConfettiHolder(field, balloon, {SHOW_AT.x, SHOW_AT.y + 50});
    game.celebrations.emplace_back(balloon);
}

// Two animators share the work: one moves the body through hop, waiting and boom, the other burns
// the fuse. The hop's end starts the fuse through the bomb component.
void AddBomb(TreasureCountingManager& game, Object& field) {
    Object& root = AddShow(field, "bomb");
    auto& bomb = root.Add<TreasureBomb>();
    Object& body = root.AddChild("lit bomb", {.size = {56, 62}});
    body.Add<Sprite>(Picture("chests/bomb"));
    Object& spark = body.AddChild("spark", {.at = {17, 29}, .size = {20, 20}});
    Sprite& sparkLook = spark.AddChild("flame", FILL).Add<Sprite>(Picture("chests/spark"));
    sparkLook.object().alpha = 0;
    auto& fuse = spark.Add<Animator>();
    fuse.AddState("burning", 0.3f)
        .Animate(Prop::Scale(sparkLook.object()), {0.7f, 1.25f, 0.8f})
        .Animate(Prop::Rotation(sparkLook.object()), {0, 40, 0})
        .To(Prop::Alpha(sparkLook.object()), 1)
        .At(0, [] { MainSoundManager::Get().PlaySoundEffect(Sound("chests/fuse")); })
        .Then("flicker");
    // Starts at the scale of 0.8 and the angle of 0 where "burning" ends, so the loop joins on
    // without a jump.
    fuse.AddState("flicker", 0.3f)
        .Animate(Prop::Scale(sparkLook.object()), {0.8f, 1.25f, 0.8f})
        .Animate(Prop::Rotation(sparkLook.object()), {0, -30, 0})
        .Loop();
    // Otherwise the fuse would burn and sound as soon as the bomb is shown, during its hop.
    fuse.SetEnabled(false);
    bomb.fuseAnimator = fuse;
    auto& tap = body.Add<Button>();
    // A tap goes through DoExplosion, while the change to "boom" hangs on the trigger of the same
    // name in "waiting".
    tap.onClick.Add(&bomb, &TreasureCelebration::DoExplosion);
    bomb.bombCollider = tap;

    auto& animator = root.Add<Animator>();
    const Property y = Prop::Y(body);
    const Property size = Prop::Scale(body);
    const Property shake = Prop::Rotation(body);
    // Here the body moves inside a root that stays put, so the heights are relative: it comes to
    // rest at 30, and the confetti holder lies at SHOW_AT.y + 30 to match.
    animator.AddState("hop", 0.9f)
        .Animate(y, {-20, 48, 30}, Ease::Out)
        .Animate(size, {0.4f, 1}, Ease::Out)
        .AtEnd([&bomb] { bomb.StartFuseAnimation(); })
        .Then("waiting");
    animator.AddState("waiting", 0.5f)
        .Animate(shake, {0, 4, 0, -4, 0})
        .Loop()
        .OnTrigger("DoExplosion", "boom");
    animator.AddState("boom", 0.3f)
        .Animate(size, {1, 1.8f})
        .Animate(Prop::Alpha(body), {1, 0})
        .At(0, [] { MainSoundManager::Get().PlaySoundEffect(Sound("chests/boom")); })
        .AtEnd([&bomb] { bomb.DoConfetti(); })
        .Then("gone");
    animator.AddState("gone").To(Prop::Alpha(body), 0);
    bomb.explosionAnimator = animator;
    AddConfettiHolder(field, bomb, {SHOW_AT.x, SHOW_AT.y + 30});
    game.celebrations.emplace_back(bomb);
}

// Creates one burst in the sky at the given place. The rocket keeps this function as its template
// and gets a new object from each call.
Object& AddFirework(Object& sky, Vec2 at) {
    Object& burst =
        sky.AddChild("firework", {.at = at, .size = {8, 8}, .layer = Layer::Celebration, .order = 4});
    Sprite& flash = burst.AddChild("flash", {.size = {90, 90}}).Add<Sprite>(Picture("chests/firework"));
    auto& animator = burst.Add<Animator>();
    animator.AddState("burst", 1.4f)
        .Animate(Prop::Scale(flash.object()), {0.1f, 1.1f, 1.2f, 1.25f}, Ease::Out)
        .Animate(Prop::Alpha(flash.object()), {1, 1, 1, 0})
        .Then("done");
    // Keeps the flash invisible from 1.4 until the object goes at 2.
    animator.AddState("done").To(Prop::Alpha(flash.object()), 0);
    auto& sparks = burst.Add<BurstOnShow>();
    sparks.particles = burst.Add<ParticleSystem>(ParticleStyle{.colors = CONFETTI,
                                                               .burst = 26,
                                                               .size = {3, 6},
                                                               .speed = {60, 120},
                                                               .lifetime = {0.7f, 1.2f},
                                                               .gravity = 40,
                                                               .drag = 1.2f});
    // Longer than the flash at 1.4 and the longest spark at 1.2, so neither is cut off when the
    // object is destroyed.
    sparks.lifetime = 2;
    return burst;
}

void AddRocket(TreasureCountingManager& game, Object& field) {
    Object& root = AddShow(field, "rocket");
    auto& rocket = root.Add<TreasureRocket>();
    Object& body = root.AddChild("look", {.size = {40, 76}});
    body.Add<Sprite>(Picture("chests/rocket"));
    Object& flame = body.AddChild("flame", {.at = {0, -46}, .size = {22, 30}});
    flame.Add<Sprite>(Picture("chests/flame"));
    flame.alpha = 0;

    auto& animator = root.Add<Animator>();
    const Property y = Prop::Y(body);
    const Property wobble = Prop::Rotation(body);
    animator.AddState("peek", 1.2f).Animate(y, {-30, 30}, Ease::Out).Then("ready");
    animator.AddState("ready", 0.8f)
        .Animate(wobble, {0, 3, 0, -3, 0})
        .Loop()
        .OnTrigger("DoExplosion", "launch");
    // The rocket dips from 30 to 24 before it shoots up to 230, and the fireworks start when this
    // state ends. "gone" then holds it at 230.
    animator.AddState("launch", 1.3f)
        .Animate(y, {30, 24, 230}, Ease::In)
        .Animate(Prop::Alpha(flame), {0, 1, 1})
        .Animate(Prop::Scale(flame), {0.6f, 1.2f, 1, 1.3f})
        .At(0, [] { MainSoundManager::Get().PlaySoundEffect(Sound("ui/whoosh")); })
        .AtEnd([&rocket] { rocket.StartFireworks(); })
        .Then("gone");
    animator.AddState("gone").To(y, 230);
    rocket.explosionAnimator = animator;

    // The sky over the play field, where the bursts go off.
    Object& sky = field.AddChild("sky", {.at = {26, 40}, .layer = Layer::Celebration});
    // In the field this is (26 + 64, 40 + 24) = (90, 64), straight above the place where the
    // rocket started.
    rocket.explosionLoc = sky.AddChild("first burst", {.at = {64, 24}});
    for (const Vec2 at : {Vec2{-70, 30}, Vec2{-10, 36}, Vec2{120, 28}, Vec2{-40, -6}, Vec2{30, 4},
                          Vec2{100, -8}, Vec2{-110, 6}})
        rocket.locations.emplace_back(sky.AddChild("burst", {.at = at}));
    rocket.fireworksTemplate = AddFirework;
    rocket.audioClip = Sound("chests/fireworks");
    rocket.audioSource = root.Add<AudioSource>();
    game.celebrations.emplace_back(rocket);
}

// Keys of the three spoken lines of a game. They point at string literals, so a copy can be kept
// without owning anything.
struct Lines {
    const char* intro;
    const char* round;
    const char* callToAction;
};

Lines LinesOf(ChestGame which) {
    switch (which) {
        case ChestGame::Counting:
            return {"chests.counting.intro", "chests.counting.round", "chests.counting.calltoact"};
        case ChestGame::PictureAddition:
            return {"chests.pictures.intro", "chests.pictures.round", "chests.pictures.calltoact"};
        case ChestGame::Addition:
            return {"chests.addition.intro", "chests.addition.round", "chests.addition.calltoact"};
        case ChestGame::Subtraction:
            return {"chests.subtraction.intro", "chests.subtraction.round", "chests.subtraction.calltoact"};
    }
    // Not reached for the four games above; a new game needs its own case, or its keys are null.
    return {};
}

// Does the setup that the games share and returns the concrete manager type, so that the caller
// can still fill the fields that its own question needs.
template <class Manager>
Manager& AddChestGame(Scene& scene, ChestGame which) {
    auto& game = AddGame<Manager>(scene, Picture("chests/backdrop"));
    game.SESSION_COUNT = WHEELS;
    game.isProgressBarDisabled = true;  // The wheels of the lock show how far the child has come.
    const Lines lines = LinesOf(which);
    game.gameStartClip = Speech(lines.intro);
    game.sessionStartClip = Speech(lines.round);
    game.callToAction = Speech(lines.callToAction);
    // The end-of-game cheers, which every edition keeps.
    game.sessionEndClips = {Speech("well done"), Speech("super"), Speech("hooray")};
    return game;
}

}  // namespace

// Needs a current GameHost, whose difficulty serves as the level. The question is wired up per
// game through the concrete type; the chest and the shows need just the base class and are added
// afterwards for any game.
void BuildChestsScene(Scene& scene, ChestGame which) {
    const int level = GameHost::Current()->difficulty;
    ChestQuestions questions = QuestionsFor(which, level);
    TreasureCountingManager* game = nullptr;
    switch (which) {
        case ChestGame::Counting: {
            auto& counting = AddChestGame<TreasureCountingManager>(scene, which);
            AddCountingQuestion(counting, AddBoard(*counting.gameContainer));
            game = &counting;
            break;
        }
        case ChestGame::PictureAddition: {
            auto& pictures = AddChestGame<TreasureCountingAdditionManager>(scene, which);
            AddPictureSumQuestion(pictures, AddBoard(*pictures.gameContainer));
            game = &pictures;
            break;
        }
        case ChestGame::Addition:
        case ChestGame::Subtraction: {
            auto& numbers = AddChestGame<TreasureCountingAdditionNumbersManager>(scene, which);
            // Set while the scene is built, because the manager's Setup chooses the sign and the
            // asset label by it.
            numbers.isSubstraction = which == ChestGame::Subtraction;
            AddSumQuestion(numbers, AddBoard(*numbers.gameContainer));
            game = &numbers;
            break;
        }
    }
    // Moves the list alone, so wheelTop can still be read below.
    game->objects = std::move(questions.objects);
    // The sum games write digits and show no pictures, so they are left out of this check. What is
    // missing is logged as a warning, and the scene is built all the same.
    if (which == ChestGame::Counting || which == ChestGame::PictureAddition) {
        for (const std::string& missing :
             TreasureCountingManager::Validate(game->objects, scene.name + " " + game->object().name))
            Log::Warning("{}", missing);
    }
    Object& field = *game->gameContainer;
    AddChest(*game, field, questions.wheelTop);
    AddBalloon(*game, field);
    AddBomb(*game, field);
    AddRocket(*game, field);
}
