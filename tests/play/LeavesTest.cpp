/*
 * Plays the leaf games by simulated taps and drags and compares what is heard, shown and filed
 * with what was done. Leaves drives EggLeafGameManager as the basket game and as the listening
 * game, Outlines drives LeafManager, and the tile fixtures derived from them repeat one whole play
 * for the entries of TONGUES. A tile test starts with a child, waits for canPlay before it moves a
 * leaf, makes its mistake on purpose in round 1 where the game has mistakes, and goes on to the
 * end screen. The filed session is compared only where StartWithChild returned true.
 */
#include "engine/draw/Shape.h"
#include "engine/scene/World.h"
#include "games/world/eggleaf/EggLeafGameManager.h"
#include "games/world/eggleaf/EggLeafScene.h"
#include "games/world/leafoutline/LeafManager.h"
#include "games/world/leafoutline/LeafOutlineScene.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// PlayBasket expects round r to ask from group r - 1, so six rounds run through groups 0 to 5 and
// the halfway cheer falls in round 3.
constexpr int BASKET_ROUNDS = 6;
constexpr int OUTLINE_ROUNDS = 5;
// Two groups of four; the index sums with 4 in the listening test depend on this grouping.
constexpr int LISTEN_LEAVES = 8;

struct Tongue {
    const char* edition;
    const char* code;
};

// Shared by the three tile suites of this file, so one more entry adds a run to the basket, the
// listening and the outline game.
const auto TONGUES = testing::Values(Tongue{"English", "en"}, Tongue{"Latvia", "lv"}, Tongue{"Hindi", "ta"});

// The edition becomes the suffix of the test's name. GoogleTest takes only letters, digits and
// underscores there and wants the names unique, so an edition can stand in TONGUES once only.
std::string NameOf(const testing::TestParamInfo<Tongue>& info) {
    return info.param.edition;
}

// One finished play of that many rounds, whose first round holds the one mistake, filed as the asked leaf.
void ExpectOnePlayWithAMistakeFirst(const Kuvo::Profile::GameSessions& sessions, int rounds,
                                    const std::vector<std::string>& missed) {
    // ASSERT rather than EXPECT, because sessions[0] is read next. It returns from this helper
    // alone; the calling test runs on.
    ASSERT_THAT(sessions, SizeIs(1));
    EXPECT_EQ(sessions[0]->status, GameSessionStatus::Finished);
    // Guards rounds[0] and rounds[1] below, so the helper is meant for plays of at least two
    // rounds.
    ASSERT_THAT(sessions[0]->rounds, SizeIs(rounds));
    EXPECT_EQ(sessions[0]->rounds[0].incorrectAnswersCount, 1);
    EXPECT_EQ(sessions[0]->rounds[1].incorrectAnswersCount, 0);
    // Compares the whole list, so a second entry or the name of the leaf wrongly dragged would
    // fail.
    EXPECT_EQ(sessions[0]->incorrectAnswerList, missed);
}

struct Leaves : PlayTest {
    EggLeafGameManager& Game() const { return Running<EggLeafGameManager>(); }
    bool IsSpeaking() const { return Shell().sm->speechAudioSource->IsPlaying(); }

    // Waits until the round's leaves may be dragged and Kuvo has named the one to find.
    void AwaitBasketRound(int round) {
        // The counter is compared too, so that a canPlay still true from the round before cannot
        // end the wait early.
        Await("the round's leaves", [&] { return Game().sessionCounter == round && Game().canPlay; });
    }
    // The index counts through the leaves of the whole game, not through the group on show. at()
    // throws on a bad index, so a -1 from AnotherLeaf is stopped here.
    EggLeafGameManager::Leaf& Leaf(int i) const { return Game().leaves.at(i); }
    // Takes the first leaf of the current group that is not the asked one, or -1 if there is none.
    int AnotherLeaf() const {
        for (const int k : Game().currentLeaves) {
            if (k != Game().AskedLeaf()) return k;
        }
        return -1;
    }
    void DragIntoBasket(int leaf) {
        driver->Drag(Target(Leaf(leaf).object->name).Center(), PixelOf(Game().basket->object()));
        // Gives the game time to judge the drop before the caller looks at sounds and positions.
        Wait(0.3f);
    }
    // Tests three sides only: a leaf exactly on the left or right edge is in, one exactly at max.y
    // is not, and min.y is not looked at.
    bool LiesInBasket(int leaf) const {
        const Vec2 at = Leaf(leaf).object->WorldPosition();
        const Rect inside = Game().basketInside;
        return at.x >= inside.min.x && at.x <= inside.max.x && at.y < inside.max.y;
    }
    // Filled by PlayBasket in the order of the rounds, so that the tile test can look at the same
    // leaves again after the last one.
    std::vector<int> basketed;

