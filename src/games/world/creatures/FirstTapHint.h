#pragma once

#include "games/world/creatures/AnimalManager.h"

// Shows a child who has not tapped yet what to do: whenever the creatures wait for a tap and Kuvo is
// quiet, a hand taps at one of them, which swells gently in time with it. The first creature that is
// tapped ends the hint for good. Its object is a child of the creature it points at, and holds the hand.
class FirstTapHint final : public Component {
public:
    Ref<AnimalManager> game;
    std::vector<Ref<Object>> creatures;  // Whose pictures are grey until they are tapped.
    Ref<Object> hand;
    float beat = 1.2f;  // Seconds from one tap of the hand to the next.

private:
    void OnFirstFrame() override;
    void Update() override;
    bool IsAnyMet() const;
    void Rest();

    Vec2 handRest;
    float time = 0;
};
