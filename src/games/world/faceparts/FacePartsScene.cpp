/*
 * Builds a face from pictures placed by frame coordinates and connects its touchable parts to one
 * manager. Each part is a holder that takes the touch, with its picture as a child, so the
 * animations move the picture and leave the touch area still. A touch passes the part's index to
 * the manager, which fires the animator at that same index, so the animators must be added in the
 * order of the indices.
 */
#include "games/world/faceparts/FacePartsScene.h"

#include "framework/GameScene.h"
#include "games/world/faceparts/FacepartsManager.h"

namespace {

// The face is laid out on a 200 by 200 frame, y downwards, as its pictures are drawn.
constexpr float FRAME = 200;
constexpr float SCALE = 0.8f;  // Units for each point of the frame.

struct Piece {
    std::string picture;
    Vec2 center;  // On the frame.
    Vec2 size;
};

const Piece LEFT_EAR{"ear-left", {30, 112}, {30, 44}};
const Piece RIGHT_EAR{"ear-right", {170, 112}, {30, 44}};
const Piece HEAD{"head", {100, 110}, {140, 150}};
const Piece HAIR{"hair", {100, 60}, {150, 78}};
const Piece EYES{"eyes", {100, 104}, {120, 70}};
const Piece NOSE{"nose", {100, 128}, {24, 20}};
const Piece MOUTH{"mouth", {100, 150}, {60, 36}};
const Piece TONGUE{"tongue", {100, 168}, {28, 28}};

// Where a touch counts for each part, larger than its picture where the picture is small.
const Vec2 EAR_HIT{38, 56}, HAIR_HIT{150, 52}, EYES_HIT{112, 40}, NOSE_HIT{40, 28}, MOUTH_HIT{70, 24},
    TONGUE_HIT{42, 26};

// Moves the origin from the frame's corner to its middle, turns y upwards and scales. The left
// ear's centre {30, 112} becomes {-70, -12} and then {-56, -9.6}: left of and a little below the
// field's centre.
Vec2 OnField(Vec2 frame) {
    return PLAY_FIELD.Center() + Vec2{frame.x - FRAME / 2, FRAME / 2 - frame.y} * SCALE;
}

// The parent's position is taken off because the picture is placed relative to it. The hair's
// holder sits 10 frame points above the hair's own centre, so its picture is set 8 units lower to
// land in the right place.
Object& AddPicture(Object& parent, const Piece& piece) {
    return Kit::Image(parent, Picture("emotions/" + piece.picture),
                      {.at = OnField(piece.center) - parent.position, .size = piece.size * SCALE})
        .object();
}

// A touchable part: named for the test driver and the tester, it holds its picture.
Object& AddPart(Object& face, FacepartsManager& game, int part, const std::string& name, const Piece& piece,
                Vec2 hit, Vec2 hitCenter) {
    Object& holder = face.AddChild(name, {.at = OnField(hitCenter), .size = hit * SCALE});
    Button& button = holder.Add<Button>();
    button.pressedScale = 1;
    // The index is captured by value, since the parameter is gone when a touch arrives. The game
    // is captured by reference and has to outlive the callback.
    button.onClick.Add(&game, [&game, part] { game.OnFacePartClick(part); });
    AddPicture(holder, piece);
    return holder;
}

// Relies on the picture being the holder's first child: anything added to a holder before it would
// be animated instead.
Object& Look(Object& part) {
    return part.Child(0);
}

}  // namespace

