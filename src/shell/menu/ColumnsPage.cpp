/*
 * Builds the menu page on which subject columns scroll sideways and the tiles in each column
 * scroll up and down. BuildColumnsPage makes the frame and gives the menu manager AddColumn as a
 * template; AddColumn in turn gives its column a template that calls AddTile. Titles and pictures
 * left empty here are filled in later, when the columns and tiles are initialised with their
 * games.
 */
#include "engine/draw/Mask.h"
#include "framework/kit/Kit.h"
#include "localization/I18n.h"
#include "shell/language/LanguageViewsScene.h"
#include "shell/menu/MenuManager.h"
#include "shell/menu/MenuScene.h"

namespace {

constexpr Color SUBJECT_COLORS[] = {Palette::LETTERS, Palette::NUMBERS, Palette::LOGIC, Palette::WORLD,
                                    Palette::ART};
// Leaves (64 - 55) / 2 = 4.5 units on each side of a tile, the same as the gap between columns.
constexpr float COLUMN_WIDTH = 64;
constexpr float COLUMN_GAP = 4.5f;
constexpr float TOP_MARGIN = 36;
constexpr float HEADER_HEIGHT = 19;
constexpr Vec2 TILE_SIZE{55, 52};
constexpr float TILE_GAP = 6;
constexpr float INFO_SIZE = 12;
constexpr float INFO_INSET = 7.5f;  // From the tile's edges to the centre of its info mark.
// 72 px at 4:3, where a unit is smallest; more at 16:9 and 20:9.
constexpr float INFO_REACH = 2 * (INFO_INSET + TILE_GAP) - 1;

Object& AddRibbon(Object& tile, std::string text, Color color) {
    Object& ribbon =
        Kit::Box(tile, "ribbon", {.at = {12, -4}, .size = {27, 9}, .anchor = Anchor::TOP_LEFT, .rotation = 8},
                 color, Shape::ROUND)
            .object();
    // The text is a child of the ribbon, so it tilts along with it.
    Kit::Label(ribbon, std::move(text), {.size = {24, 9}},
               {.size = 6, .color = Palette::WHITE, .wrap = false});
    return ribbon;
}

Object& AddNotice(Object& face, Picture picture, std::string text) {
    // Picture and text share one parent, so the caller can show or hide the notice as a whole.
    Object& notice = face.AddChild("notice", FILL);
    Kit::Image(notice, std::move(picture), {.at = {0, 9}, .size = {26, 26}});
    Kit::Label(notice, std::move(text), {.at = {0, -15}, .size = {50, 19}},
               {.size = 6.5f, .color = Palette::SOFT_INK});
    return notice;
}

// Builds two faces in the same place, an announcement and a playable card, of which
// MenuGameButtonHolder::Init shows one. Here the game gives only the names of the buttons.
MenuGameButtonHolder& AddTile(Object& container, const GameSettings& game, Color color) {
    auto& tile = container.AddChild("tile", {.size = TILE_SIZE}).Add<MenuGameButtonHolder>();
    Object& announcement = tile.object().AddChild("coming soon", {.stretch = {1, 1}, .active = false});
    announcement.Add<Shape>(Palette::WHITE.WithAlpha(0.6f), Kit::CORNER_RADIUS);
    auto& comingSoon = *(tile.comingSoonButton = announcement.Add<MenuGameButtonComingSoon>());
    comingSoon.hindiComingSoon = Picture("menu/coming_soon");
    comingSoon.icon = Kit::Image(announcement, {}, {.size = {40, 40}});
    comingSoon.comingSoonOverlay =
        AddNotice(announcement, Picture("emoji/hourglass-not-done"), I18n::GetText("MenuComingSoon"));
    Object& update = AddNotice(announcement, Picture("emoji/inbox-tray"), I18n::GetText("MenuUpdateApp"));
    // This notice has a nearly opaque sheet of its own because it can appear over the icon, which
    // stays on when the hourglass notice is hidden.
    update.Add<Shape>(Palette::WHITE.WithAlpha(0.85f), Kit::CORNER_RADIUS);
    comingSoon.comingSoonUpdateOverlay = update;

    Button& card = Kit::Card(tile.object(), game.productId, FILL);
    card.onClick.Add(&tile, &MenuGameButtonHolder::OpenGame);
    Object& face = card.object();
    face.Get<Shape>().lipColor = color.Paler(0.5f);
    tile.gameButton = face;
    tile.icon = Kit::Image(face, {}, {.size = {43, 43}});
    tile.newLabel = AddRibbon(face, I18n::GetText("MenuNew"), Palette::CAPE);
    tile.updateLabel = Kit::Image(face, Picture("emoji/sparkles"),
                                  {.at = {-7, -7}, .size = {13, 13}, .anchor = Anchor::TOP_RIGHT})
                           .object();
    tile.giftLabel = Kit::Image(face, Picture("emoji/wrapped-gift"),
                                {.at = {7, -7}, .size = {13, 13}, .anchor = Anchor::TOP_LEFT})
                         .object();
    // At a scale of 0.8 the disc of 20 units measures 16, so with its centre 8 units from both
    // edges it just fills the tile's corner.
    tile.downloadButton = AddDownloadButton(face, "download " + game.productId,
                                            {.at = {8, 8}, .anchor = Anchor::BOTTOM_LEFT, .scale = 0.8f});

    // Small to the eye, as it is for grown-ups and the game is the thing to tap; its reach is that of any
    // button, and spills into the gaps around the tile rather than over the tile's neighbours.
    Button& info = Kit::RoundButton(
        face, "info " + game.productId, Picture("ui/info"),
        {.at = {-INFO_INSET, INFO_INSET}, .size = Vec2{INFO_SIZE}, .anchor = Anchor::BOTTOM_RIGHT},
        color.Paler(0.35f));
    // The reach is 2 * (7.5 + 6) - 1 = 26 units, so the padding is (26 - 12) / 2 = 7. From its
    // centre the mark reaches 13 units, 5.5 past the tile's edge, and stops half a unit short of
    // the next tile. A change to the inset or the gap carries through.
    info.padding = (INFO_REACH - INFO_SIZE) / 2;
    info.object().Get<Shape>().lip = 0;
    info.onClick.Add(&tile, &MenuGameButtonHolder::OpenInfo);
    tile.infoLabel = info.object();
    return tile;
}

MenuCategoryColumn& AddColumn(Object& holder, const GameCategorySettings& category) {
    // Subjects beyond the fifth reuse the colours: order 7 gives 7 % 5 = 2, the colour of order 2.
    const Color color = SUBJECT_COLORS[category.order % std::size(SUBJECT_COLORS)];
    Object& body = holder.AddChild("column", {.size = {COLUMN_WIDTH, 0}, .stretch = {0, 1}});
    // As tall as the column but moved down by 9.5 units, so its top edge lies behind the header
    // and its bottom edge runs past the column's end.
    Kit::Box(body, "sheet", {.at = {0, -HEADER_HEIGHT / 2}, .stretch = {1, 1}}, color.Paler(0.78f));
    auto& column = body.Add<MenuCategoryColumn>();

    // Losing 19 units of height and moving down by half of that lowers the top by 19 and leaves
    // the bottom where it was, so the list begins right under the header.
    const Placement below{.at = {0, -HEADER_HEIGHT / 2}, .size = {0, -HEADER_HEIGHT}, .stretch = {1, 1}};
    ScrollView& list = Kit::Scroller(body, "list", below, ScrollView::Vertical,
                                     {.gap = {0, TILE_GAP}, .padding = {0, TILE_GAP}});
    column.gameButtonsContainer = list.content;
    column.scrollDetector = list.object().Add<ScrollDetect>();
    // The cover belongs to the list's frame and not to its content, so it stays in place while the
    // tiles glide beneath it.
    column.overlay = list.object().AddChild("cover", FILL).Add<HitArea>().object();
    // The colour is captured by value, as the column calls this long after AddColumn has returned.
    column.menuGameButtonTemplate = [color](Object& container,
                                            const GameSettings& game) -> MenuGameButtonHolder& {
        return AddTile(container, game, color);
    };

    // Added after the sheet, whose top edge it has to cover.
    Shape& header =
        Kit::Box(body, "header",
                 {.size = {0, HEADER_HEIGHT}, .anchor = Anchor::TOP, .pivot = Anchor::TOP, .stretch = {1, 0}},
                 color, 8);
    header.lip = 1.6f;
    column.categoryTitle = Kit::Label(header.object(), "", {.size = {-6, 0}, .stretch = {1, 1}},
                                      {.size = 10, .color = Palette::WHITE, .wrap = false});
    return column;
}

}  // namespace

