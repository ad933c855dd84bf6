/*
 * Plays the typing game on its on-screen keys and checks the words, the wrong letters, the speech
 * and the filed play. AwaitKeys opens each round and answers its word, LettersOf splits that into
 * keys, and Press taps them. Waits made through Until also watch the speech channel, and what they
 * find cut off is gathered for a check at the end of a play. Separate tests cover wrong letters
 * past the last field, the timing between rounds and the word lists of the editions.
 */
#include "engine/draw/Screenshot.h"
#include "framework/kit/Keyboard.h"
#include "games/language/typing/TypingManager.h"
#include "platform/Json.h"
#include "platform/Unicode.h"
#include "support/PlayTest.h"

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

// Splits by code point and not by byte, so "Ä", two bytes in UTF-8, stays one letter and matches
// one key.
std::vector<std::string> LettersOf(const std::string& word) {
    std::vector<std::string> letters;
    for (const char32_t character : Unicode::Decode(word)) letters.push_back(Unicode::Encode(character));
    return letters;
}

// Plays by the keys on the screen, and watches that no speech is cut off by the next.
struct Typing : PlayTest {
    TypingManager& Game() const { return Running<TypingManager>(); }

    // Looks at the speech each time the condition is polled. A plain Await or Wait does not, so
    // cuts are noticed only through this.
    void Until(const std::string& what, const std::function<bool()>& condition) {
        Await(what, [&] {
            WatchSpeech();
            return condition();
        });
    }
    void WatchSpeech() {
        const AudioSource& speech = *Shell().sm->speechAudioSource;
        // A clip that was playing at the last look and has since given way to another counts as
        // cut off. This must come before the two fields are overwritten, and it is the earlier
        // clip that is recorded.
        if (wasSpeaking && speech.clip != spoken) cutOff.push_back(spoken.Name());
        spoken = speech.clip;
        wasSpeaking = speech.IsPlaying();
    }

    // Waits until the keys open on round `round`, and answers the word that Kuvo said.
    std::string AwaitKeys(int round) {
        // The round number is needed as well, since keys still open from the round before would
        // otherwise satisfy the wait.
        Until("the keys",
              [&] { return Game().sessionCounter == round && Game().letterButtons->IsInteractable(); });
        const std::string word = Game().RandomWord();
        EXPECT_TRUE(HasHeard("typing.write"));
        EXPECT_TRUE(HasHeard("typing.word." + word)) << word;
        EXPECT_TRUE(ShowsText(word));
        return word;
    }
    void Press(const std::string& letter) { driver->Tap(Target(letter).Center()); }
    std::string WrongLetter(const std::string& word) const {
        for (const std::string& letter : Game().letterButtons->Letters()) {
            // Searching by bytes is enough, because in UTF-8 one whole character is never found
            // inside another.
            if (word.find(letter) == std::string::npos) return letter;
        }
        throw std::runtime_error("no letter is missing from " + word);
    }
    // Holds the text with its colour markup, so a wrong letter is more than the bare letter here.
    // A place beyond the fields throws.
    const std::string& Field(size_t place) const { return Game().TypingText().Fields().at(place)->text; }
    // The pixels of the field's box that are drawn pure red.
    int RedPixels(size_t place) const {
        const Object& field = Game().TypingText().Fields().at(place)->object();
        const Affine toScreen = field.GetScene().camera.ToScreen();
        const Rect box = field.WorldBounds();
        // The corners may change places on the way to the screen, so the loops sort them by min
        // and max.
        const Vec2 a = toScreen * box.min, b = toScreen * box.max;
        const auto screen = TakeScreenshot();
        int red = 0;
        for (int y = static_cast<int>(std::min(a.y, b.y)); y < static_cast<int>(std::max(a.y, b.y)); ++y) {
            // Rows of the screenshot run the other way from screen coordinates: at a height of
            // 800, y 0 reads row 799. Only exact red counts, so the blended edges of a letter are
            // left out.
            for (int x = static_cast<int>(std::min(a.x, b.x)); x < static_cast<int>(std::max(a.x, b.x)); ++x)
                red += screen->At(x, screen->Height() - 1 - y) == Pixel::From(Color::Hex(0xFF0000));
        }
        return red;
    }

    // The clip and its state at the last look, carried from one Until to the next for comparison.
    AudioClip spoken;
    bool wasSpeaking = false;
    std::vector<std::string> cutOff;
};