    // Plays the basket through by touch alone; in the first round a wrong leaf comes first.
    std::vector<std::string> PlayBasket(int rounds) {
        // Collects the names the session should list: the leaf that was asked, not the one that
        // was dragged by mistake.
        std::vector<std::string> missed;
        for (int round = 1; round <= rounds; ++round) {
            AwaitBasketRound(round);
            // Kept in a local, so the checks after the drop still mean this round's leaf even if
            // the game has moved on.
            const int asked = Game().AskedLeaf();
            // Leaves are numbered group by group. With four to a group, round 3 may ask leaves 8
            // to 11, and both 8 / 4 and 11 / 4 give 2, which is round - 1.
            EXPECT_EQ(asked / EggLeafGameManager::GROUP_SIZE, round - 1) << "one of the round's own leaves";
            EXPECT_TRUE(HasHeard(Game().sessionStartClip.Name()));
            if (round == 1) {
                const int wrong = AnotherLeaf();
                // Read before the finger moves the leaf, as this is the place it must come back
                // to.
                const Vec2 home = Leaf(wrong).drag->initialPosition;
                DragIntoBasket(wrong);
                EXPECT_TRUE(HasHeard("ui/drag")) << "a leaf answers the finger at once";
                EXPECT_TRUE(HasHeard("ui/wrong") || HasHeard("nope"));
                EXPECT_EQ(Leaf(wrong).object->WorldPosition(), home)
                    << "it jumps back to where the wind left it";
                Wait(1);
                // A second look after a pause shows that the leaf stays at home. The count itself
                // is proved by the filed session, whose first round must hold exactly one mistake.
                EXPECT_EQ(Leaf(wrong).object->WorldPosition(), home) << "and counts once";
                missed.push_back(Leaf(asked).drag->objectName);
            }
            // Empties the record of sounds, so that a cheer found below belongs to this drop and
            // not to an earlier round.
            driver->TakeHeard();
            DragIntoBasket(asked);
            Wait(1.5f);
            // Covers the 1.5 s since the drop. With six rounds, 6 / 2 makes round 3 the one that
            // must cheer, while rounds 1, 2, 4 and 5 must not.
            const bool cheered = std::ranges::any_of(
                Game().cheeringClips, [&](const AudioClip& cheer) { return HasHeard(cheer.Name()); });
            // The last round ends with the game's own cheer.
            if (round < rounds)
                EXPECT_EQ(cheered, round == rounds / 2) << "Kuvo cheers halfway, round " << round;
            EXPECT_TRUE(LiesInBasket(asked)) << "the asked leaf fell into the basket, round " << round;
            basketed.push_back(asked);
        }
        return missed;
    }
};

// The parameter is added here and not in Leaves, because Leaves also serves a plain TEST_F, and
// GoogleTest does not allow TEST_F and TEST_P in one suite.
struct LeafBasketTile : Leaves, testing::WithParamInterface<Tongue> {};

// Six rounds of four leaves; a wrong leaf in the basket jumps back, counts once and files the asked leaf.
TEST_P(LeafBasketTile, IsFilledByTouchWithAMistakeOnTheWay) {
    const bool files = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("leaves_basket");
    const std::vector<std::string> missed = PlayBasket(BASKET_ROUNDS);
    Wait(1);
    // Looks at the leaves of earlier rounds again, since a later round could have moved or hidden
    // them.
    for (const int leaf : basketed) {
        EXPECT_TRUE(LiesInBasket(leaf)) << "every asked leaf stays in the basket";
        EXPECT_TRUE(Leaf(leaf).object->IsActiveInTree());
    }
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!files) return;
    LeaveGame();
    ExpectOnePlayWithAMistakeFirst(FiledSessions(), BASKET_ROUNDS, missed);
}