// The scroll view takes the whole page, so that no sideways drag here is taken for a swipe.
void BuildColumnsPage(Object& page, MenuManager& menu) {
    Object& view = page.AddChild("columns", FILL);
    menu.categoryScrollRect = view.Add<ScrollView>(ScrollView::Horizontal);
    menu.categoryScrollDetector = view.Add<ScrollDetect>();
    menu.categoryScrollRect->content = view.AddChild("content", FILL);
    // The same sum as for a column's list: 36 units less height and a shift of 18 keep the top 36
    // units free and the bottom in place.
    const Placement belowCorners{.at = {0, -TOP_MARGIN / 2}, .size = {0, -TOP_MARGIN}, .stretch = {1, 1}};
    // A single row, so each further column widens the content sideways instead of starting a
    // second line.
    menu.categoryColumnsHolder = Kit::Grid(*menu.categoryScrollRect->content, "holder", belowCorners,
                                           {.columns = LayoutStyle::ROW, .gap = {COLUMN_GAP, 0}});
    menu.categoryColumnTemplate = AddColumn;

    // Made with an empty picture, so that there is a sprite below for the menu manager to fill
    // with the difficulty's icon.
    Object& badge = Kit::Disc(page, "level badge", {},
                              {.at = {0, -17}, .size = {27, 27}, .anchor = Anchor::TOP}, Palette::WHITE);
    menu.difficultyIcon = badge.FindBelow<Sprite>();
}
