/*
 * Assembles the lasting scene under one root: the coroutine controller and the main-thread queue
 * first, then the game manager, then the services around it. The builders are handed the root and
 * usually the manager, and much of what they return is stored in the manager's fields, through
 * which the parts find one another. The order of the steps matters, because later ones read what
 * earlier ones have stored or added to the root.
 */
#include "app/MainScene.h"

#include "cloud/AwsAudioUploader.h"
#include "cloud/notifications/LocalNotificationManagerAndroid.h"
#include "cloud/remoteconfig/FirebaseRemoteConfigAudioHandler.h"
#include "cloud/remoteconfig/FirebaseRemoteConfigManager.h"
#include "devtools/DevTestToolScene.h"
#include "framework/feedback/FeedbackScene.h"
#include "framework/gate/ParentalLockYear.h"
#include "framework/utils/MainThreadQueue.h"
#include "framework/video/VideoPlayerManager.h"
#include "games/creative/common/SavedPictures.h"
#include "games/creative/storydice/DiceGameTermsAgreementPopup.h"
#include "platform/CoroutineController.h"
#include "profiles/PlayerProfileManager.h"
#include "profiles/ProfilesScene.h"
#include "profiles/selector/PlayerProfileMenuAvatar.h"
#include "shell/ChromeScene.h"
#include "shell/MainGameManager.h"
#include "shell/background/BackgroundScene.h"
#include "shell/extras/ExtrasScene.h"
#include "shell/language/LanguageViewsScene.h"
#include "shell/menu/MenuManager.h"
#include "shell/review/InAppReviewManager.h"
#include "shell/settings/Settings.h"
#include "shell/sharing/AppSharingManager.h"

namespace {

MainSoundManager& AddSoundService(Object& root, MainGameManager& gm) {
    Object& object = root.AddChild("sound");
    object.tag = MainSoundManager::TAG;
    auto& sm = object.Add<MainSoundManager>();
    sm.gm = gm;
    // Nature sounds and speech get a source each on the same object, so that looping can be set
    // for the nature sounds alone.
    sm.natureSoundSource = object.Add<AudioSource>();
    sm.natureSoundSource->loop = true;
    sm.speechAudioSource = object.Add<AudioSource>();
    sm.BtnClickClip = Sound("ui/click");
    sm.BubblePopClip = Sound("ui/pop");
    return sm;
}

// The services that reach beyond the app: notifications, the review prompt and sharing.
void AddOutreach(Object& root, MainGameManager& gm) {
    auto& notifications = LocalNotificationManagerAndroid::Build(root);
    // Get looks for the FirebaseInitializer that BuildMainScene adds to the root, so this must run
    // after the remote config manager has been set up.
    root.Get<FirebaseInitializer>().onNotification.Add(
        &notifications, &LocalNotificationManagerAndroid::SendFirebaseNotification);
    // InitCompleted belongs to the class and not to one menu, so no MenuManager need exist yet.
    MenuManager::InitCompleted.Add(&notifications,
                                   &LocalNotificationManagerAndroid::AskForNotificationPermission);
    gm.inAppReviewManager = InAppReviewManager::Build(root, gm);
    AddAppSharing(root, gm);
}

// The profiles stand below the shell, which reaches them through these.
void AddPlayerProfiles(Object& root, MainGameManager& gm) {
    auto& profiles = AddProfiles(root, gm);
    gm.ppm = profiles;
    gm.profileButton = profiles.menuAvatar->object();
    // The button is not set in this function: gm.ProfileStatsBtn must already point to an object
    // with a Button.
    gm.ProfileStatsBtn->Get<Button>().onClick.Add(&gm, &MainGameManager::GoToMenuAndOpenProfileStats);
}

}  // namespace

// Components are created in the order in which they are added here.
void BuildMainScene(Scene& scene, const std::string& edition) {
    Object& root = scene.root;
    CoroutineController::CreateIn(root);
    root.Add<MainThreadQueue>();
    auto& gm = root.AddChild("shell").Add<MainGameManager>(LoadBuildSettings(edition));
    gm.object().tag = MainGameManager::TAG;
    gm.sm = AddSoundService(root, gm);
    // This goes on the sound object, which is reached through gm.sm, so the line above has to come
    // first.
    gm.sm->object().Add<FirebaseRemoteConfigAudioHandler>().clip = Sound("music/winter");
    gm.rcm =
        root.Add<FirebaseRemoteConfigManager>(root.Add<FirebaseInitializer>(), gm.appSettings->bundleVersion);
    AddBackground(root, gm);
    AddChrome(root, gm);
    AddFeedback(root, gm);
    gm.vpm = VideoPlayerManager::Build(root, gm);
    gm.parentalLock = BuildParentalLock(root);

    AddLanguageViews(root, gm);
    AddPlayerProfiles(root, gm);
    // A factory is handed over and not a finished uploader. The uploader's constructor reads the
    // id token of the signed-in user, so one made by the lambda gets the token of that moment and
    // not the one at start-up.
    RecordingUploader::Use([] { return std::make_unique<Kuvo::AWS::AwsAudioUploader>(); });
    SavedPictures::Tidy();
    AddMenuServices(root, gm);
    // gm.settings must be set by the time this line runs, so the step cannot move to the top of
    // the function.
    gm.settings->agreementsView = DiceGameTermsAgreementPopup::Build(root, Layer::Popup, 100);
    AddOutreach(root, gm);
    gm.dtt = AddDevTestTool(root, gm);
}
