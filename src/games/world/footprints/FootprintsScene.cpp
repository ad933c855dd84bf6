/*
 * Builds the footprints game and hands AnimalTracking its clips, its places and one AnimalData for
 * each entry of TRACKERS. Lay works out once where an animal's prints go; the trackTemplate made
 * from them then builds a fresh track through AddTrack whenever the game asks for one. The step
 * time feeds both the drawing and the footstep interval, so a print and its sound fall together.
 * AddAnimal serves as the template for the tappable animals.
 */
#include "games/world/footprints/FootprintsScene.h"

#include "engine/input/Collider.h"
#include "framework/GameScene.h"
#include "framework/WordTable.h"
#include "games/world/footprints/Animal.h"
#include "games/world/footprints/AnimalTracking.h"
#include "localization/I18n.h"

namespace {

using namespace Kuvo::Game::Footprints;

// How an animal's prints follow one another.
enum class Gait {
    Walk,  // Left and right by turns.
    Line,  // One after the other, in a single line.
    Hop,   // Side by side, in pairs.
};

struct Tracker {
    // Also the key to the word, the print picture and the spoken fact, so a new entry needs all
    // three.
    const char* id;
    float printSize;  // Units.
    float stride;     // Units from one step to the next.
    float spread;     // Units either side of the middle of the track.
    Gait gait;
    float stepTime;  // Seconds from one step to the next.
};

const Tracker TRACKERS[] = {
    {"cow", 30, 50, 12, Gait::Walk, 0.6f},  {"horse", 30, 54, 12, Gait::Walk, 0.55f},
    {"pig", 22, 38, 10, Gait::Walk, 0.45f}, {"dog", 24, 40, 10, Gait::Walk, 0.45f},
    {"duck", 24, 36, 12, Gait::Walk, 0.5f}, {"rooster", 24, 38, 9, Gait::Walk, 0.5f},
    {"bear", 36, 56, 15, Gait::Walk, 0.7f}, {"elephant", 42, 66, 17, Gait::Walk, 0.85f},
    {"deer", 26, 46, 9, Gait::Walk, 0.5f},  {"fox", 24, 38, 2, Gait::Line, 0.45f},
    {"lion", 30, 52, 12, Gait::Walk, 0.6f}, {"frog", 20, 62, 13, Gait::Hop, 0.65f},
};

constexpr Vec2 SPAWNS[] = {{-72, 2}, {26, 2}, {124, 2}};
constexpr float ANIMAL_SIDE = 62;
constexpr float TRACK_FROM = -100, TRACK_TO = 162;  // Across the mud, clear of Kuvo.
constexpr float TRACK_HEIGHT = -66;
constexpr float TRACK_WAVE = 6;
constexpr float PRINT_APPEAR = 0.15f;  // Seconds that a print takes to press into the mud.
constexpr Placement BANNER{.at = {26, 58}, .size = {130, 18}};

float TrackY(float x) {
    // The path swings between -72 and -60. The sine takes radians, so one full wave covers about
    // 251 units of x.
    return TRACK_HEIGHT + TRACK_WAVE * std::sin(x / 40);
}

struct Print {
    Vec2 at;
    float rotation;
    bool left;
    int step;
};

std::vector<Print> Lay(const Tracker& tracker) {
    std::vector<Print> prints;
    int step = 0;
    // The duck, with a stride of 36, gets steps 0 to 7 at x from -100 to 152; the next, at 188,
    // lies past TRACK_TO.
    for (float x = TRACK_FROM; x <= TRACK_TO; x += tracker.stride, ++step) {
        const float slope = (TrackY(x + 1) - TrackY(x - 1)) / 2;
        const float heading = std::atan2(slope, 1.0f) * 180 / PI;
        // A unit vector square to the path, so the spread keeps its width where the path slopes.
        const Vec2 across = Vec2{-slope, 1} / std::sqrt(1 + slope * slope);
        const auto at = [&](float side) { return Vec2{x, TrackY(x)} + across * (side * tracker.spread); };
        // Both prints of a hop share a step and so appear together. Walk and Line take the same
        // branch below: the fox's single line comes only from its spread of 2.
        if (tracker.gait == Gait::Hop) {
            prints.push_back({at(1), heading - 90, true, step});
            prints.push_back({at(-1), heading - 90, false, step});
        } else {
            const bool left = step % 2 == 0;
            prints.push_back({at(left ? 1.0f : -1.0f), heading - 90, left, step});
        }
    }
    return prints;
}

// The prints appear one step after another, each pressed in with a little pop.
Object& AddTrack(Object& parent, const Tracker& tracker, const std::vector<Print>& prints, float seconds) {
    Object& track = parent.AddChild(std::string("track of ") + tracker.id);
    std::vector<std::pair<Ref<Object>, float>> shown;
    for (const Print& print : prints) {
        Sprite& mark =
            Kit::Image(track, Picture(std::string("footprints/print-") + tracker.id),
                       {.at = print.at, .size = Vec2{tracker.printSize}, .rotation = print.rotation});
        mark.flipX = !print.left;
        mark.object().alpha = 0;
        shown.emplace_back(mark.object(), static_cast<float>(print.step) * tracker.stepTime);
    }
    // The callback holds its own copy of shown, since it runs after this function has returned.
    track.Add<Animator>().AddState("draw", seconds).Each([shown, seconds](float progress) {
        const float now = progress * seconds;
        for (const auto& [mark, at] : shown) {
            // A print starts at its step's time and is done 0.15 seconds later. For the duck's
            // step 2, due at 1 second, a now of 1.075 gives pressed 0.5, which is half alpha and
            // an emphasis of 1.175.
            const float pressed = Clamp01((now - at) / PRINT_APPEAR);
            mark->alpha = pressed;
            mark->emphasis = 1.35f - 0.35f * pressed;
        }
    });
    return track;
}

Animal& AddAnimal(Object& parent) {
    Object& holder = parent.AddChild("animal", {.size = Vec2{ANIMAL_SIDE}});
    // The collider sits on the holder while the jump moves only the body, so the area to tap stays
    // still.
    holder.Add<Collider>();
    Object& body = holder.AddChild("body", {.size = Vec2{ANIMAL_SIDE}});
    auto& animator = body.Add<Animator>();
    animator.AddState("stand");
    // Animal plays this state by name, so the two spellings must agree.
    animator.AddState("animal_jump", 0.7f)
        .Animate(Prop::Y(body), {0, 16, 0, 6, 0})
        .Animate(Prop::Scale(body), {1, 1.12f, 0.94f, 1.04f, 1})
        .Then("stand");
    Kit::Image(body, {}, {.size = Vec2{ANIMAL_SIDE}});
    auto& animal = holder.Add<Animal>();
    animal.spriteRenderer = body.FindBelow<Sprite>();
    animal.animator = animator;
    return animal;
}

}  // namespace

