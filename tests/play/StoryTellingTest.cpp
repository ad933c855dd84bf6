/*
 * Plays the storytelling game with simulated taps and drags and checks what the child sees and
 * hears and what the statistics keep. The fixture's helpers follow the game's own path: wait for
 * the letters, choose one, fill the gaps of each page, turn it, and after the ending find the
 * letters again. They read the right pictures from the current page's data and find on screen the
 * slots that show them. Order matters, since a choice needs letters that take taps and a drag
 * needs a page at rest. Further tests break into that path with a back press, a second finger and
 * a lacking clip.
 */
#include "games/creative/stories/StoryTellingCategorySelector.h"
#include "games/creative/stories/StoryTellingDrabbleItem.h"
#include "games/creative/stories/StoryTellingGameManager.h"
#include "games/creative/stories/StoryTellingPageManager.h"
#include "games/creative/stories/StoryTellingScene.h"
#include "support/PlayTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Manager = StoryTellingGameManager;
using Slot = Ref<StoryTellingDrabbleItem>;

// The accessors look the running game up on each call and hold no state of their own, so they need
// the storytelling scene to be open.
struct Stories : PlayTest {
    Manager& Game() const { return Running<Manager>(); }
    StoryTellingPageManager& Pages() const { return *Game().pageManager; }

    StoryTellingCategorySelector& Letter(int i) const {
        return Game().categoryIconObjects.at(i)->Get<StoryTellingCategorySelector>();
    }

    // The count is checked before the letters are asked, because all_of is true for an empty list
    // and would pass before they exist.
    void AwaitLetters() {
        Await("the letters", [&] {
            const Manager& game = Game();
            return game.categorySelectionObject->IsActiveInTree() && game.categoryIconObjects.size() == 4 &&
                   std::ranges::all_of(game.categoryIconObjects, [](const Ref<Object>& letter) {
                       return letter->Get<StoryTellingCategorySelector>().TakesTaps();
                   });
        });
    }

    // Waits until the page lies still and its pictures can be dragged.
    void AwaitPage() {
        // Three signs are needed together: the colliders are on, no turn is running, and the story
        // text has faded in to exactly 1.
        Await("the page", [&] {
            return Game().AreCollidersOn() && !Pages().IsTurning() && Pages().storyText->object().alpha == 1;
        });
        Wait(0.6f);
    }

    void Choose(int letter) {
        Tap(*Game().categoryIconObjects.at(letter));
        AwaitPage();
    }

    // Follows currentSetIndex, so the same call gives another page once the page has turned. On
    // the ending the index equals PAGE_COUNT, and ReadStory no longer calls this there.
    const Manager::StoryData& Page() const {
        return Game().CurrentStory()->stories.at(Game().currentSetIndex);
    }

    // Compares the picture a slot shows now, not its place in the list, and skips hidden slots. It
    // throws when nothing matches, so callers never get an empty slot to drag.
    Slot Showing(const Picture& picture) const {
        for (const Slot& slot : Game().Pictures()) {
            if (slot->object().IsActiveInTree() && slot->itemSprite->picture == picture) return slot;
        }
        throw std::runtime_error("no picture shows " + picture.Name());
    }

    // Finds the first visible picture that fits neither gap.
    Slot Distractor() const {
        for (const Slot& slot : Game().Pictures()) {
            const Picture& shown = slot->itemSprite->picture;
            if (slot->object().IsActiveInTree() && shown != Page().correctItem &&
                shown != Page().correctItem2)
                return slot;
        }
        throw std::runtime_error("the page has no wrong picture");
    }

    Object& Gap(int i) const { return *Game().currentDropZone.at(i); }

    // Drags between screen pixels as a finger would, then waits 0.6 seconds. A picture dropped in
    // the right gap has settled by then, but a refused one may still be shaking.
    void DragInto(const Slot& picture, const Object& gap) {
        driver->Drag(PixelOf(picture->object()), PixelOf(gap));
        Wait(0.6f);
    }

