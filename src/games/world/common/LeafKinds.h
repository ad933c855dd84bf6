#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "framework/BaseSessionedGameManager.h"
#include "framework/utils/IListExtensions.h"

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

// The labels of the pack that both leaf games share, at the child's level.
std::vector<std::string> LeafPackLabels(int difficulty);

// Takes from the shared pack each set's spoken name and the game's own clips, each by its own name, as
// both games' intros would match "intro". Every one must be in the pack, once.
template <class LeafSets>
void TakeLeafClips(BaseSessionedGameManager& game, const std::vector<AudioClip>& pack, LeafSets& sets) {
    using namespace Kuvo::Utils::IListExtensions;
    const auto byName = ToNameDictionary(pack);
    for (auto& set : sets) set.leafAudio = Named(byName, set.leafAudioName);
    game.gameStartClip = Named(byName, game.gameStartClip.Name());
    game.callToAction = Named(byName, game.callToAction.Name());
    if (game.sessionStartClip) game.sessionStartClip = Named(byName, game.sessionStartClip.Name());
}
