/*
 * Derives every path and key from the id alone: "oak" gives "leaves/oak", "leaves/oak-autumn",
 * "leaves/oak-outline" and the key "leaves.oak".
 */
#include "games/world/common/LeafKinds.h"

#include "localization/I18n.h"
#include "localization/LocaleHelper.h"

std::vector<Picture> LeafKind::Pictures() const {
    const std::string name = std::string("leaves/") + id;
    return {Picture(name), Picture(name + "-autumn")};
}

Picture LeafKind::Outline() const {
    return Picture(std::string("leaves/") + id + "-outline");
}

std::string LeafKind::NameKey() const {
    return std::string("leaves.") + id;
}

std::string LeafKind::Name() const {
    return I18n::GetContentText(NameKey());
}

AudioClip LeafKind::Spoken() const {
    return Speech(NameKey());
}

std::vector<std::string> LeafPackLabels(int difficulty) {
    // Levels outside 0 to 3 take the nearest one, so 5 uses the code of level 3.
    return {"LeafGame", LocaleHelper::difficultyCodeMappings.at(std::clamp(difficulty, 0, 3))};
}
