/*
 * Builds the whole story dice scene in code and wires its parts to the game manager.
 * BuildStoryDiceScene creates the game first, because the helpers hang their objects under it or
 * under the scene's root and store references in its fields. What belongs to play, the dice and
 * the recording panel, goes into the game container and is hidden with it. The tutorial, the terms
 * popup and the microphone panel sit under the root, so they can show while the container is
 * hidden.
 */
#include "games/creative/storydice/StoryDiceScene.h"

#include "framework/GameScene.h"
#include "games/creative/storydice/ConsentForm.h"
#include "games/creative/storydice/StoryDiceGameManager.h"
#include "localization/I18n.h"
#include "platform/Platform.h"

namespace {

constexpr float DIE_SCALE = 10;  // World units to one of a die's.
// Scaled by 10, a die is 54 world units wide, so a spacing of 65 leaves a gap of 11 between
// neighbours.
constexpr float DIE_SIZE = 5.4f;
constexpr float FACE_SIZE = 4;
constexpr float DIE_SPACING = 65;
constexpr float DICE_Y = 22;

// Two of the five dice use this list, so both can land on the same picture.
std::vector<Picture> LivingBeings() {
    return {Picture("emoji/fox"),      Picture("emoji/elephant"), Picture("emoji/dragon"),
            Picture("emoji/princess"), Picture("emoji/cat"),      Picture("emoji/owl"),
            Picture("emoji/robot"),    Picture("emoji/unicorn"),  Picture("emoji/octopus"),
            Picture("emoji/mage"),     Picture("emoji/penguin"),  Picture("emoji/astronaut")};
}

std::vector<Picture> Food() {
    return {Picture("emoji/red-apple"), Picture("emoji/birthday-cake"), Picture("emoji/pizza"),
            Picture("emoji/banana"),    Picture("emoji/carrot"),        Picture("emoji/soft-ice-cream"),
            Picture("emoji/honey-pot"), Picture("emoji/watermelon"),    Picture("emoji/cheese-wedge")};
}

std::vector<Picture> Nature() {
    return {Picture("emoji/rainbow"),        Picture("emoji/volcano"),   Picture("emoji/crescent-moon"),
            Picture("emoji/deciduous-tree"), Picture("emoji/sun"),       Picture("emoji/cloud-with-rain"),
            Picture("emoji/water-wave"),     Picture("emoji/sunflower"), Picture("emoji/desert-island")};
}

std::vector<Picture> InanimateObjects() {
    return {Picture("emoji/key"),          Picture("emoji/rocket"),   Picture("emoji/crown"),
            Picture("emoji/wrapped-gift"), Picture("emoji/balloon"),  Picture("emoji/sailboat"),
            Picture("emoji/magic-wand"),   Picture("emoji/umbrella"), Picture("emoji/bicycle")};
}

// Adds one die to the right of those already there. Its place comes from the number of dice in the
// game, so the order of the calls is the order on screen.
void AddDie(StoryDiceGameManager& game, std::vector<Picture> faces) {
    const auto index = static_cast<float>(game.dices.size());
    // Subtracting 2 centres a row of five: the first die lies at x -130, the third at 0 and the
    // fifth at 130. Another number of dice would need another middle.
    Object& place = game.gameContainer->AddChild(
        fmt::format("Die{}", index + 1),
        {.at = {(index - 2) * DIE_SPACING, DICE_Y}, .size = Vec2{DIE_SIZE}, .scale = DIE_SCALE});
    auto& die = place.Add<DiceManager>();
    die.faces = std::move(faces);
    die.diceRollClip = Sound("storydice/roll");
    die.bounceClip = Sound("storydice/bounce");
    // The shadow hangs on the die's place and not on the body, so it stays on the ground, at the
    // die's lower edge, while the body jumps and spins.
    die.shadowSprite = Kit::Image(place, Picture("storydice/shadow"),
                                  {.at = {0, -DIE_SIZE / 2}, .size = Vec2{1.1f * DIE_SIZE}})
                           .object();
    die.body = place.AddChild("body", FILL);
    // The body holds two looks, a blank one for rolling and the real die for rest. The face is a
    // child of the latter, so it appears and disappears with it.
    die.rollingDice = Kit::Image(*die.body, Picture("storydice/blank"), FILL).object();
    die.rolledDice = Kit::Image(*die.body, Picture("storydice/die"), FILL).object();
    // Starts without a picture, as the die has no face before its first roll.
    die.diceImage = Kit::Image(*die.rolledDice, {}, {.at = {0, 0.1f}, .size = Vec2{FACE_SIZE}});
    // Comes after the parts above have been created and assigned, since it puts them into their
    // blank starting state.
    die.ResetDice();
    // Reacts to the press and not to the release, so the die jumps under the finger. Roll decides
    // whether a roll is allowed at this moment.
    place.Add<Button>().onDown.Add(&game, [&game, &die] { game.Roll(die); });
    game.dices.emplace_back(die);
}

DiceGameTutorialManager& AddTutorial(Object& root) {
    auto& tutorial = root.AddChild("tutorial").Add<DiceGameTutorialManager>();
    tutorial.tutorialIntroClip = Speech("storydice.tutorial.intro");
    tutorial.tutorialOutroClip = Speech("storydice.tutorial.outro");
    // Each slide pairs a picture with the speech that explains it, in the order of play: roll,
    // tell, listen.
    tutorial.tutorialSlides = {{Picture("storydice/slide_roll"), Speech("storydice.tutorial.roll")},
                               {Picture("storydice/slide_tell"), Speech("storydice.tutorial.tell")},
                               {Picture("storydice/slide_listen"), Speech("storydice.tutorial.listen")}};
    tutorial.slideDuration = 3.5f;
    tutorial.tutorialRenderer =
        Kit::Image(tutorial.object(), Picture("storydice/tile"), {.at = {0, 20}, .size = {236, 133}});
    tutorial.playButton = Kit::RoundButton(tutorial.object(), "Play", Picture("ui/next"),
                                           {.at = {0, -72}, .size = Vec2{40}}, Palette::SUN);
    return tutorial;
}

void AddTermsPopup(StoryDiceGameManager& game, Object& root) {
    // Below the back button, which is the way out without an answer.
    const ConsentForm form(root, I18n::GetContentText, Layer::Hud, -100, false);
    // Without a close button the popup cannot be dismissed unanswered into a game that lacks a
    // stored answer.
    form.dialog.close.object().SetActive(false);
    // Refusal is selected from the start, so saving without touching the toggles never counts as
    // agreement.
    form.disagreeToggle.SetOnSilently(true);
    // Saving stores nothing yet: it opens the parental gate, which calls OnSaveButtonClick once it
    // is passed.
    form.saveButton.onClick.Add(&game, &StoryDiceGameManager::ShowChildLockConfirmation);
    // The form itself ends with this function. The game keeps the root, to show and hide it, and
    // the one toggle that decides the answer.
    game.termsPopup = form.dialog.root;
    game.agreeToggle = form.agreeToggle;
}

Object& AddPermissionPanel(Object& root) {
    const Kit::Dialog dialog(root, "Microphone", "", {220, 150});
    Kit::Image(dialog.panel, Picture("ui/microphone"), {.at = {0, 48}, .size = Vec2{36}}, Palette::CAPE);
    Kit::Label(dialog.panel, I18n::GetContentText("storydice.microphone"),
               {.at = {0, -4}, .size = {196, 58}});
    Kit::TextButton(dialog.panel, "OpenAppSettings", I18n::GetContentText("studio.settings"),
                    {.at = {0, -52}, .size = {96, 22}})
        .onClick.Add([] { Platform::Current().desktop->OpenSystemSettings(SystemSettings::AppPermissions); });
    // Captures the panel's object and not the dialog, which is a local that is gone when the
    // button is clicked.
    dialog.close.onClick.Add([&panel = dialog.root] { panel.SetActive(false); });
    return dialog.root;
}

}  // namespace

