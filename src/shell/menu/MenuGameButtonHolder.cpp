/*
 * Fills a menu tile from its game's settings and answers its taps. Init picks one of two faces:
 * the announcement of a coming game, handled by MenuGameButtonComingSoon, or the playable card
 * with its marks. OpenGame goes through GameLocks before the menu manager is asked to start
 * anything.
 */
#include "shell/menu/MenuGameButtonHolder.h"

#include "cloud/remoteconfig/FirebaseRemoteConfigManager.h"
#include "localization/LocaleHelper.h"
#include "shell/menu/GameLocks.h"
#include "shell/menu/MenuLockedGameOverlay.h"
#include "shell/menu/MenuManager.h"
#include "shell/sharing/AppSharingManager.h"

void MenuGameButtonComingSoon::Init(const GameSettings* game) {
    // Stored before subscribing, because the callback reads it.
    gameSettings = game;
    comingSoonUpdateOverlay->SetActive(false);
    const bool hasIcon = static_cast<bool>(game->icon);
    comingSoonOverlay->SetActive(!hasIcon);
    icon->object().SetActive(hasIcon);
    MainGameManager::Instance->rcm->Subscribe(this, &MenuGameButtonComingSoon::OnRemoteConfigLoaded);
    icon->picture = hindiComingSoon;
}

void MenuGameButtonComingSoon::OnRemoteConfigLoaded() {
    constexpr auto UPDATE_OVERLAY_PRODUCTS_KEY =
        FirebaseRemoteConfigKeys::show_menu_update_overlay_for_products;
    const std::string products =
        FirebaseRemoteConfigManager::GetValue(UPDATE_OVERLAY_PRODUCTS_KEY).StringValue;
    if (gameSettings->productId.empty() || products.find(gameSettings->productId) != std::string::npos)
        return;
    comingSoonUpdateOverlay->SetActive(true);
    comingSoonOverlay->SetActive(false);
}

void MenuGameButtonHolder::Init(GameSettings* game) {
    gameSettings = game;
    const AppLocaleSettings& edition = *MainGameManager::Instance->appSettings;
    const bool isIndian = LocaleHelper::IsIndian(edition);
    // Only the Indian edition announces coming games. Elsewhere such a game keeps the ordinary
    // card, without its info mark, and Admit refuses to open it.
    const bool isAnnounced = isIndian && game->isComingSoon;
    comingSoonButton->object().SetActive(isAnnounced);
    gameButton->SetActive(!isAnnounced);
    if (isAnnounced) return comingSoonButton->Init(game);

    const AppLocaleLanguage language = edition.currentLanguageSettings->language;
    // In other editions the download button is never initialised, so it stays hidden as it was
    // built.
    if (isIndian) downloadButton->Init(game->contentPackLabels, game->productId);
    newLabel->SetActive(game->IsNewGame(language));
    giftLabel->SetActive(game->isSecretGame);
    // Sharing can reveal a secret game, so only these tiles need refreshing after it.
    if (game->isSecretGame)
        AppSharingManager::Instance().onShared.AddOnce(this, &MenuGameButtonHolder::UpdateGameButtons);
    updateLabel->SetActive(game->hasUpdate);
    infoLabel->SetActive(!game->isComingSoon);
    icon->picture = game->GetIcon(language, GameLocks::IsStillSecret(*game));
}

void MenuGameButtonHolder::OpenGame() {
    MainGameManager& gm = *MainGameManager::Instance;
    // The flag is tested first, so that a tap while a game is already opening does not bring up a
    // prompt from Admit.
    if (!gm.canOpenGame || !GameLocks::Admit(*gameSettings)) return;
    // Cleared only when the menu manager accepts the click; after a refusal the tiles can still be
    // tapped.
    if (gm.mm->GameBtnClick(gameSettings)) gm.canOpenGame = false;
}

void MenuGameButtonHolder::OpenInfo() {
    // No lock is checked here, so the info of a locked game can be read as well.
    Log::Info("Menu showing info for {}", gameSettings->gameName);
    MainGameManager::Instance->OpenGameInfo(gameSettings);
}
