/*
 * Builds a one-round game: a three-column grid of face cards, each given its speech clip and added
 * to the list that the manager checks to see whether all have been heard.
 */
#include "games/world/emotions/EmotionsScene.h"

#include "games/world/common/FaceCards.h"
#include "games/world/emotions/EmotionsManager.h"

namespace {

constexpr Vec2 CARD_SIZE{84, 72};
constexpr Vec2 CARD_GAP{10, 9};

}  // namespace

void BuildEmotionsScene(Scene& scene) {
    auto& game = AddGame<EmotionsManager>(scene, Picture("emotions/backdrop"));
    game.SESSION_COUNT = 1;
    game.isProgressBarDisabled = true;
    game.disableDimmer = true;  // The one round's end is the game's: the faces stay bright for the praise.
    game.introClipName = "25.1.intro";
    game.callToActionClipName = "25.calltoact";
    game.gameStartClip = Speech(game.introClipName);
    game.sessionStartClip = Speech("25.1.tap");
    game.callToAction = Speech(game.callToActionClipName);

    Object& grid =
        Kit::Grid(*game.gameContainer, "faces", {.at = PLAY_FIELD.Center(), .size = PLAY_FIELD.Size()},
                  {.columns = 3, .gap = CARD_GAP});
    for (const FaceCards::Emotion emotion : FaceCards::EMOTIONS) {
        EmotionFace& face = FaceCards::AddCard(
            grid, emotion, {.size = CARD_SIZE, .startsPale = true, .namesWhenHeard = true});
        // The name is kept beside the clip because the manager looks the clip up again by this
        // code when its assets load, and replaces the one set here.
        face.clipName = "25." + FaceCards::Word(emotion);
        face.clip = Speech(face.clipName);
        game.faces.emplace_back(face);
    }
}
