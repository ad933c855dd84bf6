#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "framework/kit/Kit.h"

// The part of the screen that is free for play at every screen shape: below the corner buttons and
// the progress bar, and to the right of the mascot.
constexpr Rect PLAY_FIELD{{-116, -92}, {168, 66}};

// Whether Kuvo stands in the bottom left corner throughout, or flies there only to speak.
enum class MascotPresence { Stays, Visits };

// Gives a game all that every game has: its backdrop, an empty `gameContainer` that fills the screen,
// the mascot, stars, balloons, the usual sounds and cheering, and a pace that suits five rounds.
void FurnishGame(BaseSessionedGameManager& game, Picture backdrop, MascotPresence presence);

// The first line of a game's scene builder.
template <std::derived_from<BaseSessionedGameManager> Manager>
Manager& AddGame(Scene& scene, Picture backdrop, MascotPresence presence = MascotPresence::Stays) {
    auto& game = scene.root.AddChild("game", FILL).Add<Manager>();
    FurnishGame(game, std::move(backdrop), presence);
    return game;
}
