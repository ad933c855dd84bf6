#pragma once

#include "engine/Game.h"
#include "engine/draw/ParticleSystem.h"
#include "framework/feedback/Stopwatch.h"

// Times the rounds of a game, and at its end shows the time beside the best one so far.
class GameTimeDisplay final : public Component {
public:
    Event<> finishedEvent;
    Ref<Text> minutesText, secondsText, bestMinutesText, bestSecondsText;
    Ref<Object> dimmer, uiElements, bestTimeElements, timeIcon, recordIcon;
    Ref<Animator> bigIconAnimator, smallRecordIconAnimator;
    AudioClip timeSound, recordSound, celebrationSound;
    std::vector<Ref<ParticleSystem>> pss;

    void Reset() { sw.Reset(); }
    // Starts a lap. The best time is kept under the current game's id, or under the name given.
    void StartTiming();
    void StartTiming(std::string gameName);
    void PauseTiming() { sw.Stop(); }

    // Raises finishedEvent when done; at once if the player has switched the display off.
    void Show();
    // Also drops the laps.
    void Hide();

private:
    void OnFirstFrame() override;

    void LoadAssets();
    void ShowBestTime(int seconds);
    Routine CelebrateRecord(int seconds, bool beatsEarlier);

    Stopwatch sw;
    std::string openGameSceneName;
};
