/*
 * Switches between two faces of one screen, the list of plays and the details of one. Whether
 * `content` is active is the only record of which face is shown, and both Back and Info read it.
 * Init resets to the list and rebuilds the rows; a tap on a row carries its context to the
 * details.
 */
#include "profiles/stats/PlayerProfileStatsView.h"

#include "framework/GameHost.h"
#include "profiles/PlayerProfileDataManager.h"

namespace Kuvo::Profile {

void PlayerProfileStatsView::Init(ProfilePtr shown) {
    const PlayerProfileContext& context = manager.context;
    profile = std::move(shown);
    infoPopup->SetActive(false);
    detailedInfoPopup->SetActive(false);
    detailedStatsView->object().SetActive(false);
    // The view may have been left with its details open, so the list has to be switched back on.
    content->SetActive(true);
    statsAvatar->picture = context.GetAvatar(*profile);
    statsNameText->text = profile->playerName;
    statsViewUserInfo->text = context.GetUserNameText();
    statsViewUserInfo->object().SetActive(context.isLoggedIn);
    logoutButton->SetActive(context.isLoggedIn);
    UpdateStatsList();
}

void PlayerProfileStatsView::UpdateStatsList() {
    gameSessionStats->content->DestroyChildren();
    gameSessionStats->SetOffset(0);
    for (const auto& session : manager.ppdm->GetProfileLatestGameSessions(profile->id)) {
        if (session->gameId.empty()) {
            Log::Warning("Gamesession with no gameId found");
        } else if (const GameSettings* game =
                       manager.gm->appSettings->menuLocaleSettings.FindGame(session->gameId)) {
            AddRow(*game, session);
        }
    }
    // Counts rows, not sessions: the placeholder also appears when every session was skipped
    // above.
    statsViewPlaceholder->SetActive(gameSessionStats->content->ChildCount() == 0);
}

void PlayerProfileStatsView::AddRow(const GameSettings& game, std::shared_ptr<const GameSession> session) {
    const MenuLocaleSettings& catalogue = manager.gm->appSettings->menuLocaleSettings;
    const PlayerProfileStatsContext context{&game, std::move(session), profile,
                                            catalogue.GetCategorySpriteForGame(&game),
                                            catalogue.difficultyIcons.at(game.GetLevel())};
    Object& holder = *gameSessionStats->content;
    GameSessionStatRow& row = gameSessionStatRowTemplate(holder, game);
    // The new row is already a child of the holder, so the count is its number, starting at 1.
    // Skipped sessions leave no gap.
    row.Init(holder.ChildCount(), context);
    // The context is captured by value, as the local one is gone by the time of a tap. The copy
    // shares ownership of the session, but the game is a plain pointer into the catalogue, which
    // must outlive the row.
    row.button->onClick.Add(this, [this, context] { ShowDetailedStats(context); });
}

void PlayerProfileStatsView::ShowDetailedStats(const PlayerProfileStatsContext& context) {
    ToggleDetailedStatsView(true);
    detailedStatsView->ShowDetailedStats(context, manager.ppdm->GetProfileLatestGameSessions(profile->id));
}

void PlayerProfileStatsView::ToggleDetailedStatsView(bool isOpen) {
    TogglePopup(isOpen, detailedStatsView->object());
    content->SetActive(!isOpen);
}

void PlayerProfileStatsView::OnBack() {
    content->IsActive() ? manager.OpenPreviousView() : ToggleDetailedStatsView(false);
}

void PlayerProfileStatsView::OnInfo() {
    TogglePopup(true, content->IsActive() ? *infoPopup : *detailedInfoPopup);
}

}  // namespace Kuvo::Profile
