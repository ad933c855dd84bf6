#pragma once

#include "engine/assets/AudioClip.h"

namespace Kuvo::Localization::AWS {

// One thing that a pack brought: a spoken clip, or a whole file such as a video.
struct ContentAsset {
    std::string name;
    std::string language;  // Of a spoken clip.
    Assets::ClipFile source;

    const std::string& Name() const { return name; }
    const std::filesystem::path& File() const { return source.file; }
    AudioClip Clip() const { return language.empty() ? AudioClip() : Speech(name); }
};

using ContentAssets = std::vector<ContentAsset>;

}  // namespace Kuvo::Localization::AWS

using Kuvo::Localization::AWS::ContentAsset;
using Kuvo::Localization::AWS::ContentAssets;
