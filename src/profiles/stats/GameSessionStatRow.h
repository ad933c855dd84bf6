#pragma once

#include "engine/Game.h"
#include "framework/records/PlayerProfile.h"
#include "framework/records/Sessions.h"

struct GameSettings;

namespace Kuvo::Profile {

// What a row and the detailed view know about one play.
struct PlayerProfileStatsContext {
    const GameSettings* gameSettings;
    std::shared_ptr<const GameSession> gameSession;
    ProfilePtr profile;
    Picture categorySprite;
    Picture difficulitySprite;
};

// One play in the list: its number, game, date and level, and a percentage, a tick or a dash.
class GameSessionStatRow final : public Component {
public:
    Ref<Button> button;
    Ref<Text> serialNumberText;
    Ref<Sprite> difficultyImage;
    Ref<Sprite> categoryImage;
    Ref<Sprite> checkMark;
    Ref<Sprite> minusMark;
    Ref<Text> gameName;
    Ref<Text> score;
    Ref<Text> date;
    const char* datePattern = "%d/%m/%Y";
    Color goodScoreColor = Color::Bytes(115, 156, 83);
    Color badScoreColor = Color::Bytes(232, 141, 23);

    void Init(int serialNumber, const PlayerProfileStatsContext& context);

private:
    void ShowScore(const GameSettings& game, const GameSession& session);
};

}  // namespace Kuvo::Profile
