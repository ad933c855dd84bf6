/*
 * Builds the scene in which a child taps the parts of a large drawn Kuvo. BuildBodyPartsScene
 * fills the manager's questions from PARTS and adds the mascot, and RigParts then gives each part
 * an animator and its tap spots. A part's index in PARTS ties it all together: the same number
 * picks its animator and its face set in the manager and is what a BodyPartTap reports.
 */
#include "games/world/body/BodyScene.h"

#include "engine/input/Collider.h"
#include "framework/GameScene.h"
#include "framework/mascot/MascotRig.h"
#include "games/world/body/BodyPartTap.h"
#include "games/world/body/KuvopartsManager.h"

namespace {

using namespace Kuvo::Game::BodyParts;

constexpr Vec2 DRAWING{300, 380};  // Kuvo's drawing, in its own pixels.
constexpr float KUVO_HEIGHT = 160;
constexpr Vec2 KUVO_SPOT{0, -14};
constexpr float SINK_DEPTH = 260;
constexpr float BREATH = 2.6f;  // Seconds.

// Where a tap finds a part, in the drawing's pixels.
struct Spot {
    Vec2 centre, size;
};

// In the order of the parts' numbers, which is also that of the sets.
const std::vector<std::string> PARTS = {"head", "ears", "hands", "tummy", "feet", "tail", "cape"};

// Each value is an index into PARTS, so the two lists must keep the same order and length.
enum Part { HEAD, EARS, HANDS, TUMMY, FEET, TAIL, CAPE };

// Spots are measured from the drawing's top left with y down, while anchors run from -1 to 1 with
// y up, hence the flip. The tummy's centre {150, 274} becomes about {0, -0.44}, and its width of
// 84 pixels becomes 84 * 160 / 380, about 35. Each spot uses whole-drawing pixels whichever object
// it hangs under.
void AddSpot(KuvopartsManager& game, Object& onto, int part, Spot spot) {
    const Vec2 anchor = (spot.centre / DRAWING * 2.0f - 1.0f) * Vec2{1, -1};
    Object& place =
        onto.AddChild(PARTS.at(part), {.size = spot.size * (KUVO_HEIGHT / DRAWING.y), .anchor = anchor});
    place.Add<Collider>();
    auto& tap = place.Add<BodyPartTap>();
    tap.game = game;
    tap.part = part;
}

// An animator that plays `seconds` of motion whenever it is triggered.
AnimationState& Motion(KuvopartsManager& game, Object& holder, int part, float seconds) {
    auto& animator = holder.Add<Animator>();
    // BodyPartTag finds the animator here by part number, so the list must already have its full
    // size.
    game.animators.at(part) = animator;
    // Only "rest" listens for the trigger. The longest motion, 1.1 seconds, is shorter than
    // TAP_LOCK, so after a wrong tap a part is back at rest before the next one counts.
    animator.AddState("rest").OnTrigger("trigger", "show");
    return animator.AddState("show", seconds).Then("rest");
}

// A pair such as the ears shares one animator, held by the left one, and has a spot on each side.
// A tap on either therefore moves both and reports the same part.
void RigParts(KuvopartsManager& game, Mascot& mascot) {
    const Mascot::Rig& rig = mascot.rig;
    Object& head = *rig.head;
    game.animators.resize(PARTS.size());

    Motion(game, head, HEAD, 0.8f)
        .Animate(Prop::Emphasis(head), {1, 1.12f, 0.96f, 1.05f, 1})
        .Animate(Prop::Rotation(*rig.hair), {0, 10, -8, 4, 0});
    AddSpot(game, head, HEAD, {{150, 146}, {170, 118}});

    Motion(game, *rig.leftEar, EARS, 0.8f)
        .Animate(Prop::Rotation(*rig.leftEar), {0, 18, -6, 12, 0})
        .Animate(Prop::Rotation(*rig.rightEar), {0, -18, 6, -12, 0})
        .Animate(Prop::Emphasis(*rig.leftEar), {1, 1.15f, 1})
        .Animate(Prop::Emphasis(*rig.rightEar), {1, 1.15f, 1});
    AddSpot(game, *rig.leftEar, EARS, {{64, 64}, {76, 92}});
    AddSpot(game, *rig.rightEar, EARS, {{236, 64}, {76, 92}});

    Motion(game, *rig.leftArm, HANDS, 1.1f)
        .Animate(Prop::Rotation(*rig.leftArm), {0, -40, -20, -40, 0})
        .Animate(Prop::Rotation(*rig.rightArm), {0, 22, -8, 22, 0});
    AddSpot(game, *rig.leftArm, HANDS, {{82, 270}, {76, 76}});
    AddSpot(game, *rig.rightArm, HANDS, {{238, 196}, {76, 76}});

    Object& body = *rig.figure->FindChild("body");
    // Width and height move in opposition, 1.1 against 0.94, so the tummy squashes instead of
    // merely growing.
    Motion(game, body, TUMMY, 0.8f)
        .Animate(Prop::ScaleX(body), {1, 1.1f, 0.95f, 1.05f, 1})
        .Animate(Prop::ScaleY(body), {1, 0.94f, 1.04f, 0.98f, 1});
    AddSpot(game, body, TUMMY, {{150, 274}, {84, 88}});

    Motion(game, *rig.leftLeg, FEET, 0.9f)
        .Animate(Prop::Y(*rig.figure), {0, 10, 0, 6, 0})
        .Animate(Prop::Rotation(*rig.leftLeg), {0, -12, 0, -8, 0})
        .Animate(Prop::Rotation(*rig.rightLeg), {0, 12, 0, 8, 0});
    AddSpot(game, *rig.leftLeg, FEET, {{118, 344}, {72, 64}});
    AddSpot(game, *rig.rightLeg, FEET, {{182, 344}, {72, 64}});

    Motion(game, *rig.tail, TAIL, 1).Animate(Prop::Rotation(*rig.tail), {0, 20, -16, 14, -6, 0});
    AddSpot(game, *rig.tail, TAIL, {{250, 246}, {56, 76}});

    Object& cape = *rig.figure->FindChild("cape");
    Motion(game, cape, CAPE, 0.9f)
        .Animate(Prop::ScaleX(cape), {1, 1.16f, 0.94f, 1.08f, 1})
        .Animate(Prop::ScaleY(cape), {1, 1.05f, 1});
    AddSpot(game, cape, CAPE, {{64, 318}, {52, 60}});
    AddSpot(game, cape, CAPE, {{232, 314}, {52, 62}});
}

}  // namespace

