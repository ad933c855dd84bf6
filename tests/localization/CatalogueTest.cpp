/*
 * Checks which icon, previews and novelty mark a game has in a language, and which games a menu
 * shows. The settings are built in memory, so neither test needs an engine or files.
 */
#include <gmock/gmock.h>

#include "localization/AppLocaleSettings.h"

using enum AppLocaleLanguage;
using testing::ElementsAre;

TEST(Catalogue, TheFirstFittingOverrideOfTheLanguageDecides) {
    const Picture plain("emoji/cow"), secret("menu/secret"), own("emoji/owl");
    // Tamil has two overrides. The first is bare, so icon and previews come from the second; Hindi
    // has none and falls back to the game's own values.
    const GameSettings game{.icon = plain,
                            .previewIcons = {plain},
                            .isNew = true,
                            .languageSpecificSettings = {{.language = Tamil}, {Tamil, true, own, {own, own}}},
                            .secretIcon = secret};

    EXPECT_FALSE(game.IsNewGame(Tamil));
    EXPECT_TRUE(game.IsNewGame(Hindi));
    EXPECT_EQ(game.GetIcon(Hindi), plain);
    EXPECT_EQ(game.GetIcon(Hindi, true), secret);
    // For the icon the override wins over the secret one, while the secret previews below win over
    // the override.
    EXPECT_EQ(game.GetIcon(Tamil, true), own);
    EXPECT_THAT(game.GetPreviewIcons(Tamil, false), ElementsAre(own, own));
    EXPECT_THAT(game.GetPreviewIcons(Tamil, true), ElementsAre(secret));
    EXPECT_THAT(game.GetPreviewIcons(Hindi, false), ElementsAre(plain));
}

TEST(Catalogue, GamesAreTheSameOnlyByIdentity) {
    // The twin has the same productId, yet lookups go by address and must not take it for the
    // game.
    GameSettings game{.productId = "a"}, twin{.productId = "a"};
    AppLocaleSettings edition;
    edition.languageSettings = {{.language = Hindi, .areAllGamesShownInMenu = true},
                                {.language = Tamil, .shownInMenuGames = {&game}}};
    MenuLocaleSettings& menu = edition.menuLocaleSettings;
    menu.categorySettings = {
        {.icon = Picture("emoji/abacus"), .difficulities = {{0, {&game}}, {2, {&game}}}}};

    // Hindi shows all games, so even one that is listed nowhere counts as shown.
    EXPECT_TRUE(edition.IsGameShownInMenu(&twin, Hindi));
    EXPECT_TRUE(edition.IsGameShownInMenu(&game, Tamil));
    EXPECT_FALSE(edition.IsGameShownInMenu(&twin, Tamil));
    EXPECT_FALSE(edition.IsGameShownInMenu(&game, Kannada));
    // The game is listed under difficulties 0 and 2 and comes back twice, as duplicates are kept.
    EXPECT_THAT(menu.GetAllGameSettings(), ElementsAre(&game, &game));
    // A difficulty without an entry gives null and not an empty list, so callers have to check.
    EXPECT_EQ(menu.categorySettings[0].GetGamesForDifficulty(1), nullptr);
    EXPECT_TRUE(menu.GetCategorySpriteForGame(&game));
    EXPECT_FALSE(menu.GetCategorySpriteForGame(&twin));
}
