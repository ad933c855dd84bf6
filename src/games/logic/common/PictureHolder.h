#pragma once

#include "engine/Game.h"

// A card that shows one picture for the child to tap, as the logic games that ask for a picture lay
// them out. The card is the holder: the game moves it between layers, hides it and switches its hit
// area. Only the body inside it hops or shakes in answer, and only the stage around the body pops
// when the pictures are dealt, so that neither undoes the other.
struct PictureHolder {
    Ref<Object> place;
    Ref<Button> button;
    Ref<Object> stage;
    Ref<Animator> animator;  // "item_clicked1" and "item_clicked2".
    Ref<Sprite> sprite;
    Ref<Object> found;  // A tick for a card the child has found; hidden at first.
};

struct PictureHolderStyle {
    Vec2 size;
    float pictureShare = 0.8f;  // Of the card's shorter side.
    Color color = Colors::WHITE;
};

// Adds the card to a board; a tap on it calls `onTap`.
PictureHolder AddPictureHolder(Object& board, std::string name, const PictureHolderStyle& style,
                               std::function<void()> onTap);

// The holders' pictures pop in one after another when the trigger is set on the container's animator.
void AddDeal(Object& container, const std::vector<PictureHolder>& holders, std::string trigger);

// Played by name, the state shrinks the holders' pictures away by `goneAt` seconds, keeps them away
// until `backAt` (while the game lays out new ones) and pops them back.
void AddRenewal(Object& container, const std::vector<PictureHolder>& holders, std::string state, float goneAt,
                float backAt);
