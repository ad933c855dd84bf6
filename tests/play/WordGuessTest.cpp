#include "framework/kit/Keyboard.h"
#include "games/language/wordguess/WordGuessManager.h"
#include "localization/I18n.h"
#include "platform/Unicode.h"
#include "support/PlayTest.h"

using testing::SizeIs;

namespace {

constexpr Color GREEN{0.13f, 0.5f, 0.05f, 1};
constexpr Color YELLOW{1, 0.74f, 0, 1};
constexpr Color GRAY{0.38f, 0.38f, 0.38f, 1};
const Color WHITE = Colors::WHITE;

std::vector<std::string> LettersOf(const std::string& word) {
    std::vector<std::string> letters;
    for (const char32_t character : Unicode::Decode(word)) letters.push_back(Unicode::Encode(character));
    return letters;
}

// Plays by the keys on the screen.
struct WordGuess : PlayTest {
    WordGuessManager& Game() const { return Running<WordGuessManager>(); }

    void Type(const std::string& word) {
        for (const std::string& letter : LettersOf(word)) Tap(letter);
    }
    void Guess(const std::string& word) {
        Type(word);
        Tap("enterBtn");
    }
    bool Contains(const std::vector<std::string>& list, const std::string& word) const {
        return std::ranges::find(list, word) != list.end();
    }
    // A word that may be guessed and is not the hidden one, with none of the hidden word's letters when
    // the language has one.
    std::string WrongWord(int skip = 0) const {
        const std::string& hidden = Game().RandomWord();
        std::vector<std::string> fallback;
        for (const std::string& word : Game().WordList()) {
            if (word == hidden || word == "KUVO") continue;
            bool shares = false;
            for (const std::string& letter : LettersOf(word))
                shares |= hidden.find(letter) != std::string::npos;
            if (!shares && skip-- == 0) return word;
            if (fallback.size() < 8) fallback.push_back(word);
        }
        return fallback.at(0);
    }
    std::string Row(int row) const {
        std::string word;
        for (int i = 0; i < WordGuessManager::LETTERS; ++i) word += Game().TileLetter(row, i);
        return word;
    }
    void AwaitTyping() {
        Await("the keys", [&] { return Game().canPlay && !driver->SceneName().empty(); });
    }
    void OpenAsChild(const std::string& edition) {
        Start(edition);
        files =
            edition != "Estonian";  // The Estonian edition files statistics only for a signed-in grown-up.
        if (files) {
            AddChild();
        } else {
            for (const char* step : {"ProfileIntroConfirm", "PlayTogether", "PlayTogetherConfirm"}) Tap(step);
        }
        OpenByTaps("word_guess");
        AwaitTyping();
    }

