#include "framework/feedback/ProgressBarManager.h"
#include "games/math/ruler/RulerManager.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int ROUNDS = 5;
constexpr float RULER_UNITS = 11.2f;  // The ruler's picture is this many of its units long.

float AngleDifference(float a, float b) {
    return std::remainder(a - b, 360.0f);
}

// Plays as a child does: moves the ruler over the thing, turns it to lie along a turned thing, reads
// the length off it and taps the number.
struct Rulers : PlayTest {
    RulerManager& Game() const { return Running<RulerManager>(); }
    DraggableRotatableObject& Ruler() const {
        return *Scenes().Active().root.FindBelow<DraggableRotatableObject>();
    }
    Object& Thing() const { return Game().objectHolder->Child(0); }
    std::vector<std::pair<std::string, int>> asked;  // Each round's thing and its length.

    float Unit() const { return Ruler().object().RectSize().x / RULER_UNITS; }

    static Vec2 Pixel(Vec2 world) { return Scenes().Active().camera.ToScreen() * world; }
    // A point on the ruler's middle line, `units` from its centre.
    Vec2 OnRuler(float units) const {
        const Object& ruler = Ruler().object();
        return Pixel(ruler.WorldPosition() + Direction(ruler.rotation) * units * Unit());
    }

    void AwaitRound(int round) {
        Await("the round", [&] { return Game().sessionCounter == round && Game().canPlay; });
    }

    // The thing's length on the screen, in the ruler's units.
    float MeasuredLength() const {
        const Object& thing = Thing();
        return thing.RectSize().x * Length(thing.ToWorld().x) / Unit();
    }

    // Swings the second finger, pressed at `end`, about the first, pressed at `pivot`, by `degrees`
    // counter-clockwise in the world, in `steps` moves.
    void SwingSecondFinger(Vec2 pivot, Vec2 end, float degrees, int steps) const {
        const Vec2 arm = end - pivot;
        for (int step = 1; step <= steps; ++step) {
            // Screen y grows downwards, so a counter-clockwise turn in the world is clockwise here.
            const float a = -Radians(degrees * static_cast<float>(step) / static_cast<float>(steps));
            driver->Move(pivot + Vec2{arm.x * std::cos(a) - arm.y * std::sin(a),
                                      arm.x * std::sin(a) + arm.y * std::cos(a)},
                         1);
        }
    }

    // Holds the ruler with one finger and turns it with a second one, in small steps, until it lies
    // along the thing (either way round).
    void TurnRulerAlongThing() {
        const float target = Thing().rotation;
        const auto off = [&] {
            const float d = AngleDifference(target, Ruler().object().rotation);
            return std::abs(d) > 90 ? AngleDifference(target + 180, Ruler().object().rotation) : d;
        };
        for (int tries = 0; tries < 3 && std::abs(off()) > 1; ++tries) {
            const Vec2 pivot = OnRuler(-3), start = OnRuler(3);
            driver->Down(pivot, 0);
            driver->Down(start, 1);
            SwingSecondFinger(pivot, start, off(), 12);
            driver->Up(1);
            driver->Up(0);
        }
        EXPECT_NEAR(off(), 0, 1) << "two fingers turn the ruler along the thing";
    }

