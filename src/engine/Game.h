// What the rules of a game or a screen usually need from the engine.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Picture.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/draw/Shape.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Text.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