void BuildBodyPartsScene(Scene& scene) {
    auto& game = AddGame<KuvopartsManager>(scene, Picture("body/stage"));
    // Six of the seven parts are asked for, so one is left out of each game.
    game.SESSION_COUNT = 6;
    game.gameStartClip = Speech("body.intro");
    game.callToAction = Speech("body.calltoact");
    // Part 1 gives "body.where.ears" and "body.yes.ears". Names and clips are added in step
    // because OnAssetsLoaded replaces clips by index, and the sets must follow part order because
    // the confirmation is looked up by part.
    for (int part = 0; part < std::ssize(PARTS); ++part) {
        const std::string question = "body.where." + PARTS[part], answer = "body.yes." + PARTS[part];
        game.clipsNames.push_back(question);
        game.clips.push_back(Speech(question));
        game.faceSets.push_back({question, Speech(question), part, answer, Speech(answer)});
    }
    game.maxNumbers = static_cast<int>(game.faceSets.size());

    // The big Kuvo in the middle is the one who speaks; the small one only comes to celebrate.
    game.kuvo->object().SetActive(false);
    // He hangs in gameContainer, so the manager's hiding of it until the start clip has been
    // spoken hides him too.
    Mascot& mascot = AddMascot(*game.gameContainer, KUVO_HEIGHT, {.at = KUVO_SPOT});
    mascot.posesLimbs = false;
    // The arm's motion starts and ends at 0, so resting there keeps it from jumping.
    mascot.rig.rightArm->rotation = 0;
    auto& leaving = mascot.object().Add<Animator>();
    leaving.AddState("stand");
    // The manager plays this state by name when the game is won. He sinks from -14 to -274 in 0.6
    // seconds, just before the manager hides the container at 0.66.
    leaving.AddState("obj_despawn_down", 0.6f)
        .To(Prop::Y(mascot.object()), KUVO_SPOT.y - SINK_DEPTH, Ease::In);
    game.KuvoMator = leaving;
    // He stands still for the child, but breathes.
    Object& figure = *mascot.rig.figure;
    figure.Add<Animator>().AddState("breathe", BREATH).Animate(Prop::Emphasis(figure), {1, 1.02f, 1}).Loop();
    RigParts(game, mascot);
}
