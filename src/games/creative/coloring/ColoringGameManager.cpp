/*
 * Runs the colouring round: it loads a picture, hands it to the buckets and the page, and answers
 * taps with sound, animation and praise. Setup connects the page's events before it chooses the
 * first picture. Both ways of choosing one call SetupTools before SetImageData, because SetupTools
 * deals the numbers that the new markers show.
 */
#include "games/creative/coloring/ColoringGameManager.h"

#include "localization/AppLocaleSettings.h"

namespace {

constexpr float WRONG_ANSWER_COOLDOWN = 1;

}  // namespace

void ColoringGameManager::Setup() {
    colorableImage->currentBucketNumber = [this] { return tools->GetCurrentBucketNumber(); };
    colorableImage->onRightTap.Add(this, &ColoringGameManager::OnRightAnswer);
    colorableImage->onWrongTap.Add(this, &ColoringGameManager::OnWrongAnswer);
    colorableImage->onAreaPainted.Add(this, &ColoringGameManager::OnImageCompleted);

    BaseSessionedGameManager::Setup();
    music->Begin();
    SelectImage(Random::Pick(coloringImagesData));
    if (gm->appSettings->appLocale == AppLocale::English) intro = StartRoutine(PlayIntro());
}

Routine ColoringGameManager::PlayIntro() {
    co_await Seconds{sm->GetSpeechPlayTime(gameStartClip)};
    co_await Seconds{sm->PlaySpeech(intro2)};
    sm->PlaySpeech(intro3);
}

Task<> ColoringGameManager::SelectImage(ColoringImageData imageData) {
    // Buckets and page change after the load, so the old picture stays usable until then. The
    // record is a copy, so dealing numbers leaves the catalogue entry alone.
    const std::shared_ptr<Texture> finished = co_await Pixels::LoadContent(imageData.file);
    tools->SetupTools(imageData);
    colorableImage->SetImageData(std::move(imageData), finished, true);
}

void ColoringGameManager::SelectSavedImage(ColoringImageData imageData, std::shared_ptr<Texture> page) {
    tools->SetupTools(imageData);
    colorableImage->SetImageData(std::move(imageData), std::move(page), false);
}

void ColoringGameManager::OnRightAnswer() {
    isUserInteractedWithImage = true;
    sm->BubblePopSound();
}

void ColoringGameManager::OnWrongAnswer() {
    if (wrongAnswerCooldown.IsRunning()) return;
    // An empty routine serves as the timer: wrong taps within a second of the last one answered
    // are ignored.
    wrongAnswerCooldown = After(WRONG_ANSWER_COOLDOWN, [] {});
    OnIncorrectAnswer();
    tools->PlayWrongAnswerColorAnim();
}

void ColoringGameManager::OnImageCompleted() {
    // Called after any painted area, but goes on only when no piece is left to colour.
    if (!colorableImage->IsCompleted()) return;
    intro.Stop();
    colorableImage->HideMarkers();
    starParticleSystem->ShowStars();
    PlayAudioClipWithKuvo(imagesCompletedInCurrentSession++ == 0 ? callToAction
                                                                 : Random::Pick(cheeringClips));
}
