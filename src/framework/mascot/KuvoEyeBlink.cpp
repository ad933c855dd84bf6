/*
 * An endless routine waits, then swaps the open and closed eyes for each blink.
 */
#include "framework/mascot/KuvoEyeBlink.h"

#include "engine/core/Random.h"

Routine KuvoEyeBlink::Blink() {
    while (true) {
        co_await Seconds{Random::Range(minBlinkTime, maxBlinkTime)};
        for (int blinks = Random::Range(1, 3); blinks > 0; --blinks) {
            SetClosed(true);
            co_await Seconds{blinkDuration};
            SetClosed(false);
            // Only between blinks, 0.15 s at the default duration; after the last, the long wait
            // follows.
            if (blinks > 1) co_await Seconds{1.5f * blinkDuration};
        }
    }
}

void KuvoEyeBlink::SetClosed(bool closed) {
    openEyes->SetActive(!closed);
    closedEyes->SetActive(closed);
}
