/*
 * Builds the scenes of the tracing games. The letter and number scenes share AddLetterTracing,
 * which reads the figure set for the current language, makes a menu card for each group and adds
 * the end panel; the picture scene puts its figures in a single group and has no menu.
 * AddPaperAndPen gives both kinds of game the same paper, pen sound and timings. Figures are
 * stored as templates, for the managers to call when they deal one.
 */
#include "games/language/tracing/TracingScene.h"

#include "framework/GameScene.h"
#include "framework/feedback/FeedbackScene.h"
#include "games/language/tracing/FigureTemplates.h"
#include "games/language/tracing/LetterTracingManager.h"
#include "games/language/tracing/ObjectTracingManager.h"

namespace {

constexpr Placement PAPER{.at = {0, -13}, .size = {222, 169}};
constexpr Vec2 LETTER_POSITION{0, -17};
constexpr Vec2 MENU_CENTER{22, -13};
constexpr Vec2 MENU_SIZE{272, 152};
constexpr Vec2 MENU_GAP{8, 9};
constexpr float TALLEST_CARD = 96;
constexpr std::array CARD_COLORS{Palette::LETTERS, Palette::NUMBERS, Palette::WORLD, Palette::SUN,
                                 Palette::ART};

using Group = std::vector<Figure>;

// Only neighbours are compared, so the figures of a group must stand together in the set: groups
// in the order a, a, b, a would make three cards.
std::vector<Group> ReadGroups(std::string_view set) {
    std::vector<Group> groups;
    for (Figure& figure : ReadFigures(set)) {
        if (groups.empty() || groups.back().front().group != figure.group) groups.emplace_back();
        groups.back().push_back(std::move(figure));
    }
    return groups;
}

// A long run, such as the numbers to twenty, by its ends.
std::string NamesOf(const Group& group) {
    constexpr std::size_t LONGEST_LISTED = 6;
    if (group.size() > LONGEST_LISTED) return group.front().name + "–" + group.back().name;
    std::string names = group.front().name;
    // Two rows, the first taking the odd one: five names break before the fourth, and two names
    // stand one above the other.
    for (std::size_t i = 1; i < group.size(); ++i)
        names += (i == (group.size() + 1) / 2 ? "\n" : " ") + group[i].name;
    return names;
}

// A broad pen would fill the small loops of the Indian scripts.
Pen PenFor(std::string_view language, Color ink) {
    constexpr std::string_view FINE[] = {"hi", "mr", "pa", "ta", "gu", "kn"};
    return std::ranges::count(FINE, language) > 0 ? Pen{ink, 10} : Pen{ink};
}

void AddPaperAndPen(TracingManager& game, Pen pen) {
    Kit::Image(*game.gameContainer, Picture("tracing/paper"), PAPER).object().order = -1;
    game.audioSource = game.object().Add<AudioSource>(Sound("tracing/pen"));
    game.audioSource->loop = true;
    game.trailTemplate = FigureTemplates::Ink(pen.ink);
    game.lineWidth = pen.width;
    game.animateArrows = true;
    // ObjectTracingManager reads this flag as well, and then shows stars of its own as the picture
    // turns to colour.
    game.hideEndSessionStars = true;
    game.disableDimmer = true;
    game.SESSION_START_DELAY = 1.6f;
    game.ENDGAME_DISPLAY_DELAY = 2.5f;
}

void AddGroupCard(LetterTracingManager& game, const Group& figures, Vec2 size, Pen pen) {
    // This card is not in game.groups yet, so the size is its place in the menu. The sixth card
    // takes the first colour again.
    const Color color = CARD_COLORS[game.groups.size() % CARD_COLORS.size()];
    Button& card = Kit::Card(*game.groupSelections, figures.front().group, {.size = size}, color);
    // The lettering follows the tighter side: a card 85.3 by 71.5 allows 25.6 by its width and
    // 25.7 by its height, so the width decides.
    Kit::Label(card.object(), NamesOf(figures), {.size = {-14, -8}, .stretch = {1, 1}},
               {.size = std::min(size.x * 0.3f, size.y * 0.36f),
                .color = Kit::InkOn(color),
                .wrap = false,
                .minScale = 0.4f});

    auto& group = card.object().Add<TracableLetterGroup>();
    group.groupId = figures.front().group;
    for (const Figure& figure : figures)
        group.letterTemplates.push_back(FigureTemplates::Letter(figure, pen));
    // The group is a component of the card itself, so the captured reference holds for as long as
    // the card can be clicked.
    card.onClick.Add(&game, [&game, &group] { game.OnGroupSelected(group); });
    game.groups.emplace_back(group);
}

void AddGroupMenu(LetterTracingManager& game, Object& root, const std::vector<Group>& groups, Pen pen) {
    const int count = static_cast<int>(groups.size());
    // Up to three groups stand in one row, and more in two. Five groups give three columns, and (5
    // + 3 - 1) / 3 makes two rows.
    const int columns = count <= 3 ? count : (count + 1) / 2;
    const Vec2 cells(columns, (count + columns - 1) / columns);
    // One gap is added first because n cards have only n - 1 gaps between them. Three columns give
    // 280 / 3 - 8, about 85.3, and three such cards with two gaps fill the 272.
    Vec2 cardSize = (MENU_SIZE + MENU_GAP) / cells - MENU_GAP;
    // A single row would otherwise have cards 152 high.
    cardSize.y = std::min(cardSize.y, TALLEST_CARD);

    Object& menu = Kit::Grid(root, "groups", {.at = MENU_CENTER, .active = false},
                             {.columns = columns, .gap = MENU_GAP});
    menu.Add<Animator>().AddState("appear", 0.4f).Animate(Prop::Scale(menu), {0, 1}, Ease::Back);
    game.groupSelections = menu;
    for (const Group& group : groups) AddGroupCard(game, group, cardSize, pen);
}

void AddEndPanel(LetterTracingManager& game, Object& root) {
    Object& panel = Kit::Panel(root, "end panel",
                               {.size = {164, 88}, .layer = Layer::Celebration, .order = 2, .active = false});
    panel.Add<Animator>().AddState("appear", 0.4f).Animate(Prop::Scale(panel), {0, 1}, Ease::Back);
    game.restartCanvas = panel;
    game.restartBtn = Kit::RoundButton(panel, "same group", Picture("ui/restart"),
                                       {.at = {-38, 1}, .size = {58, 58}}, Palette::SUN);
    game.nextBtn = Kit::RoundButton(panel, "next group", Picture("ui/next"),
                                    {.at = {38, 1}, .size = {58, 58}}, Palette::WORLD);
    game.restartBtn->onClick.Add(&game, &LetterTracingManager::Restart);
    game.nextBtn->onClick.Add(&game, &LetterTracingManager::Next);
}

// `kind` is "letters", "more" (the small letters, or an Indian script's consonants) or "numbers".
LetterTracingManager& AddLetterTracing(Scene& scene, std::string_view kind, Color ink) {
    const std::string& language = GameHost::Current()->appSettings->currentLanguageSettings->code;
    const Pen pen = PenFor(language, ink);
    auto& game = AddGame<LetterTracingManager>(scene, Picture("tracing/backdrop"));
    AddPaperAndPen(game, pen);
    // Play cannot begin by itself, since the figures come from the group that the child picks.
    game.isAutoStartDisabled = true;
    game.letterAudioClipsDelay = 0.9f;
    game.startClip = Speech(fmt::format("tracing.{}.intro", kind));
    game.hintClip = Speech("tracing.how");
    game.callToAction = Speech("tracing.calltoact");
    // Called later by the manager, so the scene root captured by reference must still exist then.
    game.balloonManagerTemplate = [&root = scene.root]() -> Object& { return AddBalloons(root); };

    // Leaves 8 free on either side of the paper, which makes it 206 wide. It starts inactive, as a
    // figure may have no line to stand on.
    game.bottomLine =
        Kit::Box(*game.gameContainer, "writing line", {.size = {PAPER.size.x - 16, 1.2f}, .active = false},
                 Palette::SKY, Shape::ROUND)
            .object();
    game.letterHolder = game.gameContainer->AddChild("letter holder");
    game.letterPosition = LETTER_POSITION;

    // The set is named by language and kind, such as hi-letters.
    AddGroupMenu(game, scene.root, ReadGroups(fmt::format("{}-{}", language, kind)), pen);
    AddEndPanel(game, scene.root);
    return game;
}

}  // namespace

void BuildLetterTracingScene(Scene& scene) {
    AddLetterTracing(scene, "letters", Palette::LETTERS);
}

void BuildMoreLetterTracingScene(Scene& scene) {
    AddLetterTracing(scene, "more", Palette::LETTERS);
}

void BuildNumberTracingScene(Scene& scene) {
    AddLetterTracing(scene, "numbers", Palette::NUMBERS).numberGame = true;
}

void BuildObjectTracingScene(Scene& scene) {
    constexpr Pen PEN{Palette::LOGIC, 10};
    auto& game = AddGame<ObjectTracingManager>(scene, Picture("outlines/backdrop"));
    AddPaperAndPen(game, PEN);
    game.gameStartClip = Speech("26.1.intro");
    game.callToAction = Speech("26.calltoact");
    // Setup makes this the incorrect sound, without which TracingManager reports no mistakes.
    game.traceFailedClip = Sound("ui/wrong");
    game.objects = game.object().Add<TracableLetterGroup>();
    // One group holds the whole set, so no picture comes back until the set has been dealt.
    for (Figure& figure : ReadFigures("pictures")) {
        game.objects->letterTemplates.push_back(FigureTemplates::Outline(std::move(figure), PEN));
    }
}
