/*
 * Plays the first-letter game by the word heard and the letters shown, and checks that its rounds
 * are fair and its misses filed. A round goes in a fixed order: AwaitRound, then Said, then
 * SolveRound, which clears the heard history and would leave Said without its word. FirstLetterOf
 * links the word to its card, both for choosing taps and for judging the deal. The tile test plays
 * the game as it ships in several languages, while FewWords swaps in three words through
 * BeforeSetup to see how many cards remain when few letters are available.
 */
#include "framework/WordTable.h"
#include "games/language/firstletter/FirstLetter.h"
#include "games/language/firstletter/LetterStartManager.h"
#include "profiles/PlayerProfileManager.h"
#include "support/PlayTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

namespace {

// Letters that must not be shown together. Both directions are listed because the lookup starts
// from the right letter: a word with K rules out G, and one with G rules out K.
const std::map<std::string, std::string> PARTNERS = {{"K", "G"}, {"G", "K"}, {"P", "B"},
                                                     {"B", "P"}, {"T", "D"}, {"D", "T"}};

// Plays by what is seen and heard: the word that Kuvo said, and the letters on the cards.
struct FirstLetter : PlayTest {
    LetterStartManager& Game() const { return Running<LetterStartManager>(); }

    void AwaitRound(int round) {
        Await("the round", [&] { return Game().canPlay && Game().sessionCounter == round; });
    }

    // The word last heard, as it is written.
    std::string Said() const {
        // Searched from the newest backwards, since words of earlier rounds may still be in the
        // history. The written text is returned, not the clip's name, because FirstLetterOf and
        // the word on screen need the spelling.
        const auto& heard = driver->HeardSoFar();
        const auto word = std::find_if(heard.rbegin(), heard.rend(),
                                       [](const Heard& h) { return h.clip.starts_with("word."); });
        if (word == heard.rend()) throw std::runtime_error("no word was said");
        return word->text;
    }

    std::vector<Seen> Cards() const {
        std::vector<Seen> cards;
        // Reads the screen anew on each call; the parent's name sets letter cards apart from other
        // text, such as the solved word.
        for (const Seen& text : Sight::Take().texts) {
            if (text.object->Parent()->name.starts_with("letter ")) cards.push_back(text);
        }
        return cards;
    }

    std::vector<std::string> Letters() const {
        std::vector<std::string> letters;
        for (const Seen& card : Cards()) letters.push_back(card.name);
        return letters;
    }

    // Takes the first card that fits. For "kite" a right tap goes to K and a wrong one to the
    // first card with another letter, so two wrong taps hit the same card while the deal is
    // unchanged.
    void TapLetter(const std::string& word, bool right) {
        const std::string first = FirstLetterOf(word);
        for (const Seen& card : Cards()) {
            if ((card.name == first) == right) return driver->Tap(card.Center());
        }
        throw std::runtime_error("no such letter for " + word);
    }

    // Takes the hook before the game's scene comes alive, as a content pack or a test scene could.
    void BeforeSetup(std::function<void(LetterStartManager&)> change) {
        // Must be added before the game is opened, and then acts on each later load of that scene
        // too. The change is moved into the hook because it runs after this method has returned.
        Shell().onSceneLoaded.Add([change = std::move(change)] {
            const Scene& scene = *Scenes().All().back();
            // Other scenes also reach this hook; for them the pointer is null and nothing is
            // changed.
            if (Object* game = scene.name == "FirstLetter" ? scene.root.FindChild("game") : nullptr)
                change(game->Get<LetterStartManager>());
        });
    }

    // Taps the right letter, sees the word, and answers whether the word was said after the letter.
    bool SolveRound(const std::string& word) {
        // Drops the word spoken with the question, so a word found at the end can only have been
        // said after the tap.
        driver->TakeHeard();
        TapLetter(word, true);
        Await(
            "the letter", [&] { return HasHeard(Game().correctSet.letterAudioName); }, 5);
        EXPECT_TRUE(ShowsText(word)) << "the word is shown";
        // Leaves time for the word to follow its letter before the history is searched.
        Wait(1.2f);
        return std::ranges::any_of(driver->HeardSoFar(),
                                   [](const Heard& h) { return h.clip.starts_with("word."); });
    }

