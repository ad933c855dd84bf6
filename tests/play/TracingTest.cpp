/*
 * Plays the tracing games by a simulated finger and checks what they show, say and file. Tracing
 * holds the shared moves: AwaitFigure finds the next figure, Draw runs a wobbly finger along a
 * stroke's own points, and TraceGroup joins the two to play a whole group. For single figures,
 * OpenBlankPaper clears the running game's paper and a Sheet lays one figure there and counts its
 * finished and failed strokes. The parametrised suites at the end repeat this for every script's
 * figures and for each language's second set of letters.
 */
#include "cloud/account/AWSAuthenticator.h"
#include "games/language/tracing/FigureTemplates.h"
#include "games/language/tracing/LetterTracingManager.h"
#include "platform/Platform.h"
#include "profiles/PlayerProfileManager.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

// In units: how far it moves in a frame, and how far it swings to either side of the line.
struct Finger {
    float pace;
    float wobble;
};

// Paces differ almost ninefold: a stretch of 100 units takes SLOW 41 steps and FAST 5.
constexpr Finger SLOW{2.5f, 11};
constexpr Finger FAST{22, 8};

struct Tracing : PlayTest {
    // Answers a figure other than the one answered before, so each call steps on by one. Calling
    // it twice without finishing the figure between would wait for a change that does not come.
    TracableLetter& AwaitFigure() {
        Await("a new figure", [this] {
            const Ref<TracableLetter> shown = Scenes().Active().root.FindBelow<TracableLetter>();
            // The exchange remembers the figure and compares it with the former one in one go.
            // While none is shown, the && stops before it and the memory stays as it was.
            return shown && std::exchange(figure, shown) != shown;
        });
        Wait(0.1f);
        return *figure;
    }

    // Goes from the part's own space to the world and on to screen pixels, which is what the
    // driver takes.
    static Vec2 Pixel(const TracableLetterPart& part, Vec2 local) {
        return part.object().GetScene().camera.ToScreen() * (part.object().ToWorld() * local);
    }

    // Draws the stroke from one share of its length to another, which may be the earlier one.
    void Draw(const TracableLetterPart& part, Finger finger, float from = 0, float to = 1) {
        const Polyline path{part.lineRenderer->points};
        // The added 1 keeps the division below from being by zero. With `from` equal to `to` there
        // is one step, so the finger presses, moves to the same spot and lifts. It also keeps each
        // step within the pace: 100 units at 2.5 make 41 steps of about 2.44.
        const int frames = 1 + static_cast<int>(path.Length() * std::abs(to - from) / finger.pace);
        // A random phase gives each stroke a wobble of its own, so a pass does not rest on one
        // lucky curve.
        const float phase = Random::Range(0.0f, 6.0f);
        for (int frame = 0; frame <= frames; ++frame) {
            const float along =
                path.Length() * Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
            // The swing follows the distance along the path, not the frame, so a fast finger takes
            // fewer samples of the same kind of wave. Each axis reaches at most the wobble, and as
            // the two have different periods the finger wanders instead of circling.
            const Vec2 swing{std::sin(phase + along / 7), std::cos(phase + along / 11)};
            const Vec2 pixel = Pixel(part, path.PointAt(along) + swing * finger.wobble);
            frame == 0 ? driver->Down(pixel) : driver->Move(pixel);
        }
        driver->Up();
    }

    // The first figure has a stroke given up halfway. Answers the names of all.
    std::vector<std::string> TraceGroup(std::size_t figures = 5) {
        std::vector<std::string> names;
        while (names.size() < figures) {
            const TracableLetter& next = AwaitFigure();
            // The first 40% of a stroke, then a lift: this is the single mistake that the tests
            // later find in the first round. The stroke is drawn again in full below.
            if (names.empty()) Draw(*next.parts[0], SLOW, 0, 0.4f);
            // The name is copied before the strokes are drawn, because finishing them brings on
            // the next figure.
            names.push_back(next.object().name);
            // The name is already counted here, so the first, third and fifth figures are drawn
            // slowly and the second and fourth fast.
            for (const auto& part : next.parts) Draw(*part, names.size() % 2 ? SLOW : FAST);
            // The bar's total is checked too, so `figures` must be the true size of the group: 5
            // for the letters A to E, 4 for F to I.
            AwaitProgress(static_cast<int>(names.size()), static_cast<int>(figures));
        }
        return names;
    }

