/*
 * Plays the sizes game by simulated taps and checks it from the outside, by sounds and pictures,
 * against the state the running game holds. Asked reads the question from the log of heard clips,
 * CardsBySize reads the cards from the screen, and RightCard joins the two to know what to tap.
 * Both are snapshots of the moment, so a round must be awaited before its cards are read. The
 * parameterized test compares the wrong taps with the filed statistics; the others cover
 * languages, pausing, scale, layers and the pace between rounds.
 */
#include "games/math/sizes/SizesManager.h"
#include "profiles/PlayerProfileManager.h"
#include "support/PlayTest.h"
#include "support/Wire.h"

using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Type = SizesManager::QuestionSet::Type;

constexpr int ROUNDS = 6;

// Plays by what is seen and heard: the question Kuvo asked, and the pictures on the cards.
struct Sizes : PlayTest {
    SizesManager& Game() const { return Running<SizesManager>(); }

    void AwaitRound(int round) {
        // The counter already shows the round while its question is still being asked, so canPlay
        // is awaited as well.
        Await("the round", [&] { return Game().sessionCounter == round && Game().canPlay; });
    }

    // The question last heard.
    std::string Asked() const {
        const auto& heard = driver->HeardSoFar();
        // The log also holds the questions of earlier rounds, so it is searched from its end. The
        // intro is not one of the three names and is passed over.
        const auto last = std::find_if(heard.rbegin(), heard.rend(), [](const Heard& h) {
            return h.clip == "sizes.smallest" || h.clip == "sizes.middle" || h.clip == "sizes.largest";
        });
        if (last == heard.rend()) throw std::runtime_error("no question was asked");
        EXPECT_FALSE(last->text.empty());
        return last->clip;
    }

    struct Card {
        Seen target;
        Seen picture;
    };

    // The seven cards, the smallest picture first, as a child sees them.
    std::vector<Card> CardsBySize() const {
        const Sight sight = Sight::Take();
        std::vector<Card> cards;
        for (const Seen& target : sight.targets) {
            if (!target.name.starts_with("picture ")) continue;
            const auto picture = std::ranges::find_if(sight.pictures, [&](const Seen& seen) {
                return seen.name.starts_with("emoji/") && target.rect.Contains(seen.rect);
            });
            if (picture == sight.pictures.end()) throw std::runtime_error(target.name + " shows nothing");
            cards.push_back({target, *picture});
        }
        std::ranges::sort(cards, {}, [](const Card& card) { return card.picture.rect.Size().y; });
        return cards;
    }

    Card RightCard() const {
        const std::vector<Card> cards = CardsBySize();
        const std::string asked = Asked();
        // Of seven cards in rising order, index 3 has three smaller and three larger ones, so it
        // is the middle. With a card missing, at(6) throws instead of reading past the end.
        return cards.at(asked == "sizes.smallest" ? 0 : asked == "sizes.middle" ? 3 : 6);
    }
    Card WrongCard() const {
        const Card right = RightCard();
        for (const Card& card : CardsBySize()) {
            // Cards are told apart by target name, since the pictures of a round all show the same
            // thing. The result is the smallest card, or the second smallest when the smallest is
            // asked for.
            if (card.target.name != right.target.name) return card;
        }
        throw std::runtime_error("no wrong card");
    }

    // std::size counts the closing null of the literal, so it gives 8, which also skips the space:
    // "picture 3" leaves "3" and gives 3. The number is the index into Sprites() and
    // spriteHolders.
    int IndexOf(const Card& card) const { return std::stoi(card.target.name.substr(std::size("picture"))); }

    void TapCard(const Card& card) {
        driver->Tap(card.target.Center());
        Wait(0.3f);
    }

