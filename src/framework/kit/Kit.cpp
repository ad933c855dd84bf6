/*
 * Builds controls by stacking engine components on child objects: a Shape for the look, a Button
 * or Toggle for the press, and labels or icons as further children. The larger builders reuse the
 * smaller ones, so a change to Box, Card, Disc or MakePressable reaches many controls. Two small
 * components keep working after the build, one fitting a backdrop to the view and one moving a
 * switch's knob. The animator helpers at the end only define states, which triggers or callers
 * then play.
 */
#include "framework/kit/Kit.h"

#include "engine/draw/Mask.h"
#include "framework/kit/Keyboard.h"

namespace Kit {
namespace {

constexpr Vec2 BACKDROP_SIZE = Vec2{1600, 960} / 3.6f;
constexpr float ICON_SHARE = 0.58f;
constexpr Vec2 SWITCH_SIZE{30, 16};
constexpr float FIELD_INSET = 6;

// Enlarges a backdrop on screens beyond the shapes that it was drawn for.
class CoversScreen final : public Component {
    void OnEnabled() override { LateUpdate(); }
    void LateUpdate() override { object().size = Covering(); }
    // At rest only while the size still suits the view, so a change of the view's shape ends the
    // rest.
    bool IsAtRest() const override { return object().size == Covering(); }
    Vec2 Covering() const {
        const Vec2 needed = object().GetScene().camera.ViewSize() / BACKDROP_SIZE;
        // One factor serves both axes, which keeps the picture's proportions, and it never falls
        // below 1. The backdrop is about 444 by 267 units, so a view of 500 by 250 gives 1.125 and
        // 0.94; the larger wins and the size becomes 500 by 300.
        return BACKDROP_SIZE * std::max({1.0f, needed.x, needed.y});
    }
};

// Keeps a switch's knob and colour in step with its Toggle.
class SwitchLook final : public Component {
public:
    SwitchLook(Object& knob, float travel) : knob(knob), travel(travel) {}

private:
    static constexpr float SLIDE_TIME = 0.12f;

    float Target() const { return object().Get<Toggle>().IsOn() ? 1 : 0; }
    // Starts at the toggle's present value, so a switch that is already on doesn't slide when it
    // first shows.
    void OnFirstFrame() override { slid = Target(); }
    void LateUpdate() override {
        // Moves at a steady rate that crosses the whole range in SLIDE_TIME; the easing is applied
        // afterwards, so slid itself stays linear and can turn back midway.
        slid = MoveTowards(slid, Target(), Time::Delta() / SLIDE_TIME);
        knob.position.x = Lerp(-travel, travel, Eased(Ease::InOut, slid));
        object().Get<Shape>().color = Palette::MIST.Darker(0.08f).Mixed(Palette::WORLD, slid);
    }

