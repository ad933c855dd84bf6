/*
 * Builds the mascot as a tree of full-size layers, each turning about its own joint, and records
 * in the rig the parts that Mascot moves. The shadow and the figure hang from the root, the body
 * parts and the neck from the figure, and the face from the neck, so a turn carries along
 * everything below it. The walk is an addition to a finished mascot and takes over the limbs
 * through the same rig.
 */
#include "framework/mascot/MascotRig.h"

#include "engine/draw/Sprite.h"
#include "framework/mascot/CapeAnimation.h"
#include "framework/mascot/KuvoEyeBlink.h"
#include "framework/mascot/KuvoWalkAnimation.h"

namespace {

constexpr Vec2 DRAWING{300, 380};

// A part that covers the whole drawing and turns about a point of it, given in the drawing's pixels.
Object& Joint(Object& parent, std::string name, Vec2 joint) {
    // Maps pixels counted from the top left to a range of -1 to 1 with y upwards: {150, 340}
    // becomes {0, -0.79}. With anchor and pivot at the same point, the layer still covers its
    // parent exactly.
    const Vec2 point = (joint / DRAWING * 2.0f - 1.0f) * Vec2{1, -1};
    return parent.AddChild(std::move(name), {.anchor = point, .pivot = point, .stretch = {1, 1}});
}

Object& Part(Object& parent, const std::string& id, Vec2 joint = DRAWING * 0.5f, const char* file = "kuvo") {
    return Joint(parent, id, joint).Add<Sprite>(Picture(std::string("mascot/") + file + "#" + id)).object();
}

Object& Extra(Object& parent, const std::string& id) {
    return Part(parent, id, DRAWING * 0.5f, "extras");
}

// An animator whose trigger plays one state, which the caller fills.
AnimationState& Twitch(Object& part, Ref<Animator>& slot, float seconds) {
    slot = part.Add<Animator>();
    slot->AddState("rest").OnTrigger("trigger", "twitch");
    return slot->AddState("twitch", seconds).Then("rest");
}

void AddFace(Object& head, Mascot::Rig& rig, KuvoFaceAnimator& face) {
    Object& leftEar = Part(head, "left-ear", {90, 100});
    Object& rightEar = Part(head, "right-ear", {210, 100});
    // One animator on the left ear turns both, with mirrored angles.
    Twitch(leftEar, face.ears, 0.7f)
        .Animate(Prop::Rotation(leftEar), {0, 12, -4, 8, 0})
        .Animate(Prop::Rotation(rightEar), {0, -12, 4, -8, 0});
    rig.leftEar = leftEar;
    rig.rightEar = rightEar;
    Object& hair = Part(head, "hair", {150, 66});
    rig.hair = hair;
    Twitch(hair, face.hair, 0.6f).Animate(Prop::Rotation(hair), {0, 14, -12, 6, 0});
    Part(head, "head");

    Object& eyes = Joint(head, "eyes", {150, 138});
    Twitch(eyes, face.eyes, 0.22f).Animate(Prop::ScaleY(eyes), {1, 0.1f, 1});
    // Blinking swaps the two pictures under the joint, while the twitch above squeezes the joint
    // itself, so the two don't disturb each other.
    auto& blink = eyes.Add<KuvoEyeBlink>();
    blink.openEyes = Part(eyes, "eyes");
    blink.closedEyes = Extra(eyes, "closed-eyes");
    blink.closedEyes->SetActive(false);

    Object& nose = Part(head, "nose", {150, 153});
    Twitch(nose, face.nose, 0.4f).Animate(Prop::Scale(nose), {1, 1.35f, 0.9f, 1});
    Object& mouth = Joint(head, "lips", {150, 170});
    Twitch(mouth, face.mouth, 0.5f).Animate(Prop::Scale(mouth), {1, 1.25f, 1});
    rig.smile = Extra(mouth, "smile");
    rig.openMouth = Part(mouth, "mouth", {150, 170});
    Object& tongue = Part(mouth, "tongue", {150, 180});
    Twitch(tongue, face.tongue, 0.8f)
        .Animate(Prop::Alpha(tongue), {0, 1, 1, 0})
        .Animate(Prop::ScaleY(tongue), {0.5f, 1.4f, 0.5f});
    // Hidden at rest; the twitch fades it in and out again, ending at 0.
    tongue.alpha = 0;
}

void AddBody(Object& figure, Mascot::Rig& rig) {
    auto& cape = Part(figure, "cape", {150, 210}).Add<CapeAnimation>();
    cape.capeCurve = {-1, 1, -1};
    cape.animationDuration = 3;
    cape.movementRange = {};
    cape.rotationRange = 2.5f;
    rig.tail = Part(figure, "tail", {192, 300});
    rig.leftLeg = Part(figure, "left-leg", {128, 308});
    rig.rightLeg = Part(figure, "right-leg", {172, 308});
    rig.leftArm = Part(figure, "left-hand", {112, 232});
    rig.rightArm = Joint(figure, "right-arm", {188, 234});
    // Hand and thumb share the arm's joint, so either one follows its turn; Mascot shows one at a
    // time.
    rig.openHand = Part(*rig.rightArm, "right-hand");
    rig.thumb = Extra(*rig.rightArm, "thumb");
    Part(figure, "body");
}

}  // namespace

Mascot& AddMascot(Object& parent, float height, Placement placement) {
    // Replaces any size the caller gave: a height of 190 makes him 150 wide.
    placement.size = DRAWING * (height / DRAWING.y);
    Object& kuvo = parent.AddChild("kuvo", placement);
    auto& mascot = kuvo.Add<Mascot>();
    Mascot::Rig& rig = mascot.rig;
    // Outside the figure, so it stays put when he lifts or leans.
    rig.shadow = Extra(kuvo, "shadow");
    rig.figure = Joint(kuvo, "figure", {150, 340});
    AddBody(*rig.figure, rig);
    rig.head = Joint(*rig.figure, "neck", {150, 205});
    AddFace(*rig.head, rig, kuvo.Add<KuvoFaceAnimator>());
    return mascot;
}

KuvoWalkAnimation& AddWalkCycle(Mascot& mascot) {
    Mascot::Rig& rig = mascot.rig;
    // Otherwise Mascot and the walk would both write the same limbs.
    mascot.posesLimbs = false;
    // The walk takes the angles of its first frame as rest, so the arm must be down before then.
    rig.rightArm->rotation = Mascot::ARM_DOWN;
    auto& walk = mascot.object().Add<KuvoWalkAnimation>();
    walk.body = rig.figure;
    walk.leftLeg = rig.leftLeg;
    walk.rightLeg = rig.rightLeg;
    walk.leftHand = rig.leftArm;
    walk.rightHand = rig.rightArm;
    walk.hair = rig.hair;
    walk.leftEar = rig.leftEar;
    walk.rightEar = rig.rightEar;
    walk.tail = rig.tail;
    // His parts are in the units of his height; the amounts suit a figure about a hundred tall.
    const float unit = mascot.object().size.y / 100;
    // Scales the walk's defaults: at a height of 200, a stride of 1 becomes 3.2 and a hand swing
    // of 1 becomes 2.4.
    walk.legStrideDistance *= 1.6f * unit;
    walk.handSwingDistance *= 1.2f * unit;
    return walk;
}
