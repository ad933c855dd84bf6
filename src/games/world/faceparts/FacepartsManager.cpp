/*
 * Answers each touch on a part with a movement and the part's next spoken line, and notes which
 * parts have been touched. Loaded clips go into six separate lists, which Setup copies into a
 * table indexed by part, so clips loaded after Setup would not reach that table. The same index
 * selects the animator and the logged name.
 */
#include "games/world/faceparts/FacepartsManager.h"

#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/utils/IListExtensions.h"
#include "localization/LocaleHelper.h"

namespace IListExtensions = Kuvo::Utils::IListExtensions;

namespace {

// The codes of each part's lines, in the order they are spoken; the tongue has two.
const std::array<std::vector<std::string>, FacepartsManager::PARTS> CODES{{
    {"12.2", "12.3", "12.4"},
    {"12.5", "12.6", "12.7"},
    {"12.8", "12.9", "12.10"},
    {"12.11", "12.12", "12.13"},
    {"12.14", "12.15", "12.16"},
    {"12.17", "12.18"},
}};
constexpr const char* INVITATION = "12.1";

}  // namespace

std::vector<std::string> FacepartsManager::GetAssetLabels() const {
    return {"FacePartsGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

void FacepartsManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    Log::Info("Assets loaded for FacepartsManager");
    const auto byName = IListExtensions::ToNameDictionary(assets);
    const std::array<std::vector<AudioClip>*, PARTS> slots{&earsClips, &hairClips,  &eyesClips,
                                                           &noseClips, &mouthClips, &tongueClips};
    for (int part = 0; part < PARTS; ++part) {
        std::vector<AudioClip>& clips = *slots[part];
        for (std::size_t slot = 0; slot < CODES[part].size(); ++slot) {
            // Grows a list only when it is too short, so this works whether or not the scene has
            // filled it already.
            if (clips.size() <= slot) clips.resize(slot + 1);
            clips[slot] = IListExtensions::Named(byName, CODES[part][slot]);
        }
    }
    touchMyFace = IListExtensions::Named(byName, INVITATION);
}

void FacepartsManager::Setup() {
    BaseSessionedGameManager::Setup();
    audioClips = {earsClips, hairClips, eyesClips, noseClips, mouthClips, tongueClips};
    DoEventWithDelay([this] { PlayStartSound(); }, START_SOUND_DELAY);
}

void FacepartsManager::PlayStartSound() {
    if (!sm->speechAudioSource->IsPlaying()) sm->PlaySpeech(touchMyFace);
}

void FacepartsManager::OnFacePartClick(int part) {
    // A touch during speech is dropped whole: it neither moves the part nor counts towards the
    // finish.
    if (sm->speechAudioSource->IsPlaying()) return;
    animators.at(part)->SetTrigger("trigger");
    // Going to another part starts that part's lines from the first, even if some were heard
    // earlier.
    if (part != currentPart) {
        currentPart = part;
        currentPartNextClipIndex = 0;
    }
    const std::vector<AudioClip>& clips = audioClips.at(part);
    if (!clips.empty()) {
        sm->PlaySpeech(clips.at(currentPartNextClipIndex));
        // Wraps round at the end: the tongue's two lines play as 0, 1, 0.
        currentPartNextClipIndex = (currentPartNextClipIndex + 1) % static_cast<int>(clips.size());
    }
    if (std::ranges::find(partCounter, part) == partCounter.end()) partCounter.push_back(part);
    // Each part is listed once, so the size reaches 6 only when all have been touched. The flag
    // keeps later touches from closing the session again.
    if (std::ssize(partCounter) == PARTS && !isGameComplete) {
        gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                      roundTotalClicksCount);
        gm->ppdm->EndGameSession(GameSessionStatus::Finished);
        isGameComplete = true;
    }
    FirebaseEventLogger::LogButtonPress(facePartNames.at(part));
}
