#pragma once

#include "voice/AudioVoiceEffects.h"
#include "voice/MicroRecorder.h"
#include "voice/UI_RecordingPanel.h"

// The voice recorder: takes, their playback, and which of them are to be kept. It starts blocked and
// keeps nothing until it is told otherwise.
class AudioRecorderManager final : public Component {
public:
    static constexpr float SHORTEST_KEPT_TAKE = 5;
    static constexpr int LONGEST_TAKE = 300;

    // Adds the recorder and its parts to `host`, which must stay active.
    static AudioRecorderManager& Build(Object& host, UI_RecordingPanel& panel);

    Ref<Object> requestPermissionPanel;  // Shown when the microphone is refused or missing.
    AudioClip recordingBlockedAudio;
    Event<const AudioClip&> onTakeKept;

    RecordingState CurrentRecordingState() const { return recordingState; }
    bool IsBusy() const {
        return recordingState == RecordingState::Recording || recordingState == RecordingState::Playing;
    }

    void BlockRecording();
    void UnblockRecording(bool saveRecording);

private:
    void OnFirstFrame() override;
    void Update() override;
    void OnAppPause(bool paused) override;

    void RecordingSwitchState();
    void PlayRecordingSwitchState();
    void ChangeVoice(VoiceEffect effect);
    Task<> AskForMicrophone();
    void StartRecordingProcess();
    void StopRecordingProcess();
    Routine RecordingInProgressTimer();
    void RemindThatBlocked();
    void SetState(RecordingState state);

    Ref<UI_RecordingPanel> recordingPanel;
    Ref<AudioSource> playbackSource;
    Ref<AudioVoiceEffects> audioVoiceEffects;
    Ref<MicroRecorder> microRecorder;
    RecordingState recordingState = RecordingState::Blocked;
    bool saveRecordings = false;
    RoutineHandle recordingInProgressTimerRoutine;
    float nextReminderTime = 0;
};
