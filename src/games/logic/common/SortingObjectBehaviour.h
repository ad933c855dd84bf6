#pragma once

#include "engine/Game.h"
#include "engine/input/Collider.h"
#include "engine/input/Handlers.h"

// Makes one sortable thing on a tile; a template is a function, so each call makes a fresh one.
using ObjectTemplate = std::function<Object&(Object& tile)>;

// A tile that the sorting games lay things on. It turns about its upright axis by `yaw` and tips about
// its across axis by `pitch`, which the flat screen shows as a narrower tile, so a tile turned half
// round shows its other side at full width. Its animator plays "RightAns", "WrongAns", "ShowWord" and
// the games' own triggers; bounces go through emphasis and position, never the scale that turning sets.
class SortingTile final : public Component {
public:
    static constexpr float HALF_TURN = 180;  // The name side faces the child.

    float yaw = 0;    // Degrees, 0 to 360.
    float pitch = 0;  // Degrees.
    float size = 1;   // Its scale while it faces the child.
    Ref<Animator> animator;

    void Turn(float degrees);
    // Keeps only the yaw: no tip and no roll.
    void KeepYawOnly();
    void ResetRotation();

private:
    void LateUpdate() override;
};

// The thing a child sorts, made from a template on a tile. Pointer input on it is told to whoever
// listens, and its tile's animations are started from here. It needs the children "ObjImage" (its
// picture) and "ItemName" (its written name, hidden at first).
class SortingObjectBehaviour final : public Component, public TouchHandler {
public:
    using ObjectInteraction = Event<Object&>;
    static inline ObjectInteraction ObjectMouseDown;  // Pointer down.
    static inline ObjectInteraction ObjectClicked;    // Pointer up.
    static inline ObjectInteraction ObjectDragged;    // Each frame that the held pointer moves.

    static constexpr float FLIP_STEP = 2;            // Degrees a frame.
    static constexpr float FLIP_STEP_TIME = 0.004f;  // Shorter than a frame, so one frame a step.
    static constexpr float SHOW_OBJECT_DELAY = 1;

    Ref<Object> ObjImage, ItemName;
    Ref<Object> parentTile;   // The tile it was made on, kept when it moves elsewhere.
    ObjectTemplate madeFrom;  // Makes it again, elsewhere.
    Vec2 pointer{};           // Where the finger that holds it last was, in the world.

    void RightAnsAnim() { TileTrigger("RightAns"); }
    void WrongAnsAnim() { TileTrigger("WrongAns"); }
    void ShowWord() { TileTrigger("ShowWord"); }
    void ActivateObjImage() { ObjImage->SetActive(true); }
    void DeactivateObjImage() { ObjImage->SetActive(false); }
    void ActivateObjText() { ItemName->SetActive(true); }
    void DeactivateObjText() { ItemName->SetActive(false); }

    // Turns the tile back from the name side to the picture side.
    void ShowPicture() { StartRoutine(ShowPictureWithDelay(0)); }
    Routine ShowPictureWithDelay(float delay);
    // Gives the tile its full size again, a second from now.
    void ShowObject();

    void OnPress(const PointerEvent& event) override;
    void OnHold(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void TileTrigger(const std::string& trigger) const;
    SortingTile* Tile() const { return parentTile ? parentTile->Find<SortingTile>() : nullptr; }

    std::optional<int> finger;
};
