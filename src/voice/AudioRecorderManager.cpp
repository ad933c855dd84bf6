/*
 * Drives the voice recorder as a state machine: the panel's buttons ask for a change, and SetState
 * stores the new state and redraws the panel. A take runs from AskForMicrophone through
 * StartRecordingProcess to StopRecordingProcess, which a tap, the time limit or a pause of the app
 * can bring about. Blocking cuts across all of this from outside, and unblocking also says whether
 * later takes may be kept.
 */
#include "voice/AudioRecorderManager.h"

#include "framework/MainSoundManager.h"
#include "platform/Platform.h"

using enum RecordingState;

AudioRecorderManager& AudioRecorderManager::Build(Object& host, UI_RecordingPanel& panel) {
    auto& recorder = host.Add<AudioRecorderManager>();
    recorder.recordingPanel = panel;
    recorder.playbackSource = host.Add<AudioSource>();
    recorder.microRecorder = host.Add<MicroRecorder>();
    recorder.audioVoiceEffects = host.Add<AudioVoiceEffects>();
    recorder.audioVoiceEffects->SetAudioSource(*recorder.playbackSource);
    panel.onRecordPressed.Add(&recorder, &AudioRecorderManager::RecordingSwitchState);
    panel.onPlayPressed.Add(&recorder, &AudioRecorderManager::PlayRecordingSwitchState);
    panel.onVoiceChosen.Add(&recorder, &AudioRecorderManager::ChangeVoice);
    return recorder;
}

void AudioRecorderManager::OnFirstFrame() {
    // Reminders stay silent for the length of one clip after the first frame: with a clip of four
    // seconds, a tap in the third second is not answered.
    nextReminderTime = Time::Now() + recordingBlockedAudio.Length();
    recordingPanel->UpdateUI(recordingState);
}

void AudioRecorderManager::Update() {
    // The end of a playback is noticed by polling. The state is checked as well, because the
    // source is silent in other states too.
    if (recordingState == Playing && !playbackSource->IsPlaying()) SetState(ReadyToPlayAudio);
    if (recordingState == Recording) recordingPanel->ShowLevel(microRecorder->Level());
}

// Nobody expects an app that is out of sight to be listening.
void AudioRecorderManager::OnAppPause(bool paused) {
    if (paused && recordingState == Recording) StopRecordingProcess();
}

void AudioRecorderManager::SetState(RecordingState state) {
    recordingState = state;
    recordingPanel->UpdateUI(state);
}

// Throws a running take away: the clip that StopRecording returns is ignored, and onTakeKept is
// not raised.
void AudioRecorderManager::BlockRecording() {
    recordingInProgressTimerRoutine.Stop();
    microRecorder->StopRecording();
    playbackSource->Stop();
    SetState(Blocked);
}

void AudioRecorderManager::UnblockRecording(bool saveRecording) {
    // Taken over in every state, even during a take, since it is read only when a take stops.
    saveRecordings = saveRecording;
    // Leads to None, not ReadyToPlayAudio, so a take from before the block can no longer be
    // played.
    if (recordingState == Blocked) SetState(None);
}

void AudioRecorderManager::RecordingSwitchState() {
    if (recordingState == Blocked) return RemindThatBlocked();
    if (recordingState == Recording) return StopRecordingProcess();
    // During playback a tap on the record button does nothing; the playback has to end or be
    // stopped first.
    if (recordingState != Playing) AskForMicrophone();
}

Task<> AudioRecorderManager::AskForMicrophone() {
    Desktop& desktop = *Platform::Current().desktop;
    if (!desktop.HasPermission(Permission::Microphone) &&
        co_await desktop.RequestPermission(Permission::Microphone) != PermissionAnswer::Granted) {
        requestPermissionPanel->SetActive(true);
        co_return;
    }
    // The answer may have taken long, and the child may have rolled again meanwhile.
    if (recordingState == None || recordingState == ReadyToPlayAudio) StartRecordingProcess();
}

void AudioRecorderManager::StartRecordingProcess() {
    // On failure the state is left as it was, so an earlier take can still be played.
    if (!microRecorder->StartRecording()) return requestPermissionPanel->SetActive(true);
    Log::Info("StartRecording");
    SetState(Recording);
    recordingInProgressTimerRoutine = StartRoutine(RecordingInProgressTimer());
}

Routine AudioRecorderManager::RecordingInProgressTimer() {
    const std::int64_t startFrame = Time::Frame();
    for (int seconds = 0; seconds <= LONGEST_TAKE; ++seconds) {
        // Each second is measured from the first frame, not from the previous wait, so small
        // delays do not add up. The first pass shows 00:00 at once, and second 75 shows 01:15.
        co_await Until{[=] { return Time::Frame() - startFrame >= seconds * Clock::FRAMES_PER_SECOND; }};
        recordingPanel->UpdateRecodingTime(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    }
    StopRecordingProcess();
}

void AudioRecorderManager::StopRecordingProcess() {
    Log::Info("StopRecording");
    recordingInProgressTimerRoutine.Stop();
    // The take can be played back whatever its length and whether or not it may be kept; the
    // checks below decide only about onTakeKept.
    const AudioClip lastRecording = playbackSource->clip = microRecorder->StopRecording();
    SetState(ReadyToPlayAudio);

    if (!saveRecordings) {
        Log::Info("User do not agree to save recordings");
    } else if (lastRecording.Length() < SHORTEST_KEPT_TAKE) {
        Log::Info("Recording is less than 5 seconds or null");
    } else {
        onTakeKept.Raise(lastRecording);
    }
}

void AudioRecorderManager::PlayRecordingSwitchState() {
    if (recordingState == Blocked) {
        RemindThatBlocked();
    } else if (recordingState == Playing) {
        playbackSource->Stop();
        SetState(ReadyToPlayAudio);
    } else if (recordingState == ReadyToPlayAudio) {
        Log::Info("PlayRecording");
        audioVoiceEffects->ClearTail();
        playbackSource->Play();
        SetState(Playing);
    }
}

void AudioRecorderManager::ChangeVoice(VoiceEffect effect) {
    audioVoiceEffects->ChangeVoice(effect);
    Log::Info("ChangeVoice{}", NameOf(effect));
}

void AudioRecorderManager::RemindThatBlocked() {
    if (Time::Now() < nextReminderTime) return;
    MainSoundManager::Get().PlaySpeech(recordingBlockedAudio);
    // Counted from the start of the speech, so quick taps cannot make the reminder talk over
    // itself.
    nextReminderTime = Time::Now() + recordingBlockedAudio.Length();
}
