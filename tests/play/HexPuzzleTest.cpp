/*
 * Solves the star puzzle by search and then plays the solution with real drags. Cover tells which
 * board cells a piece would take, Solve tries the pieces in turn until the star is full, and
 * DragOnto turns each anchor found into a finger movement. The tests share these steps to play
 * whole games, to take a locked piece off again and to restart. A last test checks the limits on
 * the piece count without starting a game. Solving needs the round's pieces to exist, and dragging
 * needs them enabled, so AwaitPieces comes first.
 */
#include "engine/input/Collider.h"
#include "games/logic/hexpuzzle/DraggableHexPiece.h"
#include "games/logic/hexpuzzle/HexBlockPuzzleManager.h"
#include "support/PlayTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Slack for rounding, in world units, when a cell's place is worked out by adding offsets. It is
// small beside the 1.1 * 26 = 28.6 within which two cells count as touching below.
constexpr float SAME_PLACE = 0.5f;

struct HexPuzzle : PlayTest {
    HexBlockPuzzleManager& Game() const { return Running<HexBlockPuzzleManager>(); }
    static DraggableHexPiece& Piece(const Ref<Object>& piece) { return piece->Get<DraggableHexPiece>(); }

    // Waits until the round's cells have all appeared and the pieces can be taken.
    void AwaitPieces(int round) {
        // The check on empty matters: all_of is true of an empty list, so the wait could otherwise
        // end before any piece is made.
        Await("the pieces", [&] {
            const auto& pieces = Game().puzzlePieces;
            return Game().sessionCounter == round && !pieces.empty() &&
                   std::ranges::all_of(pieces, [](const Ref<Object>& p) { return Piece(p).IsEnabled(); });
        });
    }

    // Gives the cell's index in hexCellParents, or -1 where no board cell lies, which Cover takes
    // as a piece sticking out of the star.
    int BoardCellAt(Vec2 world) const {
        const auto& board = Game().hexCellParents;
        for (int i = 0; i < std::ssize(board); ++i) {
            if (Distance(board[i]->WorldPosition(), world) < SAME_PLACE) return i;
        }
        return -1;
    }

    // The board cells that the piece covers with its first cell on `anchor`, or none where it does not fit.
    std::optional<std::vector<int>> Cover(const Ref<Object>& piece, int anchor,
                                          const std::set<int>& used) const {
        const std::vector<Object*> cells = piece->Children();
        std::vector<int> covered;
        for (const Object* cell : cells) {
            // Offsets come from the cells' places inside the piece, so the scale it waits in does
            // not matter. With the first cell at (0, 0), another at (26, 0) and the anchor at
            // (100, 50), the second is looked for at (126, 50).
            const int at = BoardCellAt(Game().hexCellParents[anchor]->WorldPosition() + cell->position -
                                       cells.front()->position);
            if (at < 0 || used.contains(at) || std::ranges::count(covered, at)) return std::nullopt;
            covered.push_back(at);
        }
        return covered;
    }

    // Where each piece's first cell goes so that the pieces fill the star, found by trying.
    bool Solve(std::size_t piece, std::set<int>& used, std::vector<int>& anchors) const {
        // The count matters as well as the fit: pieces that all found room but left a board cell
        // open are no solution.
        if (piece == Game().puzzlePieces.size())
            return std::ssize(used) == HexBlockPuzzleManager::BOARD_CELL_COUNT;
        // Depth first: the piece takes the first anchor where it fits and the rest are tried after
        // it. On success used and anchors keep the solution, with anchors[i] belonging to
        // puzzlePieces[i].
        for (int anchor = 0; anchor < HexBlockPuzzleManager::BOARD_CELL_COUNT; ++anchor) {
            const auto covered = Cover(Game().puzzlePieces[piece], anchor, used);
            if (!covered) continue;
            used.insert(covered->begin(), covered->end());
            anchors.push_back(anchor);
            if (Solve(piece + 1, used, anchors)) return true;
            anchors.pop_back();
            // Cover refuses cells already in use, so this frees none of an earlier piece's. Both
            // lists are then as they were before the attempt, which the next anchor relies on.
            for (const int cell : *covered) used.erase(cell);
        }
        return false;
    }

    // A failed search is reported but does not stop the test, and gives an empty list, so callers
    // that index it need a solution to exist.
    std::vector<int> Solution() const {
        std::set<int> used;
        std::vector<int> anchors;
        EXPECT_TRUE(Solve(0, used, anchors)) << "the pieces do not fill the star";
        return anchors;
    }

    Vec2 Pixel(Vec2 world) const { return Game().object().GetScene().camera.ToScreen() * world; }