INSTANTIATE_TEST_SUITE_P(Tiles, LeafBasketTile, TONGUES, NameOf);

struct LeafListenTile : Leaves, testing::WithParamInterface<Tongue> {};

// Four leaves, a cheer, four more; each is heard once, and a tap while anything is spoken only shakes it.
TEST_P(LeafListenTile, EachLeafNamesItsTreeOnce) {
    const bool files = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("leaves_meet");
    for (int leaf = 0; leaf < LISTEN_LEAVES; ++leaf) {
        // Silence is awaited as well as canPlay, because a tap during speech is refused and would
        // not raise the count.
        Await("a quiet moment", [&] { return Game().canPlay && !IsSpeaking(); });
        driver->TakeHeard();
        Tap(*Leaf(leaf).object);
        EXPECT_EQ(Game().HeardCount(), leaf + 1);
        EXPECT_TRUE(HasHeard(Leaf(leaf).clip.Name()));
        EXPECT_TRUE(ShowsText(Leaf(leaf).writtenName));
        // Picks the neighbour within the same group of four: leaf 5 gives 6 % 4 + 4 = 6, and leaf
        // 7 wraps round to 0 + 4 = 4.
        Tap(*Leaf((leaf + 1) % 4 + leaf / 4 * 4).object);
        EXPECT_EQ(Game().HeardCount(), leaf + 1) << "refused while the name is spoken";
        // Leaves 3 and 7 end their groups, and the game then goes on to the cheer or to its end,
        // so the repeated tap is left out for them.
        if (leaf % 4 == 3) continue;
        Await("the name's end", [&] { return !IsSpeaking(); });
        // Speech is over by now, so if the count stays the same it is because this leaf was
        // already heard.
        Tap(*Leaf(leaf).object);
        EXPECT_EQ(Game().HeardCount(), leaf + 1) << "a leaf is heard once";
    }
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!files) return;
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    ASSERT_THAT(play->rounds, SizeIs(2));
    EXPECT_EQ(play->rounds[0].correctAnswersCount, 1);
    EXPECT_EQ(play->rounds[1].correctAnswersCount, 0);
    EXPECT_THAT(play->incorrectAnswerList, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tiles, LeafListenTile, TONGUES, NameOf);

// The second group comes 7 s after the fourth leaf, with its round line; the cheer comes the fourth
// name's length and a second after its tap, and an empty list of cheers skips it.
TEST_F(Leaves, TheSecondGroupFollowsTheCheer) {
    for (const bool cheers : {true, false}) {
        Open("leaves_meet");
        // Cleared once the game is open and before the fourth leaf, after which the cheer would be
        // chosen.
        if (!cheers) Game().cheeringClips.clear();
        for (int leaf = 0; leaf < 4; ++leaf) {
            Await("a quiet moment", [&] { return Game().canPlay && !IsSpeaking(); });
            Tap(*Leaf(leaf).object);
        }
        // A copy, taken after the clearing. In the second pass it is empty, and any_of over an
        // empty list gives false, which is what cheers expects there.
        const std::vector<AudioClip> cheerList = Game().cheeringClips;
        const auto cheered = [&] {
            return std::ranges::any_of(cheerList,
                                       [&](const AudioClip& cheer) { return HasHeard(cheer.Name()); });
        };
        driver->TakeHeard();
        // The waits add up from the fourth tap. For a name of 1.5 s the cheer is due at 2.5 s, so
        // the test looks at 2.4 s and 2.6 s, and then at 7.05 s for the second group. The last
        // wait needs a name shorter than 5.95 s.
        const float name = Leaf(3).clip.Length();
        Wait(name + 0.9f);
        EXPECT_FALSE(cheered());
        Wait(0.2f);
        EXPECT_EQ(cheered(), cheers);
        EXPECT_FALSE(Game().leafContainers[1]->object().IsActive());
        Wait(7 - name - 1.1f + 0.05f);
        EXPECT_TRUE(Game().leafContainers[1]->object().IsActive());
        EXPECT_FALSE(Game().leafContainers[0]->object().IsActive());
        EXPECT_TRUE(HasHeard("eggleaf.round"));
        EXPECT_FALSE(Game().canPlay) << "until the round line has been heard";
        // The limit is the round line's own length and 0.2 s more, so input that opens noticeably
        // late fails too.
        Await(
            "the second group", [&] { return Game().canPlay; }, Speech("eggleaf.round").Length() + 0.2f);
        EXPECT_THAT(log.TakeProblems(), IsEmpty());
        LeaveGame();
    }
}

