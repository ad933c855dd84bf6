/*
 * Plays Kuvo's song on a tap and keeps his mouth, his dance and the nature sound in step with it.
 * Two flags carry the state: isOn from the start of the song until StopKuvoTheme, and
 * muteKuvoTheme while it fades. A tap only sets these flags and starts the sound. Update then does
 * the fading and calls StopKuvoTheme when the song has ended or has become silent.
 */
#include "shell/extras/KuvoTheme.h"

#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/kit/Kit.h"
#include "framework/mascot/KuvoFaceAnimator.h"
#include "localization/LocaleHelper.h"
#include "localization/LocalizationService.h"
#include "localization/packs/ContentPackLoader.h"
#include "shell/extras/SeasonalHat.h"
#include "shell/settings/Settings.h"
#include "shell/tutorial/TutorialManager.h"

namespace {

// The volume drops by the frame's time divided by this, so full volume is gone after a time of 1.
constexpr float THEME_FADE_OUT_TIME = 1;
constexpr float stopSingingAtTime = 34;
constexpr float NOTES_DELAY = 0.8f;

const AppLocaleSettings& Edition() {
    return *MainGameManager::Instance->appSettings;
}

}  // namespace

void KuvoTheme::OnFirstFrame() {
    kuvoTheme->clip = Edition().mainSceneLocaleSettings.kuvoOnClickClip;
    MainGameManager::Instance->settings->musicDisableFunctions.Add(this, &KuvoTheme::StopKuvoTheme);
    // The mouth moves between startSingingAtTime and stopSingingAtTime. Estonian keeps the default
    // start of 2.3, while the other editions move it from the beginning.
    if (Edition().appLocale != AppLocale::Estonian) startSingingAtTime = 0;
    if (!LocaleHelper::IsIndian(Edition())) return;
    LocalizationService::Instance().LanguageWasChangedEvent.Add(this, &KuvoTheme::LoadAssets);
    LoadAssets();
}

// The last language's song cannot be played any more, so the edition's own stands in until the pack is here.
void KuvoTheme::LoadAssets() {
    // Set back on each language change, so that a failed or skipped load leaves the edition's own
    // song and not the previous language's.
    kuvoTheme->clip = Edition().mainSceneLocaleSettings.kuvoOnClickClip;
    if (!LocaleHelper::ShouldLoadAssets(Edition())) return;
    ContentPackLoader::LoadAssetList(
        *this, ContentPackLoader::InCurrentLanguage({"GeneralIntros"}),
        [this](const ContentAssets& assets) { OnAssetsLoaded(assets); },
        [this] { Log::Error("Assets load failed for {}", object().name); }, true);
}

void KuvoTheme::OnAssetsLoaded(const ContentAssets& assets) {
    for (const ContentAsset& asset : assets) {
        // If several clips match, the last one in the list is used.
        if (asset.name.find("general intro") != std::string::npos && asset.Clip().Exists())
            kuvoTheme->clip = asset.Clip();
    }
}

void KuvoTheme::TriggerKuvoTheme() {
    FirebaseEventLogger::LogButtonPress("kuvo_theme_play_stop");
    // Off starts the song, on starts the fade, and a tap during the fade brings the song back.
    SetPlayKuvoTheme(!isOn || muteKuvoTheme);
}

void KuvoTheme::SetPlayKuvoTheme(bool play) {
    if (!play || !StaticFuncs::IsMusicEnabled()) {
        // Taking over isOn means that a stop request while the song is off leaves no fade waiting
        // for the next song.
        muteKuvoTheme = isOn;
        return;
    }
    muteKuvoTheme = false;
    kuvoTheme->volume = 1;
    // A song that is still fading is not started again: it goes on from its position, at full
    // volume.
    if (!std::exchange(isOn, true)) kuvoTheme->Play();
    MainSoundManager::Get().speechAudioSource->Stop();
    DuckMusic(true);
    notes->SetActive(false);
    if (Edition().appLocale == AppLocale::Estonian)
        return mascot->Perform(Mascot::Pose::Dance, kuvoTheme->clip.Length());
    Log::Info("Only Estonian Kuvo should dance");
}

void KuvoTheme::Update() {
    if (!isOn) return;
    const float position = kuvoTheme->Position();
    mascot->speaking = position > startSingingAtTime && position < stopSingingAtTime;
    if (muteKuvoTheme)
        kuvoTheme->volume = std::max(0.0f, kuvoTheme->volume - Time::Delta() / THEME_FADE_OUT_TIME);
    // The clamp above ends at exactly 0, which is what makes this comparison reliable.
    if (!kuvoTheme->IsPlaying() || kuvoTheme->volume == 0) StopKuvoTheme();
}

void KuvoTheme::StopKuvoTheme() {
    isOn = muteKuvoTheme = mascot->speaking = false;
    kuvoTheme->Stop();
    mascot->pose = Mascot::Pose::Idle;
    DuckMusic(false);
    // He may have been tapped again during the delay, so the notes come back only if the song is
    // still off.
    After(NOTES_DELAY, [this] { notes->SetActive(!isOn); });
}

// Two tunes at once would be noise.
void KuvoTheme::DuckMusic(bool duck) const {
    MainSoundManager::Get().natureSoundSource->mute = duck;
}

void AddKuvoTheme(Mascot& mascot) {
    Object& kuvo = mascot.object();
    auto& theme = kuvo.Add<KuvoTheme>();
    theme.mascot = mascot;
    theme.kuvoTheme = kuvo.Add<AudioSource>();
    theme.notes = kuvo.AddChild("notes", {.at = {-8, -20}, .anchor = Anchor::TOP_LEFT});
    const auto [note1, note2] = TutorialManager::NotePictures();
    Kit::Image(*theme.notes, note1, {.size = {15, 15}, .rotation = 10});
    Kit::Image(*theme.notes, note2, {.at = {-9, -16}, .size = {12, 12}, .rotation = -8});
    auto& button = kuvo.Add<Button>();
    button.pressedScale = 1;
    button.pressSound = Sound("ui/pop");
    button.onClick.Add(&theme, &KuvoTheme::TriggerKuvoTheme);
    // Needs the KuvoFaceAnimator on the mascot already. The face reacts to the press itself, the
    // song to the completed click.
    button.onDown.Add([&face = kuvo.Get<KuvoFaceAnimator>()] {
        face.PlayEarsAnimation();
        face.PlayHairAnimation();
        face.PlayNoseAnimation();
        Random::Chance(0.5f) ? face.PlayMouthAnimation() : face.PlayTongueAnimation();
    });
    AddSeasonalHat(mascot);
}