    bool files = true;
};

struct WordGuessEdition : WordGuess, testing::WithParamInterface<const char*> {};

// A word that is no word, a wrong word and the answer win; then seven wrong words lose, after a restart.
TEST_P(WordGuessEdition, IsWonAndLostByTouchAndFiled) {
    OpenAsChild(GetParam());
    EXPECT_TRUE(HasHeard("wordguess.intro"));
    const std::string hidden = Game().RandomWord();
    EXPECT_TRUE(Contains(Game().AnswerList(), hidden));
    EXPECT_TRUE(Contains(Game().WordList(), hidden));
    for (const std::string& letter : LettersOf(hidden))
        EXPECT_TRUE(Game().keyboard->HasLetter(letter)) << hidden;

    // Not a word: the notice, and Enter waits for it; nothing is used up.
    std::string unknown;
    for (int i = 0; i < WordGuessManager::LETTERS; ++i) unknown += Game().keyboard->Letters().back();
    ASSERT_FALSE(Contains(Game().WordList(), unknown));
    Guess(unknown);
    EXPECT_TRUE(Game().errorInfo->IsActiveInTree());
    EXPECT_FALSE(Game().keyboard->enterKey->interactable);
    EXPECT_EQ(Row(0), unknown);
    EXPECT_EQ(Game().RowIndex(), 0);
    Await("the notice to go", [&] { return !Game().errorInfo->IsActiveInTree(); });
    EXPECT_TRUE(Game().keyboard->enterKey->interactable);
    for (int i = 0; i < WordGuessManager::LETTERS; ++i) Tap("backSpaceBtn");
    EXPECT_FALSE(Game().keyboard->backSpaceKey->interactable);

    const std::string wrong = WrongWord();
    Guess(wrong);
    EXPECT_EQ(Game().RowIndex(), 1);
    for (int i = 0; i < WordGuessManager::LETTERS; ++i) {
        const Color tile = Game().TileColor(0, i);
        EXPECT_TRUE(tile == GREEN || tile == YELLOW || tile == GRAY) << wrong << " " << i;
    }
    Guess(hidden);
    for (int i = 0; i < WordGuessManager::LETTERS; ++i) EXPECT_EQ(Game().TileColor(1, i), GREEN);
    EXPECT_FALSE(CanPress("enterBtn"));
    Tap("endGameBtn");
    AwaitEndScreen();

    // Again, from the end screen's restart: with the short clip, and lost in seven rows.
    Tap("restart");
    Await("the new game", [&] {
        const Ref<WordGuessManager> game(
            Scenes().FindWithTag<WordGuessManager>(BaseSessionedGameManager::TAG));
        return game && game->canPlay && !game->isGameEnded;
    });
    EXPECT_TRUE(HasHeard("wordguess.intro.short"));
    for (int row = 0; row < WordGuessManager::ROWS; ++row) Guess(WrongWord(row));
    const std::string answer = I18n::GetText("wordguess.answer") + " " + Game().RandomWord();
    Await("the answer", [&] { return ShowsText(answer); });
    EXPECT_TRUE(Game().hideEndSessionStars);
    Tap("endGameBtn");
    AwaitEndScreen();
    LeaveGame();
    if (!files) return;

    const auto sessions = FiledSessions();
    ASSERT_THAT(sessions, SizeIs(2));
    EXPECT_EQ(sessions[0]->status, GameSessionStatus::Unfinished);
    EXPECT_EQ(sessions[1]->status, GameSessionStatus::Finished);
    for (const auto& session : sessions) {
        EXPECT_EQ(session->gameId, "word_guess");
        ASSERT_THAT(session->rounds, SizeIs(1));
        EXPECT_EQ(session->rounds[0].correctAnswersCount, 1);
        EXPECT_EQ(session->rounds[0].incorrectAnswersCount, 0);
        EXPECT_THAT(session->incorrectAnswerList, SizeIs(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, WordGuessEdition,
                         testing::Values("English", "Estonian", "Sweden", "Denmark", "Poland"));

// The colours of a row and of its keys, against a hidden word of the test's choosing.
TEST_F(WordGuess, MarksTilesAndKeysByTheRules) {
    Open("word_guess");
    AwaitTyping();
    struct Case {
        std::string hidden;
        std::vector<std::string> guesses;  // The last is marked below.
        std::vector<Color> tiles;
        std::vector<std::pair<std::string, Color>> keys;
    };
    const std::vector<Case> cases = {
        // One E hidden, two guessed with the second in place: that one green, the first grey.
        {"BIKE", {"EASE"}, {GRAY, GRAY, GRAY, GREEN}, {{"E", GREEN}, {"A", GRAY}, {"S", GRAY}}},
        // Two S's hidden, one guessed elsewhere: yellow.
        {"MISS", {"SOFT"}, {YELLOW, GRAY, GRAY, GRAY}, {{"S", YELLOW}, {"O", GRAY}}},
        // A key once green stays green when its letter later stands elsewhere.
        {"BIKE", {"LIKE", "KITE"}, {YELLOW, GREEN, GRAY, GREEN}, {{"K", GREEN}, {"I", GREEN}, {"T", GRAY}}},
        // A letter twice in the guess, once in the word and placed: the other is grey.
        {"STAR", {"TOOT"}, {YELLOW, GRAY, GRAY, GRAY}, {{"T", YELLOW}}},
    };
    for (const Case& test : cases) {
        Start("English");
        Open("word_guess");
        AwaitTyping();
        Game().SetHiddenWord(test.hidden);
        for (const std::string& guess : test.guesses) {
            ASSERT_TRUE(Contains(Game().WordList(), guess)) << guess;
            Guess(guess);
        }
        const int row = static_cast<int>(test.guesses.size()) - 1;
        for (int i = 0; i < WordGuessManager::LETTERS; ++i)
            EXPECT_EQ(Game().TileColor(row, i), test.tiles[i])
                << test.hidden << " " << test.guesses.back() << " " << i;
        for (const auto& [key, color] : test.keys)
            EXPECT_EQ(Game().keyboard->KeyColor(key), color) << test.hidden << " key " << key;
        EXPECT_EQ(Game().keyboard->KeyColor("Z"), WHITE);
    }
}

TEST_F(WordGuess, ScrollsAsTheFifthRowBeginsAndLogsTheRowsOfAWin) {
    Open("word_guess");
    AwaitTyping();
    const Vec2 start = Game().scrollViewContent->position;
    for (int row = 0; row < WordGuessManager::SCROLL_ROW; ++row) Guess(WrongWord(row));
    // Each frame goes a growing share of the way left: on its way at first, there within the two seconds.
    Wait(0.1f);
    const Vec2 early = Game().scrollViewContent->position;
    EXPECT_GT(early.y, start.y);
    EXPECT_LT(early.y, Game().scrolledPosition.y - 1);
    Wait(2);
    EXPECT_NEAR(Game().scrollViewContent->position.y, Game().scrolledPosition.y, 0.05f);
    // The row in play is in sight.
    Guess(Game().RandomWord());
    EXPECT_EQ(Game().RowIndex(), WordGuessManager::SCROLL_ROW);
    EXPECT_EQ(Game().sessionCounter, 1);
}

// The end's panel holds every guess, the first ones that were scrolled away too, whole and in sight.
TEST_F(WordGuess, TheEndShowsEveryGuess) {
    Open("word_guess");
    AwaitTyping();
    for (int row = 0; row < WordGuessManager::ROWS; ++row) Guess(WrongWord(row));
    Target("endGameBtn");
    Wait(2.5f);
    const std::vector<Seen> texts = Sight::Take().texts;
    for (int row = 0; row < WordGuessManager::ROWS; ++row) {
        for (const Object* tile : Game().wordContainers[row]->Children()) {
            const Object* letter = tile->FindBelow<Text>() ? &tile->FindBelow<Text>()->object() : nullptr;
            EXPECT_TRUE(
                std::ranges::any_of(texts, [&](const Seen& seen) { return seen.object.Get() == letter; }))
                << "row " << row << " is out of sight";
        }
    }
}

// Delete at a row's start does nothing; a second Enter while the keys go changes nothing.
TEST_F(WordGuess, KeysOutsideTheirRulesAreIgnored) {
    Open("word_guess");
    AwaitTyping();
    EXPECT_FALSE(Game().keyboard->backSpaceKey->interactable);
    EXPECT_FALSE(Game().keyboard->enterKey->interactable);
    driver->Press(Key::Backspace);
    Game().OnBackSpaceClick();
    EXPECT_EQ(Game().WordIndex(), 0);
    Type("TRE");
    EXPECT_FALSE(Game().keyboard->enterKey->interactable);
    Tap("E");
    EXPECT_TRUE(Game().keyboard->enterKey->interactable);
    Tap("backSpaceBtn");
    EXPECT_FALSE(Game().keyboard->enterKey->interactable);
    EXPECT_EQ(Game().TileLetter(0, 3), "");
    EXPECT_EQ(Row(0), "TRE");
    for (int i = 0; i < 3; ++i) Tap("backSpaceBtn");

    Game().SetHiddenWord("TREE");
    Guess("TREE");
    EXPECT_EQ(Game().sessionCounter, 1);
    Game().OnEnterClick();
    Game().OnBackSpaceClick();
    EXPECT_EQ(Row(0), "TREE");
    Wait(6);
    EXPECT_EQ(Game().sessionCounter, 1);
    EXPECT_FALSE(Game().keyboardContainer->IsActiveInTree());
}

// A word found while Kuvo still explains opens its round first, and the round clip never follows.
TEST_F(WordGuess, AWinDuringTheIntroIsOneRound) {
    AddChild();
    OpenByTaps("word_guess");
    Await("the first key", [&] { return Game().canPlay; });
    EXPECT_EQ(Game().sessionCounter, 0);
    Game().SetHiddenWord("TREE");
    Guess("TREE");
    EXPECT_EQ(Game().sessionCounter, 1);
    Wait(20);
    EXPECT_EQ(Game().sessionCounter, 1);
    EXPECT_FALSE(HasHeard("wordguess.round"));
    Tap("endGameBtn");
    AwaitEndScreen();
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->rounds, SizeIs(1));
}

TEST_F(WordGuess, TheBubbleGoesWithTheFirstLetterAndComesBackByItsIcon) {
    Open("word_guess");
    AwaitTyping();
    EXPECT_FALSE(Game().IsTooltipHidden());
    Tap("A");
    EXPECT_TRUE(Game().IsTooltipHidden());
    Wait(0.5f);
    EXPECT_FALSE(CanPress("tooltip"));
    Tap("tooltipIcon");
    EXPECT_FALSE(Game().IsTooltipHidden());
    EXPECT_FALSE(Game().tooltipIconButton->interactable);
    Wait(1.1f);
    EXPECT_TRUE(Game().tooltipIconButton->interactable);
    Tap("tooltip");
    EXPECT_TRUE(Game().IsTooltipHidden());
}

}  // namespace
