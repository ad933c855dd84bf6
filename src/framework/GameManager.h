#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

// The root of the shell and of every game's manager.
class GameManager : public Component {
public:
    // The wait follows the time scale and ends with the component.
    void DoEventWithDelay(std::function<void()> action, float delay) { After(delay, std::move(action)); }
};

// Hosts the delayed actions of scene components that have no manager of their own.
class GameSceneManager final : public GameManager {
public:
    Ref<AudioSource> audioSource;

    void Init() { audioSource = object().Find<AudioSource>(); }
};