    // A wrong picture is refused; on a page of two gaps the first gap's picture is refused by the second.
    void DropWrongly() {
        // The last gap is the target: index 1 on a page of two gaps, 0 on a page of one. With two
        // gaps the picture used is a right one in the wrong place, which is a harder case than a
        // picture that fits nowhere.
        const Slot wrong = Game().currentDropZone.size() == 2 ? Showing(Page().correctItem) : Distractor();
        // Copied before the drag, since the object's own position changes with it.
        const Vec2 home = wrong->object().position;
        DragInto(wrong, Gap(static_cast<int>(Game().currentDropZone.size()) - 1));
        // Together with the wait in DragInto this gives the refused picture 1.2 seconds to shake
        // and glide home.
        Wait(0.6f);
        EXPECT_TRUE(wrong->object().IsActiveInTree());
        EXPECT_LT(Distance(wrong->object().position, home), 0.01f) << "a refused picture goes home";
        EXPECT_EQ(Gap(0).Get<Sprite>().picture, Picture("stories/gap"));
        EXPECT_FALSE(Game().nextPageButton->IsActiveInTree());
    }

    void FillPage() {
        // A copy, not a reference, so both drags use the same page's pictures whatever the game
        // does in between.
        const Manager::StoryData page = Page();
        DragInto(Showing(page.correctItem), Gap(0));
        EXPECT_EQ(Gap(0).Get<Sprite>().picture, page.correctItem);
        if (page.HasTwoGaps()) {
            EXPECT_FALSE(Game().nextPageButton->IsActiveInTree()) << "a gap is still open";
            DragInto(Showing(page.correctItem2), Gap(1));
        }
        // The result is dropped; the lookup itself shows that the button is there once the last
        // gap is filled.
        Target("next page");
    }

    // Returns while the page is still turning, so the caller has to wait for the next page or the
    // ending before touching anything. Without the short wait, a condition polled right after the
    // tap could still see the old page at rest.
    void TurnPage() {
        Tap("next page");
        Wait(0.2f);
    }

    void HoldBack() { driver->Hold(Target("back").Center(), 0.6f); }

    // Reads the whole story of a letter, with a wrong drop on its page of two gaps.
    void ReadStory(int letter) {
        Choose(letter);
        for (int page = 0; page < Manager::PAGE_COUNT; ++page) {
            EXPECT_THAT(Page().draggableItems, SizeIs(Page().HasTwoGaps() ? 4 : 3));
            EXPECT_THAT(Game().currentDropZone, SizeIs(Page().HasTwoGaps() ? 2 : 1));
            if (Page().HasTwoGaps()) DropWrongly();
            FillPage();
            TurnPage();
            // The last turn leads to the ending, which has no pictures to drag, so it gets its own
            // wait below.
            if (page < Manager::PAGE_COUNT - 1) AwaitPage();
        }
        Await("the ending",
              [&] { return Game().currentSetIndex == Manager::PAGE_COUNT && !Pages().IsTurning(); });
        EXPECT_EQ(Pages().storyText->text, Game().storyEndString);
        EXPECT_FALSE(Game().itemContainer->IsActiveInTree());
        // Nothing is tapped after the ending: the game has to bring the letters back by itself.
        AwaitLetters();
        EXPECT_TRUE(Letter(letter).completedMark->IsActiveInTree());
        EXPECT_FLOAT_EQ(Letter(letter).categorySelectorImage->color.a,
                        StoryTellingCategorySelector::COMPLETED_ALPHA);
    }
};

struct Tongue {
    const char* edition;
    const char* code;
    // Index from 0 to 3 into both the letter icons and the list of animals in the test; 1 stands
    // for "cat".
    int letter;
};

struct StoryTile : Stories, testing::WithParamInterface<Tongue> {};

