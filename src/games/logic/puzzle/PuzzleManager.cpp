#include "games/logic/puzzle/PuzzleManager.h"

#include "framework/utils/IListExtensions.h"
#include "localization/LocaleHelper.h"
#include "platform/Unicode.h"

namespace {

constexpr float NAME_DELAY = 1;  // From the whole picture to its name.
constexpr float NAME_HIDE_DELAY = 1;
constexpr float SLIDE_WAIT = 0.3f;   // From showing the next tiles to sliding them in.
constexpr float SETTLE_TIME = 0.5f;  // The next picture lies still this long before its round begins.
constexpr float NAME_IMAGE_SHARE = 0.75f;
constexpr float PIXELS_PER_UNIT = 3.6f;                    // A picture at its native size, at 1280x720.
constexpr float INDIAN_ENGLISH_SMALLEST = 50.0f / 120.0f;  // Of the name's size, as it fits its panel.

}  // namespace

std::vector<std::string> PuzzleManager::GetAssetLabels() const {
    return {"PuzzleGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// The pack must hold every name the game may speak, once, and its start and call to action.
void PuzzleManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    using namespace Kuvo::Utils::IListExtensions;
    const auto byName = ToNameDictionary(assets);
    for (PuzzleSet& set : puzzleSets) set.puzzleName = Named(byName, set.puzzleName.Name());
    // By their own keys: the pack also holds the word table's lines, which other keys may contain.
    callToAction = Named(byName, callToAction.Name());
    gameStartClip = Named(byName, gameStartClip.Name());
}

void PuzzleManager::Setup() {
    if (LocaleHelper::IsIndian(*gm->appSettings) && objectName)
        charReplacer = objectName->object().Find<LanguageReplacer>();
    audioGameSource = object().Find<AudioSource>();
    maxNumbers = static_cast<int>(puzzleSets.size());
    if (gameDifficulty == EASY_LEVEL) numberOfTiles = 4;
    if (isDevMode) {
        SESSION_COUNT = maxNumbers;
        SetDevMode();
    } else {
        GenerateRandomList();
    }
    // The next picture is in place before the next round turns its tiles, however long a name is.
    SESSION_START_DELAY = std::max(
        SESSION_START_DELAY, std::max(timeBeforeRotation, NameTime()) + SLIDE_WAIT + slideTime + SETTLE_TIME);
    currentRoundImage = imageRound1;
    currentRoundImageContainer = round2ImageContainer;
    ChangePuzzleImage(imageRound1);
    BaseSessionedGameManager::Setup();
}

// The longest spoken name.
float PuzzleManager::NameTime() const {
    float longest = 0;
    for (const PuzzleSet& set : puzzleSets)
        longest = std::max(longest, sm->GetSpeechPlayTime(set.puzzleName));
    return longest;
}

void PuzzleManager::SetDevMode() {
    finishedList.clear();
    for (int i = 0; i < maxNumbers; ++i) finishedList.push_back(i);
}

// A random order of all the pictures.
void PuzzleManager::GenerateRandomList() {
    uniqueNumbers.clear();
    finishedList.clear();
    for (int i = 0; i < maxNumbers; ++i) uniqueNumbers.push_back(i);
    for (int i = 0; i < maxNumbers; ++i) {
        const int index = Random::Range(0, static_cast<int>(uniqueNumbers.size()));
        finishedList.push_back(uniqueNumbers[index]);
        uniqueNumbers.erase(uniqueNumbers.begin() + index);
    }
}

void PuzzleManager::ChangePuzzleImage(const Tiles& roundImage) {
    const PuzzleSet& set = puzzleSets.at(finishedList.at(sessionCounter));
    for (std::size_t i = 0; i < roundImage.size(); ++i)
        roundImage[i]->sprite->picture = set.puzzleSprites.at(i);
}

void PuzzleManager::StartNewSession() {
    if (sessionCounter >= SESSION_COUNT) return;
    correctSet = finishedList.at(sessionCounter);
    StartRoutine(WaitAndRandomlyRotateTiles());
    BaseSessionedGameManager::StartNewSession();
}

Routine PuzzleManager::WaitAndRandomlyRotateTiles() {
    isRandomRotaion = true;
    co_await Seconds{sessionCounter <= 1
                         ? timeBeforeRotation
                         : std::max(timeBeforeRotation, sm->GetSpeechPlayTime(sessionEndClip))};
    clickCheck = true;
    for (int i = 0; i < static_cast<int>(currentRoundImage.size()); ++i) RandomlyRotateTile(i);
    isRandomRotaion = false;
    sessionEndClip = puzzleSets.at(correctSet).puzzleName;
}

// A quarter, half or three-quarter turn: never none, so that every tile starts wrong.
void PuzzleManager::RandomlyRotateTile(int i) {
    currentRoundImage.at(i)->Turn(Random::Range(1, 4));
}

void PuzzleManager::CheckToEndRound() {
    const int checked = std::min(numberOfTiles, static_cast<int>(currentRoundImage.size()));
    for (int i = 0; i < checked; ++i) {
        if (!currentRoundImage[i]->IsUpright()) return;
    }
    EndSession();
    RoundCompleted();
}

void PuzzleManager::RoundCompleted() {
    clickCheck = false;
    if (!audioGameSource || !audioGameSource->IsPlaying()) StartRoutine(DelayObjectSound());
    for (const Ref<TouchTileRotate>& tile : currentRoundImage) {
        tile->animator->SetEnabled(true);
        tile->animator->SetBool("isCompleted", true);
    }
}

Routine PuzzleManager::DelayObjectSound() {
    co_await Seconds{NAME_DELAY};
    if (objectNameContainer) ShowName();
}

void PuzzleManager::ShowName() {
    const PuzzleSet& set = puzzleSets.at(correctSet);
    const bool isIndianEnglish =
        LocaleHelper::GetCurrentAppLocaleLanguage(*gm->appSettings) == AppLocaleLanguage::IndianEnglish;
    if (!set.puzzleString.empty()) {
        objectNameContainer->SetActive(true);
        objectName->object().SetActive(true);
        if (objectNameImageContainer) objectNameImageContainer->object().SetActive(false);
        objectName->text = isIndianEnglish ? Unicode::ToUpper(set.puzzleString) : set.puzzleString;
        if (LocaleHelper::IsIndian(*gm->appSettings) && charReplacer) charReplacer->UpdateInputfield();
    } else if (set.puzzleStingImage && objectNameImageContainer) {
        objectNameContainer->SetActive(true);
        Object& image = objectNameImageContainer->object();
        image.SetActive(true);
        objectName->object().SetActive(false);
        objectNameImageContainer->picture = set.puzzleStingImage;
        image.size = set.puzzleStingImage.PixelSize() / PIXELS_PER_UNIT;
        const Object* canvas = image.Parent() ? image.Parent()->Parent() : nullptr;
        image.scale =
            GetScaleOfImageAndCanvas(canvas ? canvas->RectSize() : image.size, image.size, NAME_IMAGE_SHARE);
    }
    if (isIndianEnglish) {
        if (!IndianEngFont.empty()) objectName->style.family = IndianEngFont;
        objectName->style.minScale = INDIAN_ENGLISH_SMALLEST;
    }
}

// Fits both ways: a picture taller than its share of the canvas is shrunk too, though it be narrow.
Vec2 PuzzleManager::GetScaleOfImageAndCanvas(Vec2 canvas, Vec2 objectToScale, float scaleSize) {
    const float a = canvas.x * scaleSize / objectToScale.x;
    const float b = canvas.y * scaleSize / objectToScale.y;
    const float s = std::min({1.0f, a, b});
    return {s, s};
}

void PuzzleManager::EndSession() {
    BaseSessionedGameManager::EndSession();
    if (sessionCounter < SESSION_COUNT) StartRoutine(MoveToNextRound());
}

Routine PuzzleManager::MoveToNextRound() {
    co_await Seconds{std::max(timeBeforeRotation, sm->GetSpeechPlayTime(sessionEndClip))};
    if (objectNameContainer) After(NAME_HIDE_DELAY, [this] { DisableNameContainer(); });
    StartRoutine(PrepareForTheNextRound());
}

// The next picture slides in on the other set of tiles, over the finished one.
Routine PuzzleManager::PrepareForTheNextRound() {
    if (sessionCounter <= 1) co_await NextFrame{};
    const Tiles previous = currentRoundImage;
    currentRoundImage = previous == imageRound2 ? imageRound3 : imageRound2;
    for (const Ref<TouchTileRotate>& tile : currentRoundImage) tile->object().SetActive(true);
    co_await Seconds{SLIDE_WAIT};

    currentRoundImageContainer->Reset();
    currentRoundImageContainer->SetEnabled(true);
    currentRoundImageContainer->SetBool("isSecondRound", true);
    currentRoundImageContainer =
        currentRoundImageContainer == round2ImageContainer ? round3ImageContainer : round2ImageContainer;
    ChangePuzzleImage(currentRoundImage);
    co_await Seconds{currentRoundImage.front()->animator->StateLength()};
    for (const Ref<TouchTileRotate>& tile : previous) {
        tile->object().SetActive(false);
        tile->animator->Reset();
    }
}

void PuzzleManager::EndGame() {
    StartRoutine(EndGameWithDelay());
}

Routine PuzzleManager::EndGameWithDelay() {
    PlayAudioClipWithKuvo(sessionEndClip);
    co_await Seconds{sm->GetSpeechPlayTime(sessionEndClip)};
    BaseSessionedGameManager::EndGame();
}
