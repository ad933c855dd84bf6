#include "games/math/comparison/NumbersComparisonManager.h"

#include <algorithm>

#include "framework/utils/StaticFuncs.h"

namespace {

constexpr float DIAL_CHECK_DELAY = 1;
constexpr float ANSWER_COOLDOWN = 1;
constexpr float PAUSE_AFTER_STATEMENT = 0.5f;

// One or two things are shown larger, so that they fill their side.
// Both groups of a round share the size of the larger one, so that size never tells which holds more.
float MagnificationFor(int leftCount, int rightCount) {
    const int count = std::max(leftCount, rightCount);
    return count == 1 ? 2.7f : count == 2 ? 2 : 1;
}

void ToggleButton(Button& button, bool state) {
    button.object().Get<Shape>().SetEnabled(state);
    button.object().FindBelow<Text>()->SetEnabled(state);
}

}  // namespace

void NumbersComparisonManager::Setup() {
    for (const Side* side : {&left, &right}) {
        side->dial->BlockDial();
        side->dial->scrollNumberChanged.Add(this, &NumbersComparisonManager::DialUpdate);
    }
    BaseSessionedGameManager::Setup();
}

Routine NumbersComparisonManager::StartGameRoutine() {
    const bool introduces = !gm->IsFromRestart;
    const float introTime = introduces ? sm->PlaySpeech(introClip1) : 0;
    BaseSessionedGameManager::StartGame();
    if (introduces) {
        co_await Seconds{introTime};
        if (!playerInteracted) sm->PlaySpeech(introClip2);
    }
    if (!isGameEnded) SetReplayAudioButton(introClip2);
}

void NumbersComparisonManager::StartNewSession() {
    BaseSessionedGameManager::StartNewSession();
    AnimateButtons("Despawn", false);
    for (const Relation& relation : relations) ToggleButton(*relation.button, true);
    SetButtonsInteraction(!IsCountingLevel());

    const ObjectsGroup& group = Random::Pick(objectsGroups);
    GenerateRandomNumbersPairForComparison();
    for (const Side* side : {&left, &right}) {
        PrepareDial(*side);
        auto& animator = side->objects->Get<Animator>();
        if (sessionCounter > 1) animator.SetTrigger("Idle");
        SetSpritesForTheSide(*side, Random::Pick(group.sprites));
        animator.SetTrigger("Spawn");
    }
}

// Each of the three signs is the right one in a third of the rounds.
void NumbersComparisonManager::GenerateRandomNumbersPairForComparison() {
    const bool isEqual = Random::Range(0, 3) == 1;
    left.count = Random::Range(1, MAX_COUNT + 1);
    right.count = isEqual ? left.count : StaticFuncs::GetRandomExcept(1, MAX_COUNT + 1, left.count);
}

// A dial silently set to the number that it already shows would stay silent, and the round could not end.
void NumbersComparisonManager::PrepareDial(const Side& side) {
    const int shown = IsCountingLevel() ? 0 : side.count;
    if (side.dial->currentNumber != shown) side.dial->SetDialToNumberWithoutEvent(shown);
    if (IsCountingLevel()) side.dial->UnblockDial();
}

void NumbersComparisonManager::SetSpritesForTheSide(const Side& side, const Picture& sprite) const {
    const Vec2 size = StaticFuncs::GetSpriteProperSizeInBounds(
        imagesSize * MagnificationFor(left.count, right.count), sprite);
    int slotNumber = 0;
    for (Object* row : side.objects->Children()) {
        row->SetActive(slotNumber < side.count);
        for (Object* slot : row->Children()) {
            slot->SetActive(slotNumber++ < side.count);
            slot->Get<Sprite>().picture = sprite;
            slot->size = size;
        }
    }
}

void NumbersComparisonManager::DialUpdate(Dial& dial) {
    playerInteracted = true;
    checkDialsAnswersRoutine.Stop();
    if (IsCountingLevel()) checkDialsAnswersRoutine = StartRoutine(CheckDialsAnswers(dial.side));
}

Routine NumbersComparisonManager::CheckDialsAnswers(Dial::Side changed) {
    co_await Seconds{DIAL_CHECK_DELAY};
    co_await NextFrame{};
    const auto isCounted = [](const Side& side) { return side.dial->currentNumber == side.count; };
    if (isCounted(left) && isCounted(right)) {
        for (const Side* side : {&left, &right}) {
            side->dial->BlockDial();
            side->dial->FinishDial();
        }
        OnCorrectAnswer();
        SetButtonsInteraction(true);
    } else if (!isCounted(changed == Dial::Side::Left ? left : right)) {
        sm->PlaySoundEffect(incorrectSound);
    }
}

NumbersComparisonManager::ComparisonType NumbersComparisonManager::GetSetsRightComparison() const {
    if (left.count == right.count) return ComparisonType::Equal;
    return left.count > right.count ? ComparisonType::GreaterThan : ComparisonType::LessThan;
}

void NumbersComparisonManager::ButtonClicked(ComparisonType type) {
    if (answerCooldown || !canPlay || !IsDialsCompleted()) return;
    playerInteracted = true;
    if (type != GetSetsRightComparison()) return OnWrongRelation();
    sm->PlaySoundEffect(correctSound);
    RightRelation().button->object().FindBelow<StarsCelebration>()->ShowStars();
    for (const Relation& relation : relations) ToggleButton(*relation.button, &relation == &RightRelation());
    StartRoutine(EndSessionRoutine());
}

void NumbersComparisonManager::OnWrongRelation() {
    incorrectAnswerList.push_back(fmt::format("{} {} {}", left.count, RightRelation().symbol, right.count));
    OnIncorrectAnswer();
    answerCooldown = true;
    SetButtonsInteraction(false);
    After(ANSWER_COOLDOWN, [this] {
        answerCooldown = false;
        SetButtonsInteraction(true);
    });
}

// Each group swells as the statement comes to it.
Routine NumbersComparisonManager::EndSessionRoutine() {
    canPlay = false;
    sm->PlaySpeech(RightRelation().audio);
    const float quarter = RightRelation().audio.Length() / 4;
    co_await Seconds{quarter};
    left.objects->Get<Animator>().SetTrigger("Zoom");
    co_await Seconds{2 * quarter};
    right.objects->Get<Animator>().SetTrigger("Zoom");
    co_await Seconds{quarter + PAUSE_AFTER_STATEMENT};
    EndSession();
}

void NumbersComparisonManager::EndSession() {
    BaseSessionedGameManager::EndSession();
    AnimateButtons("Despawn", true);
    for (const Side* side : {&left, &right}) side->objects->Get<Animator>().SetTrigger("Despawn");
}

void NumbersComparisonManager::SetButtonsInteraction(bool interactable) {
    for (const Relation& relation : relations) {
        relation.button->interactable = interactable;
        relation.button->object().FindBelow<Text>()->style.color =
            interactable ? ACTIVE_COLOR : DEFAULT_COLOR;
    }
}

void NumbersComparisonManager::AnimateButtons(const std::string& name, bool state) {
    for (const Relation& relation : relations) relation.button->object().Get<Animator>().SetBool(name, state);
}
