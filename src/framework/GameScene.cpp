#include "framework/GameScene.h"

#include "framework/feedback/CallToActionManager.h"
#include "framework/feedback/FeedbackScene.h"
#include "framework/mascot/KuvoThumbsUp.h"
#include "framework/mascot/MascotRig.h"

namespace {

using Pose = Mascot::Pose;

constexpr float MASCOT_HEIGHT = 66;
constexpr Vec2 MASCOT_SPOT{-147, -60};
constexpr Vec2 MASCOT_AWAY{-265, -10};
constexpr float FLIGHT_TIME = 0.5f;
constexpr float THUMBS_UP_TIME = 1.4f;
constexpr int ROUNDS_BEFORE_THUMBS_UP = 2;

// Kuvo answers to two animators: `voice` has him speak, and `praise` has him speak with a thumb up.
// Once the game is won he stays to celebrate: a thumb up while he says so, then a dance.
class GameMascot final : public Component {
public:
    Ref<BaseSessionedGameManager> game;
    Ref<Mascot> mascot;
    Ref<Animator> voice, praise;
    MascotPresence presence;

private:
    void Update() override {
        const bool praises = praise->GetBool("KuvoFlyIn") || praise->IsIn("thumbs up");
        const bool celebrates = game->isGameEnded;
        const bool isWanted =
            presence == MascotPresence::Stays || praises || celebrates || voice->GetBool("KuvoFlyIn");
        arrival = MoveTowards(arrival, isWanted ? 1.0f : 0.0f, Time::Delta() / FLIGHT_TIME);
        mascot->object().position = Lerp(MASCOT_AWAY, MASCOT_SPOT, Eased(Ease::Out, arrival));
        mascot->object().alpha = arrival > 0 ? 1 : 0;
        mascot->pose = arrival < 1  ? Pose::Fly
                       : praises    ? Pose::ThumbsUp
                       : celebrates ? Pose::Dance
                                    : Pose::Idle;
        mascot->speaking = voice->GetBool("KuvoSpeaking") || praise->GetBool("KuvoSpeaking");
    }

    float arrival = 0;  // From off the screen (0) to his spot (1).
};

void AddGameMascot(BaseSessionedGameManager& game, Object& root, MascotPresence presence) {
    Object& corner = root.AddChild("mascot", {.layer = Layer::Character});
    Object& praise = corner.AddChild("praise");
    game.kuvo = corner.Add<Animator>();
    game.kuvoThumbsUp = praise.Add<Animator>();
    game.kuvoThumbsUp->AddState("idle").OnTrigger("trigger", "thumbs up");
    game.kuvoThumbsUp->AddState("thumbs up", THUMBS_UP_TIME).Then("idle");

    auto& actor = corner.Add<GameMascot>();
    actor.game = game;
    actor.mascot = AddMascot(corner, MASCOT_HEIGHT, {.at = MASCOT_AWAY});
    actor.voice = game.kuvo;
    actor.praise = game.kuvoThumbsUp;
    actor.presence = presence;

    auto& encouragement = corner.Add<KuvoThumbsUp>();
    encouragement.gm = corner.Add<GameSceneManager>();
    encouragement.roundsNeeded = ROUNDS_BEFORE_THUMBS_UP;
    game.roundEnded.Add(&encouragement, &KuvoThumbsUp::RegisterRound);
}

constexpr Vec2 CREDITS_SIZE{112, 24};
constexpr float CREDITS_GAP = 5;     // Between the restart button and the name under it.
constexpr float CREDITS_MARGIN = 6;  // From the screen's edge.

// The name of the game just played stands under the button that plays it again, wherever the end screen puts
// that, so that it never reads as the name of the game suggested beside it. Without that button, at the
// bottom.
class CreditsUnderRestart final : public Component {
public:
    Ref<Object> restart;

private:
    void LateUpdate() override {
        if (!restart || !restart->IsActiveInTree() || !object().Parent()) return;
        const Rect button = restart->WorldBounds();
        const Rect screen = object().Parent()->WorldBounds();
        const float half = CREDITS_SIZE.x / 2 + CREDITS_MARGIN;
        const float x = std::clamp(button.Center().x, screen.min.x + half, screen.max.x - half);
        object().SetWorldPosition({x, button.min.y - CREDITS_GAP - CREDITS_SIZE.y / 2});
    }
};

// Names the game just played, for the grown-up who comes to look at the end screen.
Object& AddCredits(Object& root, const GameSettings& played, const Ref<Object>& restart) {
    Object& pill = root.AddChild("credits", {.at = {0, 14},
                                             .size = CREDITS_SIZE,
                                             .anchor = Anchor::BOTTOM,
                                             .layer = Layer::Celebration,
                                             .order = 2});
    pill.Add<Shape>(Palette::CREAM, Shape::ROUND);
    Kit::Label(pill, played.gameTitle, {.size = CREDITS_SIZE - Vec2{8, 4}}, {.size = 8});
    pill.Add<CreditsUnderRestart>().restart = restart;
    return pill;
}

}  // namespace

void FurnishGame(BaseSessionedGameManager& game, Picture backdrop, MascotPresence presence) {
    GameHost& gm = *GameHost::Current();
    Object& root = game.object().GetScene().root;
    game.object().tag = BaseSessionedGameManager::TAG;
    Kit::Backdrop(root, std::move(backdrop));
    game.gameContainer = root.AddChild("play field", {.stretch = {1, 1}, .active = false});
    game.starParticleSystem = AddStars(root, {.at = PLAY_FIELD.Center()});
    game.balloonManager = AddBalloons(root);
    game.credits = AddCredits(root, *gm.currentGameSettings, gm.RestartGameBtn);
    AddGameMascot(game, root, presence);

    game.SESSION_COUNT = 5;
    game.SESSION_START_DELAY = 3;
    game.ENDGAME_DISPLAY_DELAY = 3;
    game.CALL_TO_ACTION_DELAY = 5;
    game.RESTART_DISPLAY_DELAY = 7;
    game.hasWhiteBackButton = true;
    game.correctSound = Sound("ui/correct");
    game.incorrectSound = Sound("ui/wrong");
    game.cheeringClips = {Speech("nice"), Speech("doing great"), Speech("well done")};
    game.gameEndClips = {Speech("well done"), Speech("super"), Speech("hooray")};
    gm.cta->SetNextSound();
    game.callToAction = gm.cta->nextSound;
}
