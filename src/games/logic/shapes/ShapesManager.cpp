/*
 * Deals shapes onto the cards, asks for one of them and judges the taps. RenewLayout makes a
 * random layout or, in dev mode, shows the next shape in order; both paths store the wanted
 * picture's name in nextShape, which selects the question and later decides whether a tapped card
 * is right. canPlay keeps further taps out while one is handled.
 */
#include "games/logic/shapes/ShapesManager.h"

#include "framework/utils/IListExtensions.h"
#include "localization/LocaleHelper.h"

namespace {

using namespace Kuvo::Utils::IListExtensions;

constexpr float GENERATE_DELAY = 2.5f;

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
    generateDelay = laterGenerateDelay = GENERATE_DELAY;
    if (isDevMode) SESSION_COUNT = maxShapes;
    NamedCardGame::Setup();
    sessionCounter = 0;
    RenewLayout();
}

void ShapesManager::RenewLayout() {
    if (isDevMode) {
        SetDevMode();
    } else {
        GenerateRandomShapes();
    }
}

void ShapesManager::GenerateRandomShapes() {
    // The whole deal is repeated, not just the choice of target, while it asks for the shape of
    // the round before. The loop can end only if the cards offer at least two different shapes.
    do {
        GenerateRandomList();
        for (int i = 0; i < numberOfObjects; ++i) {
            PictureHolder& holder = shapeHolder.at(i);
            // The cards take the front of the shuffled order: with 7 shapes and 4 cards, 3 stay
            // out. With fewer shapes than cards, at() would throw.
            const ShapeSet& set = shapeSets.at(finishedList.at(i));
            holder.button->SetEnabled(true);
            holder.found->SetActive(false);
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
    finishedList = RandomOrder(maxShapes);
}

void ShapesManager::SetSessionStartClip(const std::string& clipToPlay) {
    // The picture's name is the key here, so it must differ between sets.
    for (const ShapeSet& set : shapeSets) {
        if (set.shapeSprite.Name() == clipToPlay) SetQuestion(set.shapeClip);
    }
}

// Walks through every shape in order, on the first card.
void ShapesManager::SetDevMode() {
    SESSION_COUNT = maxShapes;
    for (PictureHolder& holder : shapeHolder) {
        holder.button->SetEnabled(true);
        holder.found->SetActive(false);
    }
    PictureHolder& first = shapeHolder.front();
    // The remainder wraps the walk: with 7 shapes, counter 6 shows the last and 7 the first again.
    first.sprite->picture = shapeSets.at(sessionCounter % maxShapes).shapeSprite;
    nextShape = first.sprite->picture.Name();
    SetSessionStartClip(nextShape);
}

void ShapesManager::ShapeTag(int shapeType) {
    if (!canPlay) return;
    StartRoutine(ShapeTagDelay(shapeType));
}

Routine ShapesManager::ShapeTagDelay(int shapeType) {
    // Cleared before the card is judged, so that ShapeTag drops a second tap. In this routine only
    // a miss sets it again, after the lock time.
    canPlay = false;
    PictureHolder& holder = shapeHolder.at(shapeType);
    holder.place->layer = frontLayer;
    if (holder.sprite->picture.Name() != nextShape) {
        Miss(holder, nextShapeLocalName);
        co_await Seconds{WRONG_LOCK_TIME};
        canPlay = true;
        co_return;
    }
    Hit(holder);
    WinRound(objectHolders, "new_colors");
}
