/*
 * Builds the drawing scene and connects its parts: the game manager, the touch surface, the
 * canvas, the tool bar, the picture menu, and the saving component with its gallery and prompt.
 * The catalogue is loaded once and handed to the menu and the stamp tray. After that the parts
 * work through the click handlers and events joined here.
 */
#include "games/creative/drawing/DrawingScene.h"

#include "engine/input/Collider.h"
#include "framework/GameScene.h"
#include "games/creative/common/Studio.h"
#include "games/creative/drawing/DrawingHand.h"
#include "games/creative/drawing/SavedDrawings.h"
#include "games/creative/drawing/ToolBar.h"

namespace {

// The full pictures come first, then the colouring pages.
Button& AddPictureMenu(DrawingGameManager& game, Object& screen, const DrawingCatalogue& catalogue) {
    std::vector<Picture> pictures;
    for (const DrawingCatalogue::Entry& entry : catalogue.bigImages) pictures.push_back(entry.picture);
    for (const DrawingCatalogue::Entry& entry : catalogue.images) pictures.push_back(entry.picture);
    // The handler is used after this function has returned, so it holds a copy of the catalogue.
    // The game is held by reference and must live as long as the menu.
    return Studio::PictureMenu(screen, pictures, [&game, catalogue](int index) {
        // One index runs over both lists: with 3 full pictures, index 2 is the last of them and
        // index 3 is images[0].
        if (index < std::ssize(catalogue.bigImages)) {
            game.SetAsCurrentBigDrawingImage(catalogue.bigImages[index]);
        } else {
            game.SetAsCurrentDrawingImage(catalogue.images[index - catalogue.bigImages.size()]);
        }
    });
}

}  // namespace

void BuildDrawingScene(Scene& scene) {
    auto& game = AddGame<DrawingGameManager>(scene, Picture("studio/backdrop"), MascotPresence::Visits);
    Studio::MoveMascotAside(scene);
    game.isProgressBarDisabled = true;
    game.gameStartClip = Speech("drawing.intro");
    game.stampTutorialAudio = Speech("drawing.stamps");
    // Gives the pen a colour but leaves canDraw false, so the child still has to choose a tool
    // before drawing.
    game.currentColor = Pixel::From(Palette::NUMBERS);
    const DrawingCatalogue catalogue = DrawingCatalogue::Load();

    Object& screen = *game.gameContainer;
    Object& desk = screen.AddChild("Canvas", FILL);
    desk.Add<Collider>();
    desk.Add<DrawingHand>(game);
    game.canvas = Studio::Paper(screen).Add<DrawableObject>();
    ToolBar::Build(screen, game, catalogue.stamps);
    Studio::SideButton(screen, "Undo", Picture("ui/undo"), -1, 1, Palette::LETTERS)
        .onClick.Add(&game, &DrawingGameManager::Undo);
    Studio::SideButton(screen, "Clear", Picture("ui/trash"), -1, 2, Palette::WHITE)
        .onClick.Add(&game, &DrawingGameManager::Clear);

    auto& saves = screen.Add<SavedDrawings>();
    // OnCreated of SavedDrawings subscribes to the gallery's events, so the gallery has to be set
    // before it runs.
    saves.game = game;
    saves.gallery = SavedDrawings::BuildGallery(screen);
    saves.prompt = PromptPanel::Build(screen);
    saves.savedClip = Speech("studio.save.done");

    // Lets the default question, Save, apply for both buttons. The picture menu asks as well,
    // since a picture chosen there can replace the drawing.
    const auto askToSave = [&saves] { saves.AskUserToSavePicture(); };
    AddPictureMenu(game, screen, catalogue).onClick.Add(askToSave);
    Studio::SaveButton(screen).onClick.Add(askToSave);
    Button& gallery = Studio::GalleryButton(screen);
    gallery.onClick.Add(saves.gallery.Get(), &PictureGallery::Show);
    saves.onSaved.Add([&gallery] { gallery.StartRoutine(Tween::Pulse(gallery.object())); });
    // The game's Setup starts this music and fills the canvas, so both have to be set before Setup
    // runs.
    game.music = StudioMusic::Build(screen);
}
