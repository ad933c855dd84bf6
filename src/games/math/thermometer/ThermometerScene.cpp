/*
 * Lays out the thermometer game: the glass with its column, scale, marks and two backdrops, then
 * the confirm button. The heights of the scale, the marks and the column all derive from the glass
 * picture, so they follow when the glass is moved or resized. The builder adds the manager first,
 * because the other parts hang below its container, and fills its question sets. A click on the
 * button hands the thermometer to the manager, which judges the reading.
 */
#include "games/math/thermometer/ThermometerScene.h"

#include "framework/GameScene.h"
#include "games/math/thermometer/ThermometerManager.h"

namespace {

// The count the scene starts with; the manager's Setup puts three in its place for India and the
// number of sets in developer mode.
constexpr int ROUNDS = 5;
// The temperatures asked; India's edition asks the first three in this order.
constexpr std::array ASKED{20, -5, 10, 0,   25, -10, 3,  15, -2, 30, -20,
                           12, 1,  22, -15, 5,  18,  -1, 2,  28, 21, -12};

// The glass is drawn in a 120 by 480 picture; its scale runs from 30 degrees at y 50 to -20 at y 350.
constexpr Vec2 GLASS_AT{6, -14};
constexpr Vec2 GLASS_SIZE{39, 156};
constexpr float PICTURE_UNIT = GLASS_SIZE.y / 480;
// Picture y runs down from the top edge and scene y runs up, hence the subtraction from 240, the
// middle of the picture. At 156 / 480 = 0.325 units a pixel, y 350 gives -49.75 and y 50 gives
// 47.75.
constexpr float PictureY(float y) {
    return GLASS_AT.y + (240 - y) * PICTURE_UNIT;
}
constexpr float BOTTOM_Y = PictureY(350);
constexpr float TOP_Y = PictureY(50);
// The column reaches the bottom of the scale at its least scale and the top at its full one.
constexpr float COLUMN_HEIGHT = (TOP_Y - BOTTOM_Y) / (Thermometer::MAX_SCALE - Thermometer::MIN_SCALE);
// The column grows upward from this foot, which lies below the scale by the height the column has
// at MIN_SCALE, so that its top then stands exactly at BOTTOM_Y.
constexpr float COLUMN_BASE = BOTTOM_Y - Thermometer::MIN_SCALE * COLUMN_HEIGHT;
constexpr float COLUMN_WIDTH = 20 * PICTURE_UNIT;
constexpr Color COLUMN_COLOR = Color::Hex(0xEF4B3C);
// The grip: the whole width around the glass takes a drag, so a small finger need not hit the column.
constexpr Vec2 GRIP_SIZE{90, GLASS_SIZE.y + 8};

constexpr float SCALE_LABEL_X = GLASS_AT.x + 18;
constexpr Vec2 MARK_SIZE{34, 15};
constexpr float MARK_X = GLASS_AT.x - 32;
constexpr Color MARK_COLOR = Palette::NUMBERS;
constexpr Vec2 CONFIRM_AT{112, -14};
constexpr float CONFIRM_SIZE = 40;

// Linear over the 50 degrees from -20 to 30, which makes 1.95 units a degree: 0 gives -49.75 + 20
// / 50 * 97.5 = -10.75.
float HeightOf(float degrees) {
    return BOTTOM_Y + (degrees + 20) / 50 * (TOP_Y - BOTTOM_Y);
}

// The sign is written apart from the absolute value so that it is a true minus sign and not a
// hyphen.
std::string Degrees(int degrees) {
    return fmt::format("{}{}°", degrees < 0 ? "−" : "", std::abs(degrees));
}

void AddScale(Object& parent) {
    for (int degrees = -20; degrees <= 30; degrees += 10) {
        Kit::Label(parent, Degrees(degrees),
                   {.at = {SCALE_LABEL_X, HeightOf(static_cast<float>(degrees))},
                    .size = {22, 10},
                    .pivot = Anchor::LEFT},
                   {.size = 7, .color = Palette::INK, .align = Align::Left, .wrap = false});
    }
}

// One mark a degree, child 0 at the top, each hidden until the column stands at its degree.
Object& AddMarks(Object& parent) {
    Object& marks = parent.AddChild("marks", {});
    // Counting down makes the child index 30 - degrees: 0 degrees is child 30 and -20 is child 50,
    // the last.
    for (int degrees = 30; degrees >= -20; --degrees) {
        Object& mark = marks.AddChild(
            fmt::format("mark {}", degrees),
            {.at = {MARK_X, HeightOf(static_cast<float>(degrees))}, .size = MARK_SIZE, .active = false});
        Kit::Box(mark, "pill", FILL, MARK_COLOR, MARK_SIZE.y / 2);
        // A square turned by 45 degrees, whose corner juts out of the pill's right side towards
        // the glass.
        Kit::Box(mark, "tip", {.at = {MARK_SIZE.x / 2 + 1, 0}, .size = {6, 6}, .rotation = 45}, MARK_COLOR,
                 1);
        Kit::Label(mark, Degrees(degrees), FILL, {.size = 8, .color = Palette::WHITE, .wrap = false});
    }
    return marks;
}

Thermometer& AddThermometer(Object& parent) {
    Sprite& staticBackground = Kit::Backdrop(parent, Picture("thermometer/snowy"));
    Sprite& fadingBackground = Kit::Backdrop(parent, Picture("thermometer/mild"));

    Object& grip = parent.AddChild("thermometer", {.at = {GLASS_AT.x, GLASS_AT.y}, .size = GRIP_SIZE});
    grip.Add<HitArea>();
    auto& thermometer = grip.Add<Thermometer>();
    // Glass, column and shine are added from back to front, so the column shows inside the glass.
    Kit::Image(parent, Picture("thermometer/glass"), {.at = GLASS_AT, .size = GLASS_SIZE});
    Object& column = parent.AddChild(
        "column",
        {.at = {GLASS_AT.x, COLUMN_BASE}, .size = {COLUMN_WIDTH, COLUMN_HEIGHT}, .pivot = Anchor::BOTTOM});
    column.Add<Shape>(COLUMN_COLOR, COLUMN_WIDTH / 2);
    Kit::Image(parent, Picture("thermometer/shine"), {.at = GLASS_AT, .size = GLASS_SIZE});
    AddScale(parent);

    thermometer.bar = column;
    thermometer.bottom = parent.AddChild("bottom", {.at = {GLASS_AT.x, BOTTOM_Y}});
    thermometer.top = parent.AddChild("top", {.at = {GLASS_AT.x, TOP_Y}});
    thermometer.staticBackground = staticBackground;
    thermometer.fadingBackground = fadingBackground;
    // From warm to cold, ending at the lowest degree of the scale.
    thermometer.backgroundSets = {{22, Picture("thermometer/hot")},
                                  {8, Picture("thermometer/mild")},
                                  {-6, Picture("thermometer/snowy")},
                                  {-20, Picture("thermometer/snowy")}};
    thermometer.tempPointer = AddMarks(parent);
    return thermometer;
}

}  // namespace

void BuildThermometerScene(Scene& scene) {
    auto& game = AddGame<ThermometerManager>(scene, Picture("thermometer/mild"));
    game.SESSION_COUNT = ROUNDS;
    game.gameStartClip = Speech("thermometer.intro");
    game.callToAction = Speech("thermometer.calltoact");
    // The clip's key holds the number with a plain hyphen, so -5 asks for "thermometer.-5"; a
    // degree added to ASKED needs a clip under such a key.
    for (const int degrees : ASKED)
        game.questionSets.push_back({Speech(fmt::format("thermometer.{}", degrees)), degrees});

    Thermometer& thermometer = AddThermometer(*game.gameContainer);
    Button& confirm = Kit::RoundButton(*game.gameContainer, "confirm", Picture("ui/check"),
                                       {.at = CONFIRM_AT, .size = Vec2{CONFIRM_SIZE}}, Palette::WORLD);
    confirm.onClick.Add(&game, [&game, &thermometer] { game.OnThermometerSet(thermometer); });
    // EndGame hides the button through this reference.
    game.confirmAnswerButton = confirm.object();
}
