#pragma once

#include "engine/input/Handlers.h"
#include "games/world/hidden/HiddenObjectData.h"

class MainSoundManager;
class Sprite;

namespace Kuvo::Game::Hidden {

class ChristmasGameManager;

// One hiding place of the room, such as a drawer or a door. A tap on its collider opens it; a place
// that holds a thing lets it slide out to be dragged away, and afterwards only opens and shuts again.
class ChristmasGameHiddenObject final : public Component, public TouchHandler {
public:
    // The edge or corner of the hidden picture that `hidingSpot` marks.
    enum class HidingSpotPivot { LEFT, LEFTTOP, LEFTBOT, RIGHT, RIGHTTOP, RIGHTBOT, TOP, BOT, NONE };

    Ref<Animator> animator;  // Optional; takes the triggers "Activate" and "DoAction".
    float animationLength = 2;
    // Shows the hidden thing: a Sprite, an Animator with "DoAction", a Collider and a DragAndDrop.
    Ref<Object> hiddenObject;
    Ref<Object> spriteMask;  // Optional; its Mask hides the picture while it is inside.
    Ref<Object> hidingSpot, visibleSpot;
    HidingSpotPivot hidingSpotPivot = HidingSpotPivot::NONE;
    bool doResize = false;
    float preferredHeight = 1, preferredWidth = 1;  // The box the picture is fitted into while hidden.
    bool changeLayerAfterFound = false;
    Layer foundLayerName = Layer::Foreground;
    int foundLayerOrder = 0;

    bool isEnabled = false;              // A tap reveals what it holds.
    bool isOnlyAnimatorEnabled = false;  // A tap only opens and shuts it.
    HiddenObjectData* data = nullptr;

    void Init(HiddenObjectData& hidden, Ref<MainSoundManager> sound, Ref<ChristmasGameManager> manager);
    void AlignObjectWithHidingSpotPivot(Sprite& hiddenObjectSprite);
    void OnClick();
    void EnableOnlyAnimator();
    Routine MoveToCorrectLocation(float time, bool onlyAnimation);
    void Toggle(bool enable) { isEnabled = enable; }
    void Hide();
    void Show();

    void OnPress(const PointerEvent&) override { OnClick(); }

private:
    void OnCreated() override;
    Sprite& HiddenSprite() const;
    void FitIntoHidingBox();
    void SetMasked(bool masked);

    Ref<MainSoundManager> soundManager;
    Ref<ChristmasGameManager> christmasGameManager;
    Vec2 originalScale{};
};

}  // namespace Kuvo::Game::Hidden
