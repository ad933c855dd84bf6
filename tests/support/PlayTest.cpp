/*
 * Works the app as its users would, by taps, holds and drags on what is visible, and reads back
 * what was saved. Start makes the driver that the other steps rely on, so it, or a method that
 * calls it, has to come first. Waiting goes through Await, which throws when the time runs out and
 * so ends the test there, with the names of what was on screen in the message.
 */
#include "support/PlayTest.h"

#include "cloud/account/AWSAuthenticator.h"
#include "framework/gate/ParentalLockYear.h"
#include "profiles/PlayerProfileDataManager.h"
#include "profiles/PlayerProfileManager.h"

namespace {

bool Lists(const std::vector<Seen>& things, const std::string& name) {
    return std::ranges::count(things, name, &Seen::name) > 0;
}

std::string Names(const std::vector<Seen>& things) {
    std::string names;
    for (const Seen& seen : things) names += " '" + seen.name + "'";
    return names;
}

}  // namespace

// Ends the run before it but keeps the same data folder, so what one run saved is there for the
// next.
Driver& PlayTest::Start(const std::string& edition) {
    Quit();
    options.edition = edition;
    options.dataFolder = data.path;
    driver = std::make_unique<Driver>(options);
    if (skipsTutorial) driver->PassTutorial();
    return *driver;
}

void PlayTest::Await(const std::string& what, const std::function<bool()>& condition, float limit) {
    if (driver->WaitUntil(condition, limit)) return;
    const Sight sight = Sight::Take();
    throw std::runtime_error(fmt::format("waited in vain for {} in {}\n targets:{}\n texts:{}", what,
                                         driver->SceneName(), Names(sight.targets), Names(sight.texts)));
}

Seen PlayTest::Target(const std::string& name) {
    std::optional<Seen> found;
    // Twice in the same place, so that it is not still sliding or popping in.
    Await("the target '" + name + "'", [&] {
        const std::vector<Seen> targets = Sight::Take().targets;
        const auto target = std::ranges::find(targets, name, &Seen::name);
        // The new look goes into found and the one it replaces into before, so the first look can
        // never pass, and a target missing from one look starts over. One that is 80 units high
        // passes once it has moved less than 20 between two looks.
        const std::optional<Seen> before =
            std::exchange(found, target == targets.end() ? std::nullopt : std::optional(*target));
        return before && found && Distance(before->Center(), found->Center()) < found->rect.Size().y / 4;
    });
    return *found;
}

bool PlayTest::CanPress(const std::string& name) const {
    return Lists(Sight::Take().targets, name);
}

bool PlayTest::ShowsText(const std::string& text) const {
    return Lists(Sight::Take().texts, text);
}

bool PlayTest::ShowsPicture(const std::string& name) const {
    return Lists(Sight::Take().pictures, name);
}

bool PlayTest::HasHeard(const std::string& clip) const {
    return std::ranges::count(driver->HeardSoFar(), clip, &Heard::clip) > 0;
}

Vec2 PlayTest::PixelOf(const Object& object) {
    return object.GetScene().camera.ToScreen() * object.WorldBounds().Center();
}

void PlayTest::LeaveGame() {
    driver->Hold(Target("back").Center(), 0.6f);
    // Waits for input as well as for the scene, so that the next tap does not come while it is
    // blocked.
    Await("the menu",
          [this] { return driver->SceneName() == MainGameManager::MENU_SCENE && !Shell().inputBlocked; });
}

void PlayTest::PassGate() {
    // The question is read only once the gate's key has come to rest. For "7 + 8" the taps are
    // Gate1, Gate5 and GateConfirm.
    Target("Gate0");
    int first = 0, second = 0;
    std::sscanf(Shell().parentalLock->questionText->text.c_str(), "%d + %d", &first, &second);
    for (const char digit : std::to_string(first + second)) Tap(fmt::format("Gate{}", digit));
    Tap("GateConfirm");
}

void PlayTest::AwaitProgress(int won, int rounds) {
    const std::string name = fmt::format("progress {}/{}", won, rounds);
    std::optional<Seen> bar;
    Await(name, [&] {
        const std::vector<Seen> pictures = Sight::Take().pictures;
        const auto found = std::ranges::find(pictures, name, &Seen::name);
        bar = found == pictures.end() ? std::nullopt : std::optional(*found);
        return bar.has_value();
    });
    // On a screen of 1280x720 the bar's centre may lie 25.6 off the middle and must be above 90,
    // and the bar must be at least 320 wide and about 51.4 high.
    const Vec2 screen = Scenes().screenSize;
    EXPECT_NEAR(bar->Center().x, screen.x / 2, screen.x / 50) << name;
    EXPECT_LT(bar->rect.Center().y, screen.y / 8) << name;
    EXPECT_GE(bar->rect.Size().y, screen.y / 14) << name;
    EXPECT_GE(bar->rect.Size().x, screen.x / 4) << name;
}

