#include "games/language/grammar/GrammarGameManager.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Grammar : PlayTest {
    GrammarGameManager& Game() const { return Running<GrammarGameManager>(); }

    // Takes the hook before the game's scene comes alive.
    void BeforeStart(std::function<void(GrammarGameManager&)> change) {
        Shell().onSceneLoaded.Add([change = std::move(change)] {
            const Scene& scene = *Scenes().All().back();
            if (Object* game = scene.name == "GrammarWalk" ? scene.root.FindChild("game") : nullptr)
                change(game->Get<GrammarGameManager>());
        });
    }

    bool IsRevealed() const {
        return Game().itemContainer->IsActive() && Game().answerObjects[0]->IsActive();
    }

    // Waits for a round's answers to be read and open to taps.
    void AwaitAnswers(int round) {
        Await("the answers", [&] { return Game().sessionCounter == round && Game().canPlay; });
    }

    // Through the answer that shows it, where the screen has it.
    void TapForm(const std::string& form) {
        const std::vector<std::string> shown = Shown();
        const auto found = std::ranges::find(shown, form);
        ASSERT_NE(found, shown.end()) << form;
        Tap(fmt::format("answer {}", found - shown.begin()));
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : Game().answerTexts) texts.push_back(text->text);
        return texts;
    }

    // The place of the set now asked, by the sentence its praise ends with.
    std::string Sentence() const { return Game().CurrentWordSet().locationAudio.Name(); }
    std::string RightForm() const { return Game().CurrentWordSet().answerStrings[0]; }
    std::string AWrongForm() const { return Game().CurrentWordSet().answerStrings[2]; }
};

struct Tongue {
    const char* edition;
    const char* code;
};

struct GrammarTile : Grammar, testing::WithParamInterface<Tongue> {};

// The landscape keeps its tiles side by side and wraps each only once it has left the screen, the answers
// are read before they can be tapped, and the praise names the place of its own round to the very last.
TEST_P(GrammarTile, IsWalkedToTheEndByTouchAndFilesEachWrongForm) {
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    ASSERT_EQ(Assets::SpeechLanguage(), GetParam().code);
    OpenByTaps("grammar_walk");
    GrammarGameManager& game = Game();
    const int rounds = game.SESSION_COUNT;
    EXPECT_GE(game.wordSets.size(), 10u);
    for (const auto& set : game.wordSets) {
        EXPECT_TRUE(set.locationAudio.Exists()) << set.answerStrings[0];
        for (const AudioClip& clip : set.answerAudioClips) EXPECT_TRUE(clip.Exists()) << clip.Name();
    }

    const auto& tiles = game.backgroundScroller->backgroundTransforms;
    const float viewEdge = game.backgroundScroller->object().GetScene().camera.ViewSize().x / 2;
    std::vector<float> lastX{tiles[0]->WorldPosition().x, tiles[1]->WorldPosition().x};
    const auto watchLandscape = [&] {
        const Rect first = tiles[0]->WorldBounds(), second = tiles[1]->WorldBounds();
        EXPECT_NEAR(std::abs(first.min.x - second.min.x), first.Size().x, 0.01f) << "a gap between the tiles";
        EXPECT_TRUE(std::min(first.min.x, second.min.x) <= -viewEdge &&
                    std::max(first.max.x, second.max.x) >= viewEdge);
        for (int tile = 0; tile < 2; ++tile) {
            const float x = tiles[tile]->WorldPosition().x;
            // Moved by a frame's scroll and then wrapped, in the same frame.
            const float step = game.backgroundScroller->scrollSpeed / 60;
            if (x > lastX[tile])
                EXPECT_LE(lastX[tile] - step + first.Size().x / 2, -viewEdge) << "wrapped in sight";
            lastX[tile] = x;
        }
    };
    std::vector<std::string> seen;
    std::string missed;
    for (int round = 1; round <= rounds; ++round) {
        for (int frame = 0; !(Game().sessionCounter == round && IsRevealed()); ++frame) {
            ASSERT_LT(frame, 60 * 30) << "round " << round << " was never revealed";
            Wait(1.0f / 60);
            watchLandscape();
        }
        EXPECT_FALSE(game.canPlay) << "no tap before the forms are read";
        const std::string right = RightForm(), sentence = Sentence();
        TapForm(right);  // While the forms are still being read: ignored.
        EXPECT_EQ(game.sessionCounter, round);
        AwaitAnswers(round);
        EXPECT_THAT(Shown(), testing::UnorderedElementsAreArray(game.CurrentWordSet().answerStrings));
        if (round == 1) {
            missed = AWrongForm();
            TapForm(missed);
            EXPECT_TRUE(HasHeard(game.incorrectSound.Name()));
            Wait(0.7f);
        }
        driver->TakeHeard();
        TapForm(right);
        Await(
            "the place's sentence", [&] { return HasHeard(sentence); }, 10);
        // Whole, with the right form in its place, also where the verb comes after it.
        const std::vector<Heard> heard = driver->HeardSoFar();
        const std::string said = std::ranges::find(heard, sentence, &Heard::clip)->text;
        EXPECT_THAT(said, testing::HasSubstr(right));
        EXPECT_THAT(said, testing::Not(testing::HasSubstr("{}")));
        seen.push_back(sentence);
        AwaitProgress(round, rounds);
    }
    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), seen.size()) << "each round has a place of its own";
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (!keepsStatistics) return;

    const auto play = LeaveWithOneFinishedPlay();
    ASSERT_TRUE(play);
    EXPECT_THAT(play->incorrectAnswerList, ElementsAre(missed));
    ASSERT_THAT(play->rounds, SizeIs(rounds));
    for (std::size_t i = 0; i < play->rounds.size(); ++i)
        EXPECT_EQ(play->rounds[i].incorrectAnswersCount, i == 0 ? 1 : 0);
}