    // One count for each round, in the order of play.
    static std::vector<int> Mistakes(const Kuvo::Profile::GameSession& session) {
        std::vector<int> mistakes;
        for (const auto& round : session.rounds) mistakes.push_back(round.incorrectAnswersCount);
        return mistakes;
    }

    // Counts what comes of the strokes of one figure, laid on the paper of a running game.
    struct Sheet {
        TracableLetter& letter;
        // Both count over all strokes of the letter together, not for each stroke.
        int finished = 0, failed = 0;

        // The template builds the letter straight into the game's holder. Each part is then set up
        // and listened to here, so the counts depend on no handler of the game.
        Sheet(Tracing& test, const TracableLetter::Template& figure)
            : letter(figure(*test.Running<LetterTracingManager>().letterHolder)) {
            for (const auto& part : letter.parts) {
                part->Init(16, true, FigureTemplates::Ink({}));
                // The handlers keep the address of this Sheet, so it must stay where it was made
                // and outlive the parts; the destructor removes them.
                part->finishedEvent.Add([this](TracableLetterPart&) { ++finished; });
                part->traceFailEvent.Add([this] { ++failed; });
            }
            letter.clips.clear();
            test.Wait(0.05f);
        }
        // Clears everything beside the letter as well, so the next Sheet begins on empty paper.
        ~Sheet() { letter.object().Parent()->DestroyChildren(); }
    };

    // The group is chosen first, because that starts the game and lays its own first figure. Only
    // then is the holder emptied, or that figure would lie under the Sheet's.
    void OpenBlankPaper() {
        auto& game = Open<LetterTracingManager>("trace_letters");
        Tap("group1");
        Wait(0.1f);
        game.letterHolder->DestroyChildren();
    }

    // The figure AwaitFigure answered last; it carries over from one group to the next within a
    // test.
    Ref<TracableLetter> figure;
};

TEST_F(Tracing, EachGroupOfLettersIsAGameOfItsOwn) {
    AddChild();
    Open("trace_letters");
    Target("group1");
    EXPECT_FALSE(std::ranges::any_of(Sight::Take().pictures, [](const Seen& picture) {
        return picture.name.starts_with("progress");
    })) << "the bar comes with the group";
    Tap("group1");
    AwaitProgress(0, 5);
    // The order within a group is left open, but each letter must come exactly once.
    EXPECT_THAT(TraceGroup(), UnorderedElementsAre("A", "B", "C", "D", "E"));
    Target("next group");
    Wait(1);
    Tap("next group");
    EXPECT_TRUE(HasHeard("letter.B") && HasHeard("tracing/pen"));
    EXPECT_TRUE(Prefs().HasKey("trace_lettersgroup1bestTime"));
    Tap(Running<LetterTracingManager>().restartBtn->object());  // Too late: the choice is made.
    EXPECT_THAT(TraceGroup(4), UnorderedElementsAre("F", "G", "H", "I"));
    Target("next group");

    // The newest play comes first, so the group played last is at index 0. Exactly two also shows
    // that the late tap on restart began no third.
    const auto sessions = FiledSessions();
    ASSERT_THAT(sessions, SizeIs(2));
    EXPECT_EQ(sessions[1]->gameSubGroupId, "group1");
    EXPECT_EQ(sessions[0]->gameSubGroupId, "group2");
    EXPECT_THAT(Mistakes(*sessions[1]), ElementsAre(1, 0, 0, 0, 0));
    EXPECT_THAT(Mistakes(*sessions[0]), ElementsAre(1, 0, 0, 0));
    for (const auto& session : sessions) EXPECT_EQ(session->status, GameSessionStatus::Finished);
}

