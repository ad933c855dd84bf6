/*
 * Plays the drawing game through its screen with pen, bucket, eraser, stamps and undo, and checks
 * the paper by single pixels or as a whole. A save writes a PNG and a JPEG preview with the same
 * stem, and the gallery, export, delete and the tidying at the start work on these pairs. Other
 * tests follow the question about unsaved changes, which depends on how the paper looks now, and
 * the music that gives way while the game is open. Places on the paper are given from its middle,
 * so x and y can be negative.
 */
#include "games/creative/StudioTest.h"
#include "games/creative/common/ImageInGallery.h"
#include "games/creative/drawing/DrawingGameManager.h"

namespace {

using testing::SizeIs;

// The exact colour that Color1 leaves. The tests compare for equality, so a pen that blended with
// the paper would fail them.
constexpr Pixel RED{0xF2, 0x54, 0x5B, 255};
constexpr Pixel YELLOW{0xFF, 0xD2, 0x3F, 255};
constexpr Vec2 CORNER{-6, 4};

class Drawing : public StudioTest {
protected:
    void OpenWithRedPen() {
        Open("drawing");
        Tap("Color1");
    }

    // From one frame to the next, as the fastest finger would.
    void Stroke(Vec2 from, Vec2 to) {
        driver->Down(OnPaper(from));
        driver->Move(OnPaper(to));
        driver->Up();
    }

    void Choose(const std::string& picture) {
        Tap("Pictures");
        Wait(0.4f);
        // The question about unsaved changes comes only if the paper has changed. It is declined,
        // so choosing a picture never adds a file to the folder.
        if (CanPress("Cancel")) Tap("Cancel");
        Tap(picture);
        Wait(0.1f);
    }

    // For a changed picture only: with nothing new to keep there is no Accept to press.
    void Save() {
        Tap("Save");
        Tap("Accept");
        Wait(0.1f);
    }

    static Pixel At(Vec2 local) { return PixelAt(Shown(), local); }

