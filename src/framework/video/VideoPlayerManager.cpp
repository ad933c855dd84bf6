/*
 * Shows one video at a time over the whole screen and pauses the nature sound meanwhile. PlayVideo
 * ends a video still showing, stores the caller's callback, quiets the sound and activates the
 * hidden cover. The finished event, the stop button and a menu load lead to StopVideo, which hides
 * the cover, resumes the sound and raises the callback. The cover's active flag tells whether a
 * video is on, so StopVideo does nothing while it is hidden.
 */
#include "framework/video/VideoPlayerManager.h"

#include "framework/GameHost.h"
#include "framework/kit/Kit.h"

namespace {

constexpr float FAINT_ALPHA = 0.4f;
constexpr float FADE_TIME = 0.25f;

bool IsWideScreen() {
    // 2400 x 1080 counts as wide (2400 >= 2160), 1920 x 1080 does not.
    return Scenes().screenSize.x >= 2 * Scenes().screenSize.y;
}

Sprite& IconOf(Button& button) {
    return *button.object().FindBelow<Sprite>();
}

}  // namespace

VideoPlayerManager& VideoPlayerManager::Build(Object& root, GameHost& gm) {
    const Placement cover{.stretch = {1, 1}, .layer = Layer::Dialog, .order = 500, .active = false};
    Object& background = Kit::Box(root, "video", cover, Colors::BLACK).object();
    background.Add<HitArea>();
    background.Add<Animator>().AddState("appear", FADE_TIME).Animate(Prop::Alpha(background), {0, 1});
    auto& vpm = background.Add<VideoPlayerManager>();

    Object& screen = background.AddChild("screen", FILL);
    screen.Add<Sprite>();
    screen.Add<AudioSource>();
    vpm.videoPlayer = screen.Add<VideoPlayer>();
    vpm.stopVideoBtn =
        Kit::RoundButton(background, "stop video", Picture("ui/stop"), Kit::Corner(Anchor::TOP_LEFT));
    vpm.pauseVideoBtn =
        Kit::RoundButton(background, "pause video", Picture("ui/pause"), Kit::Corner(Anchor::TOP_RIGHT));

    vpm.videoPlayer->finished.Add(&vpm, &VideoPlayerManager::StopVideo);
    vpm.stopVideoBtn->onClick.Add(&vpm, &VideoPlayerManager::StopVideo);
    vpm.pauseVideoBtn->onClick.Add(&vpm, &VideoPlayerManager::PauseVideo);
    gm.onMenuLoad.Add(&vpm, &VideoPlayerManager::StopVideo);
    return vpm;
}

void VideoPlayerManager::PlayVideo(std::filesystem::path file, Controls controls, const Tracked* owner,
                                   std::function<void()> onStop) {
    // Must come before the Add below, or the new callback would run at once, for the old video. It
    // also resumes a sound paused for that video, so the IsPlaying test below can see it.
    StopVideo();
    stopped.Add(owner, std::move(onStop));

    MainSoundManager& sm = MainSoundManager::Get();
    sm.speechAudioSource->Stop();
    resumesMusic = sm.natureSoundSource->IsPlaying();
    if (resumesMusic) sm.natureSoundSource->Pause();

    ShowControls(controls);
    object().SetActive(true);
    videoPlayer->Play(std::move(file));
}

// On a wide screen the controls lie on the black beside the picture.
void VideoPlayerManager::ShowControls(Controls controls) {
    // The last video may have been stopped while paused, which leaves the play icon on the button.
    IconOf(*pauseVideoBtn).picture = Picture("ui/pause");
    for (const Ref<Button>& button : {pauseVideoBtn, stopVideoBtn}) {
        button->object().alpha = controls == Controls::Faint ? FAINT_ALPHA : 1;
        button->object().Get<Shape>().color = IsWideScreen() ? Palette::SOFT_INK : Palette::WHITE;
        IconOf(*button).color = IsWideScreen() ? Palette::WHITE : Palette::INK;
    }
}

void VideoPlayerManager::PauseVideo() {
    videoPlayer->SetPaused(!videoPlayer->IsPaused());
    IconOf(*pauseVideoBtn).picture = videoPlayer->IsPaused() ? Picture("ui/play") : Picture("ui/pause");
}

void VideoPlayerManager::StopVideo() {
    if (!IsShown()) return;
    object().SetActive(false);
    if (resumesMusic) MainSoundManager::Get().natureSoundSource->UnPause();
    // The event is emptied before it is raised, so a callback may start another video without
    // losing that one's callback or running again itself.
    std::exchange(stopped, {}).Raise();
}
