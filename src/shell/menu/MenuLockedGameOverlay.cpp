#include "shell/menu/MenuLockedGameOverlay.h"

#include "framework/kit/Dialog.h"
#include "localization/I18n.h"
#include "shell/menu/GameLocks.h"
#include "shell/menu/MenuManager.h"

namespace {

constexpr float PREVIEW_INTERVAL = 3.5f;

}  // namespace

MenuLockedGameOverlay& MenuLockedGameOverlay::Build(Object& root) {
    const Kit::Dialog dialog(root, "GameInfo", "", {270, 156});
    auto& overlay = dialog.root.Add<MenuLockedGameOverlay>();
    overlay.title = dialog.heading;
    Object& frame = Kit::Box(dialog.panel, "frame", {.at = {-70, -8}, .size = {104, 104}}, Palette::WHITE,
                             Kit::CORNER_RADIUS)
                        .object();
    overlay.previewImagesScroller = UIImageSwapperWithPagination::Build(frame, {.size = {96, 96}});
    overlay.previewImagesScroller->interval = PREVIEW_INTERVAL;
    overlay.description =
        Kit::Label(dialog.panel, "", {.at = {58, 12}, .size = {128, 62}}, {.size = 9, .bold = false});
    Kit::RoundButton(dialog.panel, "GameInfoPlay", Picture("ui/play"), {.at = {58, -44}, .size = {40, 40}},
                     Palette::SUN)
        .onClick.Add(&overlay, &MenuLockedGameOverlay::OpenGame);
    dialog.close.onClick.Add(&overlay, &MenuLockedGameOverlay::Close);
    return overlay;
}

void MenuLockedGameOverlay::Init(GameSettings* game) {
    gameSettings = game;
    const bool isSecret = GameLocks::IsStillSecret(*game);
    title->text = game->gameTitle;
    description->text = isSecret ? I18n::GetText("ReferralMainText") : game->iosDescription;
    object().SetActive(true);
    previewImagesScroller->Init(game->GetPreviewIcons(
        MainGameManager::Instance->appSettings->currentLanguageSettings->language, isSecret));
}

void MenuLockedGameOverlay::Close() {
    object().SetActive(false);
    closeEvent.Raise();
    MainGameManager::Instance->profileButton->Get<Button>().interactable = true;
}

void MenuLockedGameOverlay::OpenGame() {
    Close();
    const Ref<MenuManager> mm = MainGameManager::Instance->mm;
    if (mm && GameLocks::Admit(*gameSettings)) mm->StartGame(gameSettings);
}