TEST_F(Tracing, NumbersGoRoundToTheFirstGroupAndBackLeadsToTheGroups) {
    AddChild();
    Open("trace_numbers");
    Tap("group2");
    EXPECT_THAT(TraceGroup(), UnorderedElementsAre("5", "6", "7", "8", "9"));
    // The replay gives up a stroke again, as TraceGroup does on every call, which is why the
    // replayed session below has a mistake in its first round.
    Tap("same group");
    EXPECT_THAT(TraceGroup(), testing::Contains("8"));
    Tap("next group");
    EXPECT_LT(AwaitFigure().object().name, "5");

    // Empties the record of sounds, so that the check below concerns only what is heard after
    // going back.
    driver->TakeHeard();
    Tap("back");
    Target("group1");
    EXPECT_FALSE(HasHeard("tracing.numbers.intro"));
    Tap("back");
    Wait(2);
    EXPECT_TRUE(CanPress("group1")) << "leaving the game takes a hold again";
    LeaveGame();

    const auto sessions = FiledSessions();
    // Newest first: index 0 is the group left at its first figure, index 1 the replay and index 2
    // the first play.
    ASSERT_THAT(sessions, SizeIs(3));
    EXPECT_EQ(sessions[0]->status, GameSessionStatus::Unfinished);
    EXPECT_THAT(Mistakes(*sessions[1]), ElementsAre(1, 0, 0, 0, 0));
}

TEST_F(Tracing, TheNumbersOnToTwentyAreAGroupOfTheirOwn) {
    Open("trace_numbers");
    Tap("group3");
    const TracableLetter& number = AwaitFigure();
    const std::string name = number.object().name;
    // The length is checked first because names compare as text: among two-character names that
    // order agrees with the numbers, while "5" would sort after "20".
    EXPECT_TRUE(name.size() == 2 && name >= "10" && name <= "20") << name;
    EXPECT_GE(number.parts.size(), 2u) << "the tens, then the ones";
    for (const auto& part : number.parts) Draw(*part, SLOW);
    EXPECT_NE(AwaitFigure().object().name, name);
    EXPECT_TRUE(HasHeard("number." + name));
    // One round for each number from 10 to 20, both included.
    EXPECT_EQ(Running<LetterTracingManager>().SESSION_COUNT, 11);
}

TEST_F(Tracing, FiveDifferentPicturesAreOutlinedAndNamed) {
    AddChild();
    Open("trace_pictures");
    const std::vector<std::string> names = TraceGroup();
    AwaitEndScreen();
    // A set drops repeats, so five entries from five figures mean that none came twice.
    EXPECT_THAT(std::set(names.begin(), names.end()), SizeIs(5));
    for (const std::string& name : names) EXPECT_TRUE(HasHeard("word." + name)) << name;
    ASSERT_THAT(FiledSessions(), SizeIs(1));
    EXPECT_THAT(Mistakes(*FiledSessions()[0]), ElementsAre(1, 0, 0, 0, 0));
}

// Four wrong ways to draw an O, then the right one. On a closed ring the end lies on the start, so
// the backward stroke does press at the right place and fails only by its direction.
TEST_F(Tracing, ARingMustBeDrawnAllTheWayRoundAndTheRightWay) {
    OpenBlankPaper();
    const std::vector<Figure> letters = ReadFigures("en-letters");
    Sheet sheet(*this, FigureTemplates::Letter(*std::ranges::find(letters, "O", &Figure::name), {}));
    const TracableLetterPart& ring = *sheet.letter.parts[0];
    // Waits half a second before it looks, so each call also lets the game run on.
    const auto showsArrows = [this] {
        Wait(0.5f);
        return ShowsPicture("tracing/arrow");
    };
    EXPECT_TRUE(showsArrows());
    Wait(5);

    Draw(ring, SLOW, 0.5f, 1);
    EXPECT_EQ(sheet.failed, 0) << "a press away from the start begins nothing";
    Draw(ring, SLOW, 1, 0);
    // No way at all: a press on the start and a lift.
    Draw(ring, SLOW, 0, 0);
    Draw(ring, SLOW, 0, 0.8f);
    EXPECT_FALSE(showsArrows());
    const Vec2 start = ring.lineRenderer->points.front();
    driver->Drag(Pixel(ring, start), Pixel(ring, start + Vec2{0, -130}));
    EXPECT_TRUE(showsArrows());
    // One failure each for the backward stroke, the bare press, the stroke that stops at 80% and
    // the drag that leaves the ring. The press halfway round adds none.
    EXPECT_EQ(sheet.failed, 4);
    EXPECT_EQ(sheet.finished, 0);

    // The failures before must not spoil the ring: one full stroke, fast as it is, completes it.
    Draw(ring, FAST);
    EXPECT_EQ(sheet.finished, 1);
}