struct TypingTile : Typing, testing::WithParamInterface<const char*> {};

TEST_P(TypingTile, IsTypedByTouchWithAMistakeAndFiledWordByWord) {
    Start(GetParam());
    // The Estonian edition files statistics only for a signed-in grown-up.
    const bool files = std::string(GetParam()) != "Estonian";
    if (files) AddChild();
    // These screens are tapped through only where no child was added, which here means the
    // Estonian edition.
    for (const char* step : {"ProfileIntroConfirm", "PlayTogether", "PlayTogetherConfirm"})
        files ? void() : Tap(step);
    OpenByTaps("typing");
    std::set<std::string> words;
    std::string missed;
    const int rounds = Game().SESSION_COUNT;
    for (int round = 1; round <= rounds; ++round) {
        const std::string word = AwaitKeys(round);
        // The insertion reports false for a word already played.
        EXPECT_TRUE(words.insert(word).second) << word << " again";
        EXPECT_FLOAT_EQ(Game().underlineSpwaner->Child(0).position.x, round == 1 ? 52 : 53);
        const std::vector<std::string> letters = LettersOf(word);
        EXPECT_THAT(letters, Each(testing::Truly([&](const std::string& letter) {
                        return Game().letterButtons->HasLetter(letter);
                    })));
        Press(letters[0]);
        if (round == 1) {
            missed = word;
            // With the first letter right and the second wrong, field 1 must turn red and field 0
            // must not. Half a second later the wrong letter has gone by itself, so the loop below
            // can go on from the second letter without deleting.
            Press(WrongLetter(word));
            EXPECT_THAT(Field(1), HasSubstr("#ff0000ff"));
            EXPECT_GT(RedPixels(1), 50) << "the wrong letter is drawn red";
            EXPECT_EQ(RedPixels(0), 0);
            Wait(0.5f);
            EXPECT_EQ(Game().TypedWord(), letters[0]);
            EXPECT_EQ(Field(1), "");
        }
        for (size_t i = 1; i < letters.size(); ++i) Press(letters[i]);
        // Equal to the bare letter, which shows that it carries no colour markup.
        EXPECT_EQ(Field(letters.size() - 1), letters.back());
        // Keys after the word count for nothing.
        Press(letters[0]);
        EXPECT_EQ(Game().TypedWord(), word);
        // The last word brings the end of the game, with praise of its own.
        const bool cheers = HasHeard("nice") || HasHeard("doing great") || HasHeard("well done");
        if (round < rounds) EXPECT_EQ(cheers, round == 3) << "round " << round;
        // Closed keys mark the end of the round. Emptying the sounds only then means AwaitKeys has
        // to find the prompt and the word spoken afresh, and a cheer is not counted for two
        // rounds.
        Until("the next word", [&] { return !Game().letterButtons->IsInteractable(); });
        driver->TakeHeard();
    }
    EXPECT_THAT(cutOff, SizeIs(0)) << testing::PrintToString(cutOff);
    AwaitEndScreen();
    EXPECT_TRUE(ShowsPicture("typing/balloons"));
    LeaveGame();
    if (!files) return;

    const auto play = OneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, ElementsAre(missed));
    ASSERT_THAT(play->rounds, SizeIs(rounds));
    // Only the planned wrong letter counts; the surplus key pressed after each word adds no
    // mistake.
    for (int i = 0; i < rounds; ++i) EXPECT_EQ(play->rounds[i].incorrectAnswersCount, i == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, TypingTile, testing::Values("English", "Estonian", "Ukraine", "Latvia"));

