/*
 * Plays videos from the galleries, the end screen and the profile tutorial, and opens files
 * directly with the decoder. The fixture reaches the one player in the shell and the speaker on
 * the same object, so picture and sound can be compared at any moment. Further tests damage the
 * stored copy of a video, decode files made on the spot by ffmpeg, and watch the video libraries
 * being loaded and unloaded.
 */
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/video/VideoFile.h"
#include "framework/video/VideoPlayerManager.h"
#include "platform/Files.h"
#include "profiles/PlayerProfileManager.h"
#include "support/ChildProcess.h"
#include "support/PlayTest.h"

namespace {

class Videos : public PlayTest {
protected:
    VideoPlayer& Player() const { return *Shell().vpm->videoPlayer; }
    AudioSource& Speaker() const { return Player().object().Get<AudioSource>(); }

    // Copies the pixels, so a frame kept in a test does not change as the video goes on.
    std::vector<Pixel> Frame() const {
        const auto shown = Texture::FromRaster(*Player().object().Get<Sprite>().picture.GetRaster());
        return {shown->Pixels().begin(), shown->Pixels().end()};
    }

    void Choose(const std::string& video) {
        Target(video);
        Wait(0.6f);
        Tap(video);
    }
};

TEST_F(Videos, ATalePlaysToItsEndInStepWithItsSound) {
    Start().Open("tale_videos");
    // The music is set going first, so that its silence during the video and its return afterwards
    // mean something.
    Shell().sm->ResumeMusic();
    Choose("seed");
    Wait(2);
    EXPECT_FALSE(CanPress("back"));
    EXPECT_FALSE(Shell().sm->natureSoundSource->IsPlaying());
    EXPECT_TRUE(log.Holds("param: Play_video"));

    Tap("pause video");
    Wait(0.2f);
    const std::vector<Pixel> still = Frame();
    Wait(3);
    EXPECT_TRUE(Frame() == still);
    Tap("pause video");
    Wait(1);
    EXPECT_FALSE(Frame() == still);
    // About two seconds before the pause and one after it. Had the three seconds of pause counted,
    // this would be near 6.
    EXPECT_NEAR(Player().Position(), 3, 0.3);
    EXPECT_NEAR(Speaker().Position(), Player().Position(), 0.04);

    const float resumedAt = Time::Now();
    // Waits for the gallery to return. From about 3 seconds in, 23 more put the end of the tale
    // near 26.
    Target("umbrella");
    EXPECT_NEAR(Time::Now() - resumedAt, 23, 0.6);
    EXPECT_TRUE(Shell().sm->natureSoundSource->IsPlaying());
    LeaveGame();
}

TEST_F(Videos, ADanceStoppedWhilePausedLeavesTheNextOnePlaying) {
    Start().Open("dance_videos");
    Choose("hop");
    Tap("pause video");
    Tap("stop video");
    Choose("space");
    Wait(1);
    EXPECT_TRUE(Speaker().IsPlaying());
    // The same button pauses and resumes. If the pause of the first dance were still remembered,
    // this tap would start the sound instead of stopping it.
    Tap("pause video");
    EXPECT_FALSE(Speaker().IsPlaying());
}

TEST_F(Videos, TheEndScreenOffersADanceAndThenTheNextGame) {
    BaseSessionedGameManager& game = Open("pairs_egg");
    Await("the round", [&] { return game.canPlay; });
    // Ended only once the round can be played, hence the wait before it.
    game.DevToolEndGame();
    Tap("suggestion dance");
    Wait(12);
    EXPECT_TRUE(ShowsText("Dance")) << "no countdown runs";
    Tap("suggestion");
    Wait(1);
    EXPECT_TRUE(Speaker().IsPlaying());
    Tap("stop video");
    Target("restart");
    Target("back");
    // The dance has been offered and seen, so the same button now leads on to another game.
    Tap("suggestion");
    Await("the next game", [&] { return driver->SceneName() != "PairsEgg"; });
}

TEST_F(Videos, ADamagedOrMissingVideoReturnsToTheGallery) {
    Start().Open("tale_videos");
    Target("star");
    const std::string whole = Assets::ReadText("packs/star.mp4");
    std::filesystem::path cached;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path)) {
        // The stored copy is recognised by its size alone, as its name is not known here.
        if (entry.is_regular_file() && entry.file_size() == whole.size()) cached = entry.path();
    }
    // About the full length, but only the first quarter is real, so a check of size or opening
    // bytes would not notice the damage.
    const std::string garbled = whole.substr(0, whole.size() / 4) + std::string(whole.size() * 3 / 4, '\x55');
    for (const std::string& damaged :
         {std::string("#EXTM3U"), whole.substr(0, whole.size() / 8), garbled, std::string()}) {
        // The empty entry stands for a missing file. The others replace the copy with a short
        // text, the first eighth of the video and the garbled one.
        damaged.empty() ? void(std::filesystem::remove(cached)) : Files::WriteAtomically(cached, damaged);
        Choose("star");
        Await(
            "the gallery", [&] { return CanPress("star"); }, 10);
    }
    EXPECT_TRUE(log.Holds("VideoPlayer: Cannot play"));
    LeaveGame();
}

