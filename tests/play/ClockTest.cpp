#include <cmath>
#include <numbers>

#include "games/math/clock/ClockHand.h"
#include "games/math/clock/ClockManager.h"
#include "profiles/PlayerProfileManager.h"
#include "support/PlayTest.h"

using testing::SizeIs;

namespace {

constexpr int ROUNDS = 6;

struct Time {
    int hours;  // 0 to 11.
    int minutes;
};

// Plays by what is seen: the time on the display, the clock face and its hands' grips.
struct Clock : PlayTest {
    ClockManager& Game() const { return Running<ClockManager>(); }

    void AwaitRound(int round) {
        Await("the round", [&] { return Game().sessionCounter == round && Game().IsRoundOpen(); });
    }

    // The time on the digital display, right of the clock face.
    Time Shown() const {
        const Sight sight = Sight::Take();
        const Rect face = Face(sight);
        std::vector<Seen> digits;
        for (const Seen& text : sight.texts) {
            if (text.rect.min.x > face.max.x && text.name != ":") digits.push_back(text);
        }
        if (digits.size() != 2) throw std::runtime_error("no time on the display");
        std::ranges::sort(digits, {}, [](const Seen& seen) { return seen.rect.min.x; });
        return {std::stoi(digits[0].name) % 12, std::stoi(digits[1].name)};
    }

    static Rect Face(const Sight& sight) {
        const auto face = std::ranges::find(sight.pictures, "clock/face", &Seen::name);
        if (face == sight.pictures.end()) throw std::runtime_error("no clock face");
        return face->rect;
    }

    // Drags a hand's grip to point at `degrees` clockwise from twelve.
    void Turn(const std::string& hand, float degrees) {
        const Rect face = Face(Sight::Take());
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const Vec2 to = face.Center() + Vec2(std::sin(radians), -std::cos(radians)) * (face.Size().y * 0.35f);
        driver->Drag(Target(hand).Center(), to);
        Wait(0.3f);
    }
    // Two steps past the hour mark unless on the full hour.
    static float HourDegrees(Time time) { return 30.0f * time.hours + (time.minutes == 0 ? 0 : 12); }

    void Set(Time time) {
        Turn("hour hand", HourDegrees(time));
        Turn("minute hand", 6.0f * time.minutes);
    }

