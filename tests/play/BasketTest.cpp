/*
 * Plays the basket game through the screen, dragging letters with the pointer and waiting for the
 * rounds that follow. The tests look into the running game to learn which letter is asked for, but
 * act on it only by pointer, apart from settings changed beforehand. Positions are given in world
 * units and turned into pixels just before use. A test has to wait for a round before it drops a
 * letter.
 */
#include "games/language/basket/Alphabet3Manager.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr Vec2 OVER_THE_OPENING{125, 45};

struct Basket : PlayTest {
    Alphabet3Manager& Game() const { return Running<Alphabet3Manager>(); }
    static Vec2 Pixel(Vec2 world) { return Scenes().Active().camera.ToScreen() * world; }

    void AwaitRound(int round) {
        // The counter alone is not enough, since a letter dragged before canPlay is set could be
        // ignored.
        Await("the round", [&] { return Game().canPlay && Game().sessionCounter == round; });
    }

    Object& Letter(bool named) const {
        // Takes the first match, shown or not, and dereferences it unchecked, so there has to be
        // one.
        return (*std::ranges::find(Game().bucket->items, named,
                                   [](const auto& item) { return item->IsNamed(); }))
            ->object();
    }

    // A set drops duplicates, so a size of six also means six different texts, and it sorts them,
    // so they can be compared in order.
    std::set<std::string> Shown() const {
        std::set<std::string> texts;
        for (const auto& item : Game().bucket->items) {
            if (item->object().IsActive()) texts.insert(item->label->text);
        }
        return texts;
    }

    void Drop(const Object& letter, Vec2 world, float seconds = 0.4f) {
        driver->Drag(PixelOf(letter), Pixel(world), seconds);
    }
};

struct BasketTile : Basket, testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BasketTile, TakesTheNamedLetterWhereverItTouchesAndFilesTheMistake) {
    Start(GetParam().first);
    // Known only after the start, as the edition decides it. Where plays are recorded, the child
    // is added before the game opens.
    const bool keepsStatistics = Shell().appSettings->profileLocaleSettings.hasDataCollectionEnabled;
    if (keepsStatistics) AddChild();
    Open(GetParam().second);
    AwaitRound(1);
    // Kept for the end: a mistake is filed under the letter that was asked for, not under the one
    // dropped.
    const std::string missed = Game().nextLetter;
    Object& wrong = Letter(false);
    const Vec2 home = wrong.position;
    Drop(wrong, OVER_THE_OPENING);
    Wait(0.6f);
    EXPECT_LT(Distance(wrong.position, home), 0.01f);

    int round = 0;
    std::string before;
    // One place for each of the six rounds, from the middle of the opening to spots well beside
    // and below it.
    for (const Vec2 place : {OVER_THE_OPENING, {91, 50}, {159, 50}, {172, 40}, {125, -30}, {70, -70}}) {
        AwaitRound(++round);
        EXPECT_THAT(Shown(), SizeIs(6));
        EXPECT_FALSE(Shown().contains("M") && Shown().contains("N"));
        // Compares the letter of the round before with the new one and leaves the new one in
        // before, which the next line uses.
        EXPECT_NE(std::exchange(before, Game().nextLetter), Game().nextLetter);
        EXPECT_TRUE(!Game().isAlphabetGame || HasHeard("letter." + before)) << before;
        // Odd rounds drag slowly and even ones flick the letter in 0.02 seconds, so a fast pointer
        // must not skip past the basket.
        Drop(Letter(true), place, round % 2 ? 0.4f : 0.02f);
    }
    AwaitEndScreen();
    if (!keepsStatistics) return;

    const auto play = OneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, ElementsAre(missed));
    ASSERT_THAT(play->rounds, SizeIs(6));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(play->rounds[i].incorrectAnswersCount, i == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Tiles, BasketTile,
                         testing::Values(std::pair{"English", "basket_letters"},
                                         std::pair{"English", "basket_numbers"},
                                         std::pair{"Hindi", "basket_consonants"},
                                         std::pair{"Hindi", "basket_numbers"}));

