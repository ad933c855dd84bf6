/*
 * Plays the story dice from the consent panel to the stored recording, with a sound file for a
 * microphone and a local store for the cloud. A story goes through fixed stages: the dice are
 * rolled, a take is recorded, it can be listened to, and if it is long enough and the grown-up
 * agreed it is uploaded with a description. The tests read the store's database and the recordings
 * left on the device, so they see what was kept and not just what the screen claims. Wire stands
 * between the app and the store and can refuse requests or cut the connection.
 */
#include "engine/audio/Microphone.h"
#include "games/creative/storydice/StoryDiceGameManager.h"
#include "localcloud/Database.h"
#include "localcloud/LocalCloud.h"
#include "localization/I18n.h"
#include "platform/ScriptedDesktop.h"
#include "support/ChildProcess.h"
#include "support/PlayTest.h"
#include "support/Wire.h"
#include "voice/WavFileWriter.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using enum RecordingState;

class StoryDice : public PlayTest {
protected:
    // Starts the app with a child, and a microphone that hears ten seconds of a steady level.
    void StartWithChild() {
        StartHearing("English");
        childId = AddChild();
    }

    // Both the wire and the sound file are set up again after each start, because Start begins the
    // app anew.
    void StartHearing(const std::string& edition) {
        Start(edition);
        wire.Attach();
        // 441000 samples at 44100 a second make ten seconds, in one channel.
        Mic().UseFile(data.Write("voice.wav", WavFileWriter::Encode({std::vector(441000, 0.25f), 44100, 1})));
    }

    // Goes straight to the dice, as one who has agreed and seen the tutorial.
    void OpenAgreed() {
        StartWithChild();
        // Set before the game is opened, which is when it decides whether to show the panel and
        // the slides.
        Prefs().SetInt("VoiceRecordingTermsAgreement", 1);
        Prefs().SetInt("DiceGameTutorialShown", 1);
        Open("storydice");
    }

    // The agreements are in the Estonian edition's settings alone, so the grown-up answers there, on the
    // same device, before the child plays on.
    void AnswerInSettings(const std::vector<std::string>& toggles) {
        // Restarts the app twice, so the game is closed afterwards and the caller has to open it
        // again. The toggles are tapped in the order given.
        StartHearing("Estonian");
        Tap("SelectorBack");
        Tap("settings");
        PassGate();
        Tap("SettingsAgreements");
        for (const std::string& toggle : toggles) Tap(toggle);
        Tap("SaveConsent");
        Tap("SettingsClose");
        StartHearing("English");
    }

    void RollAll() {
        for (int die = 1; die <= 5; ++die) Tap(fmt::format("Die{}", die));
        // Long enough for the last die to come to rest, since recording is blocked until then.
        Wait(4.5f);
    }

    // The two seconds at the end leave time for the take to be finished and sent. Between 4.8 and
    // 5.2 seconds lies the length from which one is kept.
    void Tell(float seconds) {
        Tap("Record");
        Wait(seconds);
        Tap("Record");
        Wait(2);
    }

    RecordingState State() const {
        return Running<StoryDiceGameManager>().voiceRecording->CurrentRecordingState();
    }

    // One column of the stored objects whose keys end so.
    std::vector<std::string> Stored(const std::string& ending, int column = 0) const {
        // Column 0 is the key and column 1 the content. An empty ending fits every key, so
        // Stored("") lists the whole store.
        std::vector<std::string> found;
        StandIn::Database store(data.path / LocalCloud::DATABASE_FILE);
        for (const auto& row : store.Run("SELECT key, content FROM objects")) {
            if (row[0].ends_with(ending)) found.push_back(row[column]);
        }
        return found;
    }

    int FilesOnDevice() const {
        // Before the first recording the folder may not exist. With an error code the iterator
        // then equals the end, and the count is 0 instead of an exception.
        std::error_code missing;
        return static_cast<int>(
            std::distance(std::filesystem::directory_iterator(data.path / "VoiceRecordings", missing), {}));
    }

    Wire wire;
    std::string childId;
};

