/*
 * Plays effects and speech through the running game's sound manager and checks which source each
 * one gets, how fading changes volume, and how long speech is said to last.
 */
#include "support/PlayTest.h"

namespace {

using SoundService = PlayTest;

TEST_F(SoundService, EffectsNeverCutEachOtherOffAndAReservedSourceIsLeftAlone) {
    Start().Wait(5);
    MainSoundManager& sm = *Shell().sm;
    const Ref<AudioSource> reserved = sm.ReserveAudioSource();
    std::set<AudioSource*> used;
    // The set drops duplicates, so a size of five means no source was used twice.
    for (int i = 0; i < 5; ++i) used.insert(sm.PlaySoundEffect(Sound("ui/fanfare")).Get());
    EXPECT_EQ(used.size(), 5u);
    EXPECT_FALSE(used.contains(reserved.Get()));

    sm.FadeAudio(reserved, 1, 0);
    Wait(0.5f);
    EXPECT_NEAR(reserved->volume, 0.5f, 0.03f);
    Wait(0.6f);
    sm.ReleaseAudioSource(reserved);
    EXPECT_EQ(reserved->volume, 1);
    // Getting the released source back shows that it is available for effects again, at full
    // volume.
    EXPECT_EQ(sm.PlaySoundEffect(Sound("ui/pop")), reserved);
}

TEST_F(SoundService, SpeechCutsOffSpeechAndAnAbsentClipTakesNoTime) {
    Start().Wait(5);
    MainSoundManager& sm = *Shell().sm;
    sm.PlaySpeech(Speech("pairs.calltoact"));
    // An empty clip returns 0 and leaves the current speech playing.
    EXPECT_EQ(sm.PlaySpeech({}), 0);
    EXPECT_TRUE(sm.speechAudioSource->IsPlaying());
    const float playTime = sm.PlaySpeech(Speech("nice"));
    EXPECT_FLOAT_EQ(playTime, Speech("nice").Length() + 0.2f);
    Wait(playTime);
    EXPECT_FALSE(sm.speechAudioSource->IsPlaying());
}

}  // namespace