    const Path folder = data.path / "DrawingSavedImages";
};

TEST_F(Drawing, ADrawingIsMadeSavedAndReopenedAfterARestart) {
    OpenWithRedPen();
    Stroke({-7, 0}, {-5, 0});
    EXPECT_EQ(At({-6, 0}), Pixels::WHITE) << "it began off the canvas";
    Stroke({-6, -3}, {6, 3});
    // The finger was seen at the two ends only, so the points between must have been filled in.
    // ASSERT stops at the first gap instead of reporting up to a hundred.
    for (float t = 0; t <= 1; t += 0.01f) ASSERT_EQ(At(Lerp(Vec2{-6, -3}, {6, 3}, t)), RED) << t;

    Tap("Bucket");
    EXPECT_FALSE(CanPress("Color12")) << "black is not for the bucket";
    Tap("Color3");
    driver->Tap(OnPaper(CORNER));
    // The opposite corner, across the red line: the fill has to find its way round the line's ends
    // to get here.
    EXPECT_EQ(At({6, -4}), YELLOW);

    Tap("Stamps");
    Tap("emoji/red-heart");
    Wait(0.5f);
    for (const Vec2 place : {Vec2{4, -2}, Vec2{-4, 2}}) {
        driver->Drag(Target("emoji/red-heart").Center(), OnPaper(place), 0.5f);
        Wait(0.1f);
        EXPECT_NE(At(place), YELLOW);
    }
    driver->Tap(OnPaper(CORNER));  // Draws nothing until a tool is chosen again.
    // Must take back the second heart. If the tap before it had counted as an action, this would
    // undo that tap and leave the heart at (-4, 2).
    Tap("Undo");
    EXPECT_EQ(At({-4, 2}), YELLOW);
    EXPECT_NE(At({4, -2}), YELLOW);

    const auto drawing = Shown().Copy();
    Save();
    const std::vector<Path> files = FilesIn(folder);
    ASSERT_THAT(files, SizeIs(2));
    // The name with ".png" sorts before the one with "_preview.jpg", so files[0] is the picture.
    // It alone is compared pixel by pixel, since JPEG does not keep exact colours.
    EXPECT_THAT(files[1].filename().string(), testing::MatchesRegex("MyPicture[0-9a-f]{32}_preview\\.jpg"));
    EXPECT_EQ(Pixels::Load(files[1])->Width(), drawing->Width());
    EXPECT_TRUE(Same(*Pixels::Load(files[0]), *drawing));

    Start();
    Open("drawing");
    Tap("Gallery");
    Tap("SavedPicture");
    Target("Undo");
    EXPECT_TRUE(Same(Shown(), *drawing));
}

TEST_F(Drawing, UndoGoesBackTenActionsAndPagesComeBackClean) {
    OpenWithRedPen();
    for (float x = -5; x <= 5; ++x) Stroke({x, 0}, {x, 1});
    // Eleven strokes, from x = -5 to 5, and eleven presses, of which ten have an effect: the
    // stroke at -4 goes and the oldest, at -5, stays.
    for (int undo = 0; undo < 11; ++undo) Tap("Undo");
    EXPECT_EQ(At({-5, 0}), RED);
    EXPECT_EQ(At({-4, 0}), Pixels::WHITE);

    Choose("drawing/pages/rocket");
    const auto page = Shown().Copy();
    Tap("PenSize");
    Stroke({-6, 0}, {6, 0});
    EXPECT_EQ(At({-6, 0.08f}), RED) << "the second size is wider";
    Choose("drawing/pages/rocket");
    EXPECT_TRUE(Same(Shown(), *page));

    // A scene differs from a page here: chosen again while it is shown it keeps what was rubbed
    // out, and it takes Clear to bring its first state back.
    Choose("drawing/scenes/sea");
    const auto sea = Shown().Copy();
    Tap("Eraser");
    Stroke({-1, 0}, {1, 0});
    Choose("drawing/scenes/sea");
    EXPECT_EQ(At({0, 0}), Pixels::WHITE) << "the picture that is shown is left alone";
    Tap("Clear");
    EXPECT_TRUE(Same(Shown(), *sea));
}

// What counts is whether the paper shows something other than when it was opened or saved.
TEST_F(Drawing, APictureHasChangedWhenItLooksDifferentWhateverItsHistory) {
    OpenWithRedPen();
    Stroke({0, 0}, {1, 1});
    Tap("Undo");
    Tap("Save");
    Wait(0.1f);
    EXPECT_FALSE(CanPress("Accept")) << "undone to the blank paper";

    for (float x = -5; x <= 5; ++x) Stroke({x, 0}, {x, 1});
    // The history is used up but the first stroke is still there, so the picture counts as changed
    // and can be saved.
    for (int undo = 0; undo < 11; ++undo) Tap("Undo");
    ASSERT_EQ(At({-5, 0}), RED);
    Save();
    EXPECT_THAT(FilesIn(folder), SizeIs(2));
    LeaveGame();  // Nothing new since the save.

    OpenWithRedPen();
    Stroke({0, 0}, {1, 1});
    Save();
    // Here undo is what makes the change: the paper is blank again, but the saved file has the
    // stroke.
    Tap("Undo");
    driver->Hold(Target("back").Center(), 1);
    EXPECT_TRUE(CanPress("Accept")) << "the undone stroke is in the file";
}

TEST_F(Drawing, AChangedPictureHoldsTheChildBackUntilTheyAnswer) {
    OpenWithRedPen();
    Stroke({0, 0}, {1, 1});
    // Holding back brings up the question instead of leaving. The session already counts as
    // finished by then, and holding back once more closes the question with the drawing still
    // open.
    driver->Hold(Target("back").Center(), 1);
    Target("Accept");
    EXPECT_EQ(Shell().currentGameSessionStatus, GameSessionStatus::Finished);
    driver->Hold(Target("back").Center(), 1);
    EXPECT_FALSE(CanPress("Accept"));
    EXPECT_EQ(driver->SceneName(), "Drawing");

    Tap("back");
    Tap("Cancel");
    LeaveGame();
    EXPECT_TRUE(Input().multiTouch);
}

TEST_F(Drawing, AFreshSaveExportsItsPngWithPermissionAndDeletesBothFiles) {
    OpenWithRedPen();
    // The gallery is opened once before there is anything to save, so it must take in the new
    // picture when it is opened again.
    Tap("Gallery");
    Tap("GalleryClose");
    Stroke({0, 0}, {1, 1});
    Save();
    ScriptedDesktop& desktop = Platform::Current().Scripted();
    desktop.missingPermissions = {Permission::Gallery};
    desktop.answers[Permission::Gallery] = PermissionAnswer::Denied;
    Tap("Gallery");
    Tap("Export");
    // The first Accept agrees to be asked for the permission, which is denied; the second goes on
    // to the settings of the device.
    Tap("Accept");
    Tap("Accept");
    EXPECT_THAT(desktop.openedSettings, SizeIs(1));
    EXPECT_THAT(Exports(), SizeIs(0));

    desktop.answers[Permission::Gallery] = PermissionAnswer::Granted;
    for (int time = 0; time < 2; ++time) {
        Wait(std::ceil(Time::Now()) - Time::Now());  // So that both get the same name.
        Tap("Export");
        Tap("Accept");
        Wait(0.1f);
    }
    // Two files, although the names are meant to clash: the second export must not overwrite the
    // first.
    ASSERT_THAT(Exports(), SizeIs(2));
    EXPECT_TRUE(Same(*Pixels::Load(Exports()[1]), Shown()));

    Tap("Delete");
    Tap("Accept");
    EXPECT_THAT(FilesIn(folder), SizeIs(0));
}

// A save cut short by a kill leaves the companion of a picture that never came; the next start takes it away.
TEST_F(Drawing, WhatASaveCutShortLeftBehindGoesAtTheNextStart) {
    const Path colourings = data.path / "ColoringSavedImages";
    const std::vector<Path> kept{folder / "MyPicture1.png", folder / "MyPicture1_preview.jpg",
                                 colourings / "MyPicture2.png", colourings / "MyPicture2.json"};
    // The contents are not pictures at all, so the tidying has to go by the names: a preview or a
    // record stays if the PNG with its stem is there.
    for (const Path& file : kept) data.Write(file, "kept");
    data.Write(folder / "MyPicture3_preview.jpg", "left behind");
    data.Write(colourings / "MyPicture4.json", "left behind");
    Start();
    std::vector<Path> files = FilesIn(folder);
    std::ranges::copy(FilesIn(colourings), std::back_inserter(files));
    EXPECT_THAT(files, testing::UnorderedElementsAreArray(kept));
}

TEST_F(Drawing, ALargeGalleryHoldsOnlyTheThumbnailsNearTheView) {
    std::filesystem::create_directories(folder);
    // The age is stored twice, as the red of every pixel and as hours in the file's time. Ages up
    // to 199 fit into a byte, so a thumbnail tells which file it came from.
    for (int age = 0; age < 200; ++age) {
        const Path file = folder / fmt::format("MyPicture{}.png", age);
        // The unnamed stream closes at the end of this statement. If it were still open, its last
        // write could replace the time set on the next line.
        std::ofstream(file) << Texture(6, 4, {static_cast<std::uint8_t>(age), 0, 0, 255}).EncodePng();
        last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(age));
    }
    const auto loadedAges = [] {
        std::vector<int> ages;
        for (const ImageInGallery* item : Scenes().Active().root.AllBelow<ImageInGallery>()) {
            if (item->Thumbnail()) ages.push_back(item->Thumbnail().GetTexture()->At(0, 0).r);
        }
        return ages;
    };
    Open("drawing");
    Tap("Gallery");
    Wait(4);
    // The newest pictures come first, and of the 200 only these four are loaded before the first
    // swipe.
    EXPECT_THAT(loadedAges(), testing::ElementsAre(0, 1, 2, 3));