void BuildFootprintsScene(Scene& scene) {
    auto& game = AddGame<AnimalTracking>(scene, Picture("footprints/riverbank"));
    game.SESSION_COUNT = 3;
    game.gameStartClip = Speech("footprints.intro");
    game.sessionStartClip = Speech("footprints.tap");
    game.didYouKnowClip = Speech("footprints.didyouknow");
    game.callToAction = Speech("footprints.calltoact");
    game.animalFootstepsClip = Sound("footprints/step");

    const std::vector<Word> words = WordTable::All();
    for (const Tracker& tracker : TRACKERS) {
        // Each id in TRACKERS has to exist in the word table, as the iterator is dereferenced at
        // once.
        const Word& word = *std::ranges::find(words, std::string(tracker.id), &Word::id);
        const std::vector<Print> prints = Lay(tracker);
        // Lay returns at least the print at TRACK_FROM, so back() is valid. The extra step time
        // lets the last print finish appearing.
        const float seconds = static_cast<float>(prints.back().step + 1) * tracker.stepTime;
        // The template refers to tracker, which lasts because TRACKERS is static, but carries its
        // own copy of the prints.
        game.animalData.push_back({
            .animalSprite = word.picture,
            .trackTemplate = [&tracker, prints, seconds](Object& parent) -> Object& {
                return AddTrack(parent, tracker, prints, seconds);
            },
            .trackAnimation = seconds,
            .footstepInterval = tracker.stepTime,
            .animalAudio = word.sound,
            .animalNameAudio = word.Spoken(),
            .animalFactsAudio = {Speech(std::string("footprints.fact.") + tracker.id)},
        });
    }

    Object& field = *game.gameContainer;
    game.trackContainer = field.AddChild("tracks");
    game.spawnContainer = field.AddChild("animals");
    for (const Vec2 at : SPAWNS) game.spawnPoints.emplace_back(field.AddChild("spot", {.at = at}));
    game.animalTemplate = AddAnimal;
    Object& banner = Kit::Panel(field, "did you know", BANNER, Palette::SUN);
    Kit::Label(banner, I18n::GetText("footprints.didyouknow"), {.size = BANNER.size - Vec2{8, 4}},
               {.size = 11, .color = Kit::InkOn(Palette::SUN)});
    banner.SetActive(false);
    game.didYouKnowContainer = banner;
}
