#pragma once

#include "engine/Game.h"
#include "engine/video/VideoPlayer.h"

class GameHost;

// The one full-screen video player, with its pause and stop controls. It covers whatever screen asked
// for the video, back button and all, and silences the music until the video is over.
class VideoPlayerManager final : public Component {
public:
    enum class Controls { Solid, Faint };  // Faint ones distract less from a dance.

    static VideoPlayerManager& Build(Object& root, GameHost& gm);

    Ref<VideoPlayer> videoPlayer;

    // `onStop` runs once, whether the video ended, was stopped or could not be played, if its owner still
    // lives.
    void PlayVideo(std::filesystem::path file, Controls controls, const Tracked* owner,
                   std::function<void()> onStop);
    void PauseVideo();
    void StopVideo();
    bool IsShown() const { return object().IsActive(); }

private:
    void ShowControls(Controls controls);

    Ref<Button> pauseVideoBtn;
    Ref<Button> stopVideoBtn;
    Event<> stopped;
    bool resumesMusic = false;
};
