/*
 * Solves sudoku boards by tapping squares and answer buttons, taking the right digits from the
 * board data the grid has chosen. The helpers build on one another: the open squares come from the
 * unsolved cells, the right and wrong digits from the solved ones, and each entry is a tap on a
 * square followed by a tap on a digit. The tests wait for the board before they read any of this,
 * and reach the end screen before they look for the filed play. Others check the digits and tip of
 * the Indian edition and the tooltip button.
 */
#include "cloud/account/AWSAuthenticator.h"
#include "games/math/sudoku/SudokuManager.h"
#include "localization/I18n.h"
#include "profiles/PlayerProfileManager.h"
#include "support/PlayTest.h"

using testing::SizeIs;

namespace {

struct Sudoku : PlayTest {
    SudokuManager& Game() const { return Running<SudokuManager>(); }
    SudokuGrid& Grid() const { return *Game().sudokuGrid; }

    // Difficulty 2 picks the easy boards and every other value the hard ones; selectedGridData
    // then picks the board. Both lookups throw on a missing entry, so the grid must have made its
    // choice before this is called.
    const SudokuBoardData& Board() const {
        const char* level = Grid().difficulty == 2 ? SudokuData::EASY : SudokuData::HARD;
        return Grid().store->sudokuGame.at(level).at(Grid().selectedGridData);
    }

    // A 0 in the unsolved data marks an open square. The indexes returned also serve as the
    // numbers in the names "square 0", "square 1" and so on, and as places in gridSquares.
    std::vector<int> OpenSquares() const {
        std::vector<int> open;
        for (int i = 0; i < std::ssize(Board().unsolvedData); ++i) {
            if (Board().unsolvedData[i] == 0) open.push_back(i);
        }
        return open;
    }

    // The square goes first, because a digit is written to the square selected last.
    void Enter(int square, int digit) {
        Tap(fmt::format("square {}", square));
        Tap(fmt::format("answer {}", digit));
    }

    // Leaves the game and finds one finished play of one round in the statistics.
    void ExpectOneRoundFiled(int wrongAnswers) {
        const auto play = LeaveWithOneFinishedPlay();
        ASSERT_TRUE(play);
        ASSERT_THAT(play->rounds, SizeIs(1));
        EXPECT_EQ(play->rounds[0].incorrectAnswersCount, wrongAnswers);
    }

    int Right(int square) const { return Board().solvedData.at(square); }
    // The next digit up, wrapping at the board's width: with four columns 3 gives 4 and 4 gives 1.
    // It stays among the board's digits and differs from the right one.
    int Wrong(int square) const { return Right(square) % (Grid().columns) + 1; }