// Here k is a place on the table, not a leaf set; ShownSets()[k] tells which set lies at place k.
struct Outlines : PlayTest {
    LeafManager& Game() const { return Running<LeafManager>(); }
    Object& LeafObject(int k) const { return Game().leafObjects.at(k)->object(); }

    // canPlay is not enough to end this wait: LeafContainer must be disabled as well before the
    // leaves are dragged.
    void AwaitLeaves(int round) {
        Await("the leaves", [&] {
            return Game().sessionCounter == round && Game().canPlay && !Game().LeafContainer->IsEnabled();
        });
    }
    void DropOnOutline(int k) {
        driver->Drag(PixelOf(LeafObject(k)), PixelOf(*Game().leafFootprint));
        // Long enough for a wrong leaf to be back and a right one to have settled, as the callers
        // compare exact positions.
        Wait(0.7f);
    }
    bool BackButtonIsDimmedWhite() const {
        // The look the button has while the outline game runs. The tests expect it during play and
        // expect it gone after the end or after leaving.
        return Shell().backBtnObject->Get<Shape>().color == Color{1, 1, 1, 0.78f};
    }
};

struct LeafOutlineTile : Outlines, testing::WithParamInterface<Tongue> {};

// Five rounds of three different leaves; a wrong leaf on the outline flies back and files the asked one.
TEST_P(LeafOutlineTile, IsMatchedByTouchWithAMistakeOnTheWay) {
    const bool files = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("leaf_outline");
    // The two zeros stand for rounds before the first, so that asked.end()[-2] exists in round 1.
    // Through them set 0 may not be asked in rounds 1 and 2 either.
    std::vector<int> asked{0, 0};
    std::vector<std::string> missed;
    for (int round = 1; round <= OUTLINE_ROUNDS; ++round) {
        AwaitLeaves(round);
        EXPECT_TRUE(BackButtonIsDimmedWhite());
        const std::vector<int>& shown = Game().ShownSets();
        ASSERT_THAT(shown, SizeIs(Game().leafSets.size())) << "the order is dealt afresh each round";
        EXPECT_NE(shown[0], shown[1]);
        EXPECT_NE(shown[1], shown[2]);
        EXPECT_NE(shown[0], shown[2]);
        const int set = Game().AskedSet();
        // Searches the first three places only, as these are the leaves on show; a set not found
        // there gives 3 and stops the test below. If the places hold sets 7, 4 and 1 and set 4 is
        // asked, right is 1.
        const int right =
            static_cast<int>(std::ranges::find(shown.begin(), shown.begin() + 3, set) - shown.begin());
        ASSERT_LT(right, 3) << "the asked leaf is on show";
        EXPECT_NE(set, asked.end()[-1]);
        EXPECT_NE(set, asked.end()[-2]);
        asked.push_back(set);
        if (round == 1) {
            // The next place round the table: right 1 gives 2, and right 2 wraps to 0.
            const int wrong = (right + 1) % 3;
            const Vec2 home = LeafObject(wrong).position;
            DropOnOutline(wrong);
            EXPECT_TRUE(HasHeard("ui/wrong") || HasHeard("nope"));
            EXPECT_EQ(LeafObject(wrong).position, home) << "the wrong leaf flies back";
            missed.push_back(Game().leafSets[set].leafName);
        }
        // Drops the sounds of the mistake, so that the correct sound and the name are heard from
        // this drop.
        driver->TakeHeard();
        DropOnOutline(right);
        EXPECT_EQ(PixelOf(LeafObject(right)), PixelOf(*Game().leafFootprint)) << "it lies on its outline";
        EXPECT_TRUE(HasHeard("ui/correct"));
        Await(
            "the name", [&] { return HasHeard(Game().leafSets[set].leafAudioName); }, 3);
        EXPECT_TRUE(ShowsText(Game().leafSets[set].leafName));
    }
    AwaitEndScreen();
    EXPECT_FALSE(BackButtonIsDimmedWhite()) << "the back button is the shell's again";
    EXPECT_TRUE(Shell().backBtnObject->Get<Animator>().IsEnabled());
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!files) return;
    LeaveGame();
    ExpectOnePlayWithAMistakeFirst(FiledSessions(), OUTLINE_ROUNDS, missed);
}

