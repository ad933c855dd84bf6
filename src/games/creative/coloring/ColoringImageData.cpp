/*
 * Converts colour-by-number records from and to JSON, and deals numbers to their colours.
 * Catalogue entries and saved pages both pass through ReadRecord, which throws when a value or the
 * count of colours is out of range. LoadCatalogue then adds the menu picture and the pixel file,
 * which saved pages do without.
 */
#include "games/creative/coloring/ColoringImageData.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "platform/Json.h"

namespace {

using Piece = ColoringImageData::ImageColorablePiece;

// Far beyond any picture, and small enough to turn into a pixel safely.
constexpr float LARGEST_NUMBER = 1000;

// Vectors are objects with one-letter members: {"x": 1, "y": 2}.
template <class Values>
Json Lettered(std::string_view letters, const Values& values) {
    // The letters "xy" with the values 3 and 4 give {"x": 3, "y": 4}. There must be a value for
    // each letter.
    Json object;
    for (int i = 0; i < std::ssize(letters); ++i) object[std::string(1, letters[i])] = values[i];
    return object;
}

// Picks the members by letter, whatever their order in the text. A missing one makes at() throw.
// 1000 passes, while 1000.5 and -2000 are refused before the conversion to the narrower type.
template <class Values>
Values ReadLettered(std::string_view letters, const Json& object) {
    Values values{};
    for (int i = 0; i < std::ssize(letters); ++i) {
        const double value = object.at(std::string(1, letters[i]));
        if (std::abs(value) > LARGEST_NUMBER) throw std::out_of_range("a number is out of range");
        values[i] = static_cast<typename Values::value_type>(value);
    }
    return values;
}

Json WritePiece(const Piece& piece) {
    Json children = Json::array();
    for (const Vec2 child : piece.childPositions) children.push_back(Lettered("xy", child));
    const auto [r, g, b, a] = piece.color;
    return {{"color", Lettered("rgba", std::array<int, 4>{r, g, b, a})},
            {"number", piece.number},
            {"position", Lettered("xy", piece.position)},
            {"childPositions", children},
            {"scale", Lettered("xyz", piece.scale)},
            {"rotation", Lettered("xyzw", piece.rotation)},
            {"isCompleted", piece.isCompleted}};
}

Piece ReadPiece(const Json& json) {
    const auto [r, g, b, a] = ReadLettered<std::array<int, 4>>("rgba", json.at("color"));
    Piece piece{.color = Pixel::From(Color::Bytes(r, g, b, a)),
                .number = TextAt(json, "number"),
                .position = ReadLettered<Vec2>("xy", json.at("position")),
                .isCompleted = json.value("isCompleted", false)};
    // Children, scale, rotation and isCompleted may be absent, and the piece then keeps its
    // defaults. Colour and position may not.
    for (const Json& child : json.value("childPositions", Json::array())) {
        piece.childPositions.push_back(ReadLettered<Vec2>("xy", child));
    }
    if (json.contains("scale")) {
        const auto scale = ReadLettered<std::array<float, 3>>("xyz", json["scale"]);
        // A scale of almost no length, such as 0, 0, 0, is dropped in favour of the default 1, 1,
        // 1. It would shrink the marker to nothing and put the child points on the marker's own
        // position.
        if (std::hypot(scale[0], scale[1], scale[2]) >= 1e-5f) piece.scale = scale;
    }
    if (json.contains("rotation"))
        piece.rotation = ReadLettered<std::array<float, 4>>("xyzw", json["rotation"]);
    return piece;
}

ColoringImageData ReadRecord(const Json& json) {
    ColoringImageData record{.id = json.value("id", 0)};
    for (const Json& piece : json.at("imagePieces")) record.imagePieces.push_back(ReadPiece(piece));
    // A record without pieces has no colours and is refused here too. Eight colours pass, nine
    // throw.
    const auto colors = std::ssize(record.GetUniqueColorsList());
    if (colors == 0 || colors > ColoringImageData::MOST_COLORS) {
        throw std::out_of_range("the picture has no colours or too many");
    }
    return record;
}

}  // namespace

float Piece::Degrees() const {
    // For a turn about z, the quaternion's w is the cosine and its z the sine of half the angle,
    // so the angle of (w, z) is half the turn. At 90 degrees both are about 0.707, which gives 45,
    // doubled to 90. The x and y parts are not read.
    return 2 * AngleOf({rotation[3], rotation[2]});
}

std::vector<Pixel> ColoringImageData::GetUniqueColorsList() const {
    std::vector<Pixel> colors;
    for (const Piece& piece : imagePieces) {
        if (std::ranges::find(colors, piece.color) == colors.end()) colors.push_back(piece.color);
    }
    return colors;
}

std::vector<ColoringImageData::NumberedColor> ColoringImageData::SetUniqueColorsNumbersTuplesList() {
    std::vector<Pixel> colors = GetUniqueColorsList();
    Random::Shuffle(colors);
    std::vector<NumberedColor> pairs;
    for (const Pixel color : colors) pairs.push_back({color, std::to_string(pairs.size() + 1)});
    for (Piece& piece : imagePieces) {
        // The pairs hold the colour of each piece, so the search cannot miss. If red, blue, red is
        // shuffled to blue, red, the pieces get "2", "1", "2".
        piece.number = std::ranges::find(pairs, piece.color, &NumberedColor::color)->number;
    }
    return pairs;
}

std::string ColoringImageData::ToJson() const {
    Json pieces = Json::array();
    for (const Piece& piece : imagePieces) pieces.push_back(WritePiece(piece));
    // The format has members for the two run-time objects, which mean nothing in a file.
    return JsonText(
        {{"id", id}, {"sprite", nullptr}, {"texture", nullptr}, {"path", path}, {"imagePieces", pieces}});
}

ColoringImageData ColoringImageData::FromJson(std::string_view text) {
    return ReadRecord(ParseJson(text));
}

std::vector<ColoringImageData> ColoringImageData::LoadCatalogue() {
    std::vector<ColoringImageData> catalogue;
    for (const Json& entry : ParseJson(Assets::ReadText("data/coloring/catalogue.json"))) {
        // Nothing is caught here, so one bad entry ends the whole load with its exception.
        ColoringImageData& record = catalogue.emplace_back(ReadRecord(entry));
        record.sprite = Picture("coloring/pages/" + TextAt(entry, "name"));
        record.file = "data/coloring/" + TextAt(entry, "name") + ".png";
    }
    return catalogue;
}