    int Wrongs() const { return static_cast<int>(Game().WrongAnswers().size()); }
};

std::string Filed(Time time) {
    return std::to_string(time.hours) + ":" + (time.minutes == 0 ? "00" : std::to_string(time.minutes));
}

struct Tongue {
    const char* edition;
    const char* code;
};

struct ClockTile : Clock, testing::WithParamInterface<Tongue> {};

// Mixed level: each round sets the hour hand, then the minute hand; each release that leaves a wrong
// time counts. In the third round the minute hand first goes a quarter astray.
TEST_P(ClockTile, IsPlayedByTouchAndFilesEachWrongSetting) {
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("clock");
    // In the Hindi edition's other languages the clips come in a pack, and the level choice still shows.
    Tap("level 3");
    EXPECT_THAT(Game().questionSets, SizeIs(36)) << "twelve full hours and 24 harder times";

    std::vector<int> misses;
    std::vector<std::string> missed;
    for (int round = 1; round <= ROUNDS; ++round) {
        AwaitRound(round);
        const Time time = Shown();
        EXPECT_EQ(time.hours, Game().Hours());
        EXPECT_EQ(time.minutes, Game().Minutes());
        const int before = Wrongs();
        if (round == 3) {
            Turn("minute hand", 6.0f * ((time.minutes + 15) % 60));
            EXPECT_EQ(Wrongs(), before + 1) << "a hand let go at a wrong time counts";
        }
        Set(time);
        EXPECT_FALSE(Game().IsRoundOpen()) << "round " << round << " at " << Filed(time);
        const int wrong = Wrongs() - before;
        misses.push_back(wrong);
        for (int i = 0; i < wrong; ++i) missed.push_back(Filed(time));
        AwaitProgress(round, ROUNDS);
    }
    AwaitEndScreen();
    LeaveGame();
    if (!keepsStatistics) return;

    const auto play = OneFinishedPlay();
    ASSERT_TRUE(play);
    ASSERT_THAT(play->rounds, SizeIs(ROUNDS));
    std::vector<int> filed;
    for (const auto& round : play->rounds) filed.push_back(round.incorrectAnswersCount);
    EXPECT_EQ(filed, misses);
    EXPECT_GE(misses[2], 1);
    std::vector<std::string> list = play->incorrectAnswerList;
    std::ranges::sort(list);
    std::ranges::sort(missed);
    missed.erase(std::ranges::unique(missed).begin(), missed.end());  // Each missed time once.
    EXPECT_EQ(list, missed);
}

INSTANTIATE_TEST_SUITE_P(Languages, ClockTile,
                         testing::Values(Tongue{"English", "en"}, Tongue{"Estonian", "et"},
                                         Tongue{"Poland", "pl"}, Tongue{"Hindi", "hi"},
                                         Tongue{"Hindi", "ta"}),
                         [](const auto& info) {
                             return info.param.edition + ("_" + std::string(info.param.code, 2));
                         });

// A released hand is checked only while a round asks for a time: a nudge between rounds, or before
// the first, counts nothing, and the hands turn all the same.
TEST_F(Clock, HandsNudgedBetweenRoundsCheckNothing) {
    Open("clock");
    Tap("level 1");
    Turn("minute hand", 90);
    EXPECT_FLOAT_EQ(Game().minuteHand->rotation, -90) << "the hands turn before the game takes answers";
    EXPECT_EQ(Wrongs(), 0);

    AwaitRound(1);
    Set(Shown());
    ASSERT_FALSE(Game().IsRoundOpen());
    const int counted = Wrongs();  // The hour hand, set first, may have been let go at a wrong time.
    driver->TakeHeard();
    Turn("minute hand", 6.0f * ((Game().Minutes() + 20) % 60));
    Turn("hour hand", 30.0f * ((Game().Hours() + 3) % 12));
    EXPECT_EQ(Wrongs(), counted) << "a nudge after the round";
    EXPECT_FALSE(HasHeard("ui/wrong"));
    Tap("confirm");
    EXPECT_EQ(Wrongs(), counted) << "the confirm button between rounds";

    AwaitRound(2);
    Set(Shown());
    EXPECT_EQ(Game().sessionCounter, 2);
    EXPECT_FALSE(Game().IsRoundOpen());
}

// While Kuvo still speaks the time a released hand is checked, and the confirm button waits.
TEST_F(Clock, TheConfirmButtonWaitsForTheQuestionButTheHandsDoNot) {
    Open("clock");
    Tap("level 2");
    Await("the question", [&] { return Game().IsRoundOpen(); });
    ASSERT_FALSE(Game().canPlay);
    const Time time = Shown();
    EXPECT_NE(time.minutes, 0) << "the hard level asks halves and quarters";
    Tap("confirm");
    EXPECT_EQ(Wrongs(), 0) << "the confirm button before input opens";
    Turn("minute hand", 6.0f * ((time.minutes + 15) % 60));
    EXPECT_EQ(Wrongs(), 1) << "a hand let go while Kuvo speaks";

    Await("the child's turn", [&] { return Game().canPlay; });
    Tap("confirm");
    EXPECT_EQ(Wrongs(), 2);
    Set(time);
    Tap("confirm");
    EXPECT_FALSE(Game().IsRoundOpen());
    EXPECT_EQ(Game().sessionCounter, 1);
}

// In the Hindi edition's other languages the clock's clips come in a pack; with the game waiting for
// the level choice the set-up must still run once the pack is in, or no level is ever offered.
TEST_F(Clock, OffersItsLevelsOnceItsPackIsIn) {
    Start("Hindi");
    Tap("language");
    Tap("language kn");
    Wait(1);
    OpenByTaps("clock");
    Target("level 3");
    Tap("level 3");
    AwaitRound(1);
    EXPECT_TRUE(HasHeard("clock.intro"));
}

TEST(ClockRule, HandsShowATimeByTheirMarks) {
    struct Case {
        int hours, minutes;
        float minute, hour;
        bool right;
    };
    const std::vector<Case> cases{
        {3, 0, 360, 270, true},   {3, 0, 0, 270, true},     {3, 0, 360, 264, false},
        {3, 30, 180, 246, true},  {3, 30, 180, 264, true},  {3, 30, 180, 270, false},
        {3, 30, 180, 240, false}, {3, 30, 186, 252, false}, {0, 0, 360, 360, true},
        {0, 45, 90, 336, true},   {0, 45, 90, 354, true},   {0, 45, 90, 360, false},
        {0, 45, 90, 330, false},  {12, 0, 360, 0, false},   {12, 30, 180, 354, false},
    };
    for (const Case& c : cases) {
        // A hand at twelve reads 360.
        const float minute = c.minute == 0 ? 360 : c.minute;
        const float hour = c.hour == 0 ? 360 : c.hour;
        EXPECT_EQ(ClockManager::ShowsTime(minute, hour, c.hours, c.minutes), c.right)
            << c.hours << ":" << c.minutes << " at " << c.minute << "/" << c.hour;
    }
}

TEST(ClockRule, AHandSnapsToMinuteMarks) {
    const Vec2 pivot{10, 20};
    const auto at = [&](float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        return pivot + Vec2(std::cos(radians), std::sin(radians)) * 50.0f;
    };
    EXPECT_FLOAT_EQ(ClockHand::SnappedAngle(at(90), pivot), 0) << "straight up is twelve";
    EXPECT_FLOAT_EQ(ClockHand::SnappedAngle(at(0), pivot), -90) << "right is three";
    EXPECT_FLOAT_EQ(ClockHand::SnappedAngle(at(92), pivot), 0);
    EXPECT_FLOAT_EQ(ClockHand::SnappedAngle(at(94), pivot), 6);
    EXPECT_FLOAT_EQ(ClockHand::SnappedAngle(at(99), pivot), 12) << "a half step goes to the even mark";
    EXPECT_FLOAT_EQ(ClockHand::SnappedAngle(at(-90), pivot), -180);
    EXPECT_EQ(ClockManager::GetTimeText(5), "05");
    EXPECT_EQ(ClockManager::GetTimeText(30), "30");
}

}  // namespace
