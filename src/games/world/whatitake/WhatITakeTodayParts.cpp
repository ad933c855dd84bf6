/*
 * Runs the moving pieces of the game: the outing buttons, the things to take, the bag, the spawner
 * and the number bar. The spawner makes the things and lets each one be dragged once it has grown.
 * A thing dropped over the bag is marked as taken and reported to the game manager; any other drop
 * puts it back. The animations are routines spread over frames, so flags such as isClickable also
 * decide what a tap or drag may do while one runs.
 */
#include "games/world/whatitake/WhatITakeTodayParts.h"

#include "framework/MainSoundManager.h"
#include "games/world/whatitake/WhatITakeTodayGameManager.h"

namespace {

// One direction only, so a whole pulse takes twice this.
constexpr float TAP_PULSE_TIME = 0.2f;
constexpr float TAP_PULSE_GROWTH = 1.1f;
constexpr float DONE_ALPHA = 0.4f;

}  // namespace

// The outing buttons.

void WhatITakeTodayCategoryIcon::AppearAfter(float delay) {
    StartRoutine(Pulse(delay));
}

Routine WhatITakeTodayCategoryIcon::Pulse(float delay) {
    co_await (delay > 0 ? Seconds{delay} : NextFrame{});
    isClickable = true;
    for (const bool growing : {true, false}) {
        for (float t = 0; t <= PULSE_TIME; t += Time::Delta()) {
            const float share = std::clamp(t / PULSE_TIME, 0.0f, 1.0f);
            // Half way through growing, share is 0.5 and the factor 1.05; it peaks at 1.1 and
            // falls back.
            object().scale = originalScale * (1 + PULSE_GROWTH * (growing ? share : 1 - share));
            co_await NextFrame{};
        }
    }
    // The last frame seldom falls exactly on PULSE_TIME, so the resting scale is set outright.
    object().scale = originalScale;
    isClickable = true;
}

void WhatITakeTodayCategoryIcon::OnClick() {
    if (isClickable && gameManager) gameManager->OnCategorySelected(CategoryName);
}

void WhatITakeTodayCategoryIcon::MarkCompleted() {
    isCompleted = true;
    (picture ? *picture : object()).alpha = DONE_ALPHA;
    if (completedMark) completedMark->SetActive(true);
    // A pulse still running sets isClickable again, so the tap is shut off at the object instead.
    object().takesPointer = false;
}

// The bag.

bool WhatITakeTodayBag::IsItemOverBag(Vec2 itemPosition) const {
    // In the bag's own space the test holds wherever the bag stands and however it is scaled.
    const Vec2 local = object().ToWorld().Inverse() * itemPosition;
    const Rect rect = object().LocalRect();
    return local.x >= rect.min.x && local.x < rect.max.x && local.y >= rect.min.y && local.y < rect.max.y;
}

// The things.

void DraggableItem::OnCreated() {
    originalPosition = object().position;
}

void DraggableItem::SetItemData(const WhatITakeTodayItem& data) {
    itemData = data;
    sprite->picture = data.itemSprite;
    if (shadow) shadow->picture = data.itemSprite;
}

void DraggableItem::SetInteractable(bool interactable) {
    isClickable = interactable;
    object().takesPointer = interactable;
}

void DraggableItem::SetDraggable(bool canDrag) {
    isClickable = canDrag;
    // A taken thing stays out of reach even if a late Appear makes it draggable.
    object().takesPointer = canDrag && !isTaken;
}

void DraggableItem::ShowShadow(bool shown) {
    if (shadow) shadow->object().SetActive(shown);
}

void DraggableItem::DestroyShadow() {
    if (shadow) shadow->object().Destroy();
}

void DraggableItem::OnPointerClick(const PointerEvent&) {
    if (!isClickable || isTaken || isDragging) return;
    const float length = MainSoundManager::Get().PlaySpeech(itemData.itemAudioClip);
    pulse.Stop();
    pulse = StartRoutine(Pulse(length));
}

// Grows and shrinks back, and takes no further tap until the name is said.
Routine DraggableItem::Pulse(float nameLength) {
    isClickable = false;
    const float restingScale = body->scale.x;
    for (const bool growing : {true, false}) {
        for (float t = 0; t < TAP_PULSE_TIME; t += Time::Delta()) {
            const float share = t / TAP_PULSE_TIME;
            const float grown = 1 + (TAP_PULSE_GROWTH - 1) * (growing ? share : 1 - share);
            body->SetScale(restingScale * grown);
            co_await NextFrame{};
        }
    }
    body->SetScale(restingScale);
    // The pulse has used 0.4 s of the name: 1.5 s of speech leaves 1.1 s to wait, and a name
    // shorter than the pulse leaves none.
    co_await Seconds{std::max(0.0f, nameLength - 2 * TAP_PULSE_TIME)};
    if (!isTaken) isClickable = true;
}

