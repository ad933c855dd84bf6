#include "games/world/emotions/EmotionsManager.h"

#include "framework/utils/IListExtensions.h"

namespace IListExtensions = Kuvo::Utils::IListExtensions;

std::vector<std::string> EmotionsManager::GetAssetLabels() const {
    return {"EmotionsGame"};
}

void EmotionsManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    const auto byName = IListExtensions::ToNameDictionary(assets);
    // A pack names each clip by its code in every language.
    const auto clip = [&byName](const std::string& code) { return IListExtensions::Named(byName, code); };
    gameStartClip = clip(introClipName);
    for (const Ref<EmotionFace>& face : faces) face->clip = clip(face->clipName);
    callToAction = clip(callToActionClipName);
}

// The lock is one for every face of every visit: the faces stay shut until the round opens them.
void EmotionsManager::Setup() {
    EmotionFace::isInputLocked = true;
    isEnding = false;
    BaseSessionedGameManager::Setup();
    for (const Ref<EmotionFace>& face : faces) {
        face->Init(sm);
        face->onClickEvent.AddOnce(this, &EmotionsManager::OnFaceClick);
    }
}

void EmotionsManager::StartNewSession() {
    BaseSessionedGameManager::StartNewSession();
    StartRoutine(UnlockFacesWithDelay());
}

Routine EmotionsManager::UnlockFacesWithDelay() {
    co_await Seconds{UNLOCK_DELAY};
    EmotionFace::isInputLocked = false;
}

void EmotionsManager::OnFaceClick(EmotionFace& face) {
    SetReplayAudioButton(face.clip);
    const bool allHeard = std::ranges::all_of(faces, [](const Ref<EmotionFace>& f) { return f->isClicked; });
    if (allHeard && !std::exchange(isEnding, true)) StartRoutine(EndSessionWithDelay());
}

Routine EmotionsManager::EndSessionWithDelay() {
    co_await Seconds{END_DELAY};
    EndSession();
}

// Without a time to show, the balloons rise over the faces before these fade: the screen is never empty.
Routine EmotionsManager::ShowTimeDisplay() {
    if (gameSettings->difficulty != 0 && !isTimerDisabled) {
        co_await BaseSessionedGameManager::ShowTimeDisplay();
        co_return;
    }
    co_await Seconds{ENDGAME_DISPLAY_DELAY};
    ActivateObject(balloonManager);
    co_await Seconds{FACES_STAY_TIME};
    co_await Tween::Along(Prop::Alpha(*gameContainer), {1, 0}, FACES_FADE_TIME, Ease::In);
    ShowBalloons();
    gameContainer->alpha = 1;
}
