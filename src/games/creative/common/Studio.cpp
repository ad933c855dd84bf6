/*
 * Lays out what the picture games share: the paper on its easel, round buttons beside it and
 * sheets over it. SideButton turns a side and a row into a place, and the fixed buttons build on
 * it. On the right, rows 0 to 2 go to the picture menu, saving and the gallery, and StudioMusic
 * takes row 3, so another button there needs a different row.
 */
#include "games/creative/common/Studio.h"

#include "games/creative/common/Pixels.h"
#include "localization/I18n.h"

namespace Studio {
namespace {

constexpr Vec2 PAPER_CENTER{0, 16};
// 1350 by 900 pixels make 13.5 by 9 units, which PAPER_SCALE turns into 240 by 160 in the world.
constexpr Vec2 PAPER_SIZE = Vec2{PAPER_WIDTH, PAPER_HEIGHT} / Pixels::PER_UNIT;
constexpr Vec2 SHEET_SIZE{284, 184};
constexpr float MOUNT = 2;

}  // namespace

void MoveMascotAside(Scene& scene) {
    Object& corner = *Ref(scene.root.FindChild("mascot"));
    corner.SetScale(0.8f);
    corner.position = {-35, 6};
}

Object& Paper(Object& parent) {
    const Placement easel{.at = PAPER_CENTER, .size = PAPER_SIZE * PAPER_SCALE + 2 * MOUNT};
    Kit::Box(parent, "easel", easel, Palette::ART, 1.5f * MOUNT).lip = 1.5f;
    // The paper keeps its size in units and is scaled as an object, so points in its own space
    // still match Pixels::At at 100 pixels a unit.
    Object& paper = parent.AddChild("Paper", {.at = PAPER_CENTER, .size = PAPER_SIZE, .scale = PAPER_SCALE});
    paper.Add<Sprite>();
    return paper;
}

Button& SideButton(Object& parent, std::string name, Picture icon, int side, int row, Color color) {
    // Row 2 on the left lies at (-153, 10). Rows 35 apart leave 7 between buttons 28 high.
    const Placement placement{.at = {side * 153.0f, 80.0f - row * 35.0f}, .size = Vec2{28}};
    return Kit::RoundButton(parent, std::move(name), std::move(icon), placement, color);
}

Button& SaveButton(Object& parent) {
    return SideButton(parent, "Save", Picture("studio/save"), 1, 1, Palette::ART);
}

Button& GalleryButton(Object& parent) {
    return SideButton(parent, "Gallery", Picture("studio/gallery"), 1, 2, Palette::LOGIC);
}

Kit::Dialog Sheet(Object& screen, const std::string& name, std::string title) {
    const Kit::Dialog sheet(screen, name, std::move(title), SHEET_SIZE, SHEET_LAYER, SHEET_ORDER);
    // The handler refers to the root object and not to the local `sheet`, which ends with this
    // call.
    sheet.close.onClick.Add([&root = sheet.root] { root.SetActive(false); });
    return sheet;
}

Sprite& Framed(Object& parent, Picture picture, const Placement& placement) {
    Object& frame = parent.AddChild("frame", placement);
    // Stretched with the frame and 4 larger each way, the mount shows 2 on every side.
    Kit::Box(frame, "mount", {.size = Vec2{2 * MOUNT}, .stretch = {1, 1}}, Palette::MIST, 1.5f * MOUNT);
    return Kit::Image(frame, std::move(picture), FILL);
}

Button& PictureMenu(Object& screen, const std::vector<Picture>& pictures, std::function<void(int)> choose) {
    const Kit::Dialog sheet = Sheet(screen, "PictureMenu", I18n::GetContentText("studio.pictures"));
    // Four columns of 63 with gaps of 4 take 264 of the sheet's 284, and 12 pictures fill three
    // rows. From 13 on, five columns of 50 take 266, so three rows hold 15.
    const bool isCrowded = pictures.size() > 12;
    const Vec2 cardSize = isCrowded ? Vec2{50, 42} : Vec2{63, 44};
    Object& grid =
        Kit::Grid(sheet.panel, "pictures", {.at = {0, -14}}, {.columns = isCrowded ? 5 : 4, .gap = {4, 5}});
    for (int index = 0; index < std::ssize(pictures); ++index) {
        Button& card = Kit::Card(grid, pictures[index].Name(), {.size = cardSize});
        Kit::Image(card.object(), pictures[index], {.size = {-6, -6}, .stretch = {1, 1}});
        card.onClick.Add([choose, index, &root = sheet.root] {
            // The sheet is hidden first, so `choose` runs with the paper in view again.
            root.SetActive(false);
            choose(index);
        });
    }
    Button& button = SideButton(screen, "Pictures", Picture("studio/pictures"), 1, 0, Palette::NUMBERS);
    button.onClick.Add([&root = sheet.root] { root.SetActive(true); });
    return button;
}

}  // namespace Studio
