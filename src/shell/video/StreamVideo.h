#pragma once

#include "engine/Game.h"
#include "framework/ui/MovementCheckManager.h"
#include "localization/packs/ContentAsset.h"

// A gallery of the videos in one content pack: a tap on a thumbnail plays its video.
class StreamVideo final : public Component {
public:
    static constexpr const char* TALES_LABEL = "FolkloreVideos";
    static constexpr const char* DANCES_LABEL = "KuvoDanceVideos";

    bool isKuvoDance = false;
    Ref<Object> videoContainer;
    Ref<MovementCheckManager> mcm;
    AudioClip introClip;
    std::function<Button&(const std::string& videoName)> addThumbnail;

    void ChooseVideo(std::size_t videoClip);

private:
    void OnFirstFrame() override;
    void OnAssetsLoaded(const ContentAssets& assets);

    ContentAssets loadedVideos;
};