TEST_F(Videos, AnEditorsFileOfAnotherShapeIsDecodedUprightAndOnTime) {
    // Red over blue for a second, then green; an odd size and rate, with sound in mono at 48 kHz.
    const std::string file = data.path / "other.mp4";
    // The file must be complete before it is opened below, so the test stays on ReadLine, whose
    // answer is not used.
    ChildProcess(
        {"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
         "color=blue:s=1402x790:r=10:d=2,drawbox=h=395:c=red:t=fill,drawbox=c=lime:t=fill:enable='gte(t,1)'",
         "-f", "lavfi", "-i", "sine=r=48000:d=2", file})
        .ReadLine();
    VideoFile video(file);
    const auto at = [&](int x, int y) { return Texture::FromRaster(video.Picture())->At(x, y); };
    // Rows count from the bottom, so the top of the picture is near the full height. A picture
    // decoded upside down would show blue here.
    const auto top = [&] { return at(10, video.Picture().Height() - 10); };
    EXPECT_NEAR(static_cast<double>(video.Sound()->values.size()) / video.Sound()->rate, 2, 0.05);
    // At 10 frames a second, 0.95 falls in the frame that begins at 0.9 and is still red; 1.01
    // falls in the one that begins at 1.0, the first green one.
    video.AdvanceTo(0.95);
    EXPECT_GT(top().r, 240);
    EXPECT_GT(at(10, 10).b, 240);
    video.AdvanceTo(1.01);
    EXPECT_GT(top().g, 240);
}

// The decoders hold tens of megabytes that the menu must not keep.
TEST_F(Videos, TheVideoLibrariesGoWithTheLastFileAndComeBackForTheNext) {
    const std::string file = data.path / "short.mp4";
    ChildProcess(
        {"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i", "color=red:s=64x48:r=10:d=1", file})
        .ReadLine();
    const auto isLoaded = [] {
        // Linux lists here the files mapped into the process, among them its shared libraries.
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);) {
            if (line.find("/libavformat.so") != std::string::npos) return true;
        }
        return false;
    };
    // The second round shows that the libraries can be loaded again after they were let go.
    for (int round = 0; round < 2; ++round) {
        {
            // The inner block closes the file before the check that follows it.
            VideoFile video(file);
            EXPECT_TRUE(isLoaded());
            EXPECT_GT(Texture::FromRaster(video.Picture())->At(1, 1).r, 240);
        }
#if !__has_feature(address_sanitizer)  // Kept there for the leak checker.
        EXPECT_FALSE(isLoaded());
#endif
    }
}

TEST_F(Videos, TheProfileTutorialPagesAndComesBackAfterItsVideo) {
    Start();
    Start();  // Here the profile button comes with the second start.
    Tap("ProfileButton");
    // The introduction does not always appear, so it is closed only if it is there.
    if (CanPress("ProfileIntroClose")) Tap("ProfileIntroClose");
    Tap("SelectorTutorial");
    for (int page = 0; page < 3; ++page) Tap("TutorialRight");
    EXPECT_TRUE(ShowsPicture("videos/profiles-results"));
    EXPECT_FALSE(CanPress("TutorialThumbnail"));

    // Three pages back to the first, the one with the thumbnail that starts the video.
    for (int page = 0; page < 3; ++page) Tap("TutorialLeft");
    Tap("TutorialThumbnail");
    Wait(1);
    EXPECT_TRUE(Speaker().IsPlaying());
    Tap("stop video");
    // Stopping the video must lead back to the tutorial, or there would be no close button to tap.
    Tap("ProfileTutorialClose");
    Target("SelectorTutorial");
}

}  // namespace