// Every form of every place, not only those that a play happens to draw, fits its card whole and in glyphs
// of the language's own font, and the three of a place are drawn at one size.
TEST_P(GrammarTile, ShowsEveryFormOfEveryPlaceWholeOnItsCard) {
    StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("grammar_walk");
    Await("the answers read", [&] { return IsRevealed() && Game().canPlay; });
    for (const auto& set : Game().wordSets) {
        for (std::size_t k = 0; k < set.answerStrings.size(); ++k)
            Game().answerTexts[k]->text = set.answerStrings[k];
        Wait(2.0f / 60);
        EXPECT_THAT(log.TakeProblems(), IsEmpty()) << set.answerStrings[0];
        std::vector<float> heights;
        for (const Seen& text : Sight::Take().texts) {
            if (std::ranges::count(set.answerStrings, text.name)) heights.push_back(text.rect.Size().y);
        }
        ASSERT_THAT(heights, SizeIs(set.answerStrings.size())) << set.answerStrings[0];
        EXPECT_LE(std::ranges::max(heights) - std::ranges::min(heights), 1) << set.answerStrings[0];
    }
}

// The replay button says the sentence again and the forms are read after it, closed to taps until then.
TEST_F(Grammar, TheQuestionIsReadAgainFromTheReplayButton) {
    Start("English");
    OpenByTaps("grammar_walk");
    Await("the answers read", [&] { return IsRevealed() && Game().canPlay && CanPress("replay"); });
    driver->TakeHeard();
    Tap("replay");
    Wait(0.1f);
    EXPECT_TRUE(HasHeard("grammar.going"));
    EXPECT_FALSE(Game().canPlay) << "no tap while the question is read";
    AwaitAnswers(1);
    for (const Ref<AudioSource>& form : Game().answerAudioSources) EXPECT_TRUE(HasHeard(form->clip.Name()));
    TapForm(RightForm());
    Wait(0.1f);
    EXPECT_FALSE(CanPress("replay")) << "the question of a place that is found";
}

INSTANTIATE_TEST_SUITE_P(Languages, GrammarTile,
                         testing::Values(Tongue{"Estonian", "et"}, Tongue{"Poland", "pl"},
                                         Tongue{"Ukraine", "uk"}, Tongue{"Latvia", "lv"},
                                         Tongue{"Lithuania", "lt"}, Tongue{"Hindi", "hi"},
                                         Tongue{"Hindi", "mr"}, Tongue{"Hindi", "gu"}, Tongue{"Hindi", "pa"},
                                         Tongue{"Hindi", "ta"}, Tongue{"Hindi", "kn"}, Tongue{"Sweden", "sv"},
                                         Tongue{"Denmark", "da"}, Tongue{"English", "en"},
                                         Tongue{"IndianEnglish", "en-IN"}),
                         [](const auto& info) {
                             std::string name = info.param.edition + ("_" + std::string(info.param.code));
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

// The greeting of every language ends before the first walk does, even spoken slowly, so round 1 has begun
// when Kuvo arrives and says where he is going.
TEST_F(Grammar, EveryGreetingEndsWithinTheFirstWalk) {
    Start("Estonian");
    for (const char* code :
         {"et", "lv", "lt", "pl", "uk", "hi", "mr", "gu", "pa", "ta", "kn", "sv", "da", "en", "en-IN"}) {
        Assets::SetSpeechLanguage(code);
        const AudioClip intro = Speech("grammar.intro");
        EXPECT_LE(intro.Length() / 0.8f + 0.2f, 5 - 2.5f) << code;
    }
}

// A greeting that outlasts the walk and the arrival clip holds the reveal back until round 1 has set the
// answers, and an arrival clip that the language lacks takes no time.
TEST_F(Grammar, ALongGreetingHoldsTheAnswersBackUntilTheirRoundBegins) {
    for (const bool hasArrivalClip : {true, false}) {
        Start("Estonian");
        BeforeStart([hasArrivalClip](GrammarGameManager& game) {
            game.gameStartClip = Speech("tutorial.narration");
            if (!hasArrivalClip) game.roundStartClip = Speech("grammar.nothing to say");
        });
        Open("grammar_walk");
        bool revealedEarly = false;
        Await("the answers", [&] {
            revealedEarly |= IsRevealed() && Game().sessionCounter == 0;
            return IsRevealed();
        });
        EXPECT_FALSE(revealedEarly);
        EXPECT_EQ(HasHeard("grammar.arrived"), hasArrivalClip);
        EXPECT_THAT(Shown(), testing::UnorderedElementsAreArray(Game().CurrentWordSet().answerStrings));
        AwaitAnswers(1);
        EXPECT_THAT(log.TakeProblems(), IsEmpty());
        Quit();
    }
}

}  // namespace