    for (int swipe = 0; swipe < 3; ++swipe) driver->Drag({1000, 300}, {200, 300}, 0.2f);
    Wait(3);
    // After the swipes the first four must have been let go, and a few further on loaded in their
    // place.
    EXPECT_THAT(loadedAges(), testing::AllOf(SizeIs(testing::AllOf(testing::Ge(3), testing::Le(6))),
                                             testing::Each(testing::Gt(3))));
}

TEST_F(Drawing, TheStampHintPlaysTwiceAndTheButtonSwitchesTheMusicHeard) {
    Start();
    // Gives the shell music of its own, which has to fall silent while the studio's plays and
    // return after the game is left.
    Shell().sm->ResumeMusic();
    OpenWithRedPen();
    for (int opening = 0; opening < 3; ++opening) {
        Tap("Stamps");
        Tap("CloseStamps");
    }
    EXPECT_EQ(std::ranges::count(driver->HeardSoFar(), "drawing.stamps", &Heard::clip), 2);

    // Looks through every loaded scene, not just the active one, so music that went on playing
    // underneath would show up as a second name.
    const auto musicHeard = [] {
        std::vector<std::string> clips;
        for (const auto& scene : Scenes().All()) {
            for (const AudioSource* source : scene->root.AllBelow<AudioSource>()) {
                if (source->loop && source->IsPlaying()) clips.push_back(source->clip.Name());
            }
        }
        return clips;
    };
    EXPECT_THAT(musicHeard(), testing::ElementsAre("studio/music"));
    Tap("Music");
    EXPECT_THAT(musicHeard(), testing::IsEmpty());
    LeaveGame();
    Wait(3);
    EXPECT_THAT(musicHeard(), testing::ElementsAre(testing::StartsWith("music/")));
}

}  // namespace
