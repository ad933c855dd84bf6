/*
 * Plays the colouring game through its screen, from choosing a picture to painting, saving and
 * reopening it from the gallery, and judges it by the pixels on the paper, the sounds heard and
 * the files in the save folder. A saved picture is a PNG with a JSON record of its pieces beside
 * it. Several tests write or damage these files themselves and then open the gallery on them.
 * Calling Start again stands for a restart, which the files outlive.
 */
#include "engine/assets/Assets.h"
#include "games/creative/StudioTest.h"
#include "games/creative/coloring/ColoringGameManager.h"
#include "localization/LocalizationService.h"

namespace {

using testing::SizeIs;

class Coloring : public StudioTest {
protected:
    void Choose(const std::string& picture) {
        Tap("Pictures");
        Tap("coloring/pages/" + picture);
        Wait(0.1f);
    }

    // Looked up in the running game at each call, since a reference kept across Choose or Start
    // could point into a picture that is gone.
    const auto& Pieces() const { return Running<ColoringGameManager>().colorableImage->Data().imagePieces; }

    // The bucket comes first, because a tap on the paper paints with the bucket chosen last and
    // counts as wrong if its number is not the piece's.
    void Paint(std::size_t piece) {
        Tap("Bucket" + Pieces()[piece].number);
        driver->Tap(OnPaper(Pieces()[piece].position));
        Wait(0.3f);
    }

    void PaintFrom(std::size_t first) {
        for (std::size_t piece = first; piece < Pieces().size(); ++piece) Paint(piece);
    }

    // Leaves a further question on the screen, which the tests close with Cancel before they go
    // on.
    void Save() {
        Tap("Save");
        Tap("Accept");
    }

    int TimesHeard(const std::string& clip) const {
        return static_cast<int>(std::ranges::count(driver->HeardSoFar(), clip, &Heard::clip));
    }

