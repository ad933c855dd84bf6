#include "engine/video/VideoPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/video/VideoFile.h"

namespace {

// The decoder's picture is its own, for the worker to paint the next one into while this one is shown.
void Show(const Raster& decoded, Raster& shown) {
    for (int y = 0; y < shown.Height(); ++y) std::ranges::copy(decoded.Row(y), shown.Row(y).begin());
    shown.MarkChanged();
}

}  // namespace

void VideoPlayer::Play(std::filesystem::path file) {
    Stop();
    running = StartRoutine(Run(std::move(file)));
}

void VideoPlayer::SetPaused(bool pause) {
    paused = pause;
    paused ? Speaker().Pause() : Speaker().UnPause();
}

void VideoPlayer::Stop() {
    running.Stop();
    position = 0;
    hasStarted = paused = false;
    Speaker().Stop();
    Speaker().clip = {};
    object().Get<Sprite>().picture = {};
}

AudioSource& VideoPlayer::Speaker() const {
    return object().Get<AudioSource>();
}

void VideoPlayer::Update() {
    if (hasStarted && !paused) position += Time::Delta();
}

Routine VideoPlayer::Run(std::filesystem::path file) {
    try {
        co_await ShowAll(file);
    } catch (const std::runtime_error& error) {
        Log::Error("VideoPlayer: Cannot play {}: {}", file.filename().string(), error.what());
    }
    co_await NextFrame{};  // Even a file that fails at once must not finish inside Play.
    Stop();
    finished.Raise();
}

Routine VideoPlayer::ShowAll(std::filesystem::path file) {
    const auto video = co_await InBackground([file] { return std::make_shared<VideoFile>(file); });
    const auto shown = std::make_shared<Raster>(video->Picture().Width(), video->Picture().Height());
    Show(video->Picture(), *shown);
    object().Get<Sprite>().picture = Picture(shown, "video");

    co_await Until{[this] { return !paused; }};
    if (video->Sound()) Speaker().clip = AudioClip(video->Sound(), "video");
    Speaker().Play();
    hasStarted = true;

    for (auto advance = VideoFile::Advance::SamePicture; advance != VideoFile::Advance::Ended;) {
        // The answer is shown in the next frame, so that is the time to ask for.
        const auto decoding =
            InBackground([video, due = position + Clock::FRAME] { return video->AdvanceTo(due); });
        co_await NextFrame{};
        advance = co_await decoding;
        if (advance != VideoFile::Advance::NewPicture) continue;
        Show(video->Picture(), *shown);
    }
    co_await Until{[this] { return !paused && !Speaker().IsPlaying(); }};
}
