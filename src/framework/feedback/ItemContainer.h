#pragma once

#include "engine/Game.h"

// The clips of the items that are its children: the same number for each, item by item.
class ItemContainer final : public Component {
public:
    std::vector<AudioClip> itemSortedClips;

    const AudioClip& GetAudioClip(int item, int clip) const {
        return itemSortedClips.at(item * itemClipCount + clip);
    }

private:
    void OnFirstFrame() override {
        const int items = object().ChildCount();
        itemClipCount = items == 0 ? 0 : static_cast<int>(itemSortedClips.size()) / items;
    }

    int itemClipCount = 0;
};