    const Path folder = data.path / "ColoringSavedImages";
};

TEST_F(Coloring, APictureIsColouredSavedAndFinishedAfterARestart) {
    Open("coloring");
    Await("the instructions", [&] { return HasHeard("coloring.intro3"); });
    Choose("boat");
    // The finished picture from the game's own data, to compare the painted paper with pixel by
    // pixel.
    const auto finished = Texture::Decode(Assets::ReadText("data/coloring/boat.png"));
    Paint(0);
    Paint(1);
    const auto halfDone = Shown().Copy();
    EXPECT_EQ(PixelAt(*halfDone, Pieces()[1].position), Pieces()[1].color);
    EXPECT_EQ(PixelAt(*halfDone, Pieces()[2].position), Pixels::WHITE);

    Save();
    Tap("Cancel");
    const std::vector<Path> files = FilesIn(folder);
    // The record sorts before the picture, so files[0] is the JSON and files[1] the PNG.
    ASSERT_THAT(files, SizeIs(2));
    EXPECT_THAT(files[0].filename().string(), testing::MatchesRegex("MyPicture[0-9a-f]{32}\\.json"));
    EXPECT_THAT(*Files::Read(files[0]), testing::HasSubstr("\"file:///" + files[1].string()));
    EXPECT_TRUE(Same(*Pixels::Load(files[1]), *halfDone));

    Start();
    Open("coloring");
    Tap("Gallery");
    Tap("SavedPicture");
    Target("Bucket1");
    EXPECT_TRUE(Same(Shown(), *halfDone));
    // Starts at piece 2: the record must have kept the first two as done, or the picture would not
    // finish here.
    PaintFrom(2);
    EXPECT_TRUE(Same(Shown(), *finished));
    EXPECT_EQ(TimesHeard("coloring.calltoact"), 1);
    EXPECT_EQ(Sight::Take().texts.size(), 6u) << "only the buckets' numbers are left";

    // The same picture again is empty in every way, and a second one earns a cheer instead.
    Choose("boat");
    Paint(0);
    // Still the one cheer from before: had the pieces stayed marked as done, this first one could
    // have finished the picture again.
    EXPECT_EQ(TimesHeard("ui/stars"), 1);
    PaintFrom(1);
    EXPECT_EQ(TimesHeard("ui/stars"), 2);
    EXPECT_EQ(TimesHeard("coloring.calltoact"), 1);
}

TEST_F(Coloring, WrongTapsPaintNothingAndCountOnceASecond) {
    Open("coloring");
    Choose("house");
    const auto empty = Shown().Copy();
    // Any bucket but the right one: if the first piece has number 1 it takes bucket 2, otherwise
    // bucket 1.
    Tap(Pieces()[0].number == "1" ? "Bucket2" : "Bucket1");
    // Three taps within the same second make one sound; after a second's wait the next tap is
    // heard again.
    for (int tap = 0; tap < 3; ++tap) driver->Tap(OnPaper(Pieces()[0].position));
    EXPECT_EQ(TimesHeard("ui/wrong"), 1);
    Wait(1);
    driver->Tap(OnPaper(Pieces()[0].position));
    EXPECT_EQ(TimesHeard("ui/wrong"), 2);
    EXPECT_TRUE(Same(Shown(), *empty));
}

TEST_F(Coloring, OneTapPaintsBothPartsOfASplitPiece) {
    Texture page(40, 20, Pixels::WHITE);
    // The black column cuts the page into two white halves, so a fill from one side cannot reach
    // the other.
    for (int y = 0; y < page.Height(); ++y) page.At(20, y) = Pixels::BLACK;
    const Pixel red{255, 0, 0, 255};
    // A child's position is counted from its piece: -0.1 lies left of the middle, and -0.1 + 0.2 =
    // 0.1 lies right of it, across the black column.
    const ColoringImageData record{
        .imagePieces = {{.color = red, .position = {-0.1f, 0}, .childPositions = {{0.2f, 0}}}}};
    std::filesystem::create_directories(folder);
    Files::WriteAtomically(folder / "a.png", page.EncodePng());
    Files::WriteAtomically(folder / "a.json", record.ToJson());

    Open("coloring");
    Tap("Gallery");
    Tap("SavedPicture");
    Target("Paper");
    Paint(0);
    EXPECT_EQ(Shown().At(0, 0), red);
    EXPECT_EQ(Shown().At(39, 19), red);
}

TEST_F(Coloring, LeavingOffersToSaveOnceAndAFailedSaveSaysSo) {
    Open("coloring");
    Paint(0);
    Tap("back");
    {
        // Writing a PNG fails for as long as this object lives, so the wait for the message
        // belongs inside the block.
        const Files::WriteFault fullDisk([](const Path& file) { return file.extension() == ".png"; });
        Tap("Accept");
        Await("the bad news", [&] { return ShowsText("The picture could not be saved."); });
    }
    EXPECT_FALSE(HasHeard("studio.save.done"));
    // The JSON could still be written, so an empty folder shows that a failed save leaves no
    // record without its picture.
    EXPECT_THAT(FilesIn(folder), SizeIs(0));

    Tap("Cancel");
    Tap("back");
    Tap("Cancel");
    // The offer was declined just before, so this press must not bring it up again.
    Tap("back");
    Wait(0.5f);
    EXPECT_FALSE(CanPress("Cancel"));
    LeaveGame();
}

TEST_F(Coloring, TheGallerySkipsDamageIgnoresStoredPathsAndExports) {
    Open("coloring");
    Save();
    Tap("Cancel");
    const Path json = FilesIn(folder, ".json").at(0), png = FilesIn(folder, ".png").at(0);
    const Path victim = data.path / "victim.png";
    Files::WriteAtomically(victim, "precious");
    ColoringImageData record = ColoringImageData::FromJson(*Files::Read(json));
    // The record now names a file outside the gallery. Export and delete have to use the PNG that
    // lies beside the record, or the victim would be copied or lost.
    record.path = "file:///" + victim.string();
    Files::WriteAtomically(json, record.ToJson());
    // A picture cut off after 500 bytes, next to a record that is whole: it is the picture that
    // must keep this entry out of the gallery.
    Files::WriteAtomically(folder / "torn.png", Files::Read(png)->substr(0, 500));
    Files::WriteAtomically(folder / "torn.json", record.ToJson());

    Tap("Gallery");
    Wait(0.5f);
    EXPECT_EQ(CountTargets("SavedPicture"), 1);
    Tap("Export");
    Await("the tick", [&] { return ShowsPicture("ui/check"); });
    ASSERT_THAT(Exports(), SizeIs(1));
    EXPECT_EQ(Files::Read(Exports()[0]), Files::Read(png));

    Tap("Delete");
    Tap("Accept");
    Wait(0.1f);
    EXPECT_EQ(CountTargets("SavedPicture"), 0);
    EXPECT_FALSE(exists(png) || exists(json));
    EXPECT_TRUE(exists(victim));
}

TEST_F(Coloring, APictureWhoseRecordIsLostStillShowsAndOpensAsItIs) {
    Open("coloring");
    Choose("boat");
    Paint(0);
    Save();
    Tap("Cancel");
    const Path png = FilesIn(folder, ".png").at(0);
    // One record is cut off in the middle and the copied picture has none, so both ways of losing
    // a record are in the gallery at once. Both pictures hold the same pixels, so it does not
    // matter which of them the tap opens.
    Files::WriteAtomically(FilesIn(folder, ".json").at(0), R"({"imagePieces":[{"col)");
    std::filesystem::copy(png, folder / "orphan.png");

    Start();
    Open("coloring");
    Tap("Gallery");
    Wait(0.5f);
    EXPECT_EQ(CountTargets("SavedPicture"), 2);
    Tap("SavedPicture");
    Target("Save");
    EXPECT_TRUE(Same(Shown(), *Pixels::Load(png)));
    EXPECT_FALSE(CanPress("Bucket1"));
    driver->Tap(OnPaper({0, 0}));
    Wait(0.5f);
    EXPECT_TRUE(Same(Shown(), *Pixels::Load(png))) << "nothing is left to colour";
}

TEST_F(Coloring, StartsInALanguageWhoseOtherGamesLoadPacks) {
    Start("Hindi");
    LocalizationService::Instance().SetLanguage("Tamil");
    Open("coloring");
    Choose("boat");
    // The first round paints every piece and the second the last one alone: with six pieces it
    // starts at 1 * (6 - 1) = 5. No picture is chosen in between, yet a second cheer is due.
    for (int picture = 0; picture < 2; ++picture) PaintFrom(picture * (Pieces().size() - 1));
    EXPECT_EQ(TimesHeard("ui/stars"), 2);
    EXPECT_FALSE(HasHeard("coloring.intro2"));
}

}  // namespace