TEST_P(StoryTile, AStoryIsReadByFillingEveryPageByDragging) {
    const Tongue tongue = GetParam();
    // False for an edition that keeps no statistics; the test then ends before it looks for a
    // filed play.
    const bool keepsStatistics = StartWithChild(tongue.edition, tongue.code);
    OpenByTaps("storytelling");
    AwaitLetters();
    EXPECT_EQ(Game().categorySelectorsHolder->ChildCount(), 4)
        << "one row of letters, however the game was set up";

    ReadStory(tongue.letter);
    const auto heard = [&](const std::string& clip) { return HasHeard(clip); };
    EXPECT_TRUE(heard("stories.intro") && heard("stories.start") && heard("stories.nextpage"));
    // One of the three endings is enough, while the clips above must all have been heard.
    EXPECT_TRUE(heard("stories.end.1") || heard("stories.end.2") || heard("stories.end.3"));
    EXPECT_TRUE(heard(
        fmt::format("stories.{}.calltoact", std::array{"bear", "cat", "frog", "mouse"}[tongue.letter])));

    // A story read again, and another one, leave the visit's statistics as the first left them.
    ReadStory((tongue.letter + 1) % 4);
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_EQ(play->gameId, "storytelling");
    EXPECT_EQ(play->status, GameSessionStatus::Finished);
    EXPECT_THAT(play->rounds, IsEmpty()) << "a story is read, not scored";
    EXPECT_THAT(play->incorrectAnswerList, IsEmpty()) << "wrong drops are not counted";
}

// The letters 0, 1 and 2, each followed by the next one, get all four stories read. The edition
// alone names a test, so a second row for the same edition would clash.
INSTANTIATE_TEST_SUITE_P(Editions, StoryTile,
                         testing::Values(Tongue{"English", "en", 0}, Tongue{"Poland", "pl", 1},
                                         Tongue{"Hindi", "ta", 2}),
                         [](const auto& info) { return std::string(info.param.edition); });