    // The numbers on the buttons, in order.
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (const Ref<Button>& button : Game().answerButtons)
            numbers.push_back(std::stoi(button->object().FindBelow<Text>()->text));
        return numbers;
    }

    void CheckWrongNumbers(int length, const std::vector<int>& numbers) const {
        EXPECT_THAT(std::set<int>(numbers.begin(), numbers.end()), SizeIs(3)) << "three different numbers";
        for (const int n : numbers) {
            if (n == length) continue;
            if (length <= 2) EXPECT_GT(n, length);
            if (length == 3) EXPECT_TRUE(n >= 1 && n <= 5) << n;
            if (length >= 4) EXPECT_LE(std::abs(n - length), 3) << n;
        }
    }

    // Plays every round; in the second it first taps a wrong number. Answers the mistakes of each round
    // and the names of the things missed.
    std::vector<int> PlayThrough(int rounds, std::vector<std::string>& missed) {
        std::vector<int> misses;
        for (int round = 1; round <= rounds; ++round) {
            AwaitRound(round);
            const int length = Game().CurrentQuestion().correctAnswer;
            asked.emplace_back(Game().CurrentQuestion().operationName, length);
            EXPECT_NEAR(MeasuredLength(), length, 1e-3f) << "the picture is as long as its answer";
            const std::vector<int> numbers = Numbers();
            CheckWrongNumbers(length, numbers);
            const int right = static_cast<int>(std::ranges::find(numbers, length) - numbers.begin());
            if (right == 3) throw std::runtime_error("no button shows the length");

            if (round == 1) {
                EXPECT_FALSE(CanPress(fmt::format("answer {}", right))) << "the numbers wait for the ruler";
                Tap(Game().answerButtons[right]->object());
                Wait(0.2f);
                EXPECT_TRUE(Game().canPlay) << "the numbers wait for the ruler";
            }
            driver->Drag(OnRuler(0), Pixel(Thing().WorldPosition() + Vec2{0, -2 * Unit()}));
            if (Thing().rotation != 0) TurnRulerAlongThing();
            EXPECT_TRUE(Game().HasMovedRuler());

            const int wrongs = round == 2 ? 1 : 0;
            if (wrongs) {
                Tap(fmt::format("answer {}", (right + 1) % 3));
                Wait(0.6f);
                EXPECT_TRUE(Game().canPlay) << "a wrong number leaves the child to try another";
                missed.push_back(Game().CurrentQuestion().operationName);
            }
            misses.push_back(wrongs);
            Tap(fmt::format("answer {}", right));
            Wait(0.1f);
            EXPECT_FALSE(Game().canPlay) << "the right number ends the round";
            // A developer plays more rounds than the progress bar shows.
            if (Game().SESSION_COUNT <= ProgressBarManager::MOST_ROUNDS)
                AwaitProgress(round, Game().SESSION_COUNT);
        }
        return misses;
    }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct RulerTile : Rulers, testing::WithParamInterface<Tongue> {};

TEST_P(RulerTile, IsMeasuredByTouchAndFilesEachWrongNumber) {
    ASSERT_TRUE(StartWithChild(GetParam().edition, GetParam().code));
    OpenByTaps("ruler");
    std::vector<std::string> missed;
    const std::vector<int> misses = PlayThrough(ROUNDS, missed);
    EXPECT_TRUE(HasHeard("ui/wrong"));
    AwaitEndScreen();
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, ElementsAreArray(missed));
    ASSERT_THAT(play->rounds, SizeIs(ROUNDS));
    std::vector<int> filed;
    for (const auto& round : play->rounds) filed.push_back(round.incorrectAnswersCount);
    EXPECT_THAT(filed, ElementsAreArray(misses));
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, RulerTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Latvia", "lv"},
                                         Tongue{"Ukraine", "uk"}),
                         [](const auto& info) { return std::string(info.param.edition); });

// India's edition plays three rounds: the first three things, at the lengths set for them, from the
// content pack in every language but Hindi.
TEST_F(Rulers, IndiaMeasuresTheFirstThreeThingsInOrder) {
    for (const char* code : {"hi", "kn"}) {
        Start("Hindi");
        Tap("language");
        Tap(std::string("language ") + code);
        Wait(1);
        OpenByTaps("ruler");
        std::vector<std::string> missed;
        asked.clear();
        PlayThrough(3, missed);
        AwaitEndScreen();
        EXPECT_TRUE(HasHeard("ruler.pencil")) << code;
        EXPECT_THAT(asked, ElementsAre(std::pair<std::string, int>{"pencil", 5},
                                       std::pair<std::string, int>{"carrot", 3},
                                       std::pair<std::string, int>{"fish", 4}))
            << code;
    }
}