    void ExpectRoundIsFair(const std::string& word) {
        const std::vector<std::string> shown = Letters();
        const std::string first = FirstLetterOf(word);
        EXPECT_THAT(shown, Contains(first)) << word;
        // A set drops duplicates, so equal sizes mean that the letters differ.
        EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), shown.size()) << "a letter shows twice";
        if (PARTNERS.contains(first)) EXPECT_THAT(shown, Not(Contains(PARTNERS.at(first)))) << word;
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct FirstLetterTile : FirstLetter, testing::WithParamInterface<Tongue> {};

TEST_P(FirstLetterTile, IsPlayedByTouchAndFilesTheWholeWordOfEachMiss) {
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("first_letter");
    EXPECT_GE(Game().wordSets.size(), 20u);
    // Looks at the whole list, since the three rounds below reach only a few of its words.
    for (const WordSet& set : Game().wordSets) EXPECT_TRUE(set.letterAudio.Exists()) << set.word;

    AwaitRound(1);
    const std::string missed = Said();
    EXPECT_THAT(Cards(), SizeIs(4));
    TapLetter(missed, false);
    // Sets the two wrong taps apart so that both are counted; the first round is expected to file
    // two misses.
    Wait(0.6f);
    TapLetter(missed, false);
    EXPECT_TRUE(Game().canPlay) << "a wrong letter leaves the child to try again";
    EXPECT_TRUE(HasHeard(Game().incorrectSound.Name()));

    std::set<std::string> words;
    for (int round = 1; round <= 3; ++round) {
        // On the first pass this is still the round with the two misses, which stays open, so the
        // wait is already met and Said gives the same word.
        AwaitRound(round);
        const std::string word = Said();
        words.insert(word);
        ExpectRoundIsFair(word);
        EXPECT_TRUE(SolveRound(word)) << "the word is said after its letter";
    }
    EXPECT_THAT(words, SizeIs(3)) << "each round has a word of its own";
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), testing::IsEmpty());
    if (!keepsStatistics) return;

    const auto play = OneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, ElementsAre(missed)) << "the file counts each once";
    ASSERT_THAT(play->rounds, SizeIs(3));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(play->rounds[i].correctAnswersCount, 1);
        // The round counts both taps, though the list of missed words holds the word once.
        EXPECT_EQ(play->rounds[i].incorrectAnswersCount, i == 0 ? 2 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstLetterTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Estonian", "et"},
                                         Tongue{"Ukraine", "uk"}, Tongue{"Hindi", "hi"},
                                         Tongue{"Hindi", "ta"}),
                         [](const auto& info) {
                             // Hindi appears with two languages, so the code is added to keep the
                             // names apart: "Hindi_hi" and "Hindi_ta".
                             return info.param.edition + ("_" + std::string(info.param.code, 2));
                         });

struct Words {
    const char* edition;
    std::vector<const char*> ids;  // Their names begin with letters that the game has rules for.
    int cards;                     // How many cards a round shows for a letter with a partner,
    int others;                    // and for one without.
    bool isMergedInAudio = false;
};

struct FewWords : FirstLetter, testing::WithParamInterface<Words> {};

// C, K and G leave a word with K or G only one wrong letter: the spare cards go, and the right one stays.
// Estonian draws from its whole alphabet, which has room for three wrong letters beside any partner.
TEST_P(FewWords, DealFairRoundsWithoutStartClipAndHideOnlySpareCards) {
    // Comes before the words are built, since their names and first letters depend on the edition.
    Start(GetParam().edition);
    BeforeSetup([](LetterStartManager& game) {
        game.gameStartClip = {};
        game.isLetterAndWordMergedInAudio = GetParam().isMergedInAudio;
        game.wordSets.clear();
        for (const char* id : GetParam().ids) {
            const Word word{id, "", Picture(fmt::format("emoji/{}", id)), {}};
            // The letter comes from the word's name and not from its id, which may begin
            // differently in another language.
            game.wordSets.emplace_back(word.picture, word.Name(),
                                       Speech("letter." + FirstLetterOf(word.Name())), word.Spoken());
        }
    });
    Open("first_letter");
    for (int round = 1; round <= 3; ++round) {
        AwaitRound(round);
        const std::string word = Said();
        EXPECT_EQ(Game().correctSet.word, word);
        ExpectRoundIsFair(word);
        const std::string first = FirstLetterOf(word);
        // In English the letters are C, K and G. "kite" may not show G, which leaves K and C, two
        // cards; "cat" has no partner to avoid and shows three.
        EXPECT_THAT(Letters(), SizeIs(PARTNERS.contains(first) ? GetParam().cards : GetParam().others))
            << word;
        // When the letter's clip already holds the word, no separate word clip may follow, so
        // SolveRound must answer false.
        EXPECT_EQ(SolveRound(word), !GetParam().isMergedInAudio)
            << "the word is said after its letter unless the letter's clip says it too";
    }
    AwaitEndScreen();
}

INSTANTIATE_TEST_SUITE_P(Cases, FewWords,
                         testing::Values(Words{"English", {"cat", "kite", "goat"}, 2, 3},
                                         Words{"English", {"cat", "kite", "goat"}, 2, 3, true},
                                         Words{"Estonian", {"cat", "sun", "tiger"}, 4, 4}));

}  // namespace
