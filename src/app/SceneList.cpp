/*
 * Pairs the name of each scene with the function that builds it and hands both to the world. This
 * code calls none of the builders itself. A builder that needs only the scene is passed directly,
 * while one that takes a further argument is wrapped in a lambda that fixes it, so that one
 * builder can serve several names. The lambdas capture nothing, so the entries share no state. The
 * names are plain strings that the compiler cannot check, so a name changed here must also change
 * wherever it is asked for.
 */
#include "app/SceneList.h"

#include "engine/scene/World.h"
#include "games/creative/coloring/ColoringScene.h"
#include "games/creative/drawing/DrawingScene.h"
#include "games/creative/stories/StoryTellingScene.h"
#include "games/creative/storydice/StoryDiceScene.h"
#include "games/language/basket/BasketScene.h"
#include "games/language/firstletter/FirstLetterScene.h"
#include "games/language/grammar/GrammarScene.h"
#include "games/language/lettersounds/LetterSoundsScene.h"
#include "games/language/reading/ReadingScene.h"
#include "games/language/rebus/RebusScene.h"
#include "games/language/tapletter/TapLetterScene.h"
#include "games/language/tracing/TracingScene.h"
#include "games/language/typing/TypingScene.h"
#include "games/language/wordguess/WordGuessScene.h"
#include "games/logic/colors/ColorsScene.h"
#include "games/logic/colourselector/ColourSelectorScene.h"
#include "games/logic/findshapes/FindShapesScene.h"
#include "games/logic/hexpuzzle/HexPuzzleScene.h"
#include "games/logic/itemselector/ItemSelectorScenes.h"
#include "games/logic/oddoneout/OddOneOutScene.h"
#include "games/logic/pairs/PairsScene.h"
#include "games/logic/puzzle/PuzzleScene.h"
#include "games/logic/shapes/ShapesScene.h"
#include "games/logic/socks/SocksScene.h"
#include "games/logic/sorting/SortingScene.h"
#include "games/math/chests/ChestsScene.h"
#include "games/math/clock/ClockScene.h"
#include "games/math/comparison/ComparisonScene.h"
#include "games/math/money/MoneyScene.h"
#include "games/math/numbershand/NumbersHandScene.h"
#include "games/math/plates/PlatesScene.h"
#include "games/math/ruler/RulerScene.h"
#include "games/math/sizes/SizesScene.h"
#include "games/math/sudoku/SudokuScene.h"
#include "games/math/thermometer/ThermometerScene.h"
#include "games/math/train/TrainScene.h"
#include "games/math/wheel/WheelScene.h"
#include "games/world/birds/BirdScene.h"
#include "games/world/body/BodyScene.h"
#include "games/world/creatures/CreatureScenes.h"
#include "games/world/eggleaf/EggLeafScene.h"
#include "games/world/emotions/EmotionsScene.h"
#include "games/world/faceparts/FacePartsScene.h"
#include "games/world/fish/FishScene.h"
#include "games/world/flowers/FlowersScene.h"
#include "games/world/footprints/FootprintsScene.h"
#include "games/world/hidden/HiddenScene.h"
#include "games/world/leafoutline/LeafOutlineScene.h"
#include "games/world/situations/SituationsScene.h"
#include "games/world/whatitake/WhatITakeTodayScene.h"
#include "shell/menu/MenuScene.h"
#include "shell/video/VideoGalleryScene.h"