    // Plays every round; in the second a wrong card is tapped twice, in the fourth another one once.
    // Answers the wrong taps of each round.
    std::vector<int> PlayThrough() {
        std::vector<int> misses;
        std::string previousQuestion, previousPicture;
        for (int round = 1; round <= ROUNDS; ++round) {
            AwaitRound(round);
            const std::vector<Card> cards = CardsBySize();
            EXPECT_THAT(cards, SizeIs(SizesManager::TOTAL_ELEMENT_COUNT));
            for (std::size_t i = 1; i < cards.size(); ++i) {
                EXPECT_EQ(cards[i].picture.name, cards[0].picture.name) << "one thing in every size";
                // The gap must be more than 8: after a picture 92 high, 100 fails and 101 passes.
                EXPECT_GT(cards[i].picture.rect.Size().y, cards[i - 1].picture.rect.Size().y + 8)
                    << "neighbouring sizes are told apart";
            }
            EXPECT_NE(Asked(), previousQuestion) << "round " << round;
            EXPECT_NE(cards[0].picture.name, previousPicture) << "round " << round;
            previousQuestion = Asked();
            previousPicture = cards[0].picture.name;

            // The list returned is therefore 0, 2, 0, 1, 0, 0.
            const int wrongTaps = round == 2 ? 2 : round == 4 ? 1 : 0;
            const Card wrong = WrongCard();
            for (int tap = 0; tap < wrongTaps; ++tap) {
                TapCard(wrong);
                EXPECT_TRUE(Game().canPlay) << "a wrong picture leaves the child to try again";
            }
            misses.push_back(wrongTaps);

            const Card right = RightCard();
            EXPECT_TRUE(Game().Sprites().at(IndexOf(right)).isCorrect);
            TapCard(right);
            EXPECT_FALSE(Game().canPlay) << "the right picture ends the round at once";
            AwaitProgress(round, ROUNDS);
        }
        EXPECT_TRUE(HasHeard("ui/wrong") && HasHeard("ui/correct"));
        return misses;
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct SizesTile : Sizes, testing::WithParamInterface<Tongue> {};

TEST_P(SizesTile, IsPlayedByTouchAndFilesEachWrongTap) {
    ASSERT_TRUE(StartWithChild(GetParam().edition, GetParam().code));
    OpenByTaps("sizes");
    EXPECT_GE(Game().elements.size(), 10u);
    const std::vector<int> misses = PlayThrough();
    AwaitEndScreen();
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, IsEmpty()) << "wrong sizes are counted, not listed";
    ASSERT_THAT(play->rounds, SizeIs(ROUNDS));
    std::vector<int> filed;
    for (const auto& round : play->rounds) {
        // A round ends at its first right tap, so it files one correct answer, while two taps on
        // the same wrong card in round 2 count as 2.
        EXPECT_EQ(round.correctAnswersCount, 1);
        filed.push_back(round.incorrectAnswersCount);
    }
    EXPECT_THAT(filed, ElementsAreArray(misses));
}

// The edition alone names each case, so an edition can be listed here once; a second language of
// it would need the code in the name too.
INSTANTIATE_TEST_SUITE_P(Languages, SizesTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Estonian", "et"},
                                         Tongue{"Poland", "pl"}),
                         [](const auto& info) { return std::string(info.param.edition); });

// The game takes no content pack: in the Hindi edition's other languages it speaks its own clips,
// even with no connection.
TEST_F(Sizes, SpeaksEveryLanguageOfTheHindiEditionWithoutAPack) {
    for (const char* code : {"ta", "kn"}) {
        Start("Hindi");
        Wire wire;
        wire.Attach();
        Tap("language");
        Tap(std::string("language ") + code);
        Wait(1);
        wire.GoOffline();
        // The language is chosen while the wire is still online; the requests made until then are
        // dropped, so that what is left comes from opening and playing the game.
        wire.requests.clear();
        OpenByTaps("sizes");
        PlayThrough();
        AwaitEndScreen();
        for (const auto& request : wire.To("packs")) ADD_FAILURE() << request.url;
        const auto& heard = driver->HeardSoFar();
        const auto question = std::ranges::find(heard, "sizes.intro", &Heard::clip);
        ASSERT_NE(question, heard.end());
        EXPECT_EQ(question->text, Speech("sizes.intro").Words()) << code;
        EXPECT_FALSE(question->text.starts_with("Here")) << code;
    }
}

TEST_F(Sizes, TheMiddleSizeIsTheFourthWhereverTheShuffleLaysIt) {
    Open("sizes");
    for (int round = 1; round <= ROUNDS; ++round) {
        AwaitRound(round);
        SizesManager& game = Game();
        int right = -1;
        for (int i = 0; i < SizesManager::TOTAL_ELEMENT_COUNT; ++i) {
            // right goes from -1 to the index of the first right picture and to -2 at a second
            // one, so marks at 2 and 5 end in -2 and fail like no mark at all.
            if (game.Sprites()[i].isCorrect) right = right == -1 ? i : -2;
        }
        ASSERT_GE(right, 0) << "one right picture";
        const float scale = game.spriteHolders[right].place->scale.x;
        const Type type = game.Question().type;
        EXPECT_FLOAT_EQ(scale, type == Type::SMALLEST ? 0.4f : type == Type::MEDIUM ? 0.7f : 1.0f);
        EXPECT_EQ(IndexOf(RightCard()), right) << "what is seen is what the game judges";
        TapCard(RightCard());
    }
}

TEST_F(Sizes, TapsCountOnlyWhileTheChildMayPlay) {
    Open("sizes");
    Await("the question", [&] { return Game().sessionCounter == 1; });
    Wait(1);  // The pictures have popped up.
    ASSERT_FALSE(Game().canPlay);
    for (const Card& card : CardsBySize()) driver->Tap(card.target.Center());
    Wait(0.1f);
    EXPECT_FALSE(HasHeard("ui/wrong") || HasHeard("ui/correct")) << "taps during the question do nothing";

    AwaitRound(1);
    const Card right = RightCard();
    TapCard(right);
    // The right sound is already in the log from the tap before, so just the wrong one can be
    // checked here.
    for (const Card& card : CardsBySize()) driver->Tap(card.target.Center());
    Wait(0.1f);
    EXPECT_FALSE(HasHeard("ui/wrong")) << "taps after the round do nothing";
    AwaitRound(2);
    TapCard(WrongCard());
    TapCard(WrongCard());
    TapCard(RightCard());
    Wait(4);
    // Two wrong taps and a right one move the counter by one, from 2 to 3: a wrong answer does not
    // close a round.
    EXPECT_EQ(Game().sessionCounter, 3);
}

