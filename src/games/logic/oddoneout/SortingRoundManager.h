#pragma once

#include "framework/feedback/StarsCelebration.h"
#include "games/logic/common/SortingObjectBehaviour.h"

// The four tiles of the odd-one-out game. Each tile's children are, in order, its white card, its
// stars and, while a round lasts, its thing. Its animator has the triggers "RightAns", "WrongAns",
// "ObjectJump", "LoseBG" and "LoseBgRa"; the board's has "Appear" and "AppearTextFirst".
class SortingRoundManager final : public Component {
public:
    static constexpr int TILES = 4;
    static constexpr int CARD = 0, STARS = 1, THING = 2;
    static constexpr float APPEAR_TIME = 2.8f;
    static constexpr float LAY_DELAY = 0.8f;

    std::array<Ref<SortingTile>, TILES> tiles;
    Ref<Animator> animator;
    std::vector<Ref<Object>> currentTiles;  // The things of the round.

    // Lays the three alike and the odd one out, which goes to a tile chosen at random.
    void SetTiles(std::vector<ObjectTemplate> three, ObjectTemplate odd, bool isTextFirst);
    void ActivateOrHide(bool activate);
    void ShowFirstGroup();
    void ShowStarsForFirstGroup();
    void ShowSecondGroup();
    void LoseWhiteBg(bool isTextFirst);
    // Turns every tile back to the picture side.
    void ShowPictures();

    int OddTile() const { return oddTile; }

private:
    Routine SetTilesDelay(std::vector<ObjectTemplate> three, ObjectTemplate odd, bool isTextFirst);
    Routine DeactivateAnim();
    Object& Lay(const ObjectTemplate& made, int tile, bool isTextFirst);
    std::vector<int> AlikeTiles() const;
    static Object* ThingOn(const SortingTile& tile);

    int oddTile = 0;
};
