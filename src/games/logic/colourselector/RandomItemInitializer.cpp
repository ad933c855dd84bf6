/*
 * Deals templates to places without repeats by erasing each one drawn; with fewer templates than
 * places, the later places stay empty.
 */
#include "games/logic/colourselector/RandomItemInitializer.h"

void RandomItemInitializer::InitRandomObjects() {
    remainingItems.clear();
    for (const ItemTemplate& item : itemsTemplates) remainingItems.push_back(&item);
    for (const Ref<Object>& place : itemsPositions) {
        if (remainingItems.empty()) break;
        const auto chosen =
            remainingItems.begin() + Random::Range(0, static_cast<int>(remainingItems.size()));
        create(*place, **chosen);
        remainingItems.erase(chosen);
    }
}
