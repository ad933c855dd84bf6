#include "drive/Monkey.h"

namespace {

constexpr int SECOND_FINGER = 1;
constexpr float AIMED_SHARE = 0.8f;
constexpr const char* TYPED[] = {
    "Mia", "a@example.com", "01/02/2020", "Ünï-çødé ಕ್ಷ 🙂", "<b>&\"%s{}\\", "../.."};

}  // namespace

Vec2 Monkey::Anywhere() {
    return Scenes().screenSize * Vec2{Between(0, 1), Between(0, 1)};
}

Vec2 Monkey::PickSpot() {
    std::vector<Seen> targets = Sight::Take().targets;
    const auto back = std::ranges::find(targets, "back", &Seen::name);
    const Rect spared = sparesBackButton && back != targets.end() ? back->rect : Rect{};
    Vec2 spot = Anywhere();
    if (!targets.empty() && Between(0, 1) < AIMED_SHARE) {
        const Rect& rect = targets[chance() % targets.size()].rect;
        spot = rect.min + rect.Size() * Vec2{Between(0.1f, 0.9f), Between(0.1f, 0.9f)};
    }
    return spared.Contains(spot) ? Scenes().screenSize * 0.5f : spot;
}

int Monkey::Act() {
    const int events = Gesture(PickSpot());
    // Mostly a flurry; sometimes long enough for Kuvo to finish a sentence.
    driver.Wait(Between(0, 1) < 0.08f ? Between(0.5f, 3) : Between(0, 0.15f));
    return events;
}

int Monkey::Gesture(Vec2 spot) {
    const float kind = Between(0, 100);
    if (kind < 50) {
        driver.Tap(spot);
        return 2;
    }
    if (kind < 72) {
        const int moves = Round(Between(2, 14));
        driver.Drag(spot, PickSpot(), static_cast<float>(moves) / Clock::FRAMES_PER_SECOND);
        return moves + 2;
    }
    if (kind < 78) {
        driver.Hold(spot, Between(0.2f, 0.9f));
        return 2;
    }
    // The second finger stays down across other gestures.
    if (kind < 84) {
        driver.Down(spot, SECOND_FINGER);
    } else if (kind < 88) {
        driver.Move(spot, SECOND_FINGER);
    } else if (kind < 96) {
        driver.Up(SECOND_FINGER);
    } else if (kind < 98 || !pauses) {
        driver.Type(TYPED[chance() % std::size(TYPED)]);
    } else {
        driver.Down(spot);
        driver.app.engine.SetPaused(true);
        driver.Wait(Between(0, 45));
        driver.app.engine.SetPaused(false);
        driver.Up();
        return 4;
    }
    return 1;
}

void Monkey::LetGo() {
    driver.Up(SECOND_FINGER);
    driver.Up();
}
