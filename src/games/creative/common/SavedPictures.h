#pragma once

#include "games/creative/common/PictureFolder.h"

// Where the picture games keep what the child saved.
namespace SavedPictures {

PictureFolder Colourings();
PictureFolder Drawings();

// At the start of the app, before any save: what a save cut short left behind goes.
void Tidy();

}  // namespace SavedPictures
