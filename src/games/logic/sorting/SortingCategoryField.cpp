/*
 * Decides what happens to a thing let go over a sorting field. Both fields hear every drop through
 * a shared static event, and each ignores those outside its own area. A drop is then either sent
 * back as a mistake or made again inside the next free place, with the field's tag and the list of
 * things kept in step. A field that becomes full raises the event on which the manager checks for
 * the end of the round.
 */
#include "games/logic/sorting/SortingCategoryField.h"

#include "games/logic/common/SortingObjectBehaviour.h"
#include "games/logic/sorting/SortingManagerKana.h"

// The events are static and know nothing of a field's state, so listening is tied to being enabled
// and undone in OnDisabled.
void SortingCategoryField::OnEnabled() {
    SortingObjectBehaviour::ObjectClicked.AddOnce(this, &SortingCategoryField::ObjectDrop);
    SortingManagerKana::ResetCategoryFields.AddOnce(this, &SortingCategoryField::ResetState);
}

void SortingCategoryField::OnDisabled() {
    SortingObjectBehaviour::ObjectClicked.Remove(this, &SortingCategoryField::ObjectDrop);
    SortingManagerKana::ResetCategoryFields.Remove(this, &SortingCategoryField::ResetState);
}

// What counts is where the thing lies when it is let go, not which collider came in last.
bool SortingCategoryField::IsOver(Object& dropped) const {
    // A thing without an enabled collider is never over a field; Place relies on this to keep
    // placed things from being dropped again.
    const Collider* collider = dropped.Find<Collider>();
    return collider && collider->IsEnabled() && area->Overlaps(*collider);
}

void SortingCategoryField::ObjectDrop(Object& dropped) {
    if (!IsOver(dropped) || std::ranges::find(objects, Ref<Object>(dropped)) != objects.end()) return;
    const std::string& tag = object().tag;
    // Tested before the empty case, or an empty field would accept the kind that the other one
    // holds: with "One" over there, a "One" dropped here goes back.
    if (dropped.tag == anotherCategoryField->object().tag) {
        SendBack(dropped);
        SortingManagerKana::gameManager->PlayIncorrectSound();
    } else if (tag == EMPTY_TAG) {
        object().tag = dropped.tag;
        Place(dropped);
    } else if (dropped.tag != tag) {
        SortingManagerKana::gameManager->PlayIncorrectSound();
        SendBack(dropped);
    } else {
        Place(dropped);
        if (IsFull()) CheckWinCondition.Raise();
    }
}

void SortingCategoryField::SendBack(Object& refused) {
    SortingManagerKana& game = *SortingManagerKana::gameManager;
    // The target is the origin of the thing's parent, which for a thing from the board is its
    // tile.
    game.MoveObjectToPosition(refused, {}, game.MOVE_SPEED, 0, false);
}

// The thing is made again in its place, from where it was let go, and slides home there.
void SortingCategoryField::Place(Object& dropped) {
    // Keeps the index below within 0 to 2, as the number of things held is also the index of the
    // next free place.
    if (IsFull()) return;
    auto& behaviour = dropped.Get<SortingObjectBehaviour>();
    Object& place = *positions.at(objects.size());
    Object& placed = behaviour.madeFrom(place);
    placed.Get<SortingObjectBehaviour>().parentTile = behaviour.parentTile;
    placed.tag = dropped.tag;
    placed.layer = dropped.layer;
    // The new thing is a child of the place, so without this it would not slide in from where the
    // child let go.
    placed.SetWorldPosition(dropped.WorldPosition());
    placed.Get<Collider>().SetEnabled(false);
    dropped.Destroy();
    AddObject(placed);
    if (objects.size() == 1) kindPicture = behaviour.ObjImage->Get<Sprite>().picture;
    ShowHints();

    SortingManagerKana& game = *SortingManagerKana::gameManager;
    game.Replace(dropped, placed);
    game.MoveObjectToPosition(placed, {}, game.MOVE_SPEED, 0, true);
}

void SortingCategoryField::AddObject(Object& placed) {
    if (std::ranges::find(objects, Ref<Object>(placed)) == objects.end()) objects.emplace_back(placed);
}

void SortingCategoryField::ResetState() {
    objects.clear();
    object().tag = EMPTY_TAG;
    kindPicture = {};
    ShowHints();
}

void SortingCategoryField::ShowHints() {
    for (std::size_t i = 0; i < hints.size(); ++i) {
        if (!hints[i]) continue;
        hints[i]->picture = kindPicture;
        // With one thing placed, hint 0 is hidden and hints 1 and 2 show; with no kind yet, all
        // are hidden.
        hints[i]->object().SetActive(kindPicture && i >= objects.size());
    }
}

void SortingCategoryField::ShowStars() {
    for (const Ref<StarsCelebration>& burst : stars) burst->ShowStars();
}

void SortingCategoryField::ObjectsJump() {
    // The place itself jumps and carries its thing along as its child.
    for (const Ref<Object>& place : positions) place->Get<Animator>().SetTrigger("ObjectJump");
}