void DraggableItem::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    pulse.Stop();
    // A pulse cut short would leave the body at a size in between.
    body->SetScale(1);
    originalPosition = object().position;
    // OnEndDrag takes off the same 100; unequal amounts would shift the order with every drag.
    object().order += 100;
    ShowShadow(true);
    object().SetWorldPosition(event.position);
}

void DraggableItem::OnDrag(const PointerEvent& event) {
    if (isDragging) object().SetWorldPosition(event.position);
}

void DraggableItem::OnEndDrag(const PointerEvent&) {
    // Clears the flag and tests it in one step, so the order is not lowered for a drag that never
    // began.
    if (!std::exchange(isDragging, false)) return;
    object().order -= 100;
    if (gameManager && gameManager->bag && gameManager->bag->IsItemOverBag(object().WorldPosition())) {
        Log::Info("Item is over the bag, triggering disappear animation.");
        // Set before the manager is called, so IsTaken() already answers true there.
        isTaken = true;
        animator->SetTrigger("Disappear");
        gameManager->OnItemDroppedIntoBag(*this);
        SetInteractable(false);
        return;
    }
    Log::Info("Item is not over the bag, resetting position.");
    object().position = originalPosition;
    ShowShadow(false);
    isClickable = true;
}

// The spawner.

void WhatItakeTodayItemSpawner::SpawnItems(const std::vector<WhatITakeTodayItem>& categoryItems) {
    // Things beyond the last place are left out, and with fewer things the last places stay empty.
    const std::size_t count = std::min(categoryItems.size(), itemSpawnPoints.size());
    for (std::size_t k = 0; k < count; ++k) {
        DraggableItem& item = itemTemplate(object(), itemSpawnPoints[k]);
        item.SetItemData(categoryItems[k]);
        spawnedItems.emplace_back(&item);
        item.SetDraggable(false);
        // The third thing, k = 2, starts after 0.5 s and is full size about a second later.
        StartRoutine(Appear(&item, static_cast<float>(k) * SPAWN_INTERVAL));
    }
}

Routine WhatItakeTodayItemSpawner::Appear(Ref<DraggableItem> item, float delay) {
    co_await Seconds{delay};
    // The thing may be destroyed during any wait, so it is tested again after each one.
    if (!item) co_return;
    Object& thing = item->object();
    thing.SetScale(0);
    thing.SetActive(true);
    for (float t = 0; t < GROW_TIME; t += Time::Delta()) {
        if (!item) co_return;
        thing.SetScale(t / GROW_TIME);
        co_await NextFrame{};
    }
    if (!item) co_return;
    thing.SetScale(1);
    item->SetDraggable(true);
}

void WhatItakeTodayItemSpawner::ClearSpawnedItems() {
    // Stopped first, so that no Appear goes on with a thing that is being cleared.
    StopAllRoutines();
    for (const Ref<DraggableItem>& item : spawnedItems) {
        if (!item) continue;
        // The shadow is the thing's sibling, not its child, and would outlive it.
        item->DestroyShadow();
        item->object().Destroy();
    }
    spawnedItems.clear();
}

// The number bar.

void NumberBar::SetValue(float value) {
    // The value 1 gives step 0 and the value 0 gives step 10; 0.75 gives 10 - ceil(7.5) = 2.
    SetStep(STEPS - static_cast<int>(std::ceil(static_cast<float>(STEPS) * std::clamp(value, 0.0f, 1.0f))));
}

void NumberBar::MoveTo(Vec2 world) {
    const float from = left->WorldPosition().x, to = right->WorldPosition().x;
    // The ends must lie apart in x, as their distance is the divisor. A point beyond either end
    // counts as that end.
    const float share = std::clamp((world.x - from) / (to - from), 0.0f, 1.0f);
    SetStep(static_cast<int>(std::lround(share * STEPS)));
}

void NumberBar::SetStep(int newStep) {
    newStep = std::clamp(newStep, 0, STEPS);
    // Only the event depends on a change; the knob and its text are set every time, which also
    // places them when step 0 is set at the start.
    const bool changed = std::exchange(step, newStep) != newStep;
    knob->position.x =
        left->position.x + (right->position.x - left->position.x) * static_cast<float>(step) / STEPS;
    knobText->text = step < std::ssize(numerals) ? numerals[step] : std::to_string(step);
    // Raised last, so a listener finds the number, knob and text already up to date.
    if (changed) onChanged.Raise(step);
}
