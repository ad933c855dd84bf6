/*
 * Checks the ways in which the app reaches beyond itself: sharing, asking for a review, asking for
 * permission to notify, and push messages. A scripted desktop stands in for the system, so a test
 * sets how it answers and then reads its clipboard, opened links and notifications. Starts are
 * repeated, or their count is written into the preferences, where a rule depends on how often the
 * app was opened.
 */
#include <gmock/gmock.h>

#include "cloud/notifications/LocalNotificationManagerAndroid.h"
#include "localcloud/LocalCloud.h"
#include "platform/Platform.h"
#include "platform/ScriptedDesktop.h"
#include "shell/sharing/AppSharingManager.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

struct Outreach : PlayTest {
    static ScriptedDesktop& System() { return Platform::Current().Scripted(); }
};

TEST_F(Outreach, OnlyAShareThroughTheGateOpensTheSecretGame) {
    Start();
    TapTile("pairs_bugs");
    Tap("ShareCopyLink");
    EXPECT_THAT(System().clipboard, EndsWith("id=kuvo&referrer=AppSharing"));
    Tap("ShareConfirm");
    Tap("GateClose");
    // Passing the gate is not enough: when the share itself is cancelled, the game stays locked.
    // Copying the link and closing the gate came before this and must not have opened it either.
    System().cancelsSharing = true;
    Tap("ShareConfirm");
    PassGate();
    EXPECT_FALSE(AppSharingManager::IsSecretGameOpen());

    System().cancelsSharing = false;
    Tap("pairs_bugs");
    Tap("ShareConfirm");
    PassGate();
    Tap("SharedConfirm");
    EXPECT_EQ(System().clipboard, "Share Kuvo\nKuvo\nWe play and learn with Kuvo. Try it too! " +
                                      AppSharingManager::GetStoreURL());
    EXPECT_TRUE(log.Holds("app_sharing_SharingResultLinux param: shared value:clipboard"));

    EXPECT_TRUE(ShowsPicture("pairs/tile_bugs"));

    // A new start on the same data shows that the opened game stays open.
    Start();
    OpenByTaps("pairs_bugs");
}

TEST_F(Outreach, TheShareButtonTakesItsTurnOnTheStartPage) {
    // The button depends on the seed, so the start is repeated with seeds 1 to 6 until it shows.
    // The test fails if the sixth does not bring it either.
    for (options.seed = 1; !(Start(), Wait(1), CanPress("Referral")); ++options.seed)
        ASSERT_LT(options.seed, 6u);
    Tap("Referral");
    Target("ShareConfirm");
}

TEST_F(Outreach, OnlyTheSeventhStartAsksForAReview) {
    // The start under test adds one itself, so the file holds one less. Seven comes last because
    // its dialog must stay open for the steps after the loop, while the others quit before the
    // file is written again.
    for (const int start : {1, 6, 8, 14, 7}) {
        data.Write("preferences.json",
                   fmt::format(R"({{"Tutorial":1,"AppOpensCountToShowInAppReview":{}}})", start - 1));
        Start();
        Wait(2);
        EXPECT_EQ(CanPress("ReviewConfirm"), start == 7) << start;
        if (start != 7) Quit();
    }
    Tap("ReviewConfirm");
    EXPECT_THAT(System().openedLinks, IsEmpty());
    PassGate();
    EXPECT_THAT(System().openedLinks, ElementsAre(EndsWith("id=kuvo")));
}

TEST_F(Outreach, AMissingNotificationPermissionIsAskedForEverMoreRarely) {
    Start();
    auto& notifications = *Scenes().Find("Main")->root.FindBelow<LocalNotificationManagerAndroid>();
    System().missingPermissions = {Permission::Notifications};
    System().answers[Permission::Notifications] = PermissionAnswer::Granted;
    std::vector<int> asked;
    // Each call stands for one start of the app, all within a single run.
    for (int start = 1; start <= 46; ++start) {
        notifications.AskForNotificationPermission();
        Wait(0.3f);
        if (!CanPress("NotificationsConfirm")) continue;
        asked.push_back(start);
        // Refused at 3, 6 and 15 and accepted at 30. The scripted system then grants the
        // permission, so the later calls neither ask nor count, and the stored count stays at 30.
        Tap(start < 30 ? "NotificationsCancel" : "NotificationsConfirm");
    }
    EXPECT_THAT(asked, ElementsAre(3, 6, 15, 30));
    EXPECT_EQ(Prefs().GetInt("appOpensCount"), 30);
}

TEST_F(Outreach, APushMessageIsANotificationUntilTheUserComesBack) {
    data.Write(LocalCloud::PUSH_MESSAGES_FILE, R"({"messages":[{"title":"Kuvo","body":"A new game"}]})");
    options.configFile = data.Write("kuvo.conf", "installReferrer = utm_source=AppSharing&x");
    Start();
    EXPECT_THAT(System().notifications,
                ElementsAre(testing::Field(&ScriptedDesktop::Notification::text, "A new game")));
    // A pause and its end stand for the user leaving and coming back, which clears the
    // notification.
    driver->app.engine.SetPaused(true);
    driver->app.engine.SetPaused(false);
    EXPECT_THAT(System().notifications, IsEmpty());
    EXPECT_TRUE(log.Holds("app_sharing_NewUserFromReferral"));
}

}  // namespace
