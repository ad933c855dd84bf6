/*
 * Plays the thermometer game by ear and eye: the asked temperature is read from the last clip
 * spoken, turned into a point between the printed ends of the scale, and reached by a drag and a
 * press on confirm. PlayThrough joins these steps for whole games and returns the wrong tries per
 * round, which are compared with the filed statistics. The later tests skip the finger and set the
 * column by its height in the world, where fractions of a degree matter. Whichever way is used, a
 * reading counts only once the round takes answers.
 */
#include "games/math/thermometer/ThermometerManager.h"
#include "profiles/PlayerProfileManager.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::SizeIs;

namespace {

// The rounds expected in the editions that keep statistics; India's game is played with 3.
constexpr int ROUNDS = 5;

// Plays by what is heard and seen: the temperature Kuvo said, and the numbers on the scale.
struct Thermometers : PlayTest {
    ThermometerManager& Game() const { return Running<ThermometerManager>(); }
    // Searched for in the active scene on each call, so it stays right when a test opens the game
    // again.
    Thermometer& Instrument() const { return *Scenes().Active().root.FindBelow<Thermometer>(); }

    // The counter goes up while Kuvo is still asking, so canPlay is needed as well before an
    // answer counts.
    void AwaitRound(int round) {
        Await("the round", [&] { return Game().sessionCounter == round && Game().canPlay; });
    }

    // The temperature last asked.
    int Asked() const {
        // Searches from the newest sound back and passes over the two clips that share the prefix
        // but name no temperature.
        const auto& heard = driver->HeardSoFar();
        const auto last = std::find_if(heard.rbegin(), heard.rend(), [](const Heard& h) {
            return h.clip.starts_with("thermometer.") && h.clip != "thermometer.intro" &&
                   h.clip != "thermometer.calltoact";
        });
        if (last == heard.rend()) throw std::runtime_error("no temperature was asked");
        EXPECT_FALSE(last->text.empty());
        // The size of the literal counts its closing null, 12 in all, which is just enough to skip
        // the dot too: "thermometer.-5" leaves "-5".
        return std::stoi(last->clip.substr(std::size("thermometer")));
    }

    // Where the scale shows a temperature, from its printed ends.
    Vec2 PixelOfDegrees(float degrees) const {
        const Sight sight = Sight::Take();
        // Texts are matched whole, and the scale prints a true minus sign, so a label with a plain
        // hyphen would not be found.
        const auto label = [&](const std::string& text) {
            const auto found = std::ranges::find(sight.texts, text, &Seen::name);
            if (found == sight.texts.end()) throw std::runtime_error("the scale lacks " + text);
            return found->Center().y;
        };
        const float bottom = label("−20°"), top = label("30°");
        const Seen grip = *std::ranges::find(sight.targets, std::string("thermometer"), &Seen::name);
        // A straight line over the 50 degrees from −20 to 30: 5 degrees gives 25/50, halfway
        // between the two labels.
        return {grip.Center().x, bottom + (top - bottom) * (degrees + 20) / 50};
    }

    // As a finger does: it takes hold of the thermometer away from where it is going, so that even a
    // reading at the middle of the scale is a drag and not a tap.
    void DragTo(float degrees) {
        const Seen grip = Target("thermometer");
        const Vec2 to = PixelOfDegrees(degrees);
        // Starts on the far side of the centre from the goal, a quarter of the grip's height away.
        // For a goal above the centre the finger goes down below it, so the drag is never shorter
        // than that quarter.
        const float away = to.y < grip.Center().y ? 1.0f : -1.0f;
        driver->Drag({to.x, grip.Center().y + away * grip.rect.Size().y / 4}, to);
        Wait(0.2f);
    }

    // The height in the world at which the column reads a temperature.
    float HeightOf(float degrees) const {
        // For the thermometer's own DragTo, which takes a height in the world and not degrees. It
        // avoids the rounding to pixels that a finger's drag brings.
        const Thermometer& t = Instrument();
        const float bottom = t.bottom->WorldPosition().y, top = t.top->WorldPosition().y;
        return bottom + (top - bottom) * (degrees - t.MIN_TEMP_VALUE) / (t.MAX_TEMP_VALUE - t.MIN_TEMP_VALUE);
    }

    std::string ShownMark() const {
        // Joins the names of all visible marks with commas, so two marks at once give a text that
        // matches no single mark; with none shown it is empty.
        std::string shown;
        for (const Seen& text : Sight::Take().texts) {
            if (text.object && text.object->Parent() && text.object->Parent()->name.starts_with("mark "))
                shown += (shown.empty() ? "" : ",") + text.object->Parent()->name;
        }
        return shown;
    }

