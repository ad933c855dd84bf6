#pragma once

#include <functional>

#include "engine/Game.h"

class WhatITakeTodayGameManager;

// One thing of an outing: its picture and its spoken name.
struct WhatITakeTodayItem {
    Picture itemSprite;
    AudioClip itemAudioClip;
    std::string id;
};

// An outing's button: it pulses into view once the intro is nearly said, and only then takes a tap.
// A completed outing is faded, ticked and no longer tappable.
class WhatITakeTodayCategoryIcon final : public Component {
public:
    static constexpr float PULSE_TIME = 0.5f;
    static constexpr float PULSE_GROWTH = 0.1f;

    std::string CategoryName;
    Ref<WhatITakeTodayGameManager> gameManager;
    Ref<Object> completedMark;
    Ref<Object> picture;  // Fades once the outing is done; the mark beside it does not.
    bool isClickable = false;

    // Starts the pulse after `delay` seconds; a negative delay starts it on the next frame.
    void AppearAfter(float delay);
    void MarkCompleted();
    bool IsCompleted() const { return isCompleted; }

    // The button's tap.
    void OnClick();

private:
    void OnFirstFrame() override { originalScale = object().scale; }
    Routine Pulse(float delay);

    Vec2 originalScale{1, 1};
    bool isCompleted = false;
};

// The backpack. A thing let go over it is taken.
class WhatITakeTodayBag final : public Component {
public:
    // The point lies in the bag's rectangle, its lower edges included and its upper ones not.
    bool IsItemOverBag(Vec2 itemPosition) const;
};

// One thing to take: it is dragged, and tapped to hear its name. The game scales the object as it
// appears; its child "body" plays the pulse and the disappearance into the bag.
class DraggableItem final : public Component, public PressHandler, public DragHandler {
public:
    static constexpr float SHADOW_ALPHA = 0.2f;

    Ref<WhatITakeTodayGameManager> gameManager;
    Ref<Object> body;
    Ref<Sprite> sprite;
    Ref<Sprite> shadow;  // A dark copy at its starting place, shown while it is away from there.
    Ref<Animator> animator;
    WhatITakeTodayItem itemData;
    bool isClickable = true;

    void SetItemData(const WhatITakeTodayItem& data);
    void SetInteractable(bool interactable);
    void SetDraggable(bool canDrag);
    void ResetToDraggableState() { ShowShadow(false); }
    void DestroyShadow();
    bool IsTaken() const { return isTaken; }

    void OnPointerClick(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent&) override { return isClickable && !isTaken; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreated() override;
    void ShowShadow(bool shown);
    Routine Pulse(float nameLength);

    Vec2 originalPosition{};
    bool isDragging = false;
    bool isTaken = false;
    RoutineHandle pulse;
};

// Makes the things of an outing at their places, one after another, and clears them.
class WhatItakeTodayItemSpawner final : public Component {
public:
    static constexpr float SPAWN_INTERVAL = 0.25f;
    static constexpr float GROW_TIME = 1;

    std::vector<Vec2> itemSpawnPoints;
    // Makes one thing under the spawner's object, hidden.
    std::function<DraggableItem&(Object& parent, Vec2 at)> itemTemplate;
    std::vector<Ref<DraggableItem>> spawnedItems;

    // As many of them as there are places, in their order.
    void SpawnItems(const std::vector<WhatITakeTodayItem>& categoryItems);
    void ClearSpawnedItems();

private:
    Routine Appear(Ref<DraggableItem> item, float delay);
};

// A bar of the numbers 0 to 10 with a knob that is dragged along it, or put at the number tapped. Its
// value runs from 1 at 0 to 0 at 10; the number is kept as its whole step, not read back from the value.
class NumberBar final : public Component, public PressHandler, public DragHandler {
public:
    static constexpr int STEPS = 10;

    Ref<Object> knob;
    Ref<Text> knobText;
    Ref<Object> left, right;            // The ends of the track, at 0 and at 10.
    std::vector<std::string> numerals;  // 0 to 10 as the language writes them.
    Event<int> onChanged;

    float Value() const { return 1 - static_cast<float>(step) / STEPS; }
    // Sets the knob to the nearest step of a value, as the chosen number is 10 - ceil(10 value).
    void SetValue(float value);
    int Number() const { return step; }

    void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
    void OnBeginDrag(const PointerEvent& event) override { MoveTo(event.position); }
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

private:
    void MoveTo(Vec2 world);
    void SetStep(int newStep);

    int step = 0;
};
