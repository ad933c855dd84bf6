/*
 * Lays each round's four things on the tiles and plays the tiles' part in the reveal. SetTiles
 * starts the board's pop-up and, beside it, a routine that clears the old things and lays the new
 * ones while the slots are shrunk. The odd thing is known both by oddTile and by its "Redundant"
 * tag, and the reveal methods rely on these, so they may be called only once the things are laid.
 */
#include "games/logic/oddoneout/SortingRoundManager.h"

void SortingRoundManager::SetTiles(std::vector<ObjectTemplate> three, ObjectTemplate odd, bool isTextFirst) {
    // DeactivateAnim switches the animator off after each pop-up, so it must be on again before
    // the trigger. Calls need to be more than APPEAR_TIME apart, or the earlier routine would cut
    // the later pop-up short.
    animator->SetEnabled(true);
    animator->SetTrigger(isTextFirst ? "AppearTextFirst" : "Appear");
    StartRoutine(DeactivateAnim());
    StartRoutine(SetTilesDelay(std::move(three), std::move(odd), isTextFirst));
}

Routine SortingRoundManager::DeactivateAnim() {
    co_await Seconds{APPEAR_TIME};
    animator->SetEnabled(false);
}

// Takes the templates by value because the routine goes on after SetTiles has returned.
Routine SortingRoundManager::SetTilesDelay(std::vector<ObjectTemplate> three, ObjectTemplate odd,
                                           bool isTextFirst) {
    for (const Ref<Object>& thing : currentTiles) {
        // A reference is empty if its thing has already been destroyed elsewhere.
        if (thing) thing->Destroy();
    }
    currentTiles.clear();
    co_await Seconds{LAY_DELAY};
    ActivateOrHide(true);
    oddTile = Random::Range(0, TILES);
    Lay(odd, oddTile, isTextFirst).tag = "Redundant";
    std::size_t next = 0;
    for (int tile = 0; tile < TILES; ++tile) {
        // The three alike fill the remaining tiles from left to right: with the odd one on tile 2
        // they go to 0, 1 and 3.
        if (tile == oddTile || next >= three.size()) continue;
        Object& thing = Lay(three[next++], tile, isTextFirst);
        if (!isTextFirst) thing.Get<SortingObjectBehaviour>().ActivateObjImage();
    }
}

// The name side is the back of the tile, so a word-first tile starts turned half round.
Object& SortingRoundManager::Lay(const ObjectTemplate& made, int tile, bool isTextFirst) {
    SortingTile& onto = *tiles.at(tile);
    // The tile may still be turned from the last round.
    onto.ResetRotation();
    Object& thing = made(onto.object());
    // Keeps the thing at the index where ThingOn looks for it, behind card and stars.
    thing.SetSiblingIndex(THING);
    thing.Wake();
    if (isTextFirst) {
        auto& behaviour = thing.Get<SortingObjectBehaviour>();
        behaviour.ActivateObjText();
        onto.Turn(SortingTile::HALF_TURN);
        behaviour.DeactivateObjImage();
    }
    currentTiles.emplace_back(thing);
    return thing;
}

Object* SortingRoundManager::ThingOn(const SortingTile& tile) {
    // With only card and stars the count is 2, which is not above THING, so the result is null.
    return tile.object().ChildCount() > THING ? &tile.object().Child(THING) : nullptr;
}

void SortingRoundManager::ActivateOrHide(bool activate) {
    for (const Ref<SortingTile>& tile : tiles) {
        Object& card = tile->object().Child(CARD);
        card.SetActive(activate);
        // Undoes the fade that LoseWhiteBg gave the odd tile's card.
        card.alpha = 1;
        if (activate) tile->animator->Play("idle");
        // Things are only hidden here; SetTilesDelay destroys them when the next round is laid.
        if (Object* thing = ThingOn(*tile); thing && !activate) thing->SetActive(false);
    }
}

std::vector<int> SortingRoundManager::AlikeTiles() const {
    std::vector<int> alike;
    for (int tile = 0; tile < TILES; ++tile) {
        const Object* thing = ThingOn(*tiles[tile]);
        // Goes by tag, so with the odd one on tile 1 the result is 0, 2 and 3.
        if (thing && thing->tag != "Redundant") alike.push_back(tile);
    }
    return alike;
}

void SortingRoundManager::ShowFirstGroup() {
    for (const int tile : AlikeTiles()) tiles[tile]->animator->SetTrigger("ObjectJump");
}

void SortingRoundManager::ShowStarsForFirstGroup() {
    for (const int tile : AlikeTiles())
        tiles[tile]->object().Child(STARS).Get<StarsCelebration>().ShowStars();
}

void SortingRoundManager::ShowSecondGroup() {
    tiles[oddTile]->animator->SetTrigger("ObjectJump");
}

void SortingRoundManager::LoseWhiteBg(bool isTextFirst) {
    tiles[oddTile]->animator->SetTrigger(isTextFirst ? "LoseBgRa" : "LoseBG");
}

void SortingRoundManager::ShowPictures() {
    for (const Ref<SortingTile>& tile : tiles) {
        if (Object* thing = ThingOn(*tile)) thing->Get<SortingObjectBehaviour>().ShowPicture();
    }
}