// Back while the page turns ends the turn at once: the next story starts on a page at rest, with its own
// pictures, and nothing of the turn comes after.
TEST_F(Stories, BackDuringAPageTurnLeavesNothingHalfTurned) {
    Start();
    Open<Manager>("storytelling");
    AwaitLetters();
    // Of two quick taps only the first opens its letter.
    Tap(*Game().categoryIconObjects[0]);
    // Sent with no wait after the first tap, so it arrives while the first letter is already
    // opening.
    Tap(*Game().categoryIconObjects[1]);
    AwaitPage();
    EXPECT_EQ(Game().currentCategory, Game().categoryLetters[0]);

    FillPage();
    TurnPage();
    Wait(0.6f);
    // Some 0.8 seconds after the tap the turn must still be running, or the back press would
    // interrupt nothing.
    ASSERT_TRUE(Pages().IsTurning());
    HoldBack();
    AwaitLetters();
    EXPECT_FALSE(Pages().IsTurning());
    // Compared exactly: the scale has to be put back, not left a little short by a stopped
    // animation.
    EXPECT_EQ(Pages().paperTransform->scale, Pages().paperRestScale);
    EXPECT_EQ(Pages().storyText->object().alpha, 1);
    EXPECT_FALSE(Letter(0).completedMark->IsActiveInTree()) << "a story left is not read";
    Wait(2);
    EXPECT_FALSE(Game().AreCollidersOn()) << "no toggle of the left story comes late";

    Choose(2);
    EXPECT_EQ(Game().currentSetIndex, 0);
    // Long enough for a leftover fade of the abandoned turn to show in the colours checked below.
    Wait(1.5f);
    for (const Slot& slot : Game().Pictures()) {
        if (!slot->object().IsActiveInTree()) continue;
        EXPECT_THAT(Page().draggableItems, testing::Contains(slot->itemSprite->picture));
        EXPECT_EQ(slot->itemSprite->color.a, 1);
        EXPECT_EQ(slot->plate->color.a, 1);
    }
    FillPage();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

// One picture at a time: a second finger's drag is refused and neither moves nor drops its picture. A
// picture caught while it glides home still goes home afterwards, and a shaking one can't be dragged.
TEST_F(Stories, RefusedAndCaughtDragsKeepThePicturesInTheirPlaces) {
    Start();
    Open<Manager>("storytelling");
    AwaitLetters();
    Choose(1);
    // The held picture is wrong and the other right, so if the second finger's drag did get
    // through, the gap would change and show it.
    const Slot held = Distractor(), other = Showing(Page().correctItem);
    const Vec2 heldHome = held->object().position, otherHome = other->object().position;
    const Vec2 aside = PixelOf(Game().characterSprite->object());

    driver->Down(PixelOf(held->object()), 0);
    for (int step = 1; step <= 4; ++step) {
        // The offset is taken from where the picture is now, so the finger keeps moving ahead of
        // it while it follows.
        driver->Move(PixelOf(held->object()) + Vec2{0, -12.0f * static_cast<float>(step)}, 0);
        Wait(0.05f);
    }
    ASSERT_TRUE(held->IsBeingDragged());
    const Vec2 from = PixelOf(other->object()), to = PixelOf(Gap(0));
    driver->Down(from, 1);
    for (int step = 1; step <= 8; ++step) {
        // Eight even steps, the last exactly on the gap, so the release below would count as a
        // drop if the drag had been accepted.
        driver->Move(Lerp(from, to, static_cast<float>(step) / 8), 1);
        Wait(0.05f);
    }
    driver->Up(1);
    Wait(0.6f);
    EXPECT_FALSE(other->IsBeingDragged());
    EXPECT_EQ(other->object().position, otherHome) << "a refused drag moves nothing";
    EXPECT_EQ(Gap(0).Get<Sprite>().picture, Picture("stories/gap")) << "and drops nothing";

    // Let go beside the page, the picture glides home; caught on the way, it still goes home.
    driver->Move(aside, 0);
    Wait(0.05f);
    driver->Up(0);
    Wait(0.15f);
    // Checks that the catch really happens mid-glide; a picture already home would make the next
    // drag an ordinary one.
    ASSERT_TRUE(held->IsGliding());
    driver->Drag(PixelOf(held->object()), aside + Vec2{0, -60});
    Wait(0.8f);
    EXPECT_LT(Distance(held->object().position, heldHome), 0.01f);
    // The catch must not record the point in mid-glide as the new home.
    EXPECT_EQ(held->originalPosition, heldHome);

    // A wrong picture shakes, and can't be taken again until it is still.
    DragInto(held, Gap(0));
    // DragInto returned 0.6 seconds after the drop, while the picture still shakes, so this drag
    // has to be ignored.
    driver->Drag(PixelOf(held->object()), PixelOf(Gap(0)), 0.2f);
    EXPECT_EQ(Gap(0).Get<Sprite>().picture, Picture("stories/gap"));
    Wait(1);
    EXPECT_LT(Distance(held->object().position, heldHome), 0.01f);
    EXPECT_TRUE(held->isDraggable);
    FillPage();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

// A pack that lacks a story's clip leaves the game unplayed, with the download failure notice.
TEST_F(Stories, APackThatLacksAStorysClipGoesBackToTheMenu) {
    Start("Hindi");
    Tap("language");
    Tap("language kn");
    Wait(1);
    // Builds the usual scene and then swaps one clip of the third story. The intro and the other
    // stories stay whole, so a single lacking clip has to stop the game.
    Scenes().Register("StoryTellingWithoutACall", [](Scene& scene) {
        BuildStoryTellingScene(scene);
        scene.root.FindChild("game")->Get<Manager>().allLetterStories[2].storyCallToActionClip =
            Speech("stories.nobody.calltoact");
    });
    // The menu opens a game by its scene name, so this has to be redirected before the game is
    // opened.
    for (GameSettings* game : driver->Games()) {
        if (game->productId == "storytelling") game->sceneName = "StoryTellingWithoutACall";
    }
    Open("storytelling");
    Tap("DownloadFailedOk");
    Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
    // Not even the introduction may have been spoken: the lack has to be found before play starts.
    for (const Heard& heard : driver->HeardSoFar())
        EXPECT_FALSE(heard.clip.starts_with("stories.")) << heard.clip;
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

}  // namespace
