#include "games/world/situations/SituationsScene.h"

#include "games/world/common/FaceCards.h"
#include "games/world/situations/EmotionsSituationManager.h"

namespace {

using Emotion = FaceCards::Emotion;
using Manager = EmotionsSituationManager;

constexpr Vec2 CARD_SIZE{84, 96};  // Three in a row fit the play field.
constexpr Vec2 CARD_GAP{12, 0};

struct Told {
    const char* id;
    Emotion feeling;
    std::vector<Emotion> others;  // The faces offered beside the right one.
};

// Each right feeling comes with two others that plainly don't fit. The faces keep one order on the
// screen, so the right one stands in a different place from one situation to the next.
const std::vector<Told> SITUATIONS = {
    {"birthday", Emotion::JOY, {Emotion::SADNESS, Emotion::ANGER}},
    {"icecream", Emotion::SADNESS, {Emotion::JOY, Emotion::SURPRISE}},
    {"tower", Emotion::ANGER, {Emotion::JOY, Emotion::FEAR}},
    {"thunder", Emotion::FEAR, {Emotion::JOY, Emotion::DISGUST}},
    {"jackbox", Emotion::SURPRISE, {Emotion::SADNESS, Emotion::ANGER}},
    {"sock", Emotion::DISGUST, {Emotion::JOY, Emotion::SADNESS}},
    {"friend", Emotion::SADNESS, {Emotion::JOY, Emotion::ANGER}},
    {"park", Emotion::JOY, {Emotion::FEAR, Emotion::DISGUST}},
};

Manager::EmotionSituation Situation(const Told& told) {
    Manager::EmotionSituation situation{.audioClip = Speech(std::string("situations.") + told.id),
                                        .correctEmotionName = FaceCards::Word(told.feeling)};
    situation.responses.push_back({told.feeling, true});
    for (const Emotion other : told.others) situation.responses.push_back({other, false});
    return situation;
}

}  // namespace

void BuildSituationsScene(Scene& scene) {
    auto& game = AddGame<Manager>(scene, Picture("emotions/backdrop"));
    game.SESSION_COUNT =
        Manager::ROUNDS;  // Already for the progress bar, which is laid out before the game starts.
    game.gameStartClip = Speech("situations.intro");
    game.callToAction = Speech("situations.calltoact");
    for (const Told& told : SITUATIONS) game.data.push_back(Situation(told));
    for (const Emotion emotion : FaceCards::EMOTIONS) {
        const std::string word = FaceCards::Word(emotion);
        game.emotionAudioData.push_back(
            {emotion, Speech("situations.right." + word), Speech("situations.wrong." + word)});
    }

    Object& row =
        Kit::Grid(*game.gameContainer, "faces", {.at = PLAY_FIELD.Center(), .size = PLAY_FIELD.Size()},
                  {.columns = LayoutStyle::ROW, .gap = CARD_GAP});
    for (const Emotion emotion : FaceCards::EMOTIONS) {
        game.faces.emplace_back(FaceCards::AddCard(row, emotion, {.size = CARD_SIZE}));
    }
}
