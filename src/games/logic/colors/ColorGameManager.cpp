#include "games/logic/colors/ColorGameManager.h"

#include "framework/utils/IListExtensions.h"
#include "framework/utils/StaticFuncs.h"
#include "localization/LocaleHelper.h"

namespace {

using namespace Kuvo::Utils::IListExtensions;

constexpr float FIRST_GENERATE_DELAY = 2;
constexpr float LATER_GENERATE_DELAY = 2.2f;

}  // namespace

std::vector<std::string> ColorGameManager::GetAssetLabels() const {
    return {"ColorsGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// A pack that lacks a clip of ours gives up on the game, through the framework's load failure.
void ColorGameManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    const std::map<std::string, AudioClip> byName = ToNameDictionary(assets);
    clips.clear();
    for (const std::string& name : clipsNames) clips.push_back(Named(byName, name));
    gameStartClip = Named(byName, startClipName);
    callToAction = Named(byName, callToActionName);
}

// The first layout is made once the start clip is under way, so the game needs one: without it the
// first round would begin before there is a question.
void ColorGameManager::StartGame() {
    generateDelay = FIRST_GENERATE_DELAY;
    laterGenerateDelay = LATER_GENERATE_DELAY;
    NamedCardGame::StartGame();
    colorsArray.assign(colorObjects.begin(), colorObjects.end());
    colorNames.assign(colorNamesConst.begin(), colorNamesConst.end());
    if (gameDifficulty == 3) maxColors = GROUP_SIZE;
    GenerateRandomList();
    GenerateLayout();
    if (gameEndClips.size() > 1) SetGameEndClip();
    sessionCounter = 0;
}

void ColorGameManager::GenerateLayout() {
    if (gameDifficulty == 3) {
        GenerateRandomColorsLevel3();
    } else {
        GenerateRandomColors();
    }
}

void ColorGameManager::GenerateRandomList() {
    finishedList = RandomOrder(maxColors);
}

void ColorGameManager::ShowColor(PictureHolder& holder, int colorIndex) {
    holder.button->SetEnabled(true);
    holder.found->SetActive(false);
    holder.place->layer = backLayer;
    const std::vector<Picture>& pictures = colorsArray.at(colorIndex);
    holder.sprite->picture =
        pictures.at(Random::Range(0, std::min(PICTURES_PER_COLOR, static_cast<int>(pictures.size()))));
    holder.place->order = colorIndex;
}

// Level 2: the first four colours of the random order, one thing of each.
void ColorGameManager::GenerateRandomColors() {
    do {
        for (int i = 0; i < HOLDER_COUNT; ++i) {
            PictureHolder& holder = colorHolder.at(i);
            ShowColor(holder, finishedList.at(i));
            StaticFuncs::RescaleSpriteRenderer(*holder.sprite, pictureSize, pictureSize, false, false, false);
        }
        const int color = colorHolder.at(Random::Range(0, HOLDER_COUNT)).place->order;
        nextColor = colorNames.at(color);
        if (std::ssize(ColorNameList) >= maxColors) correctAnswerString = ColorNameList.at(color);
    } while (nextColor == previousAudioString);
    previousAudioString = nextColor;
    GetNextClip(nextColor);
}

// Level 3: four things of a five-colour group, colours drawn freely; never all four of the asked one.
// The asked colour becomes the previous one only once the layout is kept, so that a layout thrown away
// cannot let the colour of the round before come again.
void ColorGameManager::GenerateRandomColorsLevel3() {
    for (;;) {
        numberOFCorrectAnswers = 0;
        ChooseColorsArray();
        for (PictureHolder& holder : colorHolder) {
            const int color = Random::Range(0, GROUP_SIZE);
            ShowColor(holder, color);
            colorList.push_back(colorNames.at(color));
        }
        nextColor = colorList.at(Random::Range(0, HOLDER_COUNT));
        const std::size_t asked = IndexInTen(nextColor);
        if (asked < ColorNameList.size()) correctAnswerString = ColorNameList[asked];
        if (nextColor == previousAudioString) {
            colorList.clear();
            continue;
        }
        numberOFCorrectAnswers = static_cast<int>(std::ranges::count(colorList, nextColor));
        colorList.clear();
        if (numberOFCorrectAnswers < HOLDER_COUNT) break;
    }
    previousAudioString = nextColor;
    GetNextClip(nextColor);
    correctAnswerCountForRound = numberOFCorrectAnswers;
}

void ColorGameManager::ChooseColorsArray() {
    const auto& group = LEVEL3_GROUPS.at(Random::Range(0, static_cast<int>(LEVEL3_GROUPS.size())));
    colorsArray.clear();
    colorNames.clear();
    for (const int color : group) {
        colorsArray.push_back(colorObjects.at(color));
        colorNames.emplace_back(colorNamesConst.at(color));
    }
}

int ColorGameManager::IndexInTen(const std::string& color) {
    return static_cast<int>(std::ranges::find(colorNamesConst, color) - colorNamesConst.begin());
}

void ColorGameManager::GetNextClip(const std::string& color) {
    nextAudioString = color;
    SetSessionStartClip(clips.at(IndexInTen(color)));
}

void ColorGameManager::SetSessionStartClip(const AudioClip& clipToPlay) {
    SetQuestion(clipToPlay);
}

void ColorGameManager::ColorTag(int lettertype) {
    if (!canPlay) return;
    StartRoutine(ColorTagDelay(lettertype));
}

Routine ColorGameManager::ColorTagDelay(int lettertype) {
    canPlay = false;
    PictureHolder& holder = colorHolder.at(lettertype);
    holder.place->layer = frontLayer;
    if (colorNames.at(holder.place->order) != nextColor) {
        Miss(holder, ColorNameList.empty() ? std::nullopt : std::optional(correctAnswerString));
        co_await Seconds{WRONG_LOCK_TIME};
        canPlay = true;
        co_return;
    }
    Hit(holder);
    if (gameDifficulty == 3) {
        canPlay = true;
        if (--numberOFCorrectAnswers > 0) co_return;
    }
    WinRound(colorContainer, "new_colors");
}

void ColorGameManager::RenewLayout() {
    GenerateLayout();
    GenerateRandomList();
}
