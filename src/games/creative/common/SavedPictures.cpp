/*
 * Ties each game's folder to its companion ending, so that saving, listing and tidying agree on
 * both.
 */
#include "games/creative/common/SavedPictures.h"

namespace SavedPictures {

PictureFolder Colourings() {
    return {"ColoringSavedImages", ".json"};
}

PictureFolder Drawings() {
    return {"DrawingSavedImages", "_preview.jpg"};
}

void Tidy() {
    Colourings().Tidy();
    Drawings().Tidy();
}

}  // namespace SavedPictures