// The question is for a grown-up, and the child is asked to fetch one: the panel says so, speaks to the
// child, and puts its few short lines beside controls that a hurried thumb finds.
TEST_F(StoryDice, TheConsentIsAGrownUpsPanelThatTheChildIsSentToFetch) {
    for (const char* edition : {"English", "Estonian", "Hindi"}) {
        SCOPED_TRACE(edition);
        Start(edition);
        Open("storydice");
        // Waits for the panel first, so that the search through the sounds does not run before the
        // child was spoken to.
        const Seen save = Target("SaveConsent");
        const auto fetch = std::ranges::find(driver->HeardSoFar(), "storydice.fetch", &Heard::clip);
        ASSERT_NE(fetch, driver->HeardSoFar().end());
        EXPECT_FALSE(fetch->text.empty());
        EXPECT_TRUE(ShowsText(I18n::GetContentText("consent.grownup")));
        for (const Seen& control : {Target("AgreeToggle"), Target("DisagreeToggle"), save}) {
            EXPECT_GE(control.rect.Size().y, 96) << control.name;
            EXPECT_GE(control.rect.Size().x, 320) << control.name;
        }
        for (const Seen& text : Sight::Take().texts) {
            // Words are counted as spaces plus one, so a text of twenty words has nineteen spaces.
            const auto words = std::ranges::count(text.name, ' ') + 1;
            EXPECT_LE(words, 20) << text.name;
        }
        Quit();
    }
}

TEST_F(StoryDice, AnAgreedStoryIsUploadedWithItsDescriptions) {
    StartWithChild();
    Open("storydice");
    Tap("AgreeToggle");
    Tap("SaveConsent");
    // Closing the gate must store no answer. The choice on the panel is kept, though, so saving
    // again needs no second tap on the toggle.
    Tap("GateClose");
    EXPECT_FALSE(Prefs().HasKey("VoiceRecordingTermsAgreement"));
    Tap("SaveConsent");
    PassGate();
    Target("Play");
    EXPECT_TRUE(HasHeard("storydice.tutorial.listen"));
    EXPECT_TRUE(CanPress("back")) << "the slides can be left";
    Tap("Play");

    Tap("Record");
    // Nothing is rolled yet, so both presses are refused, but the explanation is spoken once and
    // not on top of itself.
    Tap("Record");
    EXPECT_EQ(std::ranges::count(driver->HeardSoFar(), "storydice.blocked", &Heard::clip), 1);
    RollAll();
    Tell(4.8f);
    EXPECT_THAT(Stored(""), IsEmpty()) << "too short to keep";
    Tell(6);
    Tell(5.2f);
    // Neither the short take nor the two that were uploaded may stay behind on the device.
    EXPECT_EQ(FilesOnDevice(), 0);

    const std::string folder =
        "id-" + childId +
        "-playerName-Mia-gender-Male-language-English-birthDate-20200201-type-Home-isAnonymous-False/";
    // Two takes, but a single metadata object: it belongs to the child's folder and not to the
    // take.
    EXPECT_THAT(Stored("metadata.json"), ElementsAre(folder + "metadata.json"));
    // The content is one JSON string with the description inside it, hence the quote before the
    // brace.
    EXPECT_THAT(Stored("metadata.json", 1),
                ElementsAre(testing::StartsWith("\"{id:" + childId + ",avatar:")));
    // Four names with a comma and a last one without: one for each of the five dice.
    EXPECT_THAT(
        Stored(".wav.json", 1),
        testing::AllOf(SizeIs(2),
                       testing::Each(testing::MatchesRegex(
                           R"("\{diceSprites:\[([-a-z]+,){4}[-a-z]+\],backgroundSprite:forest\}")"))));
    const std::vector<std::string> takes = Stored(".wav", 1);
    ASSERT_THAT(takes, SizeIs(2));
    // The store's order is not relied on: the longest take is the one of six seconds, whose length
    // is checked below.
    const std::string file = data.Write("take.wav", std::ranges::max(takes, {}, &std::string::size));
    // An outside program reads the header, so the app's own WAV code does not vouch for itself.
    const auto soxSays = [&](const char* option) {
        return std::stod(ChildProcess({"sox", "--info", option, file}).ReadLine());
    };
    EXPECT_THAT((std::array{soxSays("-r"), soxSays("-c"), soxSays("-b")}), ElementsAre(16000, 1, 16));
    EXPECT_NEAR(soxSays("-D"), 6.1, 0.15);
    // Samples have 16 bits with the low byte first, so after a header of even length an odd offset
    // is a high byte. A level of 0.25 is about 0x1FFF or 0x2000 depending on the rounding, hence
    // the tolerance of 1.
    EXPECT_NEAR(static_cast<unsigned char>(takes[0][1001]), 0x1f, 1) << "the level that was heard";

    LeaveGame();
    EXPECT_EQ(FiledSessions().at(0)->status, GameSessionStatus::Finished);
}

