#include "games/math/chests/TreasureScroller.h"

#include <charconv>

#include "engine/input/HitTest.h"

namespace {

// A scroll bar's value this close to an end stands at it.
constexpr float AT_END = 1e-4f;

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

// The scroll view reports no change of its own, so the wheel looks for one after it has moved.
void TreasureScroller::LateUpdate() {
    if (!scrollRect) return;
    const float offset = scrollRect->Offset();
    if (offset == seenOffset) return;
    seenOffset = offset;
    OnScroll();
}

void TreasureScroller::Activate(int expected) {
    answer = expected;
    for (const Ref<Object>& shown : {upArrow, downArrow, activeBox, clickOverlay}) {
        if (shown) shown->SetActive(true);
    }
    if (scrollRect) scrollRect->SetEnabled(true);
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
    StartRoutine(CheckAnswer());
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
