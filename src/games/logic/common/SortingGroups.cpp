/*
 * Turns pairs of word lists into the groups that a sorting round plays with. Kinds holds ids only;
 * Make looks them up in the word table and wraps each word in a template, a function that builds
 * the thing on a tile when it is called. SpokenBy then gathers the clips of those groups and the
 * game into one list, which RequireClips can check against a content pack.
 */
#include "games/logic/common/SortingGroups.h"

#include "framework/kit/Kit.h"
#include "framework/utils/IListExtensions.h"
#include "localization/I18n.h"
#include "localization/scripts/LanguageReplacer.h"

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. An id may stand in several pairs, as "kite" and "elephant" do, but each must exist in the
// word table, or Make throws std::out_of_range.
const std::vector<SortingKinds>& SortingGroups::Kinds() {
    static const std::vector<SortingKinds> kinds = {
        {"farmwild",
         {"cow", "pig", "horse", "sheep", "goat", "rooster", "duck", "donkey"},
         {"lion", "tiger", "elephant", "giraffe", "zebra", "monkey", "bear", "fox"}},
        {"fruitveg",
         {"apple", "banana", "pear", "orange", "grapes", "strawberry", "watermelon", "lemon"},
         {"carrot", "potato", "cucumber", "onion", "corn", "aubergine", "peas"}},
        {"birdsbugs",
         {"owl", "parrot", "eagle", "penguin", "flamingo", "peacock"},
         {"ant", "bee", "butterfly", "ladybird", "beetle", "caterpillar", "grasshopper"}},
        {"clothestoys",
         {"shirt", "trousers", "dress", "socks", "shoe", "cap", "gloves", "scarf"},
         {"ball", "teddy", "kite", "drum", "dice", "robot", "yoyo"}},
        {"landair",
         {"car", "bus", "train", "bicycle", "tractor"},
         {"plane", "helicopter", "rocket", "ufo", "kite"}},
        {"skywater",
         {"sun", "moon", "star", "cloud", "rainbow"},
         {"fish", "dolphin", "jellyfish", "boat", "oyster"}},
        {"bigsmall",
         {"elephant", "giraffe", "rhino", "hippo", "camel", "gorilla"},
         {"mouse", "ant", "snail", "ladybird", "hedgehog", "frog"}},
    };
    return kinds;
}

ObjectTemplate SortingGroups::ThingTemplate(const Word& word, ThingLook look) {
    // Word and look are captured by value, because the template is called after Make's own table
    // of words is gone.
    return [word, look](Object& tile) -> Object& {
        Object& thing = tile.AddChild(word.id, {.size = look.size});
        thing.Add<Collider>();
        // SortingObjectBehaviour finds its parts by the names "ObjImage" and "ItemName" and throws
        // without them, so both children are made and named before it is added.
        Kit::Image(thing, word.picture, FILL).object().name = "ObjImage";
        Text& name = Kit::Label(thing, word.Name(), FILL, {.size = look.nameSize, .minScale = 0.4f});
        name.object().name = "ItemName";
        name.object().Add<LanguageReplacer>();
        // Gives the thing a template for making another like it. This call only creates the
        // function and does not run it, so the nesting does not go on without end.
        thing.Add<SortingObjectBehaviour>().madeFrom = ThingTemplate(word, look);
        return thing;
    };
}

std::vector<GroupScript> SortingGroups::Make(const std::string& clipPrefix, Reverse reverse, ThingLook look) {
    std::map<std::string, Word> words;
    for (Word& word : WordTable::All()) words.emplace(word.id, std::move(word));
    const auto holder = [&](const std::vector<std::string>& ids) {
        ObjectsHolder held;
        for (const std::string& id : ids) held.objects.push_back(ThingTemplate(words.at(id), look));
        return held;
    };
    std::vector<GroupScript> groups;
    for (const SortingKinds& kinds : Kinds()) {
        const std::string clip = clipPrefix + "." + kinds.id;
        const std::string name = I18n::GetContentText("sorting.group." + kinds.id);
        // One clip serves two uses. For "fruitveg", Reverse::Clip gives a single group that
        // carries it as groupClipReverse; Reverse::Group gives a second group, vegetables first,
        // with it as groupClip. The seven pairs thus make 7 or 14 groups, and both groups of a
        // pair share one category name.
        const AudioClip reversed = Speech(clip + ".reverse");
        groups.push_back({.firstObjectsGroup = holder(kinds.first),
                          .secondObjectGroup = holder(kinds.second),
                          .groupClip = Speech(clip),
                          .groupClipReverse = reverse == Reverse::Clip ? reversed : AudioClip(),
                          .groupCategoryName = name});
        if (reverse == Reverse::Group) {
            groups.push_back({.firstObjectsGroup = holder(kinds.second),
                              .secondObjectGroup = holder(kinds.first),
                              .groupClip = reversed,
                              .groupCategoryName = name});
        }
    }
    return groups;
}

std::vector<AudioClip> SortingGroups::SpokenBy(const std::vector<GroupScript>& groups,
                                               std::vector<AudioClip> gameClips) {
    for (const GroupScript& group : groups)
        gameClips.insert(gameClips.end(), {group.groupClip, group.groupClipReverse});
    // Groups made with Reverse::Group have no groupClipReverse, and such empty clips must not be
    // asked of a pack.
    std::erase_if(gameClips, [](const AudioClip& clip) { return !clip; });
    return gameClips;
}

void SortingGroups::RequireClips(const std::vector<AudioClip>& pack, const std::vector<AudioClip>& needed) {
    using namespace Kuvo::Utils::IListExtensions;
    const auto byName = ToNameDictionary(pack);
    // The result is not needed: the lookup is made for the error it throws when a name is lacking.
    for (const AudioClip& clip : needed) Named(byName, clip.Name());
}