TEST_F(StoryDice, EachAnswerInTheSettingsDecidesWhatTheStoreHolds) {
    OpenAgreed();
    RollAll();
    Tell(6);
    // The rows build on each other, starting from one stored take. The counts after each row are
    // 1, 1, 2, 3 and 0. In the third row, for example, two remain: the old take and the new one.
    const struct {
        std::vector<std::string> toggles;
        bool keepsOld;
        bool savesNew;
    } answers[] = {
        {{"DisagreeToggle", "KeepExisting"}, true, false},
        {{"DeleteExisting"}, false, true},
        {{}, true, true},  // The same answer at the next visit deletes nothing more.
        {{"AgreeToggle"}, true, true},
        {{"DisagreeToggle", "DeleteAll"}, false, false},
    };
    for (const auto& [toggles, keepsOld, savesNew] : answers) {
        SCOPED_TRACE(testing::PrintToString(toggles));
        const std::vector<std::string> old = Stored(".wav");
        LeaveGame();
        // Without toggles the settings are not visited, so the game opens again under the answer
        // already given.
        if (!toggles.empty()) AnswerInSettings(toggles);
        Open("storydice");
        if (keepsOld && !savesNew) {
            Tap("SaveConsent");  // This answer is asked for again, and disagreeing is preselected.
            PassGate();
        }
        RollAll();
        // Checked before the new take is told, so that a deletion that came too late cannot be
        // hidden by it.
        EXPECT_EQ(Stored(".wav"), keepsOld ? old : std::vector<std::string>());
        Tell(6);
        RollAll();
        // The booleans count as 0 or 1: with two old takes kept and a new one saved this is 1 * 2
        // + 1 = 3.
        EXPECT_THAT(Stored(".wav"), SizeIs(keepsOld * old.size() + savesNew));
    }
    // The last answer deletes everything, the metadata included.
    EXPECT_THAT(Stored(""), IsEmpty());
}

TEST_F(StoryDice, ADeleteThatHadToWaitSparesLaterTakesAndOtherChildren) {
    OpenAgreed();
    RollAll();
    Tell(6);
    const std::string siblingsTake = Stored(".wav").at(0);
    LeaveGame();
    // The new child is the one who plays from here on, so the first take belongs to a sibling.
    AddChild("Leo");
    Open("storydice");
    RollAll();
    Tell(6);
    // The next upload is refused, which leaves this child with one take in the store and one on
    // the device.
    wire.Answer(".wav", {.status = 403});
    Tell(6);
    EXPECT_EQ(FilesOnDevice(), 1) << "a refused take stays";
    EXPECT_THAT(Stored(".wav"), SizeIs(2));

    LeaveGame();
    AnswerInSettings({"DisagreeToggle", "DeleteExisting"});
    Open("storydice");
    // The answer can delete what is on the device at once, but the stored take has to wait for the
    // connection.
    wire.GoOffline();
    RollAll();
    EXPECT_EQ(FilesOnDevice(), 0);
    wire.Restore();
    // Still the sibling's take and the old one. When the deletion gets through, the old one goes,
    // while the sibling's and the take told after the answer stay.
    const std::vector<std::string> before = Stored(".wav");
    Tell(6);
    RollAll();
    EXPECT_THAT(Stored(".wav"),
                testing::UnorderedElementsAre(siblingsTake, testing::Not(testing::AnyOfArray(before))));
    EXPECT_THAT(Stored("metadata.json"), SizeIs(2));
}

TEST_F(StoryDice, VoicesSwitchDuringPlaybackWhileDiceAndRestartWait) {
    OpenAgreed();
    RollAll();
    // Four seconds are too short to be kept, but enough to be listened to.
    Tell(4);
    Tap("Listen");
    const AudioSource& playback = Running().object().Get<AudioSource>();
    Tap("VoiceRobot");
    EXPECT_TRUE(playback.effect);
    Tap("VoiceFast");
    EXPECT_GT(playback.pitch, 1);
    // A roll, a new take or a restart would pull the recording away from under the playback, so
    // all three taps must do nothing.
    for (const char* ignored : {"Die1", "Record", "start over"}) Tap(ignored);
    EXPECT_EQ(State(), Playing);
    Wait(3);
    EXPECT_EQ(State(), ReadyToPlayAudio);

    Tap("start over");
    EXPECT_EQ(State(), Blocked);
    Wait(1.5f);
    EXPECT_FALSE(ShowsPicture("storydice/forest"));

    // The button wakes from its cooldown while this die is in the air.
    const Object& die = *Running<StoryDiceGameManager>().dices[0]->body;
    Wait(0.2f);
    Tap("Die1");
    Wait(0.3f);
    // The rest position is (0, 0), so a height above zero means the die is still in the air.
    // Without that the restart below would test nothing, hence ASSERT.
    ASSERT_GT(die.position.y, 0);
    Tap("start over");
    Wait(4);
    EXPECT_EQ(die.position, Vec2());
    EXPECT_FALSE(ShowsPicture("storydice/die"));
}

