#pragma once

#include "games/math/train/TrainGameManager.h"

namespace Kuvo::Game {

// Makes a mascot say one of its clips: the game's cheers, or else its own.
class KuvoSpeechController final : public Component {
public:
    std::vector<AudioClip> kuvoSpeeches;
    Ref<Animator> speechAnimator;
    Ref<Train::TrainGameManager> trainGameManager;

    void PlayRandomSpeech();

private:
    RoutineHandle stopAnimation;
};

}  // namespace Kuvo::Game
