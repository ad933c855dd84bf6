#pragma once

#include <vector>

#include "engine/assets/Picture.h"

// The pictures that come with the drawing game.
struct DrawingCatalogue {
    struct Entry {
        Picture picture;   // For its button.
        std::string file;  // Within the content folder.
    };

    static DrawingCatalogue Load();

    std::vector<Entry> images;     // Colouring pages, shown in the middle of a white sheet.
    std::vector<Entry> bigImages;  // Shown as they are.
    std::vector<Entry> stamps;
};
