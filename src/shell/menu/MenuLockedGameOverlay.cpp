/*
 * Shows one game in a dialog with its title, a text and a set of changing previews, and starts it
 * on request. Build makes the dialog once and wires its two buttons; Init fills it for a game and
 * shows it. Init has to come before OpenGame, which reads the game that Init stored.
 */
#include "shell/menu/MenuLockedGameOverlay.h"

#include "framework/kit/Dialog.h"
#include "localization/I18n.h"
#include "shell/menu/GameLocks.h"
#include "shell/menu/MenuManager.h"

namespace {

constexpr float PREVIEW_INTERVAL = 3.5f;
// Previews are shots of the whole screen, so the frame has its shape.
constexpr Vec2 PREVIEW_SIZE = {144, 81};
constexpr float FRAME_MARGIN = 3;
constexpr float DOTS_ROOM = 12;
constexpr float TEXT_X = 82;
}  // namespace

MenuLockedGameOverlay& MenuLockedGameOverlay::Build(Object& root) {
    const Kit::Dialog dialog(root, "GameInfo", "", {270, 156});
    auto& overlay = dialog.root.Add<MenuLockedGameOverlay>();
    overlay.title = dialog.heading;
    // The frame comes to 150 by 99: a margin of 3 around the 144 by 81 preview, and 12 more below
    // it for the dots. Raising the preview by half of that 12 keeps the other margins even.
    const Vec2 frameSize = PREVIEW_SIZE + Vec2{2 * FRAME_MARGIN, 2 * FRAME_MARGIN + DOTS_ROOM};
    Object& frame = Kit::Box(dialog.panel, "frame", {.at = {-50, -12}, .size = frameSize}, Palette::WHITE,
                             Kit::CORNER_RADIUS)
                        .object();
    overlay.previewImagesScroller =
        UIImageSwapperWithPagination::Build(frame, {.at = {0, DOTS_ROOM / 2}, .size = PREVIEW_SIZE});
    overlay.previewImagesScroller->interval = PREVIEW_INTERVAL;
    overlay.description =
        Kit::Label(dialog.panel, "", {.at = {TEXT_X, 14}, .size = {98, 62}}, {.size = 9, .bold = false});
    Kit::RoundButton(dialog.panel, "GameInfoPlay", Picture("ui/play"),
                     {.at = {TEXT_X, -44}, .size = {40, 40}}, Palette::SUN)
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
    // Closing comes first, so the overlay goes away even when there is no menu manager or
    // GameLocks turns the game down. StartGame in turn acts only on the columns page.
    Close();
    const Ref<MenuManager> mm = MainGameManager::Instance->mm;
    if (mm && GameLocks::Admit(*gameSettings)) mm->StartGame(gameSettings);
}
