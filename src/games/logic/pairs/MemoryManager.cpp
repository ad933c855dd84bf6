/*
 * Plays the rounds of memory pairs. StartNewSession chooses the sets and deals them, OpenCard
 * takes each tap, and every second card goes to CheckForAPair, which starts either the celebration
 * or the turning back. isClickable is false from that check until the routine it started sets it
 * again, so no third card can be opened meanwhile.
 */
#include "games/logic/pairs/MemoryManager.h"

#include "localization/LocaleHelper.h"

namespace {

constexpr float CLICK_DELAY = 0.2f;
constexpr float MATCH_SHOW_TIME = 1;
constexpr float MISMATCH_SHOW_TIME = 0.75f;
// At the first level a found pair is named, over the tail of the chime, and the round waits for that.
constexpr float NAME_OVERLAP = 1.5f;
constexpr float LAST_NAME_TIME = 2;

}  // namespace

std::vector<std::string> MemoryManager::GetAssetLabels() const {
    return {"MemoryGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

void MemoryManager::Setup() {
    // Whole rounds only: 24 sets at 6 pairs a round give 4 rounds.
    if (isDevMode) SESSION_COUNT = static_cast<int>(cardSets.size()) / numberOfSets;
    BaseSessionedGameManager::Setup();
}

void MemoryManager::StartNewSession() {
    if (!cheeringClips.empty()) sessionEndClip = Random::Pick(cheeringClips);
    isClickable = true;
    correctPairCount = 0;
    firstActiveCard = nullptr;
    InitSprites(isDevMode ? DevChooseCardSets() : ChooseCardSets());
    BaseSessionedGameManager::StartNewSession();
}

std::vector<CardSet> MemoryManager::ChooseCardSets() const {
    // Shuffles a copy, so cardSets keeps the order that the developer's walk follows.
    std::vector<CardSet> chosen = cardSets;
    Random::Shuffle(chosen);
    // Needs at least numberOfSets sets to choose from; resize would fill any shortfall with blank
    // ones.
    chosen.resize(numberOfSets);
    return chosen;
}

// Walks through all the sets in order, so that a developer sees each.
std::vector<CardSet> MemoryManager::DevChooseCardSets() {
    // lastCardIndex carries on from round to round and wraps: with 10 sets and 4 pairs, the third
    // round takes 8, 9, 0 and 1.
    std::vector<CardSet> chosen;
    while (std::ssize(chosen) < numberOfSets) chosen.push_back(cardSets[lastCardIndex++ % cardSets.size()]);
    return chosen;
}

void MemoryManager::InitSprites(const std::vector<CardSet>& pairs) {
    // The places are shuffled in a copy, because OpenCard looks cards up in the board's own order.
    std::vector<Ref<MemoryCard>> order = cards;
    Random::Shuffle(order);
    // Neighbours in the shuffled order share a set: 0 and 1 get pair 0, 2 and 3 get pair 1. At
    // WORD_LEVEL the second of them shows the word.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->Deal(pairs.at(i / 2), difficulty == WORD_LEVEL && i % 2 == 1);
}

void MemoryManager::OpenCard(int i) {
    const Ref<MemoryCard> card = cards.at(i);
    // An open card is ignored, so tapping the same card twice can't match it with itself.
    if (card->IsOpen() || clickDelay || !isClickable) return;
    clickDelay = true;
    After(CLICK_DELAY, [this] { clickDelay = false; });
    sm->PlaySoundEffect(cardClickClip);
    card->Turn(true);
    if (firstActiveCard) {
        // The exchange empties firstActiveCard before the check, so the next tap begins a new
        // pair.
        CheckForAPair(std::exchange(firstActiveCard, nullptr), card);
    } else {
        firstActiveCard = card;
    }
}

void MemoryManager::CheckForAPair(Ref<MemoryCard> first, Ref<MemoryCard> second) {
    isClickable = false;
    // Compares set numbers, as a picture and its word have no visible content in common.
    if (first->Set().setIdx != second->Set().setIdx) {
        StartRoutine(ResetActiveCards(first, second));
        return;
    }
    sm->PlaySoundEffect(correctSound);
    if (difficulty == 0)
        StartRoutine(PlayObjectSound(first->Set().cardAudio, correctSound.Length() - NAME_OVERLAP));
    StartRoutine(AddGravity(first, second));
    if (++correctPairCount < numberOfSets) return;
    if (difficulty > 0) return EndSession();
    DoEventWithDelay([this] { EndSession(); }, LAST_NAME_TIME);
}

Routine MemoryManager::PlayObjectSound(AudioClip name, float delayTime) {
    co_await Seconds{delayTime};
    sm->PlaySpeech(name);
}

Routine MemoryManager::AddGravity(Ref<MemoryCard> first, Ref<MemoryCard> second) {
    first->Celebrate();
    second->Celebrate();
    co_await Seconds{MATCH_SHOW_TIME};
    first->Rise();
    second->Rise();
    // Set after the last pair too, but found cards remain open, so OpenCard still turns taps on
    // them away.
    isClickable = true;
}

// Lets the child see both cards before a wrong pair turns back.
Routine MemoryManager::ResetActiveCards(Ref<MemoryCard> first, Ref<MemoryCard> second) {
    OnIncorrectAnswer();
    co_await Seconds{MISMATCH_SHOW_TIME};
    // Turn also marks the cards closed, so they can be tapped again.
    first->Turn(false);
    second->Turn(false);
    isClickable = true;
}
