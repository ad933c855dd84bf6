#include "games/math/chests/TreasureScroller.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/input/HitTest.h"

namespace {

// A scroll bar's value this close to an end stands at it.
constexpr float AT_END = 1e-4f;
constexpr float AT_REST = 0.05f;   // Units from a number at which the wheel stands on it.
constexpr float SETTLE_RATE = 14;  // The share a second of the way to the nearest number.

}  // namespace

// A press that turns into a drag is released, as far as the wheel's press is concerned, when the drag
// begins; the wheel is judged once the finger that drags it lifts.
void TreasureScroller::OnCreated() {
    if (!scrollRect) return;
    scrollRect->onDragBegan.Add(this, [this] { StopAllRoutines(); });
    scrollRect->onDragEnded.Add(this, [this] {
        if (isActive) RestartCheck();
    });
}

void TreasureScroller::OnFirstFrame() {
    sm = MainSoundManager::Get();
    numbers.clear();
    for (Text* number : object().AllBelow<Text>()) numbers.emplace_back(*number);
    seenOffset = scrollRect ? scrollRect->Offset() : 0;
    SetActiveNumber();
    SetActiveNumberColor();
}

// The scroll view reports no change of its own, so the wheel looks for one after it has moved. A wheel let
// go still glides for a while: the check waits for the last of that movement, as for a tap, and a wheel
// at rest settles on the nearest number, so that the box never holds half of two.
void TreasureScroller::LateUpdate() {
    if (!scrollRect) return;
    const float offset = scrollRect->Offset();
    if (offset != seenOffset) {
        seenOffset = offset;
        OnScroll();
        if (check.IsRunning() && !scrollRect->IsDragged()) RestartCheck();
        return;
    }
    if (scrollRect->IsEnabled() && !scrollRect->IsDragged() && scrollRect->velocity == 0) Settle();
}

void TreasureScroller::Settle() {
    const float step = NumberStep();
    if (step <= 0) return;
    const float offset = scrollRect->Offset();
    const float target = std::clamp(std::round(offset / step) * step, 0.0f, scrollRect->MaxOffset());
    if (std::abs(target - offset) < AT_REST) {
        if (target != offset) scrollRect->SetOffset(target);
        seenOffset = scrollRect->Offset();
        return;
    }
    scrollRect->SetOffset(offset + (target - offset) * Clamp01(SETTLE_RATE * Time::Delta()));
}

// The numbers stand one step apart over the scroll range, from the first to the last.
float TreasureScroller::NumberStep() const {
    return numbers.size() > 1 ? scrollRect->MaxOffset() / static_cast<float>(numbers.size() - 1) : 0;
}

void TreasureScroller::Activate(int expected) {
    answer = expected;
    for (const Ref<Object>& shown : {upArrow, downArrow, activeBox, clickOverlay}) {
        if (shown) shown->SetActive(true);
    }
    if (scrollRect) scrollRect->SetEnabled(true);
    if (numbersWindow) numbersWindow->alpha = 1;
    isActive = true;
}

void TreasureScroller::DeActivate() {
    for (const Ref<Object>& hidden : {activeBox, upArrow, downArrow, clickOverlay}) {
        if (hidden) hidden->SetActive(false);
    }
    if (scrollRect) scrollRect->SetEnabled(false);
    isActive = false;
    StopAllRoutines();
    correctAnswerEvent.Clear();
    incorrectAnswerEvent.Clear();
}

void TreasureScroller::Reset() {
    if (activeBox) activeBox->SetActive(false);
    if (scrollRect) scrollRect->SetEnabled(true);
    SetScrollValue(1);
}

float TreasureScroller::ScrollValue() const {
    if (!scrollRect || scrollRect->MaxOffset() <= 0) return 1;
    return 1 - scrollRect->Offset() / scrollRect->MaxOffset();
}

void TreasureScroller::SetScrollValue(float value) {
    if (!scrollRect) return;
    scrollRect->SetOffset((1 - Clamp01(value)) * scrollRect->MaxOffset());
}

void TreasureScroller::OnUpArrow() {
    if (ScrollValue() < 1 - AT_END) Step(scrollIncrement);
}

void TreasureScroller::OnDownArrow() {
    if (ScrollValue() > AT_END) Step(-scrollIncrement);
}

void TreasureScroller::Step(float change) {
    SetScrollValue(ScrollValue() + change);
    seenOffset = scrollRect->Offset();
    if (!sm) sm = MainSoundManager::Get();  // An arrow may be tapped before the wheel's first frame.
    sm->PlaySoundEffect(scrollBarClickClip);
    SetActiveNumber();
    SetActiveNumberColor();
    RestartCheck();
}

void TreasureScroller::OnScroll() {
    SetActiveNumber();
    SetActiveNumberColor();
}

void TreasureScroller::OnPointerUp(const PointerEvent&) {
    if (isActive && !(scrollRect && scrollRect->IsDragged())) RestartCheck();
}

void TreasureScroller::RestartCheck() {
    StopAllRoutines();
    check = StartRoutine(CheckAnswer());
}

// The number is whatever lies under the middle of the box, as a finger there would find it.
void TreasureScroller::SetActiveNumber() {
    if (!activeBox) return;
    const Vec2 pixel = object().GetScene().camera.ToScreen() * activeBox->WorldBounds().Center();
    for (const Hit& hit : HitsAt(pixel)) {
        if (hit.object->tag != CLICKABLE) continue;
        if (Text* text = hit.object->Find<Text>()) {
            activeNumber = *text;
            return;
        }
        activeNumber = nullptr;
    }
}

void TreasureScroller::SetActiveNumberColor() {
    for (const Ref<Text>& number : numbers) {
        if (number) number->style.color = DEFAULT_COLOR;
    }
    if (activeNumber) activeNumber->style.color = ACTIVE_COLOR;
}

Routine TreasureScroller::CheckAnswer() {
    co_await Seconds{CHECK_DELAY};
    if (!activeNumber) {
        co_await NextFrame{};
        co_return;
    }
    const std::string& text = activeNumber->text;
    int chosen = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), chosen);
    if (error == std::errc() && end == text.data() + text.size() && chosen == answer) {
        // The listeners may deactivate the wheel, which ends this routine.
        if (auto* animator = activeNumber->object().Find<Animator>()) {
            animator->SetTrigger("Activate");
            animator->SetTrigger("DeActivate");
        }
        correctAnswerEvent.Raise();
        co_return;
    }
    co_await Seconds{WRONG_DELAY};
    incorrectAnswerEvent.Raise();
}
