#include "games/logic/shapes/ShapesManager.h"

#include "framework/feedback/AudioReplayButtonGeneric.h"
#include "framework/utils/IListExtensions.h"
#include "localization/LocaleHelper.h"

namespace {

using namespace Kuvo::Utils::IListExtensions;

constexpr int CHEER_ROUND = 3;
constexpr float WRONG_LOCK_TIME = 0.8f;
constexpr float SPAWN_DELAY = 1.5f;
constexpr float END_GAME_DELAY = 0.8f;
constexpr float CHEER_GAP = 0.4f;  // Between the end of a cheer and the next question.

}  // namespace

std::vector<std::string> ShapesManager::GetAssetLabels() const {
    return {"ShapesGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// A pack that lacks a clip of ours gives up on the game, through the framework's load failure.
void ShapesManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    const std::map<std::string, AudioClip> byName = ToNameDictionary(assets);
    for (ShapeSet& set : shapeSets) set.shapeClip = Named(byName, set.shapeClipName);
    callToAction = Named(byName, callToActionName);
    gameStartClip = Named(byName, startClipName);
}

// The first layout is made once the start clip is under way, so the game needs one: without it the
// first round would begin before there is a question.
void ShapesManager::Setup() {
    maxShapes = static_cast<int>(shapeSets.size());
    roundStartDelay = SESSION_START_DELAY;
    if (isDevMode) SESSION_COUNT = maxShapes;
    BaseSessionedGameManager::Setup();
    sessionCounter = 0;
    GenerateLayout();
}

void ShapesManager::GenerateLayout() {
    if (isDevMode) {
        SetDevMode();
    } else {
        GenerateRandomShapes();
    }
}

void ShapesManager::GenerateRandomShapes() {
    do {
        GenerateRandomList();
        for (int i = 0; i < numberOfObjects; ++i) {
            PictureHolder& holder = shapeHolder.at(i);
            const ShapeSet& set = shapeSets.at(finishedList.at(i));
            holder.button->SetEnabled(true);
            holder.place->layer = backLayer;
            holder.sprite->picture = set.shapeSprite;
            if (!set.shapeName.empty()) holder.place->name = set.shapeName;
        }
        const PictureHolder& target = shapeHolder.at(Random::Range(0, numberOfObjects));
        nextShape = target.sprite->picture.Name();
        nextShapeLocalName = target.place->name;
    } while (nextShape == previousShape);
    previousShape = nextShape;
    SetSessionStartClip(nextShape);
}

void ShapesManager::GenerateRandomList() {
    uniqueNumbers.clear();
    finishedList.clear();
    for (int i = 0; i < maxShapes; ++i) uniqueNumbers.push_back(i);
    while (!uniqueNumbers.empty()) {
        const auto drawn = uniqueNumbers.begin() + Random::Range(0, static_cast<int>(uniqueNumbers.size()));
        finishedList.push_back(*drawn);
        uniqueNumbers.erase(drawn);
    }
}

// The replay button shows again with the question, when the round begins.
void ShapesManager::SetSessionStartClip(const std::string& clipToPlay) {
    for (const ShapeSet& set : shapeSets) {
        if (set.shapeSprite.Name() != clipToPlay) continue;
        sessionStartClip = set.shapeClip;
        gm->soundReplayButton->Get<AudioReplayButtonGeneric>().currentClip = set.shapeClip;
    }
}

// Walks through every shape in order, on the first card.
void ShapesManager::SetDevMode() {
    SESSION_COUNT = maxShapes;
    for (PictureHolder& holder : shapeHolder) holder.button->SetEnabled(true);
    PictureHolder& first = shapeHolder.front();
    first.sprite->picture = shapeSets.at(sessionCounter % maxShapes).shapeSprite;
    nextShape = first.sprite->picture.Name();
    SetSessionStartClip(nextShape);
}

void ShapesManager::ShapeTag(int shapeType) {
    if (!canPlay) return;
    StartRoutine(ShapeTagDelay(shapeType));
}

Routine ShapesManager::ShapeTagDelay(int shapeType) {
    canPlay = false;
    PictureHolder& holder = shapeHolder.at(shapeType);
    holder.place->layer = frontLayer;
    if (holder.sprite->picture.Name() != nextShape) {
        incorrectAnswerList.push_back(nextShapeLocalName);
        OnIncorrectAnswer();
        holder.animator->Play("item_clicked2");
        co_await Seconds{WRONG_LOCK_TIME};
        canPlay = true;
        co_return;
    }
    holder.animator->Play("item_clicked1");
    sm->PlaySoundEffect(correctSound);
    holder.button->SetEnabled(false);
    const AudioClip cheer = sessionCounter == CHEER_ROUND ? RandomCheer() : AudioClip();
    if (sessionCounter < SESSION_COUNT) StartRoutine(ShapeSpawn("new_colors", SPAWN_DELAY, cheer));
    // The next question waits for the cheer to end.
    SESSION_START_DELAY =
        cheer ? std::max(roundStartDelay, SPAWN_DELAY + sm->GetSpeechPlayTime(cheer) + CHEER_GAP) : roundStartDelay;
    EndSession();
}

Routine ShapesManager::ShapeSpawn(std::string animName, float delayTime, AudioClip cheer) {
    co_await Seconds{delayTime};
    objectHolders->Play(animName);
    if (cheer) PlayAudioClipWithKuvo(cheer);
}

void ShapesManager::EndSession() {
    if (sessionCounter < SESSION_COUNT) StartRoutine(GenerateWithDelay());
    BaseSessionedGameManager::EndSession();
}

Routine ShapesManager::GenerateWithDelay() {
    co_await Seconds{generateDelay};
    GenerateLayout();
}

void ShapesManager::EndGame() {
    StartRoutine(EndGameDelay());
}

Routine ShapesManager::EndGameDelay() {
    co_await Seconds{END_GAME_DELAY};
    BaseSessionedGameManager::EndGame();
}
