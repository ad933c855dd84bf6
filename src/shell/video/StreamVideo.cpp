/*
 * Loads the videos under one of two labels, adds a thumbnail for each and plays the one that is
 * tapped. The list arrives some time after OnFirstFrame asks for it, so addThumbnail has to be set
 * by then. The click handlers hold only an index, which stays valid as long as loadedVideos keeps
 * its order.
 */
#include "shell/video/StreamVideo.h"

#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/video/VideoPlayerManager.h"
#include "localization/packs/ContentPackLoader.h"
#include "shell/MainGameManager.h"

namespace {

constexpr float THUMBNAIL_STAGGER = 0.08f;

}  // namespace

void StreamVideo::OnFirstFrame() {
    const char* folderName = isKuvoDance ? DANCES_LABEL : TALES_LABEL;
    ContentPackLoader::LoadAssetList(
        *this, {folderName}, [this](const ContentAssets& assets) { OnAssetsLoaded(assets); }, true);
}

void StreamVideo::OnAssetsLoaded(const ContentAssets& assets) {
    MainGameManager& gm = *MainGameManager::Instance;
    // The child may have left the game while the assets were loading.
    if (!gm.isInGame) return;
    Log::Info("Assets loaded for {}", gm.GetCurrentGameName());
    loadedVideos = assets;
    for (std::size_t index = 0; index < loadedVideos.size(); ++index) {
        Button& thumbnail = addThumbnail(loadedVideos[index].Name());
        thumbnail.onClick.Add(this, [this, index] { ChooseVideo(index); });
        // The values 0, 0.08, 0.16 and so on make the thumbnails pop in one after another.
        StartRoutine(Tween::PopIn(thumbnail.object(), THUMBNAIL_STAGGER * static_cast<float>(index)));
    }
    gm.sm->PlaySpeech(introClip);
}

void StreamVideo::ChooseVideo(std::size_t videoClip) {
    if (mcm->IsMoving()) return;
    using Controls = VideoPlayerManager::Controls;
    MainGameManager::Instance->vpm->PlayVideo(loadedVideos.at(videoClip).File(),
                                              isKuvoDance ? Controls::Faint : Controls::Solid, this,
                                              [this] { videoContainer->SetActive(true); });
    // Only the callback handed to PlayVideo shows the gallery again.
    videoContainer->SetActive(false);
    FirebaseEventLogger::LogPlayVideo();
}
