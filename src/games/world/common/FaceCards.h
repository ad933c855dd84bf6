#pragma once

#include "framework/GameScene.h"
#include "games/world/common/EmotionFace.h"

// The drawn faces of the feelings games, and the cards that show them.
namespace FaceCards {

using Emotion = EmotionFace::Emotion;

constexpr std::array EMOTIONS{Emotion::JOY,  Emotion::SADNESS,  Emotion::ANGER,
                              Emotion::FEAR, Emotion::SURPRISE, Emotion::DISGUST};

// "joy", "sadness" ...: the stem of the feeling's picture, texts and lines.
std::string Word(Emotion emotion);
// Each feeling has a colour of its own, so that a child tells the cards apart before the faces.
Color CardColor(Emotion emotion);

struct CardStyle {
    Vec2 size;
    bool startsPale = false;      // Grey and faint until it is heard, as in the game that names them.
    bool namesWhenHeard = false;  // Its name shows once the face has faded in; otherwise always.
};

// A pressable card with the face and its name, named after its feeling; its EmotionFace has the
// animator states that the games trigger, and a glow behind it.
EmotionFace& AddCard(Object& parent, Emotion emotion, const CardStyle& style);

}  // namespace FaceCards
