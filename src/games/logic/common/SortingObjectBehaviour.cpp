/*
 * Imitates a tile's turn in depth on a flat screen and reports a finger's press, drag and release
 * on the thing it carries. The tile keeps its angles in yaw and pitch, and LateUpdate turns them
 * into a scale on every frame. The thing raises events for the game to act on, and drives its tile
 * to flip back from name to picture.
 */
#include "games/logic/common/SortingObjectBehaviour.h"

namespace {

constexpr float FULL_TURN = 360;
constexpr float QUARTER_TURN = 90;
constexpr float UPRIGHT_WITHIN = 3;  // Degrees from facing at which the flip back snaps home.

float CosineOf(float degrees) {
    // The absolute value keeps the scale from going negative, so a tile past a quarter turn is not
    // mirrored.
    return std::abs(std::cos(degrees * std::numbers::pi_v<float> / 180));
}

}  // namespace

void SortingTile::Turn(float degrees) {
    // fmod keeps the sign of its argument, hence the second pass: from 10, a turn of -30 gives
    // -20, then 340. Yaw therefore stays from 0 up to 360.
    yaw = std::fmod(std::fmod(yaw + degrees, FULL_TURN) + FULL_TURN, FULL_TURN);
}

void SortingTile::KeepYawOnly() {
    pitch = 0;
    object().rotation = 0;
}

void SortingTile::ResetRotation() {
    yaw = 0;
    KeepYawOnly();
}

void SortingTile::LateUpdate() {
    // Overwrites the object's scale, so a change of size has to go through `size`. At a yaw of 60
    // the tile is half as wide.
    object().scale = {size * CosineOf(yaw), size * CosineOf(pitch)};
}

void SortingObjectBehaviour::OnCreated() {
    Object* image = object().FindChild("ObjImage");
    Object* name = object().FindChild("ItemName");
    if (!image || !name)
        throw std::logic_error("a sortable thing needs the children ObjImage and ItemName: " + object().name);
    ObjImage = *image;
    ItemName = *name;
    DeactivateObjText();
}

void SortingObjectBehaviour::OnFirstFrame() {
    // A parentTile that was set before the first frame is kept.
    if (!parentTile && object().Parent()) parentTile = *object().Parent();
}

void SortingObjectBehaviour::OnPress(const PointerEvent& event) {
    // The first finger owns the thing until it lifts; other fingers are ignored meanwhile.
    if (finger) return;
    finger = event.finger;
    pointer = event.position;
    ObjectMouseDown.Raise(object());
}

void SortingObjectBehaviour::OnHold(const PointerEvent& event) {
    if (event.finger != finger || event.position == pointer) return;
    pointer = event.position;
    ObjectDragged.Raise(object());
}

void SortingObjectBehaviour::OnRelease(const PointerEvent& event) {
    if (event.finger != finger) return;
    // The finger is freed and the pointer updated before the event, so that listeners find the
    // final position.
    finger.reset();
    pointer = event.position;
    ObjectClicked.Raise(object());
}

void SortingObjectBehaviour::TileTrigger(const std::string& trigger) const {
    if (const SortingTile* tile = Tile(); tile && tile->animator) tile->animator->SetTrigger(trigger);
}

// The tile comes back from the name side in small steps, and shows the picture once past a quarter turn.
Routine SortingObjectBehaviour::ShowPictureWithDelay(float /*delay*/) {
    SortingTile* tile = Tile();
    if (!tile) co_return;
    const Ref<SortingTile> turning = *tile;
    while (turning && turning->yaw > UPRIGHT_WITHIN) {
        co_await Seconds{FLIP_STEP_TIME};
        // The tile may be gone after each wait, so the reference is tested again before use.
        if (!turning) co_return;
        turning->KeepYawOnly();
        turning->Turn(-FLIP_STEP);
        // At 90 degrees the tile is edge-on with no width, which hides the change from name to
        // picture.
        if (turning->yaw < QUARTER_TURN) {
            DeactivateObjText();
            ActivateObjImage();
        }
    }
    if (turning) turning->ResetRotation();
}

void SortingObjectBehaviour::ShowObject() {
    After(SHOW_OBJECT_DELAY, [this] {
        // The tile is looked up after the delay, so it is the one the thing has by then.
        if (SortingTile* tile = Tile()) tile->size = 1;
    });
}