// The answers' hops and shakes move what is inside a place, never the size that the game gave it,
// and every card is a child's target at 1280x720 however small its picture.
TEST_F(Sizes, KeepsItsSizesAndLargeTargetsThroughTheAnswers) {
    Open("sizes");
    AwaitRound(1);
    const auto scales = [this] {
        std::vector<float> all;
        for (const auto& holder : Game().spriteHolders) all.push_back(holder.place->scale.x);
        return all;
    };
    const std::vector<float> dealt = scales();
    std::vector<float> sorted = dealt;
    std::ranges::sort(sorted);
    EXPECT_THAT(sorted, ElementsAreArray(Game().sizes));
    for (const Card& card : CardsBySize()) {
        EXPECT_GE(card.target.rect.Size().x, 116) << card.target.name;
        EXPECT_GE(card.target.rect.Size().y, 116) << card.target.name;
    }
    const Card smallest = CardsBySize().front();
    EXPECT_LT(smallest.picture.rect.Size().y, 116) << "the smallest picture is smaller than its card";

    const Card wrong = WrongCard();
    driver->Tap(wrong.target.Center());
    Wait(0.25f);
    EXPECT_THAT(scales(), ElementsAreArray(dealt)) << "while it shakes";
    Wait(1);
    TapCard(RightCard());
    Wait(0.2f);
    EXPECT_THAT(scales(), ElementsAreArray(dealt)) << "while it hops";
    Wait(1);
    EXPECT_THAT(scales(), ElementsAreArray(dealt));
}

// At the round's end the right picture stands in front of the dimmer, and the others behind it.
TEST_F(Sizes, TheRightPictureComesToTheFront) {
    Open("sizes");
    AwaitRound(1);
    const int right = IndexOf(RightCard());
    TapCard(RightCard());
    ASSERT_TRUE(Shell().dimmer->IsActive());
    const Layer dimmer = *Shell().dimmer->layer;
    for (int i = 0; i < SizesManager::TOTAL_ELEMENT_COUNT; ++i) {
        const auto& layer = Game().spriteHolders[i].place->layer;
        // A place without a layer of its own counts as behind. Comparing the two truths checks
        // both sides: the right one must be in front and no other may be.
        EXPECT_EQ(layer.has_value() && *layer > dimmer, i == right) << i;
    }
    AwaitRound(2);
    for (const auto& holder : Game().spriteHolders) EXPECT_FALSE(holder.place->layer.has_value());
}

// With no cheers the round after which Kuvo cheers lasts as long as any other; with a cheer, the next
// question waits for it to end.
TEST_F(Sizes, ACheerIsHeardWholeAndNoCheerKeepsThePace) {
    std::vector<double> gaps;
    float roundDelay = 0;
    for (const bool cheers : {true, false}) {
        Open("sizes");
        AwaitRound(1);
        roundDelay = Game().SESSION_START_DELAY;
        if (!cheers) Game().cheeringClips.clear();
        const int cheeringRound = Game().PLAY_END_CLIP_ON_SESSION;
        for (int round = 1; round < cheeringRound; ++round) {
            AwaitRound(round);
            TapCard(RightCard());
        }
        AwaitRound(cheeringRound);
        // The right card is found before the log is emptied, because RightCard needs the question
        // in it. Emptying it makes the first right sound and the first question found below those
        // of this round's end.
        const Card last = RightCard();
        driver->TakeHeard();
        TapCard(last);
        AwaitRound(cheeringRound + 1);
        const auto& heard = driver->HeardSoFar();
        const auto clip = [&](const std::function<bool(const Heard&)>& is) {
            const auto found = std::ranges::find_if(heard, is);
            if (found == heard.end()) return std::optional<Heard>();
            return std::optional(*found);
        };
        const auto right = clip([](const Heard& h) { return h.clip == "ui/correct"; });
        const auto next = clip([](const Heard& h) { return h.clip.starts_with("sizes."); });
        // A cheer is known as a clip with words that is not one of the game's own, so a sound
        // effect without text is not taken for one.
        const auto cheer =
            clip([](const Heard& h) { return !h.clip.starts_with("sizes.") && !h.text.empty(); });
        ASSERT_TRUE(right && next);
        EXPECT_EQ(cheer.has_value(), cheers);
        // A cheer heard at 10.0 that lasts 1.5 lets the next question start at 11.5 or later.
        if (cheer) EXPECT_GE(next->at, cheer->at + Speech(cheer->clip).Length()) << cheer->clip;
        gaps.push_back(next->at - right->at);
        Shell().ReturnToMenu();
        Wait(2);
    }
    // gaps[0] is the pace with cheers and gaps[1] without; with a delay of 3 the second must lie
    // between 2.8 and 3.2.
    EXPECT_GE(gaps[0], gaps[1]);
    EXPECT_NEAR(gaps[1], roundDelay, 0.2);
}

}  // namespace
