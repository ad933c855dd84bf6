/*
 * Feeds pointer positions to a Trail while enabled; Enable clears the old ink before adding the
 * first point.
 */
#include "games/language/tracing/SwipeTrail.h"

void SwipeTrail::Enable(Vec2 pointer) {
    Clear();
    isEnabled = true;
    MoveToMousePosition(pointer);
}

void SwipeTrail::MoveToMousePosition(Vec2 pointer) {
    if (isEnabled) Ink().AddPoint(pointer);
}