INSTANTIATE_TEST_SUITE_P(Tiles, LeafOutlineTile, TONGUES, NameOf);

// The asked leaf let go beside its outline is a mistake too; and once the child has left, the game
// hears no drags of the next one, and the back button is the shell's again.
TEST_F(Outlines, ALeafBesideItsOutlineCountsAndLeavingLetsGoOfTheDrags) {
    Open("leaf_outline");
    AwaitLeaves(1);
    // The search runs over the whole list here; the asked set lies in one of its first three
    // places, which are the ones with leaf objects.
    const auto& shown = Game().ShownSets();
    const int right = static_cast<int>(std::ranges::find(shown, Game().AskedSet()) - shown.begin());
    // The right leaf, let go 250 pixels away from its outline, so only the place is wrong. The
    // round must not advance.
    driver->Drag(PixelOf(LeafObject(right)), PixelOf(*Game().leafFootprint) - Vec2{0, 250});
    Wait(0.7f);
    EXPECT_TRUE(HasHeard("ui/wrong") || HasHeard("nope"));
    EXPECT_EQ(Game().sessionCounter, 1);
    LeaveGame();
    EXPECT_FALSE(BackButtonIsDimmedWhite());
    EXPECT_TRUE(Shell().backBtnObject->Get<Animator>().IsEnabled());

    // A different game with drags of its own is opened next. Were the outline game still
    // listening, it would be told of the drag below as well.
    auto& basket = Open<EggLeafGameManager>("leaves_basket");
    Await("the round's leaves", [&] { return basket.canPlay; });
    // The first two leaves cannot both be the asked one, so one of them is sure to be wrong.
    const int wrong =
        basket.currentLeaves[0] == basket.AskedLeaf() ? basket.currentLeaves[1] : basket.currentLeaves[0];
    driver->Drag(Target(basket.leaves[wrong].object->name).Center(), PixelOf(basket.basket->object()));
    Wait(0.5f);
    EXPECT_TRUE(HasHeard("ui/wrong") || HasHeard("nope"));
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

// A pack that lacks a tree's name sends the child back to the menu before play, in either game.
TEST_F(Outlines, APackLackingATreesNameGoesBackToTheMenuUnplayed) {
    Start("Hindi");
    Tap("language");
    Tap("language pa");
    Wait(1);
    // Uses the game's own scene builder and then spoils a single clip name, so that the missing
    // name is the only difference from the real scene.
    Scenes().Register("OutlineLackingAName", [](Scene& scene) {
        BuildLeafOutlineScene(scene);
        scene.root.FindBelow<LeafManager>()->leafSets.at(2).leafAudioName = "no.such.clip";
    });
    Scenes().Register("BasketLackingAName", [](Scene& scene) {
        BuildEggLeafScene(scene, EggLeafGameManager::BASKET_LEVEL);
        scene.root.FindBelow<EggLeafGameManager>()->leafSets.at(5).leafAudioName = "no.such.clip";
    });
    for (const auto& [id, scene] :
         {std::pair{"leaf_outline", "OutlineLackingAName"}, {"leaves_basket", "BasketLackingAName"}}) {
        // Points the tile at the spoiled scene, so that it is reached through the ordinary way of
        // opening a game.
        for (GameSettings* game : driver->Games()) {
            if (game->productId == id) game->sceneName = scene;
        }
        Open(id);
        // The message must be there to be confirmed, and canPlay must still be false, so the child
        // never gets to play.
        Tap("DownloadFailedOk");
        EXPECT_FALSE(Running().canPlay);
        Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
        EXPECT_TRUE(log.Holds("no asset is named no.such.clip"));
        EXPECT_THAT(log.TakeProblems(), IsEmpty());
    }
}

}  // namespace
