/*
 * Keeps one picture in its hiding place until a tap, then slides it towards a visible spot and
 * lets it be dragged. OnCreated closes everything, and Init must supply the data, sound and
 * manager before a find can run. The first accepted tap calls ToggleInteractableObjects(false) on
 * the manager, and MoveToCorrectLocation calls it with true at its end; later taps only replay the
 * opening animation. Hide and Show move the picture between its two spots without touching the
 * mask or the dragging.
 */
#include "games/world/hidden/ChristmasGameHiddenObject.h"

#include "engine/draw/Mask.h"
#include "engine/input/Collider.h"
#include "framework/MainSoundManager.h"
#include "framework/drag/DragAndDrop.h"
#include "framework/utils/StaticFuncs.h"
#include "games/world/hidden/ChristmasGameManager.h"

namespace Kuvo::Game::Hidden {

namespace {

constexpr float SAME_PLACE_SQUARED = 1e-10f;
constexpr float FOUND_DEPTH = -0.1f;

bool IsAt(const Object& object, const Object& spot) {
    const Vec2 apart = object.WorldPosition() - spot.WorldPosition();
    // Comparing squares saves a root; the limit stands for 0.00001 units of distance.
    return Dot(apart, apart) < SAME_PLACE_SQUARED;
}

}  // namespace

// Before the game deals: nothing shows and nothing can be taken.
void ChristmasGameHiddenObject::OnCreated() {
    hiddenObject->SetActive(false);
    if (spriteMask) spriteMask->SetActive(false);
    hiddenObject->SetWorldPosition(hidingSpot->WorldPosition());
    hiddenObject->Get<DragAndDrop>().Disable();
    isEnabled = false;
}

Sprite& ChristmasGameHiddenObject::HiddenSprite() const {
    return hiddenObject->Get<Sprite>();
}

void ChristmasGameHiddenObject::Init(HiddenObjectData& hidden, Ref<MainSoundManager> sound,
                                     Ref<ChristmasGameManager> manager) {
    // Only the address is kept, so the HiddenObjectData has to live as long as this object uses
    // it.
    data = &hidden;
    soundManager = sound;
    christmasGameManager = manager;
    HiddenSprite().picture = hidden.image;
    hiddenObject->SetActive(true);
    if (spriteMask) spriteMask->SetActive(true);
    SetMasked(true);
    if (animator) animator->SetTrigger("Activate");
    if (doResize) {
        // The order matters: the full scale is saved before the shrinking, and the alignment comes
        // last because it measures the size as shown.
        originalScale = hiddenObject->scale;
        FitIntoHidingBox();
    }
    AlignObjectWithHidingSpotPivot(HiddenSprite());
}

void ChristmasGameHiddenObject::FitIntoHidingBox() {
    StaticFuncs::RescaleSpriteRenderer(HiddenSprite(), preferredHeight, preferredWidth, false, true, true);
}

void ChristmasGameHiddenObject::SetMasked(bool masked) {
    if (!spriteMask) return;
    if (Mask* mask = spriteMask->Find<Mask>()) mask->SetEnabled(masked);
}

// Puts the picture so that its marked edge or corner lies on the hiding spot.
void ChristmasGameHiddenObject::AlignObjectWithHidingSpotPivot(Sprite& hiddenObjectSprite) {
    Object& picture = hiddenObjectSprite.object();
    picture.SetWorldPosition(hidingSpot->WorldPosition());
    const Vec2 size = (picture.ToWorld() * hiddenObjectSprite.PictureRect()).Size();
    const float w = size.x / 2, h = size.y / 2;
    Vec2 shift{};
    // The object's position is taken as the picture's middle. For a picture 40 wide and 20 high,
    // LEFT shifts it by (20, 0), so that its left edge meets the spot, and LEFTTOP by (20, -10).
    // NONE leaves the middle on the spot.
    switch (hidingSpotPivot) {
        case HidingSpotPivot::LEFT:
            shift = {w, 0};
            break;
        case HidingSpotPivot::LEFTTOP:
            shift = {w, -h};
            break;
        case HidingSpotPivot::LEFTBOT:
            shift = {w, h};
            break;
        case HidingSpotPivot::RIGHT:
            shift = {-w, 0};
            break;
        case HidingSpotPivot::RIGHTTOP:
            shift = {-w, -h};
            break;
        case HidingSpotPivot::RIGHTBOT:
            shift = {-w, h};
            break;
        case HidingSpotPivot::TOP:
            shift = {0, -h};
            break;
        case HidingSpotPivot::BOT:
            shift = {0, h};
            break;
        case HidingSpotPivot::NONE:
            break;
    }
    picture.SetWorldPosition(hidingSpot->WorldPosition() + shift);
}

void ChristmasGameHiddenObject::OnClick() {
    if (!isEnabled && !isOnlyAnimatorEnabled) return;
    if (!isOnlyAnimatorEnabled) christmasGameManager->ToggleInteractableObjects(false);
    // Off while the place opens, so a second tap cannot start the routine again.
    object().Get<Collider>().SetEnabled(false);
    // The flag goes in by value: the routine raises the member partway through, yet must carry on
    // as a first find.
    StartRoutine(MoveToCorrectLocation(0.2f, isOnlyAnimatorEnabled));
}

void ChristmasGameHiddenObject::EnableOnlyAnimator() {
    if (animator) isOnlyAnimatorEnabled = true;
}

Routine ChristmasGameHiddenObject::MoveToCorrectLocation(float time, bool onlyAnimation) {
    // A place that cannot open again keeps its collider off.
    if (animator) {
        animator->SetTrigger("DoAction");
        co_await Seconds{animationLength};
        object().Get<Collider>().SetEnabled(true);
    }
    // A replay ends here. OnClick did not call the manager for it, so there is nothing to switch
    // back on.
    if (onlyAnimation) co_return;

    // With an animator the collider is on again by now. Raising this before the next wait makes a
    // tap during the slide replay the animation and not find the object twice.
    isOnlyAnimatorEnabled = true;
    soundManager->PlaySoundEffect(data->foundClip);
    Object& picture = *hiddenObject;
    const Vec2 startPosition = picture.WorldPosition();
    const Vec2 startScale = picture.scale;
    float elapsed = 0;
    if (!IsAt(picture, *visibleSpot) || (doResize && picture.scale.x < originalScale.x)) {
        do {
            picture.SetWorldPosition(
                Lerp(startPosition, visibleSpot->WorldPosition(), Clamp01(elapsed / time)));
            elapsed += Time::Delta();
            if (doResize) picture.scale = Lerp(startScale, originalScale, Clamp01(elapsed / time));
            co_await NextFrame{};
        } while (elapsed <= time);
    }
    picture.Get<Animator>().SetTrigger("DoAction");
    co_await Seconds{data->foundClip.Length()};

    if (changeLayerAfterFound) {
        picture.layer = foundLayerName;
        picture.order = foundLayerOrder;
    }
    SetMasked(false);
    // Let go anywhere but on its picture, it comes back to where it came out.
    auto& drag = picture.Get<DragAndDrop>();
    drag.initialPosition = picture.WorldPosition();
    drag.Enable();
    picture.z = FOUND_DEPTH;
    christmasGameManager->ToggleInteractableObjects(true);
}

void ChristmasGameHiddenObject::Hide() {
    if (!IsAt(*hiddenObject, *hidingSpot)) hiddenObject->SetWorldPosition(hidingSpot->WorldPosition());
    if (doResize) {
        // The scale on entry becomes the one that Show restores.
        originalScale = hiddenObject->scale;
        FitIntoHidingBox();
    }
    AlignObjectWithHidingSpotPivot(HiddenSprite());
}

void ChristmasGameHiddenObject::Show() {
    if (IsAt(*hiddenObject, *visibleSpot)) return;
    hiddenObject->SetWorldPosition(visibleSpot->WorldPosition());
    // A saved scale of 0 would collapse the picture, so it is not applied.
    if (doResize && originalScale.x > 0) hiddenObject->scale = originalScale;
}

}  // namespace Kuvo::Game::Hidden
