#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Game.h"

// The twelve trees whose leaves the leaf games show, three of them conifers. Each has a summer and an
// autumn picture of one shape, the outline of that shape, and its name written and spoken.
struct LeafKind {
    const char* id;
    bool isConifer;

    std::vector<Picture> Pictures() const;  // The summer leaf first.
    Picture Outline() const;
    std::string NameKey() const;  // Of the written name, and of the spoken one.
    std::string Name() const;     // In the current language.
    AudioClip Spoken() const;
};

inline constexpr std::array<LeafKind, 12> LEAF_KINDS{{
    {"oak", false},
    {"maple", false},
    {"birch", false},
    {"linden", false},
    {"horse_chestnut", false},
    {"rowan", false},
    {"ash", false},
    {"willow", false},
    {"aspen", false},
    {"spruce", true},
    {"pine", true},
    {"larch", true},
}};
