#pragma once

#include "engine/Game.h"
#include "voice/AudioVoiceEffects.h"
#include "voice/RecordingState.h"

// The recorder's controls: record, play, the take's time, and the voices to choose among while it plays.
class UI_RecordingPanel final : public Component {
public:
    static UI_RecordingPanel& Build(Object& parent, const Placement& placement);

    Event<> onRecordPressed;
    Event<> onPlayPressed;
    Event<VoiceEffect> onVoiceChosen;

    void UpdateUI(RecordingState state);
    void UpdateRecodingTime(std::string time) { recordingTimeText->text = std::move(time); }
    // Lets the child see that the microphone hears them; `level` is from 0 to 1.
    void ShowLevel(float level);

private:
    void AddVoiceToggles();

    Ref<Button> startRecordingButton;
    Ref<Button> playRecordingButton;
    Ref<Text> recordingTimeText;
    Ref<Object> voiceEffectsPanel;
    Ref<Object> halo;
};
