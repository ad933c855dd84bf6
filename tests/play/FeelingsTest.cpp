#include <set>

#include "games/world/common/FaceCards.h"
#include "games/world/emotions/EmotionsManager.h"
#include "games/world/emotions/EmotionsScene.h"
#include "games/world/faceparts/FacepartsManager.h"
#include "games/world/situations/EmotionsSituationManager.h"
#include "support/PlayTest.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Tongue {
    const char* edition;
    const char* code;
};

const auto TONGUES =
    testing::Values(Tongue{"English", "en"}, Tongue{"Estonian", "et"}, Tongue{"Hindi", "ta"});
const auto TONGUE_NAME = [](const auto& info) { return std::string(info.param.edition); };

struct Feelings : PlayTest {
    bool FacesOpen() const { return !EmotionFace::isInputLocked; }
    bool IsSpeaking() const { return Shell().sm->speechAudioSource->IsPlaying(); }
    void AwaitQuiet() {
        Await("the speech to end", [&] { return !IsSpeaking(); });
    }
    // Leaves the game and checks the one play it filed: finished, with its rounds, the first round's
    // mistakes and the missed items.
    void ExpectFiledPlay(std::size_t rounds, int firstRoundMistakes, const std::vector<std::string>& missed) {
        const auto play = LeaveWithOneFinishedPlay();
        ASSERT_TRUE(play);
        ASSERT_THAT(play->rounds, SizeIs(rounds));
        EXPECT_EQ(play->rounds[0].incorrectAnswersCount, firstRoundMistakes);
        for (std::size_t round = 1; round < rounds; ++round)
            EXPECT_EQ(play->rounds[round].incorrectAnswersCount, 0);
        EXPECT_EQ(play->incorrectAnswerList, missed);
    }
};

struct EmotionsTile : Feelings, testing::WithParamInterface<Tongue> {
    EmotionsManager& Game() const { return Running<EmotionsManager>(); }
    const EmotionFace& Face(const std::string& name) const {
        return **std::ranges::find(Game().faces, name,
                                   [](const Ref<EmotionFace>& f) { return f->emotionName; });
    }
    void AwaitFaces() {
        Await("the faces to open", [&] { return FacesOpen(); });
    }
};

// Every face is tapped and named; one that speaks shuts the others, and one heard again only repeats its
// name.
TEST_P(EmotionsTile, EachFaceIsNamedAndTheRoundEndsWithTheLast) {
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("emotions");
    ASSERT_THAT(Game().faces, SizeIs(6));
    AwaitFaces();
    driver->TakeHeard();
    Tap("joy");
    Tap("sadness");
    EXPECT_TRUE(Face("joy").isClicked);
    EXPECT_FALSE(Face("sadness").isClicked) << "a face waits while another speaks";
    EXPECT_TRUE(HasHeard("25.joy"));
    AwaitFaces();
    driver->TakeHeard();
    Tap("joy");
    EXPECT_TRUE(HasHeard("25.joy")) << "a heard face names itself again";
    EXPECT_FALSE(FacesOpen());
    for (const FaceCards::Emotion emotion : FaceCards::EMOTIONS) {
        const std::string word = FaceCards::Word(emotion);
        AwaitFaces();
        EXPECT_FALSE(Game().isGameEnded);
        if (word != "joy") Tap(word);
        EXPECT_TRUE(Face(word).isClicked);
        EXPECT_TRUE(HasHeard("25." + word));
    }
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (keepsStatistics) ExpectFiledPlay(1, 0, {});
}

INSTANTIATE_TEST_SUITE_P(Editions, EmotionsTile, TONGUES, TONGUE_NAME);

// After the last face the faces stay in sight, bright, until the balloons rise over them: the screen is
// never empty, nor dimmed.
TEST_F(Feelings, TheFacesStayUntilTheBalloonsRiseOverThem) {
    auto& game = Open<EmotionsManager>("emotions");
    for (const Ref<EmotionFace>& face : game.faces) {
        Await("the faces to open", [&] { return FacesOpen(); });
        Tap(face->emotionName);
    }
    Await("the game's end", [&] { return game.isGameEnded; });
    while (!CanPress("restart")) {
        const bool faces = ShowsPicture("emotions/face-joy"), balloons = CanPress("balloon");
        ASSERT_TRUE(faces || balloons) << "an empty screen at " << Time::Now();
        EXPECT_FALSE(faces && Shell().dimmer->IsActiveInTree()) << "dimmed faces at " << Time::Now();
        Wait(0.1f);
    }
}