    // Plays every round by touch; in the second the column is first left three degrees off.
    std::vector<int> PlayThrough(int rounds, std::vector<std::string>& missed) {
        // Only EXPECT checks are used here, because ASSERT returns without a value and this
        // function returns the wrong tries: 0, 1, 0, 0, 0 for five rounds.
        std::vector<int> misses, asked;
        for (int round = 1; round <= rounds; ++round) {
            AwaitRound(round);
            const int degrees = Asked();
            // What was spoken and what the game will judge by must be the same temperature.
            EXPECT_EQ(Game().TargetDegrees(), static_cast<float>(degrees));
            if (!asked.empty()) EXPECT_NE(degrees, asked.back()) << "round " << round;
            asked.push_back(degrees);
            const int wrongs = round == 2 ? 1 : 0;
            if (wrongs) {
                // Goes down instead of up near the top, so that the wrong reading stays on the
                // scale: 28 is tried at 25, since 31 would lie beyond its end.
                DragTo(static_cast<float>(degrees > 25 ? degrees - 3 : degrees + 3));
                Tap("confirm");
                Wait(0.3f);
                EXPECT_TRUE(Game().canPlay) << "a wrong reading leaves the child to try again";
                // The temperature asked is noted, not the wrong reading, as that is what the
                // statistics list.
                missed.push_back(std::to_string(degrees));
            }
            misses.push_back(wrongs);
            DragTo(static_cast<float>(degrees));
            EXPECT_EQ(ShownMark(), fmt::format("mark {}", degrees));
            // A drag to a pixel seldom lands on the exact degree, so the reading only has to be as
            // close as the game itself demands.
            EXPECT_NEAR(Instrument().GetTemperatureValue(), degrees, Game().ALLOWED_MISTAKE);
            Tap("confirm");
            // Kept short, so that canPlay is looked at before the next round turns it on again.
            Wait(0.1f);
            EXPECT_FALSE(Game().canPlay) << "the right reading ends the round";
            AwaitProgress(round, rounds);
        }
        return misses;
    }
};

struct Tongue {
    const char* edition;
    const char* code;
    int rounds;
};

struct ThermometerTile : Thermometers, testing::WithParamInterface<Tongue> {};

TEST_P(ThermometerTile, IsPlayedByTouchAndFilesEachWrongReading) {
    // The test compares filed plays, so an edition that keeps none must stop it here.
    ASSERT_TRUE(StartWithChild(GetParam().edition, GetParam().code));
    OpenByTaps("thermometer");
    EXPECT_EQ(ShownMark(), "") << "no mark before the first drag";
    EXPECT_EQ(Instrument().GetTemperatureValue(), 0);
    std::vector<std::string> missed;
    const std::vector<int> misses = PlayThrough(GetParam().rounds, missed);
    EXPECT_TRUE(HasHeard("ui/wrong"));
    AwaitEndScreen();
    EXPECT_FALSE(Game().confirmAnswerButton->IsActive());
    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    // Holds one entry for each wrong press, so for the single miss in the second round it is just
    // that round's temperature.
    EXPECT_THAT(play->incorrectAnswerList, ElementsAreArray(missed));
    ASSERT_THAT(play->rounds, SizeIs(GetParam().rounds));
    std::vector<int> filed;
    for (const auto& round : play->rounds) filed.push_back(round.incorrectAnswersCount);
    EXPECT_THAT(filed, ElementsAreArray(misses));
}

INSTANTIATE_TEST_SUITE_P(Languages, ThermometerTile,
                         testing::Values(Tongue{"English", "en", ROUNDS}, Tongue{"Estonian", "et", ROUNDS},
                                         Tongue{"Poland", "pl", ROUNDS}),
                         [](const auto& info) { return std::string(info.param.edition); });

// India's edition keeps no statistics; it plays three rounds, asking the first three temperatures in order.
TEST_F(Thermometers, IndiaAsksTheFirstThreeTemperaturesInOrder) {
    for (const char* code : {"hi", "ta"}) {
        Start("Hindi");
        Tap("language");
        Tap(std::string("language ") + code);
        Wait(1);
        OpenByTaps("thermometer");
        std::vector<std::string> missed;
        PlayThrough(3, missed);
        AwaitEndScreen();
        std::vector<int> asked;
        for (const Heard& heard : driver->HeardSoFar()) {
            if (heard.clip.starts_with("thermometer.") && heard.clip != "thermometer.intro" &&
                heard.clip != "thermometer.calltoact")
                asked.push_back(std::stoi(heard.clip.substr(std::size("thermometer"))));
        }
        // Joins neighbours that are equal, so a temperature spoken twice in a row counts once: 20,
        // 20, −5, 10 becomes 20, −5, 10.
        asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
        EXPECT_THAT(asked, ElementsAre(20, -5, 10)) << code;
    }
}

TEST_F(Thermometers, ReadsTheColumnAndMarksTheNearestDegree) {
    Open("thermometer");
    Thermometer& t = Instrument();
    const float bottom = t.bottom->WorldPosition().y, top = t.top->WorldPosition().y;
    const struct {
        float height;
        float reads;
        // The marks run down from 30 degrees, so the index is 30 less the degree: 5 has 25 and −20
        // has 50. Halves go to the even degree: 29.5 marks 30, 28.5 marks 28 and −0.5 marks 0.
        // Heights beyond the ends read as the ends.
        int mark;  // The child shown.
    } cases[] = {
        {top + 40, 30, 0},           {bottom - 40, -20, 50},      {(top + bottom) / 2, 5, 25},
        {HeightOf(29.5f), 29.5f, 0}, {HeightOf(28.5f), 28.5f, 2}, {HeightOf(-0.5f), -0.5f, 30},
    };
    for (const auto& c : cases) {
        t.DragTo(c.height);
        EXPECT_NEAR(t.GetTemperatureValue(), c.reads, 1e-3f) << c.height;
        // This is the thermometer's own ShownMark, which gives an index, not the fixture's, which
        // gives names.
        EXPECT_EQ(t.ShownMark(), c.mark) << c.reads;
        int shown = 0;
        for (const Object* mark : t.tempPointer->Children()) shown += mark->IsActive();
        EXPECT_EQ(shown, 1) << "one mark at a time";
    }
    // The scale drawn on the screen is the one read.
    DragTo(-7);
    EXPECT_NEAR(t.GetTemperatureValue(), -7, 0.3f);
}

TEST_F(Thermometers, BackdropsFadeTowardTheWarmerBandAndTheColdestServesBelowThemAll) {
    Open("thermometer");
    Thermometer& t = Instrument();
    const Picture hot("thermometer/hot"), mild("thermometer/mild"), snowy("thermometer/snowy");
    // Each band starts at its lowest temperature, and the warmest comes first.
    t.backgroundSets = {{20, hot}, {0, mild}, {-10, snowy}};
    // The opacity is the share of the band already climbed: 2 degrees in the band from 0 to 20
    // gives 0.1, and −5 in the band from −10 to 0 gives 0.5. The hottest band has no warmer one,
    // so it fades in its own picture and is measured up to the scale's top: 25 lies halfway
    // between 20 and 30.
    const struct {
        float degrees;
        Picture shown, fadingIn;
        float opacity;
    } cases[] = {
        {10, mild, hot, 0.5f},
        {25, hot, hot, 0.5f},
        {2, mild, hot, 0.1f},
        {-5, snowy, mild, 0.5f},
        // Below the coldest band's lowest temperature: the coldest band, with nothing fading in.
        {-20, snowy, mild, 0},
    };
    for (const auto& c : cases) {
        t.DragTo(HeightOf(c.degrees));
        EXPECT_EQ(t.staticBackground->picture, c.shown) << c.degrees;
        EXPECT_EQ(t.fadingBackground->picture, c.fadingIn) << c.degrees;
        EXPECT_NEAR(t.fadingBackground->color.a, c.opacity, 1e-3f) << c.degrees;
    }
}

TEST_F(Thermometers, JudgesWithinSevenTenthsOfADegreeAndOnlyOnceKuvoHasSpoken) {
    Open("thermometer");
    Await("the question", [&] { return Game().sessionCounter == 1; });
    Wait(0.5f);
    // The round has been counted but the question is still being spoken, which is the moment this
    // test needs.
    ASSERT_FALSE(Game().canPlay);
    Tap("confirm");
    Wait(0.2f);
    EXPECT_EQ(Game().sessionCounter, 1);
    EXPECT_FALSE(HasHeard("ui/wrong")) << "a press while Kuvo speaks does nothing";
    AwaitRound(1);
    const float asked = Game().TargetDegrees();
    // Before any drag the reading is nought.
    Tap("confirm");
    Wait(0.3f);
    ASSERT_EQ(Game().canPlay, asked != 0);
    // Goes below the asked temperature near the top, because 30.71 would be held at 30 and judged
    // right.
    const float off = asked < 29 ? 0.71f : -0.71f;
    Instrument().DragTo(HeightOf(asked + off));
    Tap("confirm");
    Wait(0.3f);
    EXPECT_TRUE(Game().canPlay) << asked + off << " is too far from " << asked;
    // 0.71 times 0.98 is 0.6958, just inside the limit of 0.7. For 20 the reading 20.71 is refused
    // and 20.6958 accepted.
    Instrument().DragTo(HeightOf(asked + off * 0.98f));
    Tap("confirm");
    Wait(0.1f);
    EXPECT_FALSE(Game().canPlay) << asked + off * 0.98f << " is near enough to " << asked;
}

}  // namespace
