#pragma once

#include "engine/ui/ScrollView.h"
#include "profiles/stats/PlayerProfileStatsDetailedPopup.h"
#include "profiles/ui/ProfileView.h"

namespace Kuvo::Localization {
struct AppLocaleSettings;
}

namespace Kuvo::Profile {

// Lists a child's latest plays, newest first; a tap on one shows its game in detail. It changes nothing.
class PlayerProfileStatsView final : public ProfileView {
public:
    std::function<GameSessionStatRow&(Object& holder, const GameSettings& game)> gameSessionStatRowTemplate;
    Ref<Sprite> statsAvatar;
    Ref<Text> statsNameText;
    Ref<Text> statsViewUserInfo;
    Ref<Object> statsViewPlaceholder;
    Ref<ScrollView> gameSessionStats;
    Ref<Object> content;  // Gives way to the detailed view.
    Ref<Object> logoutButton;
    Ref<Object> infoPopup;
    Ref<Object> detailedInfoPopup;
    Ref<PlayerProfileStatsDetailedPopup> detailedStatsView;

    using ProfileView::ProfileView;

    void Init(ProfilePtr shown);
    // Both act on the list or on the detailed view, whichever is shown.
    void OnBack();
    void OnInfo();

private:
    void UpdateStatsList();
    void AddRow(const GameSettings& game, std::shared_ptr<const GameSession> session);
    void ShowDetailedStats(const PlayerProfileStatsContext& context);
    void ToggleDetailedStatsView(bool isOpen);

    ProfilePtr profile;
};

PlayerProfileStatsView& BuildProfileStatsView(Object& screens, PlayerProfileManager& manager,
                                              const Localization::AppLocaleSettings& settings);

}  // namespace Kuvo::Profile