// The faces are left open when a game ends; the next visit shuts them again until its round begins.
TEST_F(Feelings, FacesAreShutAgainOnTheNextVisit) {
    StartWithChild("English", "en");
    OpenByTaps("emotions");
    Await("the faces to open", [&] { return FacesOpen(); });
    LeaveGame();
    Open("emotions");
    EXPECT_FALSE(FacesOpen());
    Tap("anger");
    EXPECT_FALSE(Running<EmotionsManager>().faces[2]->isClicked) << "the intro is still being spoken";
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

struct SituationsTile : Feelings, testing::WithParamInterface<Tongue> {
    EmotionsSituationManager& Game() const { return Running<EmotionsSituationManager>(); }
    using Response = EmotionsSituationManager::EmotionSituationResponse;
    std::string Word(bool right) const {
        const auto& responses = Game().CurrentSituation()->responses;
        return FaceCards::Word(std::ranges::find(responses, right, &Response::isCorrect)->emotion);
    }
};

// Six situations, none twice; the faces offered are the only ones shown. A wrong face says how it feels,
// lists the asked feeling, and the child answers again.
TEST_P(SituationsTile, SixSituationsAreAnsweredWithAMistakeOnTheWay) {
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("emotion_situations");
    std::set<const EmotionsSituationManager::EmotionSituation*> told;
    std::string missed;
    for (int round = 1; round <= EmotionsSituationManager::ROUNDS; ++round) {
        Await("the situation", [&] { return Game().sessionCounter == round && Game().IsAnswering(); });
        EXPECT_TRUE(told.insert(Game().CurrentSituation()).second) << "each situation at most once";
        for (const Ref<EmotionFace>& face : Game().faces) {
            const auto& responses = Game().CurrentSituation()->responses;
            EXPECT_EQ(face->object().IsActive(),
                      std::ranges::find(responses, face->emotion, &Response::emotion) != responses.end());
        }
        if (round == 1) {
            missed = Game().CurrentSituation()->correctEmotionName;
            driver->TakeHeard();
            Tap(Word(false));
            EXPECT_TRUE(HasHeard("situations.wrong." + Word(false)));
            Tap(Word(true));
            EXPECT_EQ(Game().sessionCounter, 1) << "no tap is taken while the face speaks";
            Await("the faces again", [&] { return Game().IsAnswering(); });
        }
        driver->TakeHeard();
        Tap(Word(true));
        EXPECT_TRUE(HasHeard("situations.right." + Word(true)));
    }
    AwaitEndScreen();
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (keepsStatistics) ExpectFiledPlay(EmotionsSituationManager::ROUNDS, 1, {missed});
}

INSTANTIATE_TEST_SUITE_P(Editions, SituationsTile, TONGUES, TONGUE_NAME);

// The situation is told over the faces that answer it, which wait until it has been; the replay button
// stays while a wrong face says how it feels.
TEST_F(SituationsTile, TheStoryIsToldOverItsFacesWithTheReplayAtHand) {
    Open("emotion_situations");
    Await("the first situation", [&] { return Game().sessionCounter == 1; });
    Wait(0.5f);
    ASSERT_TRUE(IsSpeaking());
    for (const bool right : {true, false}) EXPECT_TRUE(CanPress(Word(right))) << "the faces are in sight";
    driver->TakeHeard();
    Tap(Word(false));
    EXPECT_FALSE(HasHeard("situations.wrong." + Word(false))) << "no answer while the situation is told";
    Await("the faces to open", [&] { return Game().IsAnswering(); });
    Tap(Word(false));
    for (int i = 0; i < 10; ++i) {
        Wait(0.3f);
        EXPECT_TRUE(CanPress("replay")) << "at " << Time::Now();
    }
}

struct FacePartsTile : Feelings, testing::WithParamInterface<Tongue> {
    FacepartsManager& Game() const { return Running<FacepartsManager>(); }
    // Taps once the face is quiet, and tells whether that line was spoken.
    bool TouchSays(const std::string& part, const std::string& line) {
        AwaitQuiet();
        driver->TakeHeard();
        Tap(part);
        return HasHeard(line);
    }
};

// Each part speaks its lines in turn; touching another part starts it over. The sixth part touched closes
// the statistics, and there is no end screen.
TEST_P(FacePartsTile, EveryPartSpeaksItsLinesInTurn) {
    const bool keepsStatistics = StartWithChild(GetParam().edition, GetParam().code);
    OpenByTaps("face_parts");
    Await("the invitation", [&] { return HasHeard("12.1"); });
    for (const char* line : {"12.2", "12.3", "12.4", "12.2"}) EXPECT_TRUE(TouchSays("left ear", line));
    EXPECT_TRUE(TouchSays("nose", "12.11"));
    EXPECT_TRUE(TouchSays("right ear", "12.2")) << "the ears start over after the nose";
    EXPECT_TRUE(TouchSays("hair", "12.5"));
    EXPECT_TRUE(TouchSays("eyes", "12.8"));
    EXPECT_TRUE(TouchSays("mouth", "12.14"));
    EXPECT_FALSE(Game().IsGameComplete());
    for (const char* line : {"12.17", "12.18", "12.17"}) EXPECT_TRUE(TouchSays("tongue", line));
    EXPECT_TRUE(Game().IsGameComplete());
    Tap("tongue");
    EXPECT_FALSE(HasHeard("12.18")) << "a touch while the face speaks is dropped";
    Wait(8);
    EXPECT_FALSE(CanPress("restart")) << "play goes on";
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
    if (keepsStatistics) ExpectFiledPlay(1, 0, {});
}

INSTANTIATE_TEST_SUITE_P(Editions, FacePartsTile, TONGUES, TONGUE_NAME);

}  // namespace

namespace {

// A pack that lacks a face's name leaves the game unplayed, with the download failure notice.
TEST_F(Feelings, APackThatLacksAFacesNameGoesBackToTheMenuUnplayed) {
    StartWithChild("Hindi", "kn");
    Scenes().Register("EmotionsWithAStrayFace", [](Scene& scene) {
        BuildEmotionsScene(scene);
        scene.root.FindChild("game")->Get<EmotionsManager>().faces.front()->clipName = "25.nobody";
    });
    for (GameSettings* game : driver->Games()) {
        if (game->productId == "emotions") game->sceneName = "EmotionsWithAStrayFace";
    }
    Open("emotions");
    Tap("DownloadFailedOk");
    EXPECT_EQ(Running<EmotionsManager>().sessionCounter, 0);
    Await("the menu", [this] { return CanPress("settings") && CanPress("back"); });
    EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

}  // namespace