    // Drags a piece by its first cell so that the cell lands on the board cell. The piece grows to its
    // full size when pressed, about its middle, so the finger aims a little off the cell.
    void DragOnto(const Ref<Object>& piece, int boardCell) {
        const Object& first = *piece->Children().front();
        // Pressed at the waiting scale s, the finger is s * position from the piece's middle,
        // while the grown cell is at the full position. Were s 0.5 and the cell at (20, 0), the
        // finger would be 10 from the middle and the cell 20, so the finger stops 10 short. This
        // holds for a waiting piece, not for one already at full size on the board.
        const Vec2 aim = Game().hexCellParents[boardCell]->WorldPosition() -
                         (1 - DraggableHexPiece::WAITING_SCALE) * first.position;
        driver->Drag(PixelOf(first), Pixel(aim));
        Wait(0.3f);
    }

    // Each piece is connected, in one colour of its own, and waits wholly in sight; together they hold
    // the star's 13 cells.
    void ExpectAFairCut() const {
        const auto& pieces = Game().puzzlePieces;
        EXPECT_THAT(pieces, SizeIs(Game().numberOfPuzzlePieces));
        // A set, so two pieces of one colour leave it smaller than the number of pieces and fail
        // the last check.
        std::set<std::tuple<float, float, float>> colours;
        const auto key = [](const Object* cell) {
            const Color c = cell->Get<Sprite>().color;
            return std::tuple{c.r, c.g, c.b};
        };
        int cellCount = 0;
        for (const Ref<Object>& piece : pieces) {
            const std::vector<Object*> cells = piece->Children();
            cellCount += static_cast<int>(cells.size());
            colours.insert(key(cells.front()));
            // Spreads from the first cell to touching ones until a whole pass adds nothing.
            // Several passes may be needed: in a chain A-B-C listed as A, C, B, the first pass
            // reaches B and the second C.
            std::set<Object*> reached{cells.front()};
            for (bool grew = true; grew;) {
                grew = false;
                for (Object* cell : cells) {
                    EXPECT_EQ(key(cell), key(cells.front()));
                    EXPECT_TRUE(Game().spawnArea.Grown(0.01f).Contains(cell->WorldBounds())) << "cut off";
                    const bool touches = std::ranges::any_of(reached, [cell](const Object* other) {
                        return Distance(other->position, cell->position) < 1.1f * 26;
                    });
                    // A reached cell touches itself, so growth is counted just when the insert is
                    // new; otherwise the loop would not end.
                    if (touches && reached.insert(cell).second) grew = true;
                }
            }
            EXPECT_EQ(reached.size(), cells.size()) << piece->name << " is in parts";
        }
        EXPECT_EQ(cellCount, HexBlockPuzzleManager::BOARD_CELL_COUNT);
        EXPECT_EQ(colours.size(), pieces.size());
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

// Two tiles by three languages make six full plays of each test.
struct HexPuzzleTile : HexPuzzle, testing::WithParamInterface<std::tuple<const char*, Tongue>> {};

TEST_P(HexPuzzleTile, FillsTheStarEveryRoundByTouchAndCountsNoMistakes) {
    const auto [tile, tongue] = GetParam();
    const bool keepsStatistics = StartWithChild(tongue.edition, tongue.code);
    OpenByTaps(tile);
    auto& game = Game();
    const int rounds = game.SESSION_COUNT;
    for (int round = 1; round <= rounds; ++round) {
        // Waits for the pieces to exist but not for them to be enabled, to catch the moment when
        // they must still refuse the finger.
        Await("the round", [&] { return game.sessionCounter == round && !game.puzzlePieces.empty(); });
        EXPECT_FALSE(Piece(game.puzzlePieces.front()).IsEnabled()) << "taken while the cells still appear";
        AwaitPieces(round);
        ExpectAFairCut();
        EXPECT_EQ(HasHeard("hexpuzzle.intro"), round == 1) << "the task is said in the first round only";
        // Clears the first round's introduction, so that the check in later rounds hears just what
        // came since. The sounds of the drops are gathered from here too.
        driver->TakeHeard();

        const std::vector<int> anchors = Solution();
        ASSERT_THAT(anchors, SizeIs(game.puzzlePieces.size()));
        const auto pieces = game.puzzlePieces;
        if (round == 1) {
            // The second piece, dropped over the first one, goes back to its place.
            DragOnto(pieces[0], anchors[0]);
            EXPECT_EQ(game.lockedInPieceCount, 1);
            // Read before the drag, so that the return is compared with the place the piece set
            // out from.
            const Vec2 home = Piece(pieces[1]).spawnPosition;
            DragOnto(pieces[1], anchors[0]);
            EXPECT_TRUE(HasHeard("hexpuzzle/bump"));
            EXPECT_EQ(pieces[1]->WorldPosition(), home);
            EXPECT_FLOAT_EQ(pieces[1]->scale.x, DraggableHexPiece::WAITING_SCALE);
            EXPECT_EQ(game.lockedInPieceCount, 1);
        }
        // In round 1 the first piece is already locked, so the loop starts with the second, which
        // now goes to its own anchor after the refused drop.
        for (std::size_t i = round == 1 ? 1 : 0; i < pieces.size(); ++i) {
            DragOnto(pieces[i], anchors[i]);
            EXPECT_TRUE(Piece(pieces[i]).isLockedIn) << pieces[i]->name;
        }
        EXPECT_TRUE(game.IsPuzzleSolved());
        EXPECT_TRUE(HasHeard("hexpuzzle/sparkle") && HasHeard("hexpuzzle/lock"));
        AwaitProgress(round, rounds);
        const auto cheers = [&](const Heard& heard) {
            return std::ranges::count(game.cheeringClips, heard.clip, &AudioClip::Name) > 0;
        };
        // The last round ends with the game's own praise instead.
        if (round < rounds)
            EXPECT_EQ(std::ranges::any_of(driver->TakeHeard(), cheers), round == 2) << "a cheer ends round 2";
    }
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    // Round 1 held a refused drop, so this also checks that such a drop is not filed as a mistake.
    if (keepsStatistics) ExpectOnePlayWithoutMistakes(rounds);
}

INSTANTIATE_TEST_SUITE_P(Tiles, HexPuzzleTile,
                         testing::Combine(testing::Values("hexpuzzle", "hexpuzzle_more"),
                                          testing::Values(Tongue{"English", "en"}, Tongue{"Poland", "pl"},
                                                          Tongue{"Hindi", "ta"})),
                         [](const auto& info) {
                             return fmt::format("{}_{}_{}", std::get<0>(info.param),
                                                std::get<1>(info.param).edition,
                                                std::get<1>(info.param).code);
                         });

// A locked piece taken off the board frees its cells, and goes back to them.
TEST_F(HexPuzzle, ALockedPieceCanBeTakenOffAgain) {
    Open("hexpuzzle");
    AwaitPieces(1);
    // A piece cell between two board cells finds neither, so no two of them may overlap.
    const auto& board = Game().hexCellParents;
    // Starting j after i takes each pair once and never compares a cell with itself, which 13
    // cells turn into 78 pairs.
    for (std::size_t i = 0; i < board.size(); ++i) {
        for (std::size_t j = i + 1; j < board.size(); ++j)
            EXPECT_FALSE(board[i]->Get<Collider>().Overlaps(board[j]->Get<Collider>())) << i << " and " << j;
    }
    // The whole puzzle is solved although one piece is moved, since that gives an anchor where the
    // piece is known to fit.
    const std::vector<int> anchors = Solution();
    const Ref<Object> piece = Game().puzzlePieces.front();
    DragOnto(piece, anchors[0]);
    ASSERT_TRUE(Piece(piece).isLockedIn);
    EXPECT_THAT(Piece(piece).previousOccupiedCells, SizeIs(piece->ChildCount()));
    EXPECT_FLOAT_EQ(piece->scale.x, 1);

    // The piece is let go away from the star, so it has nothing to lock onto and returns to where
    // it waited.
    driver->Drag(PixelOf(*piece->Children().front()), {640, 80});
    Wait(0.3f);
    EXPECT_FALSE(Piece(piece).isLockedIn);
    EXPECT_EQ(Game().lockedInPieceCount, 0);
    EXPECT_EQ(piece->WorldPosition(), Piece(piece).spawnPosition);
    EXPECT_TRUE(std::ranges::none_of(Game().hexCellParents,
                                     [](const Ref<Object>& c) { return c->Get<HexCell>().IsOccupied; }));

    // The same drop succeeds again just if the cells were freed, and the count of 1 shows that the
    // first lock was taken back.
    DragOnto(piece, anchors[0]);
    EXPECT_EQ(Game().lockedInPieceCount, 1);
}

// A second play, from the restart button, opens with the shorter line.
TEST_F(HexPuzzle, ARestartOpensWithTheShortLine) {
    auto& game = Open<HexBlockPuzzleManager>("hexpuzzle");
    // One round is enough to reach the end screen and its restart button.
    game.SESSION_COUNT = 1;
    AwaitPieces(1);
    const std::vector<int> anchors = Solution();
    for (std::size_t i = 0; i < anchors.size(); ++i) DragOnto(game.puzzlePieces[i], anchors[i]);
    AwaitEndScreen();
    // Forgets the first play, whose opening held the long line, so that the last check covers the
    // second play alone.
    driver->TakeHeard();
    Tap("restart");
    Await("the short line", [&] { return HasHeard("hexpuzzle.again"); });
    AwaitPieces(1);
    EXPECT_FALSE(HasHeard("hexpuzzle.intro"));
}

TEST(HexPuzzleCut, APieceCountTheStarCannotTakeIsBroughtWithinTwoToSix) {
    LogRecorder log;
    // Counts from 2 to 6 pass unchanged, while 1 and 0 become 2, and 7 and 13 become 6.
    for (const auto [asked, played] : {std::pair{3, 3}, {2, 2}, {6, 6}, {1, 2}, {0, 2}, {7, 6}, {13, 6}}) {
        EXPECT_EQ(HexBlockPuzzleManager::PlayablePieceCount(asked), played) << asked;
        // The message must appear exactly when the count was changed. One recorder serves all
        // cases, which works because each count is asked once and the words before the number keep
        // 3 from matching 13.
        EXPECT_EQ(log.Holds(fmt::format("cannot be cut into {} pieces", asked)), asked != played);
    }
}

}  // namespace
