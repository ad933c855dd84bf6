/*
 * Builds the statistics screen in code and binds each part to the fields of the view, the rows and
 * the details. The list and the details are two pages on one sheet, and the view shows one at a
 * time. The labels for a child's data start empty and are filled later, while captions are
 * translated once, here. Rows are not built with the screen: the view gets a function that makes
 * one for each play.
 */
#include "localization/AppLocaleSettings.h"
#include "localization/I18n.h"
#include "profiles/stats/PlayerProfileStatsView.h"
#include "profiles/ui/ProfileKit.h"

namespace Kuvo::Profile {
namespace {

using namespace ProfileKit;
using StatsView = PlayerProfileStatsView;

constexpr float INNER_WIDTH = 250;
// Shared by the headers of both pages, so that they stay level when one replaces the other.
constexpr float HEADER_Y = 66;
constexpr float ROW_HEIGHT = 26;
constexpr float FIGURES_Y = 14;
// Positions are centres. The figures' tiles, 58 high around 14, end at -15, and this card, 64 high
// around -52, starts at -20, which leaves a gap of 5. A change to one height or position has to
// keep them apart.
constexpr float ANSWERS_Y = -52;
constexpr float ANSWERS_HEIGHT = 64;
// As the profile form asks for a birth date, in every edition.
constexpr const char* DATE_PATTERN = "%d/%m/%Y";
constexpr Color LIP_COLOR = Palette::CREAM.Darker(0.1f);
constexpr Color PRAISE_COLOR = Color::Bytes(115, 156, 83).Darker(0.25f);  // The good score's, deeper.

// In the order of GameSubjects.
constexpr Color SUBJECT_COLORS[] = {Palette::NUMBERS, Palette::LETTERS, Palette::WORLD,
                                    Palette::LOGIC,   Palette::ART,     Palette::MIST};

// Adds a sprite without a picture; whoever fills the row or page sets it.
Sprite& AddIcon(Object& parent, Vec2 at, float size) {
    return parent.AddChild("icon", {.at = at, .size = Vec2{size}}).Add<Sprite>();
}

GameSessionStatRow& BuildRow(Object& list, const GameSettings& game) {
    // The card isn't in the list yet when the name is made, hence the + 1: the first is
    // "StatsRow1", in step with the number that the row later shows.
    Button& button = Kit::Card(list, fmt::format("StatsRow{}", list.ChildCount() + 1),
                               {.size = {INNER_WIDTH, ROW_HEIGHT}});
    button.pressedScale = 0.98f;
    Object& card = button.object();
    card.Get<Shape>().lipColor = LIP_COLOR;
    auto& row = card.Add<GameSessionStatRow>();
    row.button = button;
    row.serialNumberText = Kit::Label(card, "", {.at = {-115, 0}, .size = {16, 14}}, NOTE);
    // The subject's number is the index here, so the colours must match the enumeration in order
    // and cover each of its values.
    const Color tint = SUBJECT_COLORS[static_cast<int>(game.gameSubject)].Paler(0.78f);
    row.categoryImage =
        AddIcon(Kit::Box(card, "subject", {.at = {-96, 0}, .size = Vec2{20}}, tint, 5).object(), {}, 14);
    row.gameName =
        Kit::Label(card, "", {.at = {-30, 0}, .size = {100, 24}}, {.size = 8.5f, .align = Align::Left});
    row.date =
        Kit::Label(card, "", {.at = {44, 0}, .size = {44, 14}}, {.size = 6.8f, .color = Palette::SOFT_INK});
    row.difficultyImage = AddIcon(card, {78, 0}, 17);
    // The score, the tick and the dash share the right end of the row: the score's box spans 88 to
    // 118 and the tick 103.5 to 116.5. They can overlap because the row shows only one of them.
    row.score =
        Kit::Label(card, "", {.at = {103, 0}, .size = {30, 18}}, {.size = 9.5f, .align = Align::Right});
    row.checkMark = Kit::Image(card, Picture("ui/check"), {.at = {110, 0}, .size = Vec2{13}});
    row.minusMark = Kit::Image(card, Picture("ui/minus"), {.at = {110, 0}, .size = Vec2{11}},
                               Palette::SOFT_INK.Paler(0.3f));
    return row;
}

// Needs view.content to be set. The picture and the texts of the profile are left for the view's
// Init to fill.
void AddListHeader(StatsView& view, PlayerProfileManager& manager) {
    Object& content = *view.content;
    view.statsAvatar = AddPortrait(content, {.at = {-110, HEADER_Y}, .size = Vec2{30}});
    // A player's name can be of any length, so it goes into a masked window instead of a plain
    // label.
    view.statsNameText = AddTypedLabel(content, {.at = {-35, HEADER_Y + 5}, .size = {106, 19}},
                                       {.size = 13, .align = Align::Left});
    Kit::Label(content, I18n::GetText("StatsLatestGames"), {.at = {-35, HEADER_Y - 9}, .size = {106, 12}},
               {.size = 7, .color = Palette::SOFT_INK, .align = Align::Left});
    view.statsViewUserInfo =
        AddTypedLabel(content, {.at = {60, HEADER_Y}, .size = {78, 26}},
                      {.size = 6, .color = Palette::SOFT_INK, .align = Align::Right, .bold = false});
    Button& logout = Kit::RoundButton(content, "StatsSignOut", Picture("ui/exit"),
                                      {.at = {114, HEADER_Y}, .size = Vec2{SMALL_BUTTON}});
    logout.onClick.Add(&manager, &PlayerProfileManager::ShowLogoutPopup);
    // The view keeps the button's object, which lets it hide the whole button when nobody is
    // logged in.
    view.logoutButton = logout.object();
}

void AddList(StatsView& view, const AppLocaleSettings& settings) {
    // With rows of 26 and gaps of 4.5, four rows fit into the height of 134 and a part of the
    // fifth shows.
    view.gameSessionStats =
        Kit::Scroller(*view.content, "StatsList", {.at = {0, -20}, .size = {INNER_WIDTH + 8, 134}},
                      ScrollView::Vertical, {.gap = {0, 4.5f}, .padding = {0, 2.5f}});
    // Captures nothing, so the view can store it and call it long after this function has
    // returned.
    view.gameSessionStatRowTemplate = [](Object& list, const GameSettings& game) -> GameSessionStatRow& {
        GameSessionStatRow& row = BuildRow(list, game);
        // Set before the row is handed back, because Init formats the date with it.
        row.datePattern = DATE_PATTERN;
        return row;
    };

    // The placeholder hangs beside the scroller, not in it. Inside, it would be destyroyed with
    // the rows at each update and would count as one of them.
    Object& empty = view.content->AddChild("placeholder", {.at = {0, -16}});
    Kit::Image(empty, settings.profileLocaleSettings.statsViewContentPlaceHolder,
               {.at = {0, 14}, .size = Vec2{56}});
    Kit::Label(empty, I18n::GetText("StatsEmpty"), {.at = {0, -30}, .size = {INNER_WIDTH, 20}},
               {.color = Palette::SOFT_INK});
    view.statsViewPlaceholder = empty;
}

Object& AddTile(Object& parent, const Placement& placement) {
    Shape& tile = Kit::Box(parent, "tile", placement, Palette::WHITE, Kit::CORNER_RADIUS);
    tile.lip = 1.2f;
    tile.lipColor = LIP_COLOR;
    return tile.object();
}

// Returns only the empty label in the middle for the caller to bind; the icon above it and the
// caption below stay as built. Three tiles 79 wide at -85.5, 0 and 85.5 span exactly the inner
// width, from -125 to 125.
Text& AddFigure(Object& parent, float x, Picture icon, const char* captionKey) {
    Object& tile = AddTile(parent, {.at = {x, FIGURES_Y}, .size = {79, 58}});
    Kit::Image(tile, std::move(icon), {.at = {0, 17}, .size = Vec2{17}});
    Kit::Label(tile, I18n::GetText(captionKey), {.at = {0, -20}, .size = {73, 13}}, NOTE);
    return Kit::Label(tile, "", {.at = {0, -2}, .size = {71, 20}}, {.size = 13});
}

// One of the two faces of the card below the figures: an emoji, a line and the date of the play.
Object& AddAnswersFace(Object& card, const char* name, Picture emoji, float width, Text*& caption,
                       Text*& date) {
    // The left edge of both texts. A box is placed by its centre, so half its width is added: a
    // width of 120 puts the centre at -20 and the right edge at 40, just short of the list of
    // mistakes, which starts at 44.
    constexpr float LEFT = -80;
    Object& face = card.AddChild(name, FILL);
    Kit::Image(face, std::move(emoji), {.at = {-98, 0}, .size = Vec2{30}});
    caption = &Kit::Label(face, "", {.at = {LEFT + width / 2, 7}, .size = {width, 26}},
                          {.size = 9, .color = Palette::INK, .align = Align::Left});
    date = &Kit::Label(face, "", {.at = {LEFT + width / 2, -13}, .size = {width, 11}},
                       {.size = 7, .color = Palette::SOFT_INK, .align = Align::Left, .bold = false});
    return face;
}

PlayerProfileStatsDetailedPopup& BuildDetails(Object& sheet, const char* datePattern) {
    // Starts hidden, as the list is the page shown first.
    Object& page = sheet.AddChild("details", {.stretch = {1, 1}, .active = false});
    auto& details = page.Add<PlayerProfileStatsDetailedPopup>();
    // Only the pointer is kept, so the pattern must live as long as the page, as a string literal
    // does.
    details.datePattern = datePattern;
    details.statsViewGameIcon =
        AddIcon(AddTile(page, {.at = {-107, HEADER_Y - 2}, .size = Vec2{36}}), {}, 30);
    details.statsViewGameTitle = Kit::Label(page, "", {.at = {-6, HEADER_Y + 3}, .size = {152, 20}},
                                            {.size = 13, .align = Align::Left});
    details.statsViewProfileNameText =
        AddTypedLabel(page, {.at = {-6, HEADER_Y - 11}, .size = {152, 12}},
                      {.size = 7.5f, .color = Palette::SOFT_INK, .align = Align::Left});
    details.statsViewCategoryIcon = AddIcon(page, {87, HEADER_Y - 2}, 19);
    details.statsViewDifficultyIcon = AddIcon(page, {113, HEADER_Y - 2}, 23);

    details.totalPlayedCount = AddFigure(page, -85.5f, Picture("emoji/game-die"), "StatsTimesPlayed");
    details.totalPlayedTime = AddFigure(page, 0, Picture("emoji/stopwatch"), "StatsTotalTime");
    details.unfinishedGameSessionCount =
        AddFigure(page, 85.5f, Picture("emoji/hourglass-not-done"), "StatsUnfinished");

    // The card reaches down to the sheet's margin, whether it lists mistakes or praises none.
    Object& card = AddTile(page, {.at = {0, ANSWERS_Y}, .size = {INNER_WIDTH, ANSWERS_HEIGHT}});
    // Both faces return their labels through these two. The second call overwrites them, so the
    // first face's labels must be filled and bound before it.
    Text *caption = nullptr, *date = nullptr;
    Object& mistakes = AddAnswersFace(card, "mistakes", Picture("emoji/thinking-face"), 120, caption, date);
    caption->text = I18n::GetText("StatsMistakes");
    details.sessionDates.emplace_back(*date);
    // The text ends in a line break, so its box reaches one line below its last answer.
    details.topIncorrectAnswerText = Kit::Label(mistakes, "", {.at = {82, -7}, .size = {76, 64}},
                                                {.size = 12, .color = Palette::LETTERS.Darker(0.15f)});
    details.topIncorrectAnswerHolder = mistakes;

    Object& praise = AddAnswersFace(card, "noMistakes", Picture("emoji/party-popper"), 196, caption, date);
    caption->text = I18n::GetText("StatsNoMistakes");
    caption->style.color = PRAISE_COLOR;
    details.sessionDates.emplace_back(*date);
    // The two holders lie on the same card in the same place; the popup activates one and
    // deactivates the other.
    details.noMistakesHolder = praise;
    return details;
}

}  // namespace

// Expects to run once per screen and leaves the view unfilled: its Init has to be called before
// there is anything to see.
PlayerProfileStatsView& BuildProfileStatsView(Object& screens, PlayerProfileManager& manager,
                                              const AppLocaleSettings& settings) {
    auto& view = AddView<StatsView>(screens, "ProfileStats", manager);
    Object& root = view.object();
    Object& sheet = AddSheet(view);
    // Comes before the header and the list, which both add their parts to it.
    view.content = sheet.AddChild("list", FILL);
    AddListHeader(view, manager);
    AddList(view, settings);
    // The details are a sibling of the list, not a child, so they can stay visible while the list
    // is hidden.
    view.detailedStatsView = BuildDetails(sheet, DATE_PATTERN);

    // Back and Info belong to the root, not to a page, so the same two buttons serve both pages
    // and the view decides what they do.
    AddBack(root, "StatsBack").onClick.Add(&view, &StatsView::OnBack);
    Kit::RoundButton(root, "StatsInfo", Picture("ui/info"), Kit::Corner(Anchor::TOP_RIGHT))
        .onClick.Add(&view, &StatsView::OnInfo);
    view.infoPopup = AddNotice(root, "StatsInfo", Picture("emoji/light-bulb"), "StatsInfoText").root;
    // Each page has a notice of its own; OnInfo picks the one for the page in view.
    view.detailedInfoPopup =
        AddNotice(root, "StatsDetailInfo", Picture("emoji/light-bulb"), "StatsDetailInfoText").root;
    return view;
}

}  // namespace Kuvo::Profile
