#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/logic/common/PictureHolder.h"

// The base of the games in which Kuvo names what to find on a row of cards. A wrong card shakes, files
// the thing asked for and pauses the game; a right one hops and takes no more taps. Once a round is won
// the cards shrink away and come back with a new layout, and after the third round Kuvo cheers; the next
// question waits for the new cards and for the cheer.
class NamedCardGame : public BaseSessionedGameManager {
public:
    static constexpr int CHEER_ROUND = 3;
    static constexpr float WRONG_LOCK_TIME = 0.8f;
    static constexpr float SPAWN_DELAY = 1.5f;  // From the win to the cards' renewal.
    static constexpr float END_GAME_DELAY = 0.8f;

    std::optional<Layer> backLayer = Layer::Background, frontLayer = Layer::Foreground;

protected:
    // Keep the scene's delay between rounds, which a cheer lengthens.
    void Setup() override;
    void EndSession() override;
    void EndGame() override;

    // The next layout, once the won round's cards have shrunk away.
    virtual void RenewLayout() = 0;

    // Every index below `count` once, in the order drawn.
    static std::vector<int> RandomOrder(int count);
    // The question of the next round, which the replay button says again once it has been asked.
    void SetQuestion(const AudioClip& clip);
    // A tapped card comes to the front; a wrong one shakes and files `missed`, if there is one.
    void Miss(PictureHolder& holder, const std::optional<std::string>& missed);
    void Hit(PictureHolder& holder);
    // Ends the round; the animator's state renews the cards.
    void WinRound(Ref<Animator> cards, std::string renewal);

    float generateDelay = 2;       // From a round's end to the next layout,
    float laterGenerateDelay = 2;  // and after the first time.

private:
    Routine Spawn(Ref<Animator> cards, std::string animName, float delayTime, AudioClip cheer);
    Routine GenerateWithDelay();
    Routine EndGameDelay();

    float roundStartDelay = 0;
};
