/*
 * Builds the row of tools, two palettes and the stamp tray as children of one bar, of which Open
 * shows one at a time. Picking a colour tells the game and brings the tools back; the game raises
 * onToolChanged, and ShowCurrentTool then marks the tool in use. Colour and tool are read from the
 * game each time, so the bar holds no second copy that could disagree.
 */
#include "games/creative/drawing/ToolBar.h"

#include "games/creative/common/Studio.h"
#include "games/creative/drawing/StampLogic.h"

namespace {

// None is white, which is the eraser's. Black is for the pen only: it makes outlines.
constexpr std::array COLORS = {
    Color::Hex(0xF2545B), Color::Hex(0xFF9440), Color::Hex(0xFFD23F), Color::Hex(0x9BDB4D),
    Color::Hex(0x2FA84F), Color::Hex(0x8FD8FF), Color::Hex(0x2F7DF6), Color::Hex(0x9B6BFF),
    Color::Hex(0xFF9EC4), Color::Hex(0xA9703F), Color::Hex(0x9AA3B5), Colors::BLACK,
};
// Values for Pen_Width: 5 makes a dab 11 pixels wide and 30 one of 61. The first has to equal the
// game's starting Pen_Width, because the size button begins with the first icon without setting
// the width.
constexpr std::array BRUSH_SIZES = {5, 10, 18, 30};
constexpr Vec2 SLOT{22.5f};
constexpr Vec2 TOOL{38, 24};

// Icon names count from 1: brush 0 uses drawing/size1 and brush 3 drawing/size4. A size added to
// BRUSH_SIZES needs an icon of its own.
Picture BrushIcon(std::size_t brush) {
    return Picture("drawing/size" + std::to_string(brush + 1));
}

}  // namespace

ToolBar& ToolBar::Build(Object& parent, DrawingGameManager& game,
                        const std::vector<DrawingCatalogue::Entry>& stamps) {
    auto& bar = parent.AddChild("ToolBar", {.at = {0, Studio::TOOLS_Y}}).Add<ToolBar>();
    bar.game = game;
    // Has to exist before AddTool is called, which puts its buttons in here. Like the trays it is
    // a direct child of the bar, as Open switches only those.
    bar.tools =
        Kit::Grid(bar.object(), "Tools", {.at = {0, 0.5f}}, {.columns = LayoutStyle::ROW, .gap = {8, 0}});
    Object& penPalette = bar.AddPalette("PenPalette", false);
    Object& bucketPalette = bar.AddPalette("BucketPalette", true);
    Object& stampTray = bar.AddStampTray(stamps);

    Button& pen = bar.AddTool("Pen", Picture("drawing/pen"));
    Button& bucket = bar.AddTool("Bucket", Picture("drawing/bucket"));
    Button& eraser = bar.AddTool("Eraser", Picture("drawing/eraser"));
    Button& size = bar.AddTool("PenSize", BrushIcon(0));
    Button& stamp = bar.AddTool("Stamps", Picture("drawing/stamp"));
    // These captures refer to the bar and its trays, not to the local names, so they stay valid
    // after Build returns for as long as those objects live.
    pen.onClick.Add([&] { bar.Open(penPalette); });
    bucket.onClick.Add([&] { bar.Open(bucketPalette); });
    // The eraser is a white pen, so it needs no tray and takes effect at once.
    eraser.onClick.Add(&game, &DrawingGameManager::SetEraser);
    size.onClick.Add(&bar, &ToolBar::SetMarker);
    stamp.onClick.Add([&] { bar.Open(stampTray); });
    stamp.onClick.Add(&game, &DrawingGameManager::PlayStampTutorial);

    bar.brushTool = pen.object();
    bar.bucketTool = bucket.object();
    bar.eraserTool = eraser.object();
    bar.sizeIcon = size.object().FindBelow<Sprite>();
    game.onToolChanged.Add(&bar, &ToolBar::ShowCurrentTool);
    // Nothing can be drawn before a colour is chosen, so that is what the child sees first.
    bar.Open(penPalette);
    return bar;
}

Button& ToolBar::AddTool(std::string name, Picture icon) {
    Button& button = Kit::Card(*tools, std::move(name), {.size = TOOL});
    button.padding = 3;
    button.object().Get<Shape>().borderColor = Palette::SUN;
    Kit::Image(button.object(), std::move(icon), {.size = Vec2{TOOL.y - 4}});
    return button;
}

