/*
 * Assembles the colouring scene and connects its parts: the game manager, the paper with its page,
 * the row of buckets, saving with its gallery and prompt, and the picture menu. The parts find
 * each other through references filled in here, so these must be set before
 * ColoringGameManager::Setup and SaveManager::OnCreated run. The catalogue is loaded before the
 * menu is built, as the menu takes its pictures from it.
 */
#include "games/creative/coloring/ColoringScene.h"

#include "engine/input/Collider.h"
#include "framework/GameScene.h"
#include "games/creative/coloring/SaveManager.h"
#include "games/creative/common/Studio.h"

namespace {

constexpr float POT_SIZE = 26;

// Serves as the page's markerTemplate. The page sets position, scale, rotation and alpha on the
// marker itself, so the label's own scale, which cancels a factor of PAPER_SCALE, sits on a child
// and is not overwritten.
Object& AddMarker(Object& page, const std::string& number) {
    Object& marker = page.AddChild("marker");
    Kit::Label(marker, number, {.scale = 1 / Studio::PAPER_SCALE}, {.size = 13, .centersInk = true});
    return marker;
}

void AddBucket(ToolsController& tools) {
    // The count of holders so far is this bucket's index, and the push at the end keeps the two in
    // step. The first bucket gets index 0 and the name Bucket1.
    const int index = static_cast<int>(tools.colorHolders.size());
    Object& holder =
        tools.object().AddChild(fmt::format("Bucket{}", index + 1), {.size = {POT_SIZE + 6, POT_SIZE + 2}});
    Shape& mark = Kit::Box(holder, "selected", {.size = {POT_SIZE + 7, POT_SIZE + 4}}, Palette::WHITE,
                           Kit::CORNER_RADIUS);
    mark.border = 1.5f;
    mark.borderColor = Palette::INK;
    Sprite& pot = Kit::Image(holder, Picture("coloring/pot"), {.size = Vec2{POT_SIZE - 1}});
    Text& number =
        Kit::Label(pot.object(), "", {.at = {0, -2.8f}}, {.size = 13, .centersInk = true, .outline = 1.1f});

    auto& button = holder.Add<Button>();
    button.pressSound = Sound("ui/click");
    // The index is captured by value, as the local is gone by the time of a press.
    button.onDown.Add(&tools, [&tools, index] { tools.PickAColor(index); });

    // The animator sits on the button's object, where PlayWrongAnswerColorAnim looks for it. It
    // moves the pot, and with it the number, while the selection mark stays still.
    auto& animator = holder.Add<Animator>();
    animator.AddState("idle").OnTrigger("OnWrongAnswer", "shake");
    animator.AddState("shake", 0.6f)
        .Animate(Prop::Rotation(pot.object()), {0, 14, -14, 10, -6, 0})
        .Animate(Prop::Scale(pot.object()), {1, 1.3f, 1})
        .Then("idle");
    tools.colorHolders.push_back({button, pot, number, mark.object()});
}

void AddPictureMenu(ColoringGameManager& game, Object& screen) {
    std::vector<Picture> pictures;
    for (const ColoringImageData& record : game.coloringImagesData) pictures.push_back(record.sprite);
    // The pictures are in catalogue order, so the menu's index also finds the record.
    Studio::PictureMenu(screen, pictures,
                        [&game](int index) { game.SelectImage(game.coloringImagesData[index]); });
}

}  // namespace

void BuildColoringScene(Scene& scene) {
    auto& game = AddGame<ColoringGameManager>(scene, Picture("studio/backdrop"), MascotPresence::Visits);
    Studio::MoveMascotAside(scene);
    game.isProgressBarDisabled = true;
    game.gameStartClip = Speech("coloring.intro");
    game.intro2 = Speech("coloring.intro2");
    game.intro3 = Speech("coloring.intro3");
    game.callToAction = Speech("coloring.calltoact");
    game.coloringImagesData = ColoringImageData::LoadCatalogue();

    Object& screen = *game.gameContainer;
    Object& paper = Studio::Paper(screen);
    paper.Add<Collider>();
    game.colorableImage = paper.Add<ColorableImage>();
    game.colorableImage->markerTemplate = AddMarker;

    game.tools = Kit::Grid(screen, "buckets", {.at = {0, Studio::TOOLS_Y}}, {.columns = LayoutStyle::ROW})
                     .Add<ToolsController>();
    // One bucket for each colour a record may have. SetupTools hides those that a picture does not
    // need.
    for (int i = 0; i < ColoringImageData::MOST_COLORS; ++i) AddBucket(*game.tools);

    auto& saves = screen.Add<SaveManager>();
    // SaveManager::OnCreated uses the gallery at once, and its handlers use the game and the
    // prompt.
    saves.game = game;
    saves.gallery = SaveManager::BuildGallery(screen);
    saves.prompt = PromptPanel::Build(screen);

    AddPictureMenu(game, screen);
    Studio::SaveButton(screen).onClick.Add(&saves, &SaveManager::AskUserToSaveImageSaveButton);
    Studio::GalleryButton(screen).onClick.Add(saves.gallery.Get(), &PictureGallery::Show);
    game.music = StudioMusic::Build(screen);
}