std::string PlayTest::AddChild(const std::string& name) {
    if (!driver) Start();
    const auto child = std::make_shared<Kuvo::Profile::PlayerProfile>(Kuvo::Profile::PlayerProfile{
        .playerName = name, .language = Language::English, .birthDate = "01/02/2020"});
    // SelectProfile runs once, as the lambda is made; each poll only asks whether it is done. The
    // id is filled in on the shared child, so one still empty afterwards means that nothing was
    // saved.
    Await("the child's profile",
          [selected = Shell().ppm->SelectProfile(child)] { return selected.IsDone(); });
    if (child->id.empty()) throw std::runtime_error("the child was not saved; this edition needs a sign-in");
    return child->id;
}

// Returns false when the edition collects no data: the app is then running, but no child has been
// added.
bool PlayTest::StartWithChild(const std::string& edition, const std::string& code) {
    Start(edition);
    if (Assets::SpeechLanguage() != code) {
        Tap("language");
        Tap("language " + code);
        Wait(1);
    }
    if (!Shell().appSettings->profileLocaleSettings.hasDataCollectionEnabled) return false;
    Shell().ppm->awsAuthenticator->SetUseAnonymousAuthentication(true);
    AddChild();
    return true;
}

Kuvo::Profile::GameSessions PlayTest::FiledSessions() const {
    // Reads the file and not the app's memory, so only what has been written shows; a child has to
    // be active.
    Kuvo::Profile::PlayerProfileDataCache filed(Shell().ppm->context.activeProfile->id);
    filed.LoadFromJson(data.Read(filed.FileNameToUseForData()));
    return filed.GetLatestGameSessions(1000);
}

std::shared_ptr<Kuvo::Profile::GameSession> PlayTest::LeaveWithOneFinishedPlay() {
    LeaveGame();
    return OneFinishedPlay();
}

std::shared_ptr<Kuvo::Profile::GameSession> PlayTest::OneFinishedPlay() const {
    const auto sessions = FiledSessions();
    EXPECT_THAT(sessions, testing::SizeIs(1));
    // The expectation above lets the test go on, so the access below needs its own guard.
    if (sessions.size() != 1) return nullptr;
    EXPECT_EQ(sessions[0]->status, GameSessionStatus::Finished);
    return sessions[0];
}

void PlayTest::ExpectOnePlayWithoutMistakes(int rounds) {
    const auto play = LeaveWithOneFinishedPlay();
    // A failed ASSERT leaves this method, but not the test that called it.
    ASSERT_TRUE(play);
    EXPECT_THAT(play->rounds, testing::SizeIs(rounds));
    for (const auto& round : play->rounds) EXPECT_EQ(round.incorrectAnswersCount, 0);
    EXPECT_THAT(play->incorrectAnswerList, testing::IsEmpty());
}

void PlayTest::TapTile(const std::string& productId) {
    const GameSettings& game = *Shell().appSettings->menuLocaleSettings.FindGame(productId);
    Tap("play");
    Tap(fmt::format("level {}", Driver::LevelOfTile(game)));
    Wait(1);
    ScrollToTile(productId);
    Tap(productId);
}

void PlayTest::ScrollToTile(const std::string& productId) {
    const Object& tile = *Scenes().Active().root.FindChild(productId);
    const Vec2 screen = Scenes().screenSize;
    // The tile moves with each drag, so its place is read anew. At a height of 720 the loop ends
    // once its centre is no lower than 648, and each drag covers 216 pixels.
    while (PixelOf(tile).y > screen.y * 0.9f) {
        driver->Drag({PixelOf(tile).x, screen.y * 0.8f}, {PixelOf(tile).x, screen.y * 0.5f}, 2);
        Wait(2);
    }
}

void PlayTest::OpenByTaps(const std::string& productId) {
    TapTile(productId);
    const GameSettings& game = *Shell().appSettings->menuLocaleSettings.FindGame(productId);
    Await("the game", [&] { return driver->SceneName() == game.sceneName && !Shell().inputBlocked; });
}
