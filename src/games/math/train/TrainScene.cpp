/*
 * Assembles the train game for one of its variants. A row of TUNINGS supplies the cars, the range
 * of numbers and the count of rounds; the rest of the scene is common to all. The builder adds the
 * manager, then the track with its train, Kuvo's engine, the duck and the tiles, and stores in the
 * manager the references it needs. The positions follow from the train running right to left, in
 * from beyond one screen edge and out past the other.
 */
#include "games/math/train/TrainScene.h"

#include "framework/GameScene.h"
#include "framework/mascot/MascotRig.h"
#include "framework/ui/AnimationAudioClipPlayer.h"
#include "framework/ui/AnimationEventInvoker.h"
#include "framework/ui/PlayAudioClipOnClick.h"
#include "games/math/train/CarTemplates.h"
#include "games/math/train/KuvoSpeechController.h"
#include "games/math/train/TrainSoundController.h"

namespace Kuvo::Game::Train {
namespace {

// Both lowest and highest are numbers that can be asked. The cars are set through a function
// pointer, which lets the table be constant.
struct Tuning {
    void (*useCars)(TrainController&);
    int lowest;
    int highest;
    int rounds;
};

// In the order of Variant.
constexpr Tuning TUNINGS[] = {
    {CarTemplates::UseSteamTrain, 1, 5, 3},
    {CarTemplates::UseSteamTrain, 1, 10, 4},
    {CarTemplates::UseCoachTrain, 1, 15, 4},
    {CarTemplates::UseExpressTrain, 10, 20, 4},
};

constexpr float RAILS_Y = -66;
constexpr float SCREEN_EDGE = 230;  // Past the side of the widest screen.
// Added to the screen edge it gives the holder's start, 335, where a first car up to 210 wide is
// wholly out of sight.
constexpr float LONGEST_HALF_CAR = 105;
constexpr Vec2 TRIGGER_SIZE{20, 8};
constexpr float TILES_Y = 44;
constexpr float TILE_STEP = 60;
constexpr Vec2 TILE_SIZE{42, 42};
constexpr float KUVO_RIDE_TIME = 5;

// It is entered at its position, from the right.
TriggerEnterEvent& AddTrigger(Object& track, std::string name, float x) {
    Object& trigger =
        track.AddChild(std::move(name), {.at = {x, 0}, .size = TRIGGER_SIZE, .pivot = Anchor::RIGHT});
    trigger.Add<Collider>();
    return trigger.Add<TriggerEnterEvent>();
}

// It stops with the second of the round's three cars in the middle of the screen.
TrainController& AddTrain(Object& parent, const Tuning& tuning) {
    Object& track = parent.AddChild("track", {.at = {0, RAILS_Y}});
    // The controller fetches this from its own object when it starts and stops, so both must sit
    // on the track.
    track.Add<TrainSoundController>();
    auto& train = track.Add<TrainController>();
    // This has to come before the arrival trigger is placed, because it sets the speed and car
    // length used there.
    tuning.useCars(train);
    train.trainArriveSound = Sound("train/arrive");
    train.trainLeaveSound = Sound("train/leave");
    train.trainCarsHolder = track.AddChild("cars");
    train.initialPosition = {SCREEN_EDGE + LONGEST_HALF_CAR, 0};
    train.exitX = -SCREEN_EDGE;
    // The first numbered car rolls on by the braking distance and so stops at -carLength, which
    // leaves the second at 0. For the steam train, braking takes about 99 of those units.
    train.trainArriveTrigger = AddTrigger(track, "arrival", train.BrakingDistance() - train.carLength);
    // Only a first position: the controller moves this trigger each round to suit the length of
    // the train.
    train.trainExitScreenTrigger = AddTrigger(track, "exit", train.exitX);
    return train;
}

// One effect serves all the tiles. Its order of -1 puts it behind them in the same layer.
DragEffect& AddSparkle(Object& parent) {
    auto& effect = parent.AddChild("sparkle", {.layer = Layer::Foreground, .order = -1}).Add<DragEffect>();
    effect.clip = Sound("train/sparkle");
    effect.particleSystems = {
        effect.object()
            .AddChild("stars", {.size = TILE_SIZE})
            .Add<ParticleSystem>(ParticleStyle{
                .picture = Picture("emoji/star"), .rate = 14, .speed = {40, 70}, .lifetime = {0.5f, 0.8f}})};
    return effect;
}

DragAndDrop& AddTile(Object& holder, int place, DragEffect& effect) {
    // Places 0, 1 and 2 give x -60, 0 and 60, so the row is centred for three tiles only.
    const Vec2 home{TILE_STEP * static_cast<float>(place - 1), TILES_Y};
    Object& tile = holder.AddChild(fmt::format("tile {}", place), {.at = home, .size = TILE_SIZE});
    tile.Add<Shape>(Palette::SUN, Kit::CORNER_RADIUS, Kit::LIP);
    tile.Add<Collider>();
    tile.Add<Animator>().AddState("appear", 0.4f).Animate(Prop::Emphasis(tile), {0, 1}, Ease::Back);
    Kit::Label(tile, "", FILL, CarTemplates::NUMBER_STYLE);
    auto& drag = tile.Add<DragAndDrop>();
    drag.initialPosition = home;
    drag.enableOthersAfterDrop = true;
    drag.dragEffect = effect;
    // The event is shared, so every tile hears each drag begin: the held one rises above the
    // others, and they drop back to 0.
    DragAndDrop::dragStartEvent.Add(
        &tile, [&tile](DragAndDrop& held) { tile.order = &held.object() == &tile ? 1 : 0; });
    return drag;
}

KuvoSpeechController& AddDriver(Object& engine, TrainGameManager& game) {
    Mascot& kuvo = AddMascot(engine, 74, {.at = {27, 58}});
    kuvo.pose = Mascot::Pose::Wave;
    // The voice has an object of its own so that its animator stays apart from the one that drives
    // the engine's ride.
    auto& speech = engine.AddChild("voice").Add<KuvoSpeechController>();
    speech.trainGameManager = game;
    speech.speechAnimator = speech.object().Add<Animator>();
    // The two states do nothing but hold the mascot's speaking flag; KuvoSpeechController switches
    // between them with KuvoSpeaking.
    speech.speechAnimator->AddState("quiet")
        .Each([&kuvo](float) { kuvo.speaking = false; })
        .OnBool("KuvoSpeaking", true, "speaking");
    speech.speechAnimator->AddState("speaking")
        .Each([&kuvo](float) { kuvo.speaking = true; })
        .OnBool("KuvoSpeaking", false, "quiet");
    return speech;
}

// Kuvo cheers as he drives past, and again whenever he is tapped.
Object& AddKuvoTrain(TrainGameManager& game) {
    constexpr float START_X = SCREEN_EDGE + 60;
    // Inactive until the manager shows it after a train has left.
    Object& engine =
        game.gameContainer->AddChild("Kuvo's train", {.at = {START_X, RAILS_Y}, .active = false});
    KuvoSpeechController& speech = AddDriver(engine, game);
    CarTemplates::AddKuvoEngine(engine.AddChild("engine", {.layer = Layer::Foreground}));
    // An area larger than the mascot that takes the taps.
    engine.AddChild("driver", {.size = {110, 100}, .pivot = Anchor::BOTTOM})
        .Add<Button>()
        .onDown.Add(&speech, &KuvoSpeechController::PlayRandomSpeech);

    auto& sound = engine.Add<AnimationAudioClipPlayer>();
    auto& end = engine.Add<AnimationEventInvoker>();
    // The ride covers 580 units in 5 seconds. The cheer comes at 2 seconds, with the engine at x
    // 58, the sound fades from 4.5, and the end event tells the manager to finish the round.
    engine.Add<Animator>()
        .AddState("ride", KUVO_RIDE_TIME)
        .Animate(Prop::X(engine), {START_X, -START_X}, Ease::Linear)
        .At(0, [&sound] { sound.PlayMainSoundManagerEffect(Sound("train/arrive")); })
        .At(0.4f * KUVO_RIDE_TIME, [&speech] { speech.PlayRandomSpeech(); })
        .At(0.9f * KUVO_RIDE_TIME, [&sound] { sound.FadeOutAudioClip(); })
        .AtEnd([&end] { end.InvokeEvent(); });
    return engine;
}

// Something to poke while waiting for the train.
void AddDuck(Object& parent) {
    Object& duck = parent.AddChild("duck", {.at = {152, -84}, .size = {26, 26}, .order = 1});
    duck.Add<Sprite>(Picture("emoji/duck"));
    duck.Add<Collider>();
    auto& quack = duck.Add<PlayAudioClipOnClick>();
    quack.clip = Sound("animals/drake");
    quack.Init([&quack] { quack.StartRoutine(Tween::Pulse(quack.object())); }, {});
}

}  // namespace

void BuildTrainScene(Scene& scene, Variant variant) {
    // The variant is used as an index without a check, so each one needs its row.
    const Tuning& tuning = TUNINGS[static_cast<int>(variant)];
    auto& game = AddGame<TrainGameManager>(scene, Picture("train/backdrop"), MascotPresence::Visits);
    game.SESSION_COUNT = tuning.rounds;
    game.SESSION_START_DELAY = 0.5f;
    game.disableDimmer = true;
    game.minOrderableNumber = tuning.lowest;
    // One above the highest number, as the manager keeps its numbers below this. It is also the
    // count of cars asked for: 21 for the numbers up to 20.
    game.maxOrderableNumber = tuning.highest + 1;
    game.hasPrePlacedNumber = variant == Variant::PrePlaced;
    game.audioWhenTrainArrivesFirstRound = {Speech("40.1.intro"), Speech("40.2")};
    game.callToAction = Speech("40.calltoact");
    // Starts at 1 even where the lowest number is 10, because the manager finds a clip at index
    // number - 1.
    for (int number = 1; number <= tuning.highest; ++number)
        game.numberSounds.push_back(Speech(fmt::format("number.{}", number)));

    Object& field = *game.gameContainer;
    game.train = AddTrain(field, tuning);
    // The manager's Setup looks for the AnimationEventInvoker on this object.
    game.kuvoTrain = AddKuvoTrain(game);
    AddDuck(field);
    DragEffect& sparkle = AddSparkle(field);
    // Hidden until the train stands still, so no tile can be dragged before its car is there.
    game.draggableNumbersHolder = field.AddChild("tiles", {.layer = Layer::Foreground, .active = false});
    for (int place = 0; place < std::ssize(game.draggableNumbers); ++place) {
        game.draggableNumbers[place] = AddTile(*game.draggableNumbersHolder, place, sparkle);
    }
}

}  // namespace Kuvo::Game::Train