TEST_F(StoryDice, TheMicrophoneIsOpenOnlyDuringATake) {
    OpenAgreed();
    RollAll();
    Tap("Record");
    // Just past the limit of five minutes, where the take ends and the microphone closes without a
    // tap.
    Wait(300.1f);
    EXPECT_TRUE(ShowsText("05:00"));
    EXPECT_FALSE(Mic().IsOpen());

    Tap("Record");
    // Pausing the app must close the microphone at once, with no further step run.
    driver->app.engine.SetPaused(true);
    EXPECT_FALSE(Mic().IsOpen());
    driver->app.engine.SetPaused(false);

    Tap("Record");
    Wait(6);
    EXPECT_TRUE(Mic().IsOpen());
    LeaveGame();
    Wait(2);
    EXPECT_FALSE(Mic().IsOpen());
    // The one that counts is the five-minute take. The second was paused as soon as it began, and
    // the third was left.
    EXPECT_THAT(Stored(".wav"), SizeIs(1)) << "a take that was left is not kept";
}

TEST_F(StoryDice, WithoutAMicrophoneTheDiceStillPlay) {
    Start();
    Prefs().SetInt("VoiceRecordingTermsAgreement", 1);
    Prefs().SetInt("DiceGameTutorialShown", 1);
    Open("storydice");
    RollAll();
    Tap("Record");
    Tap("MicrophoneClose");

    // A microphone turns up while the game is running, but now the permission is missing. A single
    // sample is enough of a sound file.
    Mic().UseFile(data.Write("voice.wav", WavFileWriter::Encode({{0}, 8000, 1})));
    ScriptedDesktop& desktop = Platform::Current().Scripted();
    desktop.missingPermissions = {Permission::Microphone};
    desktop.answers[Permission::Microphone] = PermissionAnswer::Denied;
    Tap("Record");
    Tap("OpenAppSettings");
    EXPECT_THAT(desktop.openedSettings, SizeIs(1));
    Tap("MicrophoneClose");

    // With no scripted answer the request stays open. Meanwhile a die is rolled again, so when the
    // permission arrives the game is blocked and must not start recording.
    desktop.answers.clear();
    Tap("Record");
    Tap("Die3");
    desktop.answers[Permission::Microphone] = PermissionAnswer::Granted;
    Wait(1);
    EXPECT_EQ(State(), Blocked) << "the permission came too late";

    // Once the die has landed, the permission that came late serves the next take.
    Wait(4);
    Tell(6);
    EXPECT_EQ(State(), ReadyToPlayAudio);
    EXPECT_THAT(Stored(""), IsEmpty()) << "no child is chosen";
}

// However the dice are rolled, one after another, again at once or cut off by a new start, each comes to
// rest upright, its picture square to the screen.
TEST_F(StoryDice, EveryDieComesToRestUpright) {
    OpenAgreed();
    const auto upright = [&] {
        const std::vector<Seen> pictures = Sight::Take().pictures;
        for (const Ref<DiceManager>& die : Running<StoryDiceGameManager>().dices) {
            EXPECT_TRUE(die->IsRolled());
            EXPECT_EQ(die->body->rotation, 0) << die->object().name;
            const auto face = std::ranges::find_if(
                pictures, [&](const Seen& seen) { return seen.object.Get() == &die->diceImage->object(); });
            // ASSERT leaves just the lambda, so the dice after this one go unchecked, but the test
            // itself goes on.
            ASSERT_NE(face, pictures.end()) << die->object().name;
            EXPECT_NEAR(face->rect.Size().x, face->rect.Size().y, 1) << "a turned face is wider than tall";
        }
    };
    for (int die = 1; die <= 5; ++die) {
        Tap(fmt::format("Die{}", die));
        // The pauses grow from 0.37 to 1.85 seconds, so the dice overlap at different points of
        // their rolls.
        Wait(0.37f * static_cast<float>(die));
    }
    Wait(4);
    upright();
    Tap("Die2");
    // Stops the second die in the middle of its roll. The restart then has to clear its turn, and
    // all five are rolled again at once.
    Wait(1.3f);
    Tap("start over");
    RollAll();
    upright();
}

// The slides that come before the first game can be left like any other screen.
TEST_F(StoryDice, TheTutorialHasTheWayBack) {
    StartWithChild();
    // The tutorial's own setting is left unset, so the slides come up while the consent panel is
    // skipped.
    Prefs().SetInt("VoiceRecordingTermsAgreement", 1);
    Open("storydice");
    Await("the tutorial", [&] { return ShowsPicture("storydice/slide_roll"); });
    LeaveGame();
}

}  // namespace