void BuildStoryDiceScene(Scene& scene) {
    const std::vector backgrounds{Picture("storydice/forest"), Picture("storydice/beach"),
                                  Picture("storydice/castle"), Picture("storydice/winter")};
    auto& game = AddGame<StoryDiceGameManager>(scene, backgrounds.front());
    game.isProgressBarDisabled = true;
    game.gameStartClip = Speech("storydice.intro");
    game.termsCallToActionClip = Speech("storydice.fetch");
    game.backgroundSprites = backgrounds;
    // The renderer must start with a picture that is also in backgroundSprites, because
    // SetRandomBackground finds the current one in that list to leave it out.
    game.backgroundRenderer = scene.root.FindChild(backgrounds.front().Name())->Get<Sprite>();

    // From left to right: two dice of living beings, then food, nature and objects, so every story
    // gets at least two characters.
    for (const auto faces : {LivingBeings, LivingBeings, Food, Nature, InanimateObjects})
        AddDie(game, faces());

    // Inside the game container, the panel stays out of sight until PrepareGame shows the dice.
    auto& panel = UI_RecordingPanel::Build(*game.gameContainer, {.at = {0, -71}});
    game.voiceRecording = AudioRecorderManager::Build(game.object(), panel);
    game.voiceRecording->recordingBlockedAudio = Speech("storydice.blocked");
    game.voiceRecording->requestPermissionPanel = AddPermissionPanel(scene.root);
    game.diceGameTutorialManager = AddTutorial(scene.root);
    AddTermsPopup(game, scene.root);
}