TEST_F(Typing, WrongLettersBeyondTheFieldsShowRedAndAllGo) {
    Open("typing");
    const std::string word = AwaitKeys(1);
    const std::vector<std::string> letters = LettersOf(word);
    const std::string wrong = WrongLetter(word);
    const size_t fields = Game().TypingText().Fields().size();
    // All but the last letter, so the word is one key short when the wrong ones begin.
    for (size_t i = 0; i + 1 < letters.size(); ++i) Press(letters[i]);
    // Faster than they go: each is judged at the first wrong one's place.
    const size_t presses = fields - letters.size() + 2;
    // Both keys are looked up beforehand, so nothing delays the taps.
    const Vec2 wrongKey = Target(wrong).Center(), rightKey = Target(letters.back()).Center();
    // Every second press is the letter that is really due, yet it counts as wrong as long as a
    // wrong one stands before it.
    for (size_t i = 0; i < presses; ++i) driver->Tap(i % 2 ? rightKey : wrongKey);
    const size_t last = letters.size() - 1 + presses - 1;
    ASSERT_GT(last, fields - 1);
    EXPECT_THAT(Field(last), HasSubstr("#ff0000ff"));
    Wait(TypingManager::AUTO_DELETE_DELAY + 0.1f);
    // One delay after the last press all the wrong letters are gone together, and the right ones
    // before them remain.
    EXPECT_EQ(LettersOf(Game().TypedWord()), std::vector(letters.begin(), letters.end() - 1));
    EXPECT_EQ(Field(last), "");

    Press(letters.back());
    Until("the next word", [&] { return Game().sessionCounter == 2; });
    EXPECT_EQ(Game().TypedWord(), "");
}

TEST_F(Typing, AGameWithoutCheersPlaysItsRoundsOnTimeAndDrawsNoWordTwice) {
    Open("typing");
    Game().cheeringClips.clear();
    std::set<std::string> words;
    float ended = 0;
    for (int round = 1; round <= Game().SESSION_COUNT; ++round) {
        if (round > 1) {
            // The draw is noticed by a word not played before, which works only because none is
            // drawn twice.
            Until("the draw", [&] { return !words.contains(Game().RandomWord()); });
            EXPECT_NEAR(Time::Now() - ended, Game().SESSION_START_DELAY, 0.05f) << "round " << round;
            EXPECT_GT(Game().SESSION_START_DELAY, TypingManager::RESET_DELAY);
        }
        const std::string word = AwaitKeys(round);
        EXPECT_TRUE(words.insert(word).second) << word << " again";
        for (const std::string& letter : LettersOf(word)) Press(letter);
        // Taken straight after the last letter, since the delay to the next draw is measured from
        // there.
        ended = Time::Now();
        EXPECT_THAT(Game().WordsLeft(), testing::Not(testing::Contains(word)));
    }
    AwaitEndScreen();
    EXPECT_EQ(Game().sessionCounter, Game().SESSION_COUNT);
    EXPECT_THAT(cutOff, SizeIs(0)) << testing::PrintToString(cutOff);
}

struct TypingWords : Typing, testing::WithParamInterface<const char*> {};

TEST_P(TypingWords, AreManyEachSpokenAndTypedOnTheLanguagesKeys) {
    Start(GetParam());
    Open("typing");
    const auto& clips = Game().wordsAudioClips;
    std::set<std::string> words;
    for (const auto& [word, clip] : clips) {
        // The clips come as pairs of word and sound, so a repeated word is possible and has to be
        // looked for.
        EXPECT_TRUE(words.insert(word).second) << word << " twice";
        EXPECT_EQ(word, Unicode::ToUpper(word));
        EXPECT_TRUE(clip.Exists()) << word;
        for (const std::string& letter : LettersOf(word))
            EXPECT_TRUE(Game().letterButtons->HasLetter(letter)) << word;
    }
    if (std::string(GetParam()) != "Estonian") {
        EXPECT_GE(words.size(), 30u);
        return;
    }

    // Without a localized list the words come from the built-in ones, whose number must match the
    // clips: 1 + 20 + 80 = 101.
    EXPECT_TRUE(Game().localizedWordsList.empty());
    EXPECT_EQ(clips.size(), 101u);
    std::map<size_t, int> lengths;
    std::string extra;
    for (const std::string& word : TypingManager::BUILT_IN_WORDS) {
        ++lengths[LettersOf(word).size()];
        for (const std::string& letter : LettersOf(word)) {
            // More than one byte means a letter outside ASCII. Each is kept once, so the count of
            // 3 below shows that Ä, Õ and Ü all occur.
            if (letter.size() > 1 && extra.find(letter) == std::string::npos) extra += letter;
            EXPECT_TRUE(letter.size() == 1 || letter == "Ä" || letter == "Õ" || letter == "Ü") << word;
        }
    }
    EXPECT_EQ(lengths, (std::map<size_t, int>{{2, 1}, {3, 20}, {4, 80}}));
    EXPECT_EQ(LettersOf(extra).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Editions, TypingWords,
                         testing::Values("English", "Estonian", "Sweden", "Denmark", "Latvia", "Lithuania",
                                         "Poland", "Ukraine", "IndianEnglish"));

}  // namespace
