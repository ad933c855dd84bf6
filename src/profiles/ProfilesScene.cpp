#include "profiles/ProfilesScene.h"

#include "cloud/account/ProcessDeepLinkManager.h"
#include "cloud/backend/UserDataApiGateway.h"
#include "cloud/backend/UserProfileApiGateway.h"
#include "framework/GameHost.h"
#include "profiles/PlayerProfileDataManager.h"
#include "profiles/account/PlayerProfileAccountCreationView.h"
#include "profiles/account/PlayerProfileLoginView.h"
#include "profiles/account/PlayerProfileSignupTermsPopup.h"
#include "profiles/form/PlayerProfileEditSelectAvatarView.h"
#include "profiles/form/PlayerProfileEditView.h"
#include "profiles/selector/PlayerProfileMenuAvatar.h"
#include "profiles/selector/PlayerProfileSelectView.h"
#include "profiles/stats/PlayerProfileStatsView.h"
#include "profiles/ui/ProfileKit.h"

using namespace Kuvo::AWS;
using namespace Kuvo::Profile;
using namespace Kuvo::Profile::ProfileKit;

namespace {

constexpr int LOADER_ORDER = 50;

// Keeps a button in the top left corner, or beside the back button while that one is there.
class YieldsCorner final : public Component {
public:
    explicit YieldsCorner(Object& backButton) : backButton(backButton) {}

private:
    static constexpr float SPEED = 300;

    float Place() const {
        const bool isTaken = backButton->IsActiveInTree() && backButton->takesPointer;
        return Kit::Corner(Anchor::TOP_LEFT, isTaken ? 1 : 0).at.x;
    }
    void OnEnabled() override { object().position.x = Place(); }
    void LateUpdate() override {
        object().position.x = MoveTowards(object().position.x, Place(), SPEED * Time::Delta());
    }
    bool IsAtRest() const override { return object().position.x == Place(); }

    Ref<Object> backButton;
};

PlayerProfileManager& AddServices(Object& holder, GameHost& gm) {
    const std::string& apiUrl = gm.appSettings->profileLocaleSettings.awsApiGatewayUrl;
    auto& authenticator = holder.Add<AWSAuthenticator>();
    holder.Add<ProcessDeepLinkManager>();
    holder.Add<UserDataApiGateway>(authenticator, apiUrl);
    auto& gateway = holder.Add<UserProfileApiGateway>(authenticator, apiUrl);
    auto& recorder = holder.Add<PlayerProfileDataManager>(*gm.appSettings);
    gm.ppdm = recorder;

    auto& manager = holder.Add<PlayerProfileManager>();
    manager.gm = gm;
    manager.awsAuthenticator = authenticator;
    manager.userProfileApiGateway = gateway;
    manager.ppdm = recorder;
    return manager;
}

PlayerProfileMenuAvatar& BuildMenuAvatar(GameHost& gm, PlayerProfileManager& manager) {
    const Picture nobody("profiles/nobody");
    Button& button =
        Kit::RoundButton(*gm.frontCanvas, "ProfileButton", nobody, Kit::Corner(Anchor::TOP_LEFT));
    button.onClick.Add(&manager, &PlayerProfileManager::OpenProfileSelectViewWithLock);
    button.object().Add<YieldsCorner>(*gm.backBtnObject);
    auto& avatar = button.object().Add<PlayerProfileMenuAvatar>(manager.context);
    avatar.button = button;
    avatar.avatar = button.object().FindBelow<Sprite>();
    avatar.defaultSprite = nobody;
    avatar.playTogetherSprite = Picture("profiles/together");
    return avatar;
}

// Blocks at once, but is seen only when the wait is long enough to notice.
Object& BuildLoader(Object& screens) {
    Object& loader =
        screens.AddChild("ProfileLoader", {.stretch = {1, 1}, .order = LOADER_ORDER, .active = false});
    loader.Add<HitArea>();
    Object& look = loader.AddChild("look", FILL);
    look.alpha = 0;
    Kit::Scrim(look);
    Object& disc = Kit::Box(look, "disc", {.size = Vec2{52}}, Palette::CREAM, Shape::ROUND).object();
    Object& star = Kit::Image(disc, Picture("ui/star"), {.size = Vec2{32}}, Palette::SUN).object();
    auto& animator = loader.Add<Animator>();
    animator.AddState("appear", 0.6f).Animate(Prop::Alpha(look), {0, 0, 1}).Then("spin");
    animator.AddState("spin", 1.2f).Animate(Prop::Rotation(star), {0, -360}).Loop();
    return loader;
}

void AddPopups(Object& screens, PlayerProfileManager& manager) {
    const Notice logout = AddNotice(screens, "SignOut", Picture("emoji/waving-hand"), "AccountSignOutText",
                                    "AccountSignOut", Palette::CAPE);
    logout.confirm->onClick.Add(&manager, &PlayerProfileManager::LogOut);
    manager.logoutPopup = logout.root;
    manager.logoutPopupUserInfo = AddTypedLabel(logout.panel, {.at = {0, -29}, .size = {188, 11}}, NOTE);

    const Notice required = AddNotice(screens, "ProfileRequired", Picture("profiles/together"),
                                      "ProfileRequiredText", "ProfileContinue");
    required.confirm->onClick.Add(&manager, [&manager] {
        manager.profileRequirementPopup->SetActive(false);
        manager.OpenProfileSelectViewWithLock();
    });
    manager.profileRequirementPopup = required.root;
    manager.playerProfileSignupTermsPopup = BuildSignupTermsPopup(screens);
}

}  // namespace

PlayerProfileManager& AddProfiles(Object& root, GameHost& gm) {
    Object& screens = root.AddChild("Profiles", {.stretch = {1, 1}, .layer = Layer::Popup});
    PlayerProfileManager& manager = AddServices(screens, gm);
    manager.menuAvatar = BuildMenuAvatar(gm, manager);
    manager.profileSelectView = BuildProfileSelectView(screens, manager);
    manager.profileEditView = BuildProfileEditView(screens, manager, *gm.appSettings);
    manager.avatarSelectView = BuildAvatarSelectView(screens, manager);
    manager.profileStatsView = BuildProfileStatsView(screens, manager, *gm.appSettings);
    manager.accountLoginView = BuildLoginView(screens, manager);
    manager.accountCreationView = BuildAccountCreationView(screens, manager);
    AddPopups(screens, manager);
    manager.loader = BuildLoader(screens);
    return manager;
}