// App calls this before it registers and loads Main, so the names are in place by the time the
// main scene is asked for. Main itself is not in the list, because its builder also needs the
// edition, which is known only to App.
void RegisterScenes(World& world) {
    world.Register("Menu", BuildMenuScene);
    world.Register("TaleVideos", BuildTalesScene);
    world.Register("DanceVideos", BuildDancesScene);
    world.Register("Coloring", BuildColoringScene);
    world.Register("Drawing", BuildDrawingScene);
    world.Register("StoryDice", BuildStoryDiceScene);
    world.Register("StoryTelling", BuildStoryTellingScene);
    world.Register("TapLetter", BuildTapLetterScene);
    world.Register("TapNumber", BuildTapNumberScene);
    world.Register("FirstLetter", BuildFirstLetterScene);
    world.Register("Reading", BuildReadingScene);
    // The four tracing names have a builder each, unlike the families further down that share one
    // builder and differ by an argument.
    world.Register("LetterTracing", BuildLetterTracingScene);
    world.Register("MoreLetterTracing", BuildMoreLetterTracingScene);
    world.Register("NumberTracing", BuildNumberTracingScene);
    world.Register("ObjectTracing", BuildObjectTracingScene);
    world.Register("LetterSounds", BuildLetterSoundsScene);
    world.Register("LetterSoundsListen", BuildLetterListenScene);
    world.Register("LetterBasket", BuildLetterBasketScene);
    world.Register("ConsonantBasket", BuildConsonantBasketScene);
    world.Register("NumberBasket", BuildNumberBasketScene);
    world.Register("Typing", BuildTypingScene);
    world.Register("Rebus", BuildRebusScene);
    world.Register("GrammarWalk", BuildGrammarScene);
    world.Register("WordGuess", BuildWordGuessScene);
    // Five names share one builder, and the number alone tells them apart: PairsEgg runs
    // BuildPairsScene(scene, 0) and PairsBugs runs it with 4. The numbers happen to follow the
    // order of the lines, but they are written out and not counted, so a line that is moved must
    // keep its own number.
    world.Register("PairsEgg", [](Scene& scene) { BuildPairsScene(scene, 0); });
    world.Register("PairsChick", [](Scene& scene) { BuildPairsScene(scene, 1); });
    world.Register("PairsChicken", [](Scene& scene) { BuildPairsScene(scene, 2); });
    world.Register("PairsBookChicken", [](Scene& scene) { BuildPairsScene(scene, 3); });
    world.Register("PairsBugs", [](Scene& scene) { BuildPairsScene(scene, 4); });
    // The string is what a scene is found by, and it need not match the spelling of the builder:
    // here "Color" stands beside "Colour".
    world.Register("ColorSelector", BuildColourSelectorScene);
    // The digits in these names are part of the string. Nothing here splits or reads them, and
    // each of the three names has its own builder.
    world.Register("Colors_1_1", BuildColoursExplorerScene);
    world.Register("Shapes_1_1", BuildShapesExplorerScene);
    world.Register("India_1_3", BuildIndiaExplorerScene);
    world.Register("SortingFields", BuildSortingScene);
    // The flag is the only difference between the two names: OddOneOutWords passes true to the
    // builder that OddOneOut calls with false.
    world.Register("OddOneOut", [](Scene& scene) { BuildOddOneOutScene(scene, false); });
    world.Register("OddOneOutWords", [](Scene& scene) { BuildOddOneOutScene(scene, true); });
    world.Register("FindShapes", BuildFindShapesScene);
    world.Register("Shapes", BuildShapesScene);
    world.Register("Colors", [](Scene& scene) { BuildColorsScene(scene, 2); });
    world.Register("ColorsMany", [](Scene& scene) { BuildColorsScene(scene, 3); });
    // The argument is not the number in the name: PuzzleFour passes 1 and PuzzleNine passes 2.
    world.Register("PuzzleFour", [](Scene& scene) { BuildPuzzleScene(scene, 1); });
    world.Register("PuzzleNine", [](Scene& scene) { BuildPuzzleScene(scene, 2); });
    // The hex puzzle has its own builder with its own arguments, 3 and 4, which do not continue
    // those of the puzzles above.
    world.Register("HexPuzzle", [](Scene& scene) { BuildHexPuzzleScene(scene, 3); });
    world.Register("HexPuzzleMore", [](Scene& scene) { BuildHexPuzzleScene(scene, 4); });
    world.Register("Socks", BuildSocksScene);
    // Both names get the same function with nothing to tell them apart, so a change to
    // BuildComparisonScene reaches both.
    world.Register("Comparison", BuildComparisonScene);
    world.Register("ComparisonCounting", BuildComparisonScene);
    world.Register("Money", BuildMoneyScene);
    // Here the second form has a builder of its own and not an argument, so the two can be changed
    // separately.
    world.Register("NumbersHand", BuildNumbersHandScene);
    world.Register("NumbersHandTen", BuildNumbersHandTenScene);
    world.Register("Sizes", BuildSizesScene);
    // An enumeration picks the form of the game. A misspelt value fails to compile, whereas a
    // wrong number in the pairs or birds lines would still build.
    world.Register("Plates",
                   [](Scene& scene) { BuildPlatesScene(scene, Kuvo::Game::Plates::Factors::Small); });
    world.Register("PlatesLarge",
                   [](Scene& scene) { BuildPlatesScene(scene, Kuvo::Game::Plates::Factors::Large); });
    world.Register("MultiplicationWheel", BuildWheelScene);
    world.Register("Thermometer", BuildThermometerScene);
    world.Register("WhatITakeToday", BuildWhatITakeTodayScene);
    // The three bird scenes differ by the number alone, 0 to 2 in the order of the lines.
    world.Register("BirdsMeet", [](Scene& scene) { BuildBirdsScene(scene, 0); });
    world.Register("BirdsFind", [](Scene& scene) { BuildBirdsScene(scene, 1); });
    world.Register("BirdsSong", [](Scene& scene) { BuildBirdsScene(scene, 2); });
    // The two names pass 0 and 3, so the argument cannot be worked out from the position in the
    // list. LeafOutline, despite its name, does not use this builder.
    world.Register("LeavesMeet", [](Scene& scene) { BuildEggLeafScene(scene, 0); });
    world.Register("LeavesBasket", [](Scene& scene) { BuildEggLeafScene(scene, 3); });
    world.Register("LeafOutline", BuildLeafOutlineScene);
    world.Register("Ruler", BuildRulerScene);
    // The three sudoku scenes run the same builder, so a change to it has to hold for all three
    // variants.
    world.Register("SudokuPictures", [](Scene& scene) { BuildSudokuScene(scene, SudokuVariant::Pictures); });
    world.Register("SudokuDigits", [](Scene& scene) { BuildSudokuScene(scene, SudokuVariant::Digits); });
    world.Register("SudokuLarge", [](Scene& scene) { BuildSudokuScene(scene, SudokuVariant::Large); });
    world.Register("Clock", BuildClockScene);
    // As with sudoku, one builder serves every chest scene, and the enumeration value matches the
    // end of the scene's name.
    world.Register("ChestsCounting", [](Scene& scene) { BuildChestsScene(scene, ChestGame::Counting); });
    world.Register("ChestsPictureAddition",
                   [](Scene& scene) { BuildChestsScene(scene, ChestGame::PictureAddition); });
    world.Register("ChestsAddition", [](Scene& scene) { BuildChestsScene(scene, ChestGame::Addition); });
    world.Register("ChestsSubtraction", [](Scene& scene) { BuildChestsScene(scene, ChestGame::Subtraction); });
    using Kuvo::Game::Train::Variant;
    // The short name Variant comes from the using declaration above, which holds only to the end
    // of this function. Sudoku's enumeration has a different name, so the two do not clash.
    world.Register("TrainPrePlaced", [](Scene& scene) { BuildTrainScene(scene, Variant::PrePlaced); });
    world.Register("TrainSteam", [](Scene& scene) { BuildTrainScene(scene, Variant::Steam); });
    world.Register("TrainCoach", [](Scene& scene) { BuildTrainScene(scene, Variant::Coach); });
    world.Register("TrainExpress", [](Scene& scene) { BuildTrainScene(scene, Variant::Express); });
    // Two choices are combined here: the builder settles whether the scene is for listening or
    // finding, and the argument settles which creatures appear. A further kind of creature would
    // need a line for each builder.
    world.Register("AnimalsListen", [](Scene& scene) { BuildListenScene(scene, Creatures::Animals); });
    world.Register("AnimalsFind", [](Scene& scene) { BuildFindScene(scene, Creatures::Animals); });
    world.Register("BugsListen", [](Scene& scene) { BuildListenScene(scene, Creatures::Bugs); });
    world.Register("BugsFind", [](Scene& scene) { BuildFindScene(scene, Creatures::Bugs); });
    world.Register("DirectionFish", BuildDirectionFishScene);
    // The name and the builder differ again here, as they do for EmotionSituations below, so
    // search for the string to find where a scene is asked for.
    world.Register("KuvoBody", BuildBodyPartsScene);
    world.Register("Footprints", BuildFootprintsScene);
    world.Register("Emotions", BuildEmotionsScene);
    world.Register("EmotionSituations", BuildSituationsScene);
    world.Register("FaceParts", BuildFacePartsScene);
    world.Register("Flowers", BuildFlowersScene);
    world.Register("HiddenObjects", BuildHiddenScene);
}