// The finger stays down throughout, so the silence comes from its resting and not from a lift.
TEST_F(Tracing, ThePenSoundsHigherWithSpeedAndRestsWithTheFinger) {
    const AudioSource& pen = *Open<TracingManager>("trace_pictures").audioSource;
    const TracableLetterPart& stroke = *AwaitFigure().parts[0];
    const Vec2 start = Pixel(stroke, stroke.lineRenderer->points.front());
    driver->Down(start);
    // A single step of 15 pixels, for which the pitch below is expected.
    driver->Move(start + Vec2{15, 0});
    EXPECT_NEAR(pen.pitch, 1.25f, 0.001f);
    // The sound outlasts the last movement by more than 0.2 and less than 0.3 seconds, and the
    // next movement brings it back.
    Wait(0.2f);
    EXPECT_TRUE(pen.IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(pen.IsPlaying());
    driver->Move(start);
    EXPECT_TRUE(pen.IsPlaying());
}

struct EveryFigure : Tracing, testing::WithParamInterface<std::string> {
    // Where a stroke starts and where it is to end are both to be seen, the one never under the other, on
    // every stroke long enough to hold both.
    static void ExpectMarksApart(const TracableLetterPart& part, const std::string& figure) {
        // Not every part has arrows or both marks, and a part lacking either has nothing to
        // compare.
        const Object* start = part.arrows ? part.arrows->FindChild("Start") : nullptr;
        const Object* goal = part.cues->FindChild("Goal");
        if (!start || !goal) return;
        const float side = goal->WorldBounds().Size().x;
        // The points are in the part's own units while the marks are measured in the world, so the
        // length is scaled by the x axis of the transform.
        const float length = Polyline{part.lineRenderer->points}.Length() * part.object().ToWorld().x.x;
        // With a goal 40 wide, a stroke under 120 is let off; on any longer one the two marks must
        // be at least 40 apart.
        if (length < 3 * side) return;
        EXPECT_GE(Distance(start->WorldPosition(), goal->WorldPosition()), side) << figure;
    }
};

TEST_P(EveryFigure, YieldsToAWobblyFingerFastOrSlow) {
    OpenBlankPaper();
    // The parameter is either "pictures", read from the file of that name, or a language code such
    // as "en", read from "en-letters" and the further sets.
    const bool isPicture = GetParam() == "pictures";
    std::vector<Figure> figures = ReadFigures(isPicture ? GetParam() : GetParam() + "-letters");
    if (!isPicture) {
        for (const char* set : {"-more", "-numbers"}) {
            // Not every language has both further sets, so the text is probed for before
            // ReadFigures is asked for it.
            if (Assets::TryReadText(fmt::format("data/tracing/{}{}.txt", GetParam(), set)))
                std::ranges::copy(ReadFigures(GetParam() + set), std::back_inserter(figures));
        }
    }
    // Without this a nearly empty file would pass, since the loop below would have little to
    // check.
    ASSERT_GE(figures.size(), 8u);

    for (const Figure& each : figures) {
        for (const Finger finger : {SLOW, FAST}) {
            // A fresh Sheet for each finger, so the counts start from zero and the slow strokes
            // cannot help the fast ones.
            Sheet sheet(*this, (isPicture ? FigureTemplates::Outline : FigureTemplates::Letter)(each, {}));
            for (const auto& part : sheet.letter.parts) {
                ExpectMarksApart(*part, each.name);
                Draw(*part, finger);
            }
            // Each stroke is drawn once only, so the counts agree only if every one succeeds at
            // the first try.
            EXPECT_EQ(sheet.finished, std::ssize(each.strokes)) << each.name << " at pace " << finger.pace;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, EveryFigure,
                         testing::Values("pictures", "en", "et", "sv", "da", "lv", "lt", "pl", "uk", "hi",
                                         "mr", "pa", "ta", "gu", "kn"),
                         [](const auto& info) { return info.param; });

struct Tongue {
    const char* edition;
    const char* code;
    const char* game;
    const char* group = "group1";  // one of three letters or more, which has a progress bar
};

struct EveryAlphabet : Tracing, testing::WithParamInterface<Tongue> {};

// The small letters, or an Indian script's consonants, by touch: a stroke given up halfway, then the letter.
TEST_P(EveryAlphabet, HasItsSecondLettersTracedByTouch) {
    const Tongue tongue = GetParam();
    // The answer tells whether this edition files plays, and so whether there is anything to check
    // at the end.
    const bool keepsStatistics = StartWithChild(tongue.edition, tongue.code);
    OpenByTaps(tongue.game);
    Tap(tongue.group);
    // The expected group comes from the figure file itself, so the progress total below follows
    // the data and not a fixed number.
    const std::vector<Figure> group = [&] {
        std::vector<Figure> figures = ReadFigures(std::string(tongue.code) + "-more");
        std::erase_if(figures, [&](const Figure& figure) { return figure.group != tongue.group; });
        return figures;
    }();
    AwaitProgress(0, static_cast<int>(group.size()));
    const TracableLetter& letter = AwaitFigure();
    const std::string name = letter.object().name;
    Draw(*letter.parts[0], SLOW, 0, 0.4f);
    for (const auto& part : letter.parts) Draw(*part, SLOW);
    AwaitProgress(1, static_cast<int>(group.size()));
    EXPECT_TRUE(std::ranges::count(group, name, &Figure::name) == 1) << name;
    EXPECT_EQ(std::ranges::count(ReadFigures(std::string(tongue.code) + "-letters"), name, &Figure::name), 0)
        << name << " is not of the first tile";
    Tap("back");
    Target(tongue.group);
    LeaveGame();

    if (!keepsStatistics) return;
    // Left after its second letter, the play is not finished.
    const auto sessions = FiledSessions();
    ASSERT_THAT(sessions, SizeIs(1));
    EXPECT_EQ(sessions[0]->gameSubGroupId, tongue.group);
    // Only the traced letter has a round here, and its one mistake is the stroke given up.
    EXPECT_THAT(Mistakes(*sessions[0]), ElementsAre(1));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EveryAlphabet,
    testing::Values(
        Tongue{"English", "en", "trace_small_letters"}, Tongue{"Estonian", "et", "trace_small_letters"},
        Tongue{"Sweden", "sv", "trace_small_letters"}, Tongue{"Denmark", "da", "trace_small_letters"},
        Tongue{"Latvia", "lv", "trace_small_letters"}, Tongue{"Lithuania", "lt", "trace_small_letters"},
        Tongue{"Poland", "pl", "trace_small_letters"}, Tongue{"Ukraine", "uk", "trace_small_letters"},
        Tongue{"IndianEnglish", "en-IN", "trace_small_letters"}, Tongue{"Hindi", "hi", "trace_consonants"},
        Tongue{"Hindi", "mr", "trace_consonants"}, Tongue{"Hindi", "pa", "trace_consonants", "group2"},
        Tongue{"Hindi", "ta", "trace_consonants"}, Tongue{"Hindi", "kn", "trace_consonants"},
        Tongue{"Hindi", "gu", "trace_consonants"}),
    [](const auto& info) {
        // The code names the test because the Hindi edition occurs several times and names must be
        // unique. GoogleTest does not allow a hyphen in them, so "en-IN" becomes "en_IN".
        std::string name = info.param.code;
        std::ranges::replace(name, '-', '_');
        return name;
    });

}  // namespace