Object& ToolBar::AddTray(std::string name) {
    // Created inactive, so a tray stays hidden until Open is called with it.
    Object& tray =
        Kit::Grid(object(), std::move(name), {.active = false},
                  {.columns = LayoutStyle::ROW, .gap = {2, 0}, .padding = {4, 2}, .fitsSize = true});
    tray.Add<Shape>(Palette::CREAM, Shape::ROUND, 1);
    tray.Add<HitArea>();
    return tray;
}

Object& ToolBar::AddPalette(std::string name, bool fills) {
    Object& tray = AddTray(std::move(name));
    for (std::size_t i = 0; i < COLORS.size(); ++i) {
        const Color color = COLORS[i];
        // The names still follow the place in COLORS, so the bucket's palette simply lacks
        // Color12.
        if (fills && color == Colors::BLACK) continue;
        Button& swatch = Kit::Card(tray, fmt::format("Color{}", i + 1), {.size = SLOT}, color);
        swatch.object().Get<Shape>().radius = fills ? Kit::CORNER_RADIUS : Shape::ROUND;
        swatch.object().Get<Shape>().lip = 1.2f;
        // The game is told first: its event updates the marks on the tools before their row comes
        // back into view.
        swatch.onClick.Add(this, [this, color, fills] {
            fills ? game->SetAsFillingColor(color) : game->SetAsDrawingColor(color);
            Open(*tools);
        });
    }
    return tray;
}

Object& ToolBar::AddStampTray(const std::vector<DrawingCatalogue::Entry>& stamps) {
    Object& tray = AddTray("StampTray");
    for (const DrawingCatalogue::Entry& stamp : stamps) {
        Object& slot = Kit::Image(tray, stamp.picture, {.size = SLOT}).object();
        // StampLogic fetches the Button of its own object in OnCreated, so the Button has to be
        // added first.
        slot.Add<Button>().pressSound = Sound("ui/drag");
        slot.Add<StampLogic>(*game, stamp);
    }
    Button& close = Kit::RoundButton(tray, "CloseStamps", Picture("ui/close"), {.size = SLOT}, Palette::ART);
    close.padding = 1;
    // Taking a stamp turned canDraw off. Closing the tray turns it on again with the colour and
    // tool held before; setting the field raises no event, so the marks are refreshed by hand.
    close.onClick.Add(this, [this] {
        game->canDraw = true;
        ShowCurrentTool();
        Open(*tools);
    });
    return tray;
}

void ToolBar::Open(Object& row) {
    // Hides each child of the bar but the given one, so anything else added directly to the bar
    // would be treated as a row too.
    for (Object* other : object().Children()) other->SetActive(other == &row);
    StartRoutine(Tween::Along(Prop::Emphasis(row), {0.8f, 1}, 0.2f, Ease::Back));
}

void ToolBar::SetMarker() {
    // Wraps around after the last size: the widths go 5, 10, 18, 30 and then 5 again.
    currentBrush = (currentBrush + 1) % BRUSH_SIZES.size();
    game->Pen_Width = BRUSH_SIZES[currentBrush];
    sizeIcon->picture = BrushIcon(currentBrush);
}

void ToolBar::ShowCurrentTool() {
    // There is no flag for the eraser: a white pen is taken to be one. This works because no
    // palette offers white, and a white added to COLORS would light up the eraser.
    const bool erases = game->currentColor == Pixels::WHITE;
    const Ref<Object> current = game->drawingOrFilling ? bucketTool : erases ? eraserTool : brushTool;
    // Black would hide the icon's lines.
    const Color tint = game->currentColor == Pixels::BLACK ? Palette::SOFT_INK : game->currentColor.ToColor();
    for (const Ref<Object>& tool : {brushTool, bucketTool, eraserTool}) {
        // While canDraw is false, as after taking a stamp, no tool counts as chosen and all three
        // lose their border and tint.
        const bool isChosen = game->canDraw && tool == current;
        tool->Get<Shape>().border = isChosen ? 2 : 0;
        tool->FindBelow<Sprite>()->color = isChosen ? tint : Colors::WHITE;
    }
}
