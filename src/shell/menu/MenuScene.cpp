/*
 * Puts the menu scene together: a root that catches the pointer, the manager, the swiper, the five
 * pages and the tutorial. Each card on the level page hands its number to DifficultyBtnClick,
 * which stores it and turns to the columns. The page container and the tutorial are set here
 * because the manager's SetUp needs both.
 */
#include "shell/menu/MenuScene.h"

#include "framework/kit/Kit.h"
#include "localization/I18n.h"
#include "shell/menu/Swiper.h"
#include "shell/tutorial/TutorialManager.h"

namespace {

struct Level {
    const char* ages;
    Color color;
};

// A card's place in this list is the level it chooses, and also the index of its badge in
// difficultyIcons.
constexpr Level LEVELS[] = {
    {"3", Palette::WORLD}, {"4", Palette::NUMBERS}, {"5–6", Palette::LETTERS}, {"7–8", Palette::LOGIC}};

// The cards rise like steps, as the chick on them grows.
void AddLevelCard(Object& page, MenuManager& menu, int level) {
    const auto& [ages, color] = LEVELS[level];
    const float height = 92 + 9 * static_cast<float>(level);
    // The cards all stand on y = -65 and form a centred row, with their feet at x = -123, -41, 41
    // and 123. At a width of 75 that leaves gaps of 7.
    const Vec2 foot{(static_cast<float>(level) - 1.5f) * 82, -65};
    Button& card = Kit::Card(page, fmt::format("level {}", level),
                             {.at = foot + Vec2{0, height / 2}, .size = {75, height}}, color);
    Object& window =
        Kit::Box(card.object(), "window", {.at = {0, 12}, .size = {67, height - 32}}, color.Paler(0.86f), 5)
            .object();
    const Picture& badge =
        MainGameManager::Instance->appSettings->menuLocaleSettings.difficultyIcons.at(level);
    Kit::Image(window, badge, {.size = Vec2{52 + 4 * static_cast<float>(level)}});
    Kit::Label(card.object(), ages, {.at = {0, 14}, .anchor = Anchor::BOTTOM},
               {.size = 19, .color = Palette::WHITE});
    card.onClick.Add(&menu, [&menu, level] {
        MainSoundManager::Get().BubblePopSound();
        menu.DifficultyBtnClick(level);
    });
}

void BuildLevelPage(MenuView& view, MenuManager& menu) {
    Object& banner =
        Kit::Box(*view.content, "banner", {.at = {-41, 60}, .size = {150, 22}}, Palette::WHITE, Shape::ROUND)
            .object();
    Kit::Label(banner, I18n::GetText("MenuChooseLevel"), {.size = {138, 21}}, {.size = 12});
    for (int level = 0; level < std::ssize(LEVELS); ++level) AddLevelCard(*view.content, menu, level);
    view.becameVisible.Add([] {
        // Speaks only while no level has been chosen, so coming back from the columns is silent.
        if (MainGameManager::Instance->difficulty < 0)
            MainSoundManager::Get().PlaySpeech(Speech("menu.level"));
    });
}

}  // namespace

void BuildMenuScene(Scene& scene) {
    // The whole screen catches the pointer, so that a swipe may begin anywhere.
    Object& root = scene.root.AddChild("menu", FILL).Add<HitArea>().object();
    auto& menu = root.Add<MenuManager>();
    root.Add<Swiper>(menu);
    menu.viewsContainer = root.AddChild("pages", FILL);
    // The order of the pages must match MenuManager::Page, as GetViewByIndex picks them by child
    // index; the empty ones hold their places.
    BuildStartPage(*MenuView::Build(*menu.viewsContainer, "start").content, menu);
    MenuView::Build(*menu.viewsContainer, "passed over");
    BuildLevelPage(MenuView::Build(*menu.viewsContainer, "levels"), menu);
    BuildColumnsPage(*MenuView::Build(*menu.viewsContainer, "columns").content, menu);
    MenuView::Build(*menu.viewsContainer, "leaving");
    menu.tm = BuildTutorial(root, menu);
}
