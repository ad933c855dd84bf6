#include "games/math/common/Dial.h"

#include "framework/feedback/StarsCelebration.h"

namespace {

constexpr float FIRST_STEP_DELAY = 0.01f;
constexpr float REPEAT_DELAY = 0.7f;
constexpr float REPEAT_INTERVAL = 0.2f;
constexpr float SWIPE_PIXELS_PER_STEP = 15;
constexpr float INERTIA_SLOWING = 1.1f;
constexpr float LONGEST_INERTIA_WAIT = 0.7f;
constexpr float SETTLE_RATE = 18;
constexpr float SLOWEST_SETTLE = 0.05f;

}  // namespace

void Dial::OnCreated() {
    scrollRect->onDragEnded.Add(this, &Dial::OnEndDrag);
}

void Dial::SetNumbersRange(int min, int max) {
    minNumber = min;
    maxNumber = max;
    const int count = max - min + 1;
    Object& list = *scrollRect->content;
    while (std::ssize(items) < count) items.emplace_back(numberTemplate(list));

    const float windowHeight = scrollRect->object().RectSize().y;
    list.size.y = windowHeight + itemHeight * static_cast<float>(count - 1);
    TurnTo(restItem);
    for (int i = 0; i < std::ssize(items); ++i) {
        items[i]->text = std::to_string(min + i);
        items[i]->style.color = i == activeItem ? ACTIVE_COLOR : DEFAULT_COLOR;
        items[i]->object().position.y = -windowHeight / 2 - itemHeight * static_cast<float>(i);
        items[i]->object().SetActive(i < count);
    }
    currentNumber = min + restItem;
}

void Dial::SetDialToNumber(int number) {
    currentNumber = targetNumber = std::clamp(number, minNumber, maxNumber);
    TurnTo(currentNumber - minNumber);
    scrollRect->SetOffset(itemHeight * static_cast<float>(restItem));
}

void Dial::SetDialToNumberWithoutEvent(int number) {
    preventNumberEnter = true;
    SetDialToNumber(number);
}

// A hidden arrow is never released, and a finished answer must not roll on.
void Dial::BlockDial() {
    StopAllRoutines();
    SetBlocked(true);
}

void Dial::SetBlocked(bool blocked) {
    isBlocked = blocked;
    leftArrow->SetActive(!blocked);
    rightArrow->SetActive(!blocked);
    scrollRect->SetEnabled(!blocked);
}

void Dial::ResetDial() {
    UnblockDial();
    // At nought already the list would not move, and the silence would swallow the child's next turns.
    if (currentNumber == 0 && restItem == -minNumber) {
        preventNumberEnter = false;
        targetNumber = 0;
        return;
    }
    SetDialToNumberWithoutEvent(0);
}

void Dial::FinishDial() {
    auto& animator = items.at(activeItem)->object().Get<Animator>();
    animator.SetTrigger("Activate");
    starsCelebration->ShowStars();
    animator.SetTrigger("DeActivate");
}

void Dial::SetConfirmButtonEvent(std::function<void()> action) {
    if (confirmButtonEvent) confirmButtonEvent->onClick.Add(this, std::move(action));
}

void Dial::RemoveConfirmButtonEvents() {
    if (confirmButtonEvent) confirmButtonEvent->onClick.Clear();
}

void Dial::Step(int direction) {
    if (isBlocked || currentNumber == (direction < 0 ? minNumber : maxNumber)) return;
    TurnTo(restItem + direction);
    if (auto* source = object().Find<AudioSource>()) source->PlayOneShot(clickSound);
}

void Dial::PressRepeatingArrow(int direction) {
    if (!automaticScroll || autoScrollRoutine.IsRunning()) return Step(direction);
    autoScrollRoutine = StartRoutine(AutoScroll(direction));
}

// The first step is not the routine's own, so that the quickest tap still makes it.
Routine Dial::AutoScroll(int direction) {
    After(FIRST_STEP_DELAY, [this, direction] { Step(direction); });
    co_await Seconds{FIRST_STEP_DELAY + REPEAT_DELAY};
    while (true) {
        Step(direction);
        co_await Seconds{REPEAT_INTERVAL};
    }
}

void Dial::Update() {
    FollowOrSettle();
    if (restItem != activeItem) OnItemEntered(restItem);
    lastPointerStride = Distance(std::exchange(lastPointerPixel, Input().Pixel()), Input().Pixel());
}

void Dial::FollowOrSettle() {
    const float offset = scrollRect->Offset();
    if (scrollRect->IsDragged() || scrollRect->velocity != 0) return TurnTo(Round(offset / itemHeight));
    const float rest = itemHeight * static_cast<float>(restItem);
    const float step = std::max(std::abs(rest - offset) * SETTLE_RATE * Time::Delta(), SLOWEST_SETTLE);
    scrollRect->SetOffset(MoveTowards(offset, rest, step));
}

void Dial::OnItemEntered(int item) {
    items.at(std::exchange(activeItem, item))->style.color = DEFAULT_COLOR;
    items.at(item)->style.color = ACTIVE_COLOR;
    currentNumber = minNumber + item;
    if (preventNumberEnter) {
        preventNumberEnter = currentNumber != targetNumber;
    } else if (!isBlocked) {
        scrollNumberChanged.Raise(*this);
    }
}

// The dial rolls on in whole numbers, in place of the scroll view's own glide. A finger is often
// lifted in a frame in which it did not move, so the frame before counts too.
void Dial::OnEndDrag() {
    const int direction = std::exchange(scrollRect->velocity, 0.0f) < 0 ? -1 : 1;
    TurnTo(Round(scrollRect->Offset() / itemHeight));
    const float stride = std::max(lastPointerStride, Distance(lastPointerPixel, Input().Pixel()));
    const int steps = static_cast<int>(stride / SWIPE_PIXELS_PER_STEP);
    if (steps >= 1) StartRoutine(Decelerate(steps, direction));
}

Routine Dial::Decelerate(int steps, int direction) {
    float wait = 1 / static_cast<float>(steps);
    for (int step = 0; step < steps; ++step) {
        TurnTo(restItem + direction);
        co_await Seconds{wait};
        wait = std::min(wait * INERTIA_SLOWING, LONGEST_INERTIA_WAIT);
    }
}