void BuildFacePartsScene(Scene& scene) {
    auto& game = AddGame<FacepartsManager>(scene, Picture("emotions/backdrop"));
    game.SESSION_COUNT = 1;
    game.isProgressBarDisabled = true;
    game.isTimerDisabled = true;
    game.touchMyFace = Speech("12.1");
    game.earsClips = {Speech("12.2"), Speech("12.3"), Speech("12.4")};
    game.hairClips = {Speech("12.5"), Speech("12.6"), Speech("12.7")};
    game.eyesClips = {Speech("12.8"), Speech("12.9"), Speech("12.10")};
    game.noseClips = {Speech("12.11"), Speech("12.12"), Speech("12.13")};
    game.mouthClips = {Speech("12.14"), Speech("12.15"), Speech("12.16")};
    game.tongueClips = {Speech("12.17"), Speech("12.18")};

    Object& face = game.gameContainer->AddChild("face", FILL);
    // Drawn back to front: the ears behind the head, the tongue behind the lips, the hair over all.
    Object& ears = face.AddChild("ears", FILL);
    // Both ears carry index 0, so either one sets off the single animator on their shared parent,
    // and touching one counts for the pair. Their touch areas are shifted 4 points outwards, away
    // from the head.
    Object& leftEar = AddPart(ears, game, 0, "left ear", LEFT_EAR, EAR_HIT, LEFT_EAR.center - Vec2{4, 0});
    Object& rightEar = AddPart(ears, game, 0, "right ear", RIGHT_EAR, EAR_HIT, RIGHT_EAR.center + Vec2{4, 0});
    AddPicture(face, HEAD);
    // The index is the part's place in the manager's tables, not its place in the drawing order.
    Object& tongue = AddPart(face, game, 5, "tongue", TONGUE, TONGUE_HIT, TONGUE.center + Vec2{0, 3});
    Object& mouth = AddPart(face, game, 4, "mouth", MOUTH, MOUTH_HIT, MOUTH.center - Vec2{0, 2});
    Object& nose = AddPart(face, game, 3, "nose", NOSE, NOSE_HIT, NOSE.center);
    Object& eyes = AddPart(face, game, 2, "eyes", EYES, EYES_HIT, EYES.center);
    Object& hair = AddPart(face, game, 1, "hair", HAIR, HAIR_HIT, HAIR.center - Vec2{0, 10});

    // Gives the owner two states: one that holds the resting values and one that moves, then falls
    // back to rest. Both set the same properties, so a movement leaves nothing displaced. Each
    // call appends one animator, which makes the order of the calls below (ears, hair, eyes, nose,
    // mouth, tongue) the indices 0 to 5.
    const auto animate = [&game](Object& owner, float seconds, const auto& moves) {
        auto& animator = owner.Add<Animator>();
        moves(animator.AddState("still").OnTrigger("trigger", "moving"), true);
        moves(animator.AddState("moving", seconds).OnTrigger("trigger", "moving").Then("still"), false);
        game.animators.emplace_back(animator);
    };
    // The ears waggle, the hair bounces, the eyes blink, the nose wiggles, the mouth chatters and the
    // tongue pokes out.
    animate(ears, 0.8f, [&](AnimationState& state, bool still) {
        for (Object* ear : {&Look(leftEar), &Look(rightEar)}) {
            // Mirrors the swing: the left ear turns 14, -10, 8 while the right turns -14, 10, -8.
            const float side = ear == &Look(leftEar) ? 1 : -1;
            if (still) {
                state.To(Prop::Rotation(*ear), 0).To(Prop::Scale(*ear), 1);
            } else {
                state.Animate(Prop::Rotation(*ear), {0, 14 * side, -10 * side, 8 * side, 0})
                    .Animate(Prop::Scale(*ear), {1, 1.2f, 1});
            }
        }
    });
    animate(hair, 0.7f, [&](AnimationState& state, bool still) {
        Object& look = Look(hair);
        // The rest height is read from the picture, not taken as 0, because the holder is centred
        // on the touch area and the picture is offset within it.
        const float restY = look.position.y;
        if (still) return void(state.To(Prop::ScaleY(look), 1).To(Prop::Y(look), restY));
        state.Animate(Prop::ScaleY(look), {1, 1.18f, 0.92f, 1.06f, 1})
            .Animate(Prop::Y(look), {restY, restY + 6, restY});
    });
    animate(eyes, 0.7f, [&](AnimationState& state, bool still) {
        if (still) return void(state.To(Prop::ScaleY(Look(eyes)), 1));
        // Two blinks: the eyes close to a tenth of their height at 0.15 and 0.65, and stay fully
        // open from 0.3 to 0.5.
        state.Animate(
            Prop::ScaleY(Look(eyes)),
            Curve::Keyed({{0, 1}, {0.15f, 0.1f}, {0.3f, 1}, {0.5f, 1}, {0.65f, 0.1f}, {0.8f, 1}, {1, 1}}));
    });
    animate(nose, 0.7f, [&](AnimationState& state, bool still) {
        if (still) return void(state.To(Prop::Rotation(Look(nose)), 0).To(Prop::Scale(Look(nose)), 1));
        state.Animate(Prop::Rotation(Look(nose)), {0, 12, -12, 8, -5, 0})
            .Animate(Prop::Scale(Look(nose)), {1, 1.3f, 1});
    });
    animate(mouth, 0.8f, [&](AnimationState& state, bool still) {
        if (still) return void(state.To(Prop::ScaleY(Look(mouth)), 1).To(Prop::ScaleX(Look(mouth)), 1));
        state.Animate(Prop::ScaleY(Look(mouth)), {1, 1.5f, 0.8f, 1.4f, 0.9f, 1})
            .Animate(Prop::ScaleX(Look(mouth)), {1, 0.9f, 1.1f, 0.92f, 1});
    });
    animate(tongue, 0.9f, [&](AnimationState& state, bool still) {
        Object& look = Look(tongue);
        const float restY = look.position.y;
        if (still) return void(state.To(Prop::Y(look), restY).To(Prop::Rotation(look), 0));
        // The repeated value holds the tongue 9 units down while the rotation swings it from side
        // to side.
        state.Animate(Prop::Y(look), {restY, restY - 9, restY - 9, restY - 9, restY})
            .Animate(Prop::Rotation(look), {0, 15, -15, 12, 0});
    });
}
