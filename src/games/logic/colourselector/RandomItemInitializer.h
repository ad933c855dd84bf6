#pragma once

#include "engine/Game.h"

// One thing that a colour's box may show.
struct ItemTemplate {
    std::string name;
    Picture picture;
    std::string objectClipName;  // The key of its spoken name in a content pack.
    AudioClip objectClip;
};

// Fills the places of a colour's box with different things of that colour, chosen at random when the
// box first comes to life.
class RandomItemInitializer final : public Component {
public:
    std::vector<ItemTemplate> itemsTemplates;  // At least as many as there are places.
    std::vector<Ref<Object>> itemsPositions;
    // Makes a thing from a template, as a child of a place.
    std::function<void(Object& place, const ItemTemplate&)> create;

    void InitRandomObjects();

private:
    void OnFirstFrame() override { InitRandomObjects(); }

    std::vector<const ItemTemplate*> remainingItems;
};