    Object& knob;
    float travel;
    float slid = 0;
};

bool IsPale(Color color) {
    return color.Grey().r > 0.85f;
}

template <class Control = Button>
Control& MakePressable(Object& object) {
    auto& control = object.Add<Control>();
    control.pressSound = Sound("ui/tick");
    return control;
}

}  // namespace

Color InkOn(Color background) {
    // A tie goes to white.
    return Contrast(Palette::WHITE, background) >= Contrast(Palette::INK, background) ? Palette::WHITE
                                                                                      : Palette::INK;
}

Placement Corner(Vec2 anchor, int slot) {
    // The first button's centre lies 6 + 12.2 = 18.2 units in from both edges. Each slot adds a
    // button and two margins, 36.4 units, along x alone, so slot 1 is 54.7 units in from the side.
    const Vec2 inset = Vec2{EDGE_MARGIN + BUTTON_SIZE / 2} + Vec2(slot, 0) * (BUTTON_SIZE + 2 * EDGE_MARGIN);
    return {.at = -anchor * inset, .size = Vec2{BUTTON_SIZE}, .anchor = anchor};
}

Sprite& Image(Object& parent, Picture picture, const Placement& placement, Color tint) {
    return parent.AddChild(picture.Name(), placement).Add<Sprite>(picture, tint);
}

Text& Label(Object& parent, std::string text, const Placement& placement, TextStyle style) {
    return parent.AddChild("label", placement).Add<Text>(std::move(text), std::move(style));
}

Shape& Box(Object& parent, std::string name, const Placement& placement, Color color, float radius) {
    return parent.AddChild(std::move(name), placement).Add<Shape>(color, radius);
}

Sprite& Backdrop(Object& parent, Picture picture) {
    Sprite& sprite = Image(parent, std::move(picture), {.size = BACKDROP_SIZE, .layer = Layer::Backdrop});
    sprite.object().Add<CoversScreen>();
    return sprite;
}

Object& Panel(Object& parent, std::string name, const Placement& placement, Color color) {
    Object& panel = parent.AddChild(std::move(name), placement);
    panel.Add<Shape>(color, 1.5f * CORNER_RADIUS, 1.4f * LIP);
    panel.Add<HitArea>();
    return panel;
}

Object& Scrim(Object& parent) {
    Object& scrim =
        Box(parent, "scrim", {.size = {8, 8}, .stretch = {1, 1}}, Palette::INK.WithAlpha(0.45f)).object();
    scrim.Add<HitArea>();
    return scrim;
}

Button& Card(Object& parent, std::string name, const Placement& placement, Color color) {
    Object& card = parent.AddChild(std::move(name), placement);
    card.Add<Shape>(color, CORNER_RADIUS, LIP);
    return MakePressable(card);
}

Object& Disc(Object& parent, std::string name, Picture icon, Placement placement, Color color) {
    // The placement is taken by value so that a missing size can be filled in here; the lip below
    // needs the final height.
    if (placement.size == Vec2{}) placement.size = Vec2{BUTTON_SIZE};
    Object& disc = parent.AddChild(std::move(name), placement);
    // The lip grows with the disc: a height of 24.4 gives about 1.75. Heights under 14 stay at 1,
    // and those over 47.6 at 3.4.
    disc.Add<Shape>(color, Shape::ROUND, std::clamp(placement.size.y / 14, 1.0f, 1.7f * LIP));
    // The picture's name decides its treatment, and must be read before the icon is moved into the
    // sprite. A "ui/" glyph turns to ink on a pale disc; other pictures always get the white tint
    // and a larger share, about 0.7 instead of 0.58.
    const bool isGlyph = icon.Name().starts_with("ui/");
    const Color tint = isGlyph && IsPale(color) ? Palette::INK : Palette::WHITE;
    disc.AddChild("icon", {.stretch = Vec2{isGlyph ? ICON_SHARE : 1.2f * ICON_SHARE}})
        .Add<Sprite>(std::move(icon), tint);
    return disc;
}

Button& RoundButton(Object& parent, std::string name, Picture icon, Placement placement, Color color) {
    Button& button = MakePressable(Disc(parent, std::move(name), std::move(icon), placement, color));
    button.padding = EDGE_MARGIN;
    return button;
}

Button& TextButton(Object& parent, std::string name, std::string text, const Placement& placement,
                   Color color) {
    Object& pill = parent.AddChild(std::move(name), placement);
    pill.Add<Shape>(color, Shape::ROUND, LIP);
    Label(pill, std::move(text), {.size = {-12, -1}, .stretch = {1, 1}}, {.color = InkOn(color)});
    return MakePressable(pill);
}

Toggle& Switch(Object& parent, std::string name, Placement placement) {
    if (placement.size == Vec2{}) placement.size = SWITCH_SIZE;
    Shape& track = Box(parent, std::move(name), placement, Palette::MIST, Shape::ROUND);
    // How far the knob's centre goes to either side of the middle: (30 - 16) / 2 = 7 at the
    // default size. The knob is built at the off end, where SwitchLook also puts it for a slide of
    // 0.
    const float travel = (placement.size.x - placement.size.y) / 2;
    Shape& knob = Box(track.object(), "knob", {.at = {-travel, 0.4f}, .size = Vec2{placement.size.y - 4}},
                      Palette::WHITE, Shape::ROUND);
    knob.lip = 0.8f;

    auto& toggle = MakePressable<Toggle>(track.object());
    toggle.padding = 2;
    // SwitchLook looks up the Toggle and the Shape on its own object, so it has to sit on the
    // track with them and not on the knob.
    track.object().Add<SwitchLook>(knob.object(), travel);
    return toggle;
}

InputField& Field(Object& parent, std::string name, std::string placeholder, const Placement& placement) {
    Shape& box = Box(parent, std::move(name), placement, Palette::WHITE, 5);
    box.border = 0.7f;
    box.borderColor = Palette::MIST.Darker(0.1f);
    // The text lives in a masked window inset from the box, so long input is cut off before it
    // reaches the border.
    Object& window = box.object().AddChild("window", {.size = {-2 * FIELD_INSET, 0}, .stretch = {1, 1}});
    window.Add<Mask>();

    auto& field = box.object().Add<InputField>();
    const TextStyle style{.size = 8.5f, .align = Align::Left, .bold = false, .wrap = false};
    Text& hint = Label(window, std::move(placeholder), FILL, style);
    hint.style.color = Palette::SOFT_INK.Paler(0.25f);
    field.placeholder = hint.object();
    field.label = Label(window, "", {.anchor = Anchor::LEFT}, style);
    // The caret is a child of the label, so it moves with the text and is clipped by the same
    // mask.
    field.caret =
        Box(field.label->object(), "caret", {.size = {0.7f, 10}, .pivot = Anchor::LEFT}, Palette::NUMBERS)
            .object();
    return field;
}

ScrollView& Scroller(Object& parent, std::string name, const Placement& placement, ScrollView::Axis axis,
                     LayoutStyle layout) {
    Object& view = parent.AddChild(std::move(name), placement);
    view.Add<Mask>();
    const bool isRow = axis == ScrollView::Horizontal;
    // Anchor and pivot are both the starting edge, so the content grows away from it and the first
    // item stays in place as items are added.
    const Vec2 start = isRow ? Anchor::LEFT : Anchor::TOP;
    Object& content = view.AddChild(
        "content", {.anchor = start, .pivot = start, .stretch = isRow ? Vec2{0, 1} : Vec2{1, 0}});
    layout.fitsSize = true;
    // A single column would stack the items downwards in a list that scrolls sideways, so it
    // becomes a row. Any other column count is the caller's choice and is kept.
    if (isRow && layout.columns == 1) layout.columns = LayoutStyle::ROW;
    content.Add<Layout>(layout);
    auto& scroller = view.Add<ScrollView>(axis);
    scroller.content = content;
    return scroller;
}

Object& Grid(Object& parent, std::string name, const Placement& placement, LayoutStyle layout) {
    return parent.AddChild(std::move(name), placement).Add<Layout>(layout).object();
}

Keyboard& OnScreenKeyboard(Object& parent, const Placement& placement,
                           const std::vector<std::string>& letters, KeyboardStyle style) {
    constexpr float GAP = 2.2f;
    constexpr float WIDE_KEY = 1.6f;  // The delete and Enter keys, in keys.
    Object& board = parent.AddChild("keyboard", placement);
    auto& keyboard = board.Add<Keyboard>();
    board.Add<Layout>(LayoutStyle{.gap = {0, GAP}});

    // The flags count as 0 or 1, so both wide keys together take 3.2 keys, which the next line
    // rounds up to 4.
    const float extraKeys = WIDE_KEY * (style.hasBackSpace + style.hasEnter);
    const int keys = static_cast<int>(letters.size() + std::ceil(extraKeys));
    // Both divisions round up, and maxColumns must be above zero. With 26 letters, a delete key
    // and 11 columns at most, keys is 26 + 2 = 28, which makes 3 rows and then 10 columns: the
    // letters fall 10, 10 and 6, and the delete key joins the last row.
    const int rows = std::max(1, (keys + style.maxColumns - 1) / style.maxColumns);
    const int columns = (keys + rows - 1) / rows;
    // A placement without a width or height borrows the parent's, so in that case the parent must
    // already have its size.
    const float width = placement.size.x > 0 ? placement.size.x : parent.size.x;
    const float height = placement.size.y > 0 ? placement.size.y : parent.size.y;
    const auto share = [](float length, int count) {
        // What one of count keys gets once the gaps between them are taken off: 10 keys in 220
        // units get (220 - 19.8) / 10 = 20.02 each.
        return (length - GAP * static_cast<float>(count - 1)) / static_cast<float>(count);
    };
    // Keys are square, so the tightest of the cap, the width and the height decides both sides.
    const float key = std::min({KEY_SIZE, share(width, columns), share(height, rows)});
    const TextStyle ink{.size = key * 0.62f, .wrap = false, .minScale = 0.5f};

    std::vector<Object*> lines;
    for (int row = 0; row < rows; ++row) {
        lines.push_back(&Grid(board, fmt::format("row {}", row), {.size = {width, key}},
                              {.columns = LayoutStyle::ROW, .gap = {GAP, 0}}));
    }
    for (size_t i = 0; i < letters.size(); ++i) {
        Object& line = *lines[std::min(static_cast<size_t>(rows - 1), i / static_cast<size_t>(columns))];
        Button& button = Card(line, letters[i], {.size = Vec2{key}}, style.keyColor);
        button.pressedScale = 0.86f;
        Label(button.object(), letters[i], FILL, ink);
        // Comes after the label is added, because AddLetterKey records the label's colour as the
        // one to restore.
        keyboard.AddLetterKey(letters[i], button);
    }
    // Adds to the last row, so the order of the calls below puts the delete key before Enter.
    const auto addWideKey = [&](const char* name, const char* icon, Color color) -> Button& {
        Button& button = Card(*lines.back(), name, {.size = {key * WIDE_KEY, key}}, color);
        button.pressedScale = 0.86f;
        Image(button.object(), Picture(icon), {.size = Vec2{key * 0.6f}});
        return button;
    };
    if (style.hasBackSpace) {
        keyboard.backSpaceKey = addWideKey("backSpaceBtn", "ui/backspace", Palette::CAPE);
        keyboard.backSpaceKey->onClick.Add(&keyboard, [&keyboard] { keyboard.onBackSpace.Raise(); });
    }
    if (style.hasEnter) {
        keyboard.enterKey = addWideKey("enterBtn", "ui/enter", Palette::WORLD.Darker(0.25f));
        keyboard.enterKey->onClick.Add(&keyboard, [&keyboard] { keyboard.onEnter.Raise(); });
    }
    return keyboard;
}

Animator& ShowAndHide(Object& object, bool startsShown) {
    auto& animator = object.Add<Animator>();
    const auto add = [&](const char* name, float seconds, bool visible) -> AnimationState& {
        return animator.AddState(name, seconds)
            .To(Prop::Alpha(object), visible ? 1 : 0, Ease::Out)
            .Each([&object, visible](float) { object.takesPointer = visible; })
            .OnTrigger("trigger", visible ? "out" : "in");
    };
    // The resting state to begin in is added first, which is why the two names swap with
    // startsShown.
    add(startsShown ? "shown" : "hidden", 0, startsShown);
    add(startsShown ? "hidden" : "shown", 0, !startsShown);
    add("in", 0.3f, true).Animate(Prop::Scale(object), {0.8f, 1}, Ease::Back).Then("shown");
    add("out", 0.2f, false).Then("hidden");
    return animator;
}

Animator& AnswerFeedback(Object& object) {
    auto& animator = object.Add<Animator>();
    const Property turn = Prop::Rotation(object);
    const Property scale = Prop::Scale(object);
    // The pose is read once, here, and every state returns to it, so call this when the object
    // already has its resting angle and scale.
    const float angle = turn.Get(), size = scale.Get();
    animator.AddState("idle").To(turn, angle).To(scale, size);
    // Each answer state also sets the property that it doesn't animate, so a turn cut short by the
    // other state leaves no tilt behind.
    animator.AddState("item_clicked1", 0.7f)
        .To(turn, angle)
        .Animate(scale, {size, size * 1.22f, size * 0.96f, size * 1.1f, size});
    animator.AddState("item_clicked2", 0.55f)
        .To(scale, size)
        .Animate(turn, {angle, angle + 7, angle - 7, angle + 5, angle - 3, angle});
    return animator;
}

}  // namespace Kit
