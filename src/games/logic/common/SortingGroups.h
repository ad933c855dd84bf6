#pragma once

#include "framework/WordTable.h"
#include "games/logic/common/SortingObjectBehaviour.h"

// The templates of one kind of thing.
struct ObjectsHolder {
    std::vector<ObjectTemplate> objects;
};

// Two kinds of thing that a round sorts apart, such as fruit and vegetables.
struct GroupScript {
    ObjectsHolder firstObjectsGroup;
    ObjectsHolder secondObjectGroup;
    AudioClip groupClip;            // Names the first kind, then the second.
    AudioClip groupClipReverse;     // The second kind, then the first; may be absent.
    std::string groupCategoryName;  // Filed as the wrong answer on every mistake in a round of it.
};

// One pair of kinds of the word table, by the ids of its things.
struct SortingKinds {
    std::string id;
    std::vector<std::string> first, second;
};

namespace SortingGroups {

const std::vector<SortingKinds>& Kinds();

// The thing's picture fills the object, and its name, hidden at first, fills it too.
struct ThingLook {
    Vec2 size;
    float nameSize;
};
ObjectTemplate ThingTemplate(const Word& word, ThingLook look);

// What the clip "<clipPrefix>.<id>.reverse" of a pair of kinds is for.
enum class Reverse {
    Clip,   // The group's clip for the kinds in the other order.
    Group,  // The clip of a second group, whose kinds are the other way round.
};

// Each pair of kinds as a group, its clip "<clipPrefix>.<id>" and its name the text "sorting.group.<id>".
std::vector<GroupScript> Make(const std::string& clipPrefix, Reverse reverse, ThingLook look);

// Every clip that the groups and the game speak, for a check that a content pack brought them all.
std::vector<AudioClip> SpokenBy(const std::vector<GroupScript>& groups, std::vector<AudioClip> gameClips);

// Throws IListExtensions::AssetError when the pack names a clip twice or lacks one of `needed`.
void RequireClips(const std::vector<AudioClip>& pack, const std::vector<AudioClip>& needed);

}  // namespace SortingGroups
