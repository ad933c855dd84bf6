#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/assets/Texture.h"
#include "engine/core/Math.h"

// A colour-by-number picture: an entry of the catalogue, or the JSON beside a saved page.
struct ColoringImageData {
    // The scene has a bucket for each.
    static constexpr int MOST_COLORS = 8;

    // One area to colour, known by a point inside it.
    struct ImageColorablePiece {
        Pixel color;
        std::string number = {};
        Vec2 position{};  // In the picture's space.
        std::vector<Vec2> childPositions =
            {};  // In the marker's; the first lies in a split area's other part.
        std::array<float, 3> scale{1, 1, 1};
        std::array<float, 4> rotation{0, 0, 0, 1};  // A quaternion.
        bool isCompleted = false;

        float Degrees() const;
        Affine MarkerToPicture() const { return Affine::From(position, Degrees(), {scale[0], scale[1]}); }
    };

    struct NumberedColor {
        Pixel color;
        std::string number;
    };

    int id = 0;
    Picture sprite = {};    // The finished picture, for the menu; catalogue entries only.
    std::string file = {};  // Its pixels, within the content folder; catalogue entries only.
    std::string path = {};  // Where a saved page was written. Nothing is ever read from there.
    std::vector<ImageColorablePiece> imagePieces = {};

    // In order of first appearance.
    std::vector<Pixel> GetUniqueColorsList() const;
    // Deals the numbers 1 to k among the k colours at random, and answers the pairs from 1 upwards.
    std::vector<NumberedColor> SetUniqueColorsNumbersTuplesList();

    std::string ToJson() const;
    // Throws when the text is no record that the game could show.
    static ColoringImageData FromJson(std::string_view text);
    static std::vector<ColoringImageData> LoadCatalogue();
};