    // Solves the board by touch, with one wrong digit on the first open square, cleared by a second tap.
    void Solve() {
        const std::vector<int> open = OpenSquares();
        // In a helper this ends only Solve, not the test that called it.
        ASSERT_FALSE(open.empty());
        const int first = open.front();
        Enter(first, Wrong(first));
        const GridSquare& square = *Grid().gridSquares.at(first);
        EXPECT_FALSE(square.GetHasDefaultValue()) << "a wrong digit leaves the square open";
        Tap(fmt::format("square {}", first));
        // A cleared square shows a single space, not an empty string.
        EXPECT_EQ(square.numberText->text, " ") << "a second tap clears the wrong digit";
        // The square is still selected after the clearing tap, so the digit alone is enough.
        Tap(fmt::format("answer {}", Right(first)));
        EXPECT_TRUE(square.GetHasDefaultValue()) << "a right digit locks the square";
        for (std::size_t i = 1; i < open.size(); ++i) {
            // Checked before each further digit, so the board may not count as solved while a
            // square is open.
            EXPECT_FALSE(Game().isBoardCompleted);
            Enter(open[i], Right(open[i]));
        }
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct SudokuTile : Sudoku, testing::WithParamInterface<std::tuple<const char*, Tongue>> {};

TEST_P(SudokuTile, IsSolvedByTouchAndFilesTheWrongDigit) {
    const auto [tile, tongue] = GetParam();
    const bool keepsStatistics = StartWithChild(tongue.edition, tongue.code);
    OpenByTaps(tile);
    // canPlay alone would not do: it is already true during the introduction, when the counter is
    // still 0.
    Await("the round", [&] { return Game().sessionCounter == 1 && Game().canPlay; });
    driver->TakeHeard();

    // A given takes no digit.
    const int given =
        static_cast<int>(std::ranges::find_if(Board().unsolvedData, [](int cell) { return cell; }) -
                         Board().unsolvedData.begin());
    // The digit is wrong on purpose, as the right one would leave the square looking the same
    // whether or not it was taken.
    Enter(given, Wrong(given));
    EXPECT_EQ(Grid().gridSquares.at(given)->SquareNumber(), Right(given));

    Solve();
    EXPECT_TRUE(HasHeard("ui/wrong") && HasHeard("ui/correct"));
    EXPECT_FALSE(HasHeard("nope")) << "only the square's own sound answers a wrong digit";
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), testing::IsEmpty());
    // One wrong answer, not two: the digit tried on the given is not counted, only the one Solve
    // enters on an open square.
    if (keepsStatistics) ExpectOneRoundFiled(1);
}

// Three tiles times four languages make twelve tests, with names such as sudoku_large_Hindi_ta.
INSTANTIATE_TEST_SUITE_P(Tiles, SudokuTile,
                         testing::Combine(testing::Values("sudoku_pictures", "sudoku", "sudoku_large"),
                                          testing::Values(Tongue{"English", "en"}, Tongue{"Estonian", "et"},
                                                          Tongue{"Poland", "pl"}, Tongue{"Hindi", "ta"})),
                         [](const auto& info) {
                             return fmt::format("{}_{}_{}", std::get<0>(info.param),
                                                std::get<1>(info.param).edition,
                                                std::get<1>(info.param).code);
                         });

// A board solved while the introduction is still spoken ends its round, and the game, once that opens.
TEST_F(Sudoku, ABoardSolvedDuringTheIntroductionEndsTheGame) {
    AddChild();
    OpenByTaps("sudoku");
    Await("the board", [&] { return !Grid().gridSquares.empty() && Game().canPlay; });
    // Stops the test if the first round has already opened, since the case it is about would then
    // not arise.
    ASSERT_EQ(Game().sessionCounter, 0) << "still in the introduction";
    // The list is made once, before the first entry, so filling squares does not disturb the loop.
    for (const int square : OpenSquares()) Enter(square, Right(square));
    // The board is solved but no round has been counted yet; the end screen must then come without
    // another touch.
    EXPECT_EQ(Game().sessionCounter, 0);
    EXPECT_TRUE(Game().isBoardCompleted);
    AwaitEndScreen();
    ExpectOneRoundFiled(0);
}

// The squares of the Indian edition show its digits, and so do the buttons.
TEST_F(Sudoku, WritesTheDigitsAsTheLanguageDoes) {
    Start("Hindi");
    Open("sudoku_large");
    Await("the board", [&] { return !Grid().gridSquares.empty(); });
    EXPECT_TRUE(Game().isIndian);
    EXPECT_TRUE(ShowsText("९"));
    // Looks for a given 1 because the data holds plain numbers and only the square's text is
    // written in Devanagari.
    const int given =
        static_cast<int>(std::ranges::find(Board().unsolvedData, 1) - Board().unsolvedData.begin());
    EXPECT_EQ(Grid().gridSquares.at(given)->numberText->text, "१");
}

// In the Indian edition the tip is written in the language played, not in the menu's, and a Tamil board
// has the digits that Tamil schools teach.
struct SudokuTongue : Sudoku, testing::WithParamInterface<const char*> {};

TEST_P(SudokuTongue, WritesTheTipInTheLanguagePlayed) {
    const std::string code = GetParam();
    StartWithChild("Hindi", code);
    OpenByTaps("sudoku");
    Await("the board", [&] { return !Grid().gridSquares.empty() && Game().canPlay; });
    const std::string tip = I18n::GetContentText("sudoku.tip");
    // If both texts were the same, finding the tip on the screen would not tell which language it
    // was written in.
    EXPECT_NE(tip, I18n::GetText("sudoku.tip")) << "the menu's Hindi";
    EXPECT_TRUE(ShowsText(tip));
    if (code == "ta") {
        // The plain digits have to be there and the Tamil sign for one must not be.
        for (const char* digit : {"1", "2", "3", "4"}) EXPECT_TRUE(ShowsText(digit)) << digit;
        EXPECT_FALSE(ShowsText("௧"));
    }
    EXPECT_THAT(log.TakeProblems(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, SudokuTongue, testing::Values("ta", "mr", "pa", "gu", "kn", "en-IN"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest allows no hyphen in a test name, so en-IN becomes en_IN.
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

// The tooltip goes with the first tap on a square, and its button brings it back.
TEST_F(Sudoku, TheTooltipHidesOnTheFirstSquareAndTogglesOnItsButton) {
    Open("sudoku");
    Await("the board", [&] { return !Grid().gridSquares.empty() && Game().canPlay; });
    EXPECT_TRUE(ShowsText(I18n::GetText("sudoku.tip")));
    Tap(fmt::format("square {}", OpenSquares().front()));
    Wait(1);
    EXPECT_TRUE(Game().isTooltipHidden);
    EXPECT_FALSE(ShowsText(I18n::GetText("sudoku.tip")));
    // Kept as a pixel so that the two taps below can follow each other without a new lookup by
    // name.
    const Vec2 button = Target("tooltip").Center();
    driver->Tap(button);
    Wait(0.5f);
    EXPECT_FALSE(Game().isTooltipHidden);
    driver->Tap(button);  // Locked for a moment.
    EXPECT_FALSE(Game().isTooltipHidden);
    // Outlasts the lock, so the same button now hides the tooltip again.
    Wait(1);
    Tap("tooltip");
    EXPECT_TRUE(Game().isTooltipHidden);
}

}  // namespace
