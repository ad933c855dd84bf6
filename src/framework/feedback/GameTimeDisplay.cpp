/*
 * Adds up the laps of a game and, when shown, compares the total with the best time kept in Prefs
 * under the name given to StartTiming. PauseTiming has to end a lap before Show, which reads
 * finished laps only, saves a record and raises finishedEvent once the sounds have had their time.
 * Hide ends a showing and clears the laps for the next game.
 */
#include "framework/feedback/GameTimeDisplay.h"

#include "framework/GameHost.h"
#include "localization/LocaleHelper.h"
#include "localization/LocalizationService.h"
#include "localization/packs/ContentPackLoader.h"
#include "platform/Platform.h"

namespace {

// A total of 75 is written as 1 and 15; seconds get no leading zero.
void WriteTime(Text& minutes, Text& seconds, int total) {
    minutes.text = std::to_string(total / 60);
    seconds.text = std::to_string(total % 60);
}

}  // namespace

void GameTimeDisplay::OnFirstFrame() {
    Hide();
    // This comes before LoadAssets, which fetches nothing when recordSound already exists.
    if (const AudioClip& editionSound = GameHost::Current()->appSettings->recordSound)
        recordSound = editionSound;
    LocalizationService::Instance().LanguageWasChangedEvent.Add(this, &GameTimeDisplay::LoadAssets);
    GameHost::Current()->onGameLoad.Add(this, &GameTimeDisplay::LoadAssets);
    LoadAssets();
}

// The record is announced in the current language, or not at all: a missing pack is no reason to
// interrupt anyone, and it is asked for again with the next game.
void GameTimeDisplay::LoadAssets() {
    if (!LocaleHelper::IsIndian(*GameHost::Current()->appSettings) || recordSound.Exists()) return;
    ContentPackLoader::LoadAssetList(
        *this, ContentPackLoader::InCurrentLanguage({"HighScore"}), [](const ContentAssets&) {}, false);
}

void GameTimeDisplay::StartTiming() {
    StartTiming(GameHost::Current()->GetCurrentGameProductId());
}

void GameTimeDisplay::StartTiming(std::string gameName) {
    openGameSceneName = std::move(gameName);
    sw.Start();
}

void GameTimeDisplay::Show() {
    // With the display switched off the time is not compared either, so no best time is saved.
    if (Prefs().GetInt("game_time", 1) != 1) return finishedEvent.Raise();
    uiElements->SetActive(true);
    dimmer->SetActive(true);
    bigIconAnimator->SetTrigger("Reset");
    // Fractions are dropped: 59.9 seconds count as 59.
    const int time = static_cast<int>(sw.GetTotalTime());
    WriteTime(*minutesText, *secondsText, time);

    const std::string key = openGameSceneName + "bestTime";
    const int best = Prefs().GetInt(key, -1);
    ShowBestTime(best);
    // A missing best time reads as -1 and makes any time a record. Equalling the best does not:
    // against 40, a 39 wins and a 40 does not.
    const bool isRecord = best < 0 || time < best;
    timeIcon->SetActive(!isRecord);
    recordIcon->SetActive(isRecord);
    if (isRecord) {
        Prefs().SetInt(key, time);
        Prefs().Save();
        StartRoutine(CelebrateRecord(time, best >= 0));
    } else {
        MainSoundManager::Get().PlaySoundEffect(timeSound);
        After(timeSound.Length(), [this] { finishedEvent.Raise(); });
    }
}

// A first play is a record too, but its time is shown once: the best time appears only beside an
// earlier one, which it replaces.
Routine GameTimeDisplay::CelebrateRecord(int seconds, bool beatsEarlier) {
    for (const Ref<ParticleSystem>& confetti : pss) {
        confetti->Clear();
        confetti->Play();
    }
    const AudioClip announcement = recordSound.Exists() ? recordSound : AudioClip();
    MainSoundManager::Get().PlaySoundEffect(announcement);
    co_await Seconds{announcement.Length()};

    if (beatsEarlier) ShowBestTime(seconds);
    bigIconAnimator->SetTrigger("Activate");
    smallRecordIconAnimator->SetTrigger("Activate");
    MainSoundManager::Get().PlaySoundEffect(celebrationSound);
    co_await Seconds{celebrationSound.Length()};
    finishedEvent.Raise();
}

void GameTimeDisplay::ShowBestTime(int seconds) {
    bestTimeElements->SetActive(seconds >= 0);
    if (seconds >= 0) WriteTime(*bestMinutesText, *bestSecondsText, seconds);
}

void GameTimeDisplay::Hide() {
    // Routines stop first, so a celebration still waiting cannot write a best time or raise
    // finishedEvent after the panel is gone.
    StopAllRoutines();
    bestMinutesText->text = bestSecondsText->text = "";
    uiElements->SetActive(false);
    for (const Ref<ParticleSystem>& confetti : pss) confetti->Clear();
    sw.Reset();
}
