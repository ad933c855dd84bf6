#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/logic/pairs/MemoryCard.h"

// Memory pairs: turn two cards at a time until every pair is found. At the top level a pair is a
// picture and its written word.
class MemoryManager final : public BaseSessionedGameManager {
public:
    static constexpr int WORD_LEVEL = 3;

    int difficulty = 0;
    int numberOfSets = 0;  // Pairs in a round; there are twice as many cards.
    std::vector<Ref<MemoryCard>> cards;
    std::vector<CardSet> cardSets;
    AudioClip cardClickClip;

    void OpenCard(int i);

private:
    std::vector<std::string> GetAssetLabels() const override;
    void Setup() override;
    void StartNewSession() override;

    std::vector<CardSet> ChooseCardSets() const;
    std::vector<CardSet> DevChooseCardSets();
    void InitSprites(const std::vector<CardSet>& pairs);
    void CheckForAPair(Ref<MemoryCard> first, Ref<MemoryCard> second);
    Routine AddGravity(Ref<MemoryCard> first, Ref<MemoryCard> second);
    Routine ResetActiveCards(Ref<MemoryCard> first, Ref<MemoryCard> second);
    Routine PlayObjectSound(AudioClip name, float delayTime);

    Ref<MemoryCard> firstActiveCard;
    int correctPairCount = 0;
    std::size_t lastCardIndex = 0;
    bool isClickable = false;  // False while a turned pair is being judged.
    bool clickDelay = false;
};