TEST_F(Basket, TheNamedLetterComesHomeFromAMissAndCannotBeCaughtFalling) {
    Open("basket_numbers");
    AwaitRound(1);
    EXPECT_TRUE(HasHeard("number." + Game().nextLetter));
    Object& named = Letter(true);
    const Vec2 home = named.position;
    // Let go away from the basket, the letter has to be back at its place within 0.6 seconds.
    Drop(named, {0, 70});
    Wait(0.6f);
    EXPECT_LT(Distance(named.position, home), 0.01f);

    // Snatched off the basket and let go at once, it falls beside it.
    driver->Down(PixelOf(named));
    driver->Move(Pixel(OVER_THE_OPENING));
    // Gives the game time to see the held letter over the opening; passing over it without letting
    // go must not count.
    Wait(0.1f);
    driver->Move(Pixel({0, 70}));
    driver->Up();
    Wait(2);
    EXPECT_LT(Distance(named.position, home), 0.01f);
    // Neither miss may count as a wrong answer, so the sound for it has not been played.
    EXPECT_FALSE(HasHeard("ui/wrong"));

    Drop(named, OVER_THE_OPENING);
    Wait(0.1f);
    // The letter is already falling into the basket, and pulling at it must not stop the next
    // round from coming.
    Drop(named, {-50, 0}, 0.05f);
    AwaitRound(2);
}

TEST_F(Basket, AnAlphabetOfFewerThanSixIsShownWhole) {
    Start();
    // Changed after the start, which loads the settings, and before the game opens. M and N are
    // normally kept apart, but an alphabet this small shows both.
    Shell().appSettings->languageSettings[0].alphabet.letters = {"A", "M", "N"};
    Open("basket_letters");
    for (const int round : {1, 2}) {
        AwaitRound(round);
        EXPECT_THAT(Shown(), ElementsAre("A", "M", "N"));
        Drop(Letter(true), OVER_THE_OPENING);
    }
    AwaitRound(3);
}

// In the Hindi edition a text of two letters, such as अः, lies on a wide card; a conjunct such as ज्ञ is
// one letter and lies on a card as narrow as any other.
TEST_F(Basket, AConjunctLiesOnACardOfOneLetter) {
    Start("Hindi");
    for (auto& language : Shell().appSettings->languageSettings) {
        // ज्ञ is three code points and अः only two, so the width can't follow from counting code
        // points.
        if (language.code == "hi") language.alphabet.consonantLetters = {"क", "ज्ञ", "क्ष", "अः"};
    }
    Open("basket_consonants");
    AwaitRound(1);
    std::map<std::string, float> widths;
    for (const auto& item : Game().bucket->items) {
        if (item->object().IsActive()) widths[item->label->text] = Target(item->object().name).rect.Size().x;
    }
    ASSERT_THAT(widths, SizeIs(4));
    for (const char* conjunct : {"ज्ञ", "क्ष"}) EXPECT_NEAR(widths[conjunct], widths["क"], 1) << conjunct;
    // Wider by more than 10 pixels, where the conjuncts may differ from a single letter by 1 at
    // most.
    EXPECT_GT(widths["अः"], widths["क"] + 10);
}

// The cheering round keeps its length whether or not there is a cheer to speak.
TEST_F(Basket, TheCheeringRoundLastsAsLongWithNoCheer) {
    std::vector<float> lengths;
    for (const bool hasCheers : {true, false}) {
        Start();
        Open("basket_numbers");
        // Cleared once the game is open, because the list belongs to the running game.
        if (!hasCheers) Game().cheeringClips.clear();
        for (int round = 1; round <= 3; ++round) {
            AwaitRound(round);
            Drop(Letter(true), OVER_THE_OPENING);
        }
        // The loop ends with the third letter just dropped, so the time measured is the cheering
        // that leads to the fourth round.
        const float dropped = Time::Now();
        Await("the fourth round", [&] { return Game().sessionCounter == 4; });
        lengths.push_back(Time::Now() - dropped);
    }
    EXPECT_NEAR(lengths[0], lengths[1], 0.05f);
}

}  // namespace
