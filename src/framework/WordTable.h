#pragma once

#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Picture.h"

// A thing that games can show and name.
struct Word {
    std::string id;
    std::string group;
    Picture picture;
    AudioClip sound;  // The noise it makes, if any.

    // In the current content language.
    std::string Name() const;
    AudioClip Spoken() const { return Speech("word." + id); }
};

namespace WordTable {

// In the table's order.
std::vector<Word> InGroups(const std::vector<std::string>& groups);
std::vector<Word> All();

}  // namespace WordTable