// A developer measures every thing once, in the stored order.
TEST_F(Rulers, TheDeveloperModeAsksEachThingInTurn) {
    Start();
    Shell().appSettings->isDevTestModeEnabled = true;
    Open("ruler");
    std::vector<std::string> missed;
    PlayThrough(3, missed);
    const auto& sets = Game().questionSets;
    EXPECT_EQ(Game().SESSION_COUNT, static_cast<int>(sets.size()));
    for (std::size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(asked[i].first, sets[i].operationName);
}

TEST_F(Rulers, OneFingerDragsAndTwoTurnAboutTheFingerThatStays) {
    Open("ruler");
    AwaitRound(1);
    Object& ruler = Ruler().object();
    const Vec2 start = ruler.WorldPosition();

    driver->Drag(OnRuler(0), OnRuler(0) + Vec2{60, -30});
    EXPECT_NEAR(ruler.WorldPosition().x - start.x, 60 / (Pixel({1, 0}) - Pixel({})).x, 0.05f);
    EXPECT_EQ(ruler.rotation, 0);

    // The first finger holds the left end; the second swings the right end up by 30 degrees.
    const Vec2 pivot = OnRuler(-4), end = OnRuler(4);
    const Vec2 pivotWorld = Scenes().Active().camera.ToWorld(pivot);
    driver->Down(pivot, 0);
    driver->Down(end, 1);
    driver->Down(OnRuler(0), 2);  // A third finger is not counted.
    EXPECT_EQ(Ruler().TouchCount(), 2);
    SwingSecondFinger(pivot, end, 30, 10);
    EXPECT_NEAR(ruler.rotation, 30, 0.5f);
    // Turned about the held finger, and slid along its length with the mover: the held point stays on
    // the ruler's middle line.
    const Vec2 fromPivot = ruler.WorldPosition() - pivotWorld;
    EXPECT_NEAR(Cross(Direction(ruler.rotation), fromPivot), 0, 0.5f);
    driver->Up(2);
    EXPECT_EQ(Ruler().TouchCount(), 1) << "lifting the third finger lowers the count";
    driver->Up(1);
    driver->Up(0);
    EXPECT_EQ(Ruler().TouchCount(), 0);

    // The numbers are open once the ruler was touched in the round.
    EXPECT_TRUE(Game().HasMovedRuler());
    EXPECT_TRUE(Game().answerButtons[0]->interactable);
}

// Turned upright and pushed up, or far to the side, the ruler stays whole in sight: under the progress
// bar and left of the numbers.
TEST_F(Rulers, StaysUnderTheProgressBarAndClearOfTheNumbers) {
    Open("ruler");
    AwaitRound(1);
    const Vec2 pivot = OnRuler(-3), start = OnRuler(3);
    driver->Down(pivot, 0);
    driver->Down(start, 1);
    SwingSecondFinger(pivot, start, 90, 15);
    driver->Up(1);
    driver->Up(0);
    ASSERT_NEAR(std::abs(AngleDifference(Ruler().object().rotation, 0)), 90, 1);

    const std::vector<Seen> pictures = Sight::Take().pictures;
    const auto bar =
        std::ranges::find_if(pictures, [](const Seen& seen) { return seen.name.starts_with("progress"); });
    ASSERT_NE(bar, pictures.end());
    const float barBottom = bar->rect.max.y;
    const float numbersLeft = Target("answer 0").rect.min.x;
    const auto bounds = [&] {
        const Rect world = Ruler().object().WorldBounds();
        const Vec2 a = Pixel(world.min), b = Pixel(world.max);
        return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    driver->Drag(OnRuler(0), OnRuler(0) + Vec2{0, -500});
    EXPECT_GE(bounds().min.y, barBottom);
    driver->Drag(OnRuler(0), OnRuler(0) + Vec2{600, 0});
    EXPECT_LE(bounds().max.x, numbersLeft);
    EXPECT_GE(bounds().min.y, barBottom);
}

TEST_F(Rulers, ShakesWhenLeftAloneAndCreepsBackOntoTheTable) {
    Open("ruler");
    AwaitRound(1);
    const auto shaking = [&] { return Ruler().animator->IsEnabled(); };
    EXPECT_FALSE(shaking());
    Wait(DraggableRotatableObject::SHAKE_DELAY + 0.2f);
    EXPECT_TRUE(shaking());
    Wait(DraggableRotatableObject::SHAKE_TIME);
    EXPECT_FALSE(shaking());
    Wait(DraggableRotatableObject::SHAKE_DELAY);
    EXPECT_TRUE(shaking()) << "again and again";
    driver->Down(OnRuler(0));
    EXPECT_FALSE(shaking()) << "a touch stops it";
    driver->Up();
    Wait(DraggableRotatableObject::SHAKE_DELAY + 1);
    EXPECT_FALSE(shaking()) << "until the next round";

    // Far off the table, where nothing of it overlaps the borders.
    Object& ruler = Ruler().object();
    const Vec2 away{0, -400};
    ruler.SetWorldPosition(away);
    Wait(0.5f);
    EXPECT_NEAR(Distance(ruler.WorldPosition(), Ruler().StartingPos()),
                Distance(away, Ruler().StartingPos()) - 30, 2)
        << "one unit a frame";
    Await("the ruler's return", [&] { return ruler.WorldBounds().Touches(Ruler().borders->WorldBounds()); });
}

}  // namespace
