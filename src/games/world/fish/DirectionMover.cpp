#include "games/world/fish/DirectionMover.h"

#include "games/world/fish/DirectionGameManager.h"

namespace Kuvo::Game::Fish {

namespace {

constexpr float MIN_SPEED = 14, MAX_SPEED = 30;
constexpr float CLICKED_SPEED = 100;
constexpr float BURST_ALPHA = 0.8f;
constexpr float BURST_SPREAD = 50;  // Degrees either side of straight behind.
constexpr float FRONT_Z = -2;
// Units about a fish that another may not enter: more ahead and behind, where they close in fastest.
constexpr Vec2 ROOM{12, 6};
constexpr float KEEP_CLEAR_AHEAD = 30;  // Of what it must not swim behind: time to rise past it.
constexpr float DODGE_SPEED = 80;       // Units a second, up or down, at the most.
constexpr float DODGE_GAIN = 3;         // Full speed from a third of the way into another.

}  // namespace

const char* DirectionName(Direction direction) {
    return direction == Direction::Left ? "Left" : "Right";
}

void DirectionMover::OnCreated() {
    speed = Random::Range(MIN_SPEED, MAX_SPEED);
    verticalSpeed = Random::Range(0.5f, 1.5f);
    verticalAmplitude = Random::Range(0.05f, 0.2f);
    time = 0;
    if (!spriteRenderer) spriteRenderer = object().FindBelow<Sprite>();
    if (!gameManager) gameManager = Scenes().FindWithTag<DirectionGameManager>(DirectionGameManager::TAG);
    if (const auto tanks = Scenes().AllWithTag(TANK_TAG); !tanks.empty())
        tank = tanks.front()->Find<Collider>();
}

void DirectionMover::Initialize(Direction dir) {
    if (!spriteRenderer) spriteRenderer = object().FindBelow<Sprite>();
    Face(dir);
}

// The pictures face right.
void DirectionMover::Face(Direction dir) {
    direction = dir;
    if (spriteRenderer) spriteRenderer->flipX = direction == Direction::Left;
    UpdateSortingOrder();
    UpdateParticleRotation();
}

void DirectionMover::UpdateSortingOrder() {
    object().z = gameManager && direction == gameManager->CurrentDirection ? FRONT_Z : 0;
}

void DirectionMover::UpdateParticleRotation() {
    burstDirection = direction == Direction::Left ? 0 : 180;
}

void DirectionMover::IncreaseSpeed() {
    if (isClicked) speed = CLICKED_SPEED;
}

void DirectionMover::Update() {
    if (IsShaking()) return;
    const float dt = Time::Delta();
    time += dt;
    Vec2 at = object().position;
    at.y += verticalAmplitude * std::sin(time * verticalSpeed);
    if (at.y > verticalLimit || at.y < -verticalLimit) {
        at.y = std::clamp(at.y, -verticalLimit, verticalLimit);
        verticalAmplitude = -verticalAmplitude;
    }
    at.x += dt * (direction == Direction::Right ? speed : -speed);
    if (!isClicked) at.y = std::clamp(at.y + Dodge() * DODGE_SPEED * dt, -verticalLimit, verticalLimit);
    object().position = at;
    // One that never overlapped the tank has no edge to leave.
    if (tank && !isClicked && !tank->Overlaps(object().Get<Collider>())) TurnBackInto(*tank);
}

namespace {

// How hard, and which way, up (above 0) or down, `mine` must move to leave `other`: 0 when they are
// apart, and up to 1 as they overlap more. The nearer way, unless that is shut: for something that
// stays put, when it has no room to pass within `limit`; for another fish, which gives way too, only
// once `mine` is at the limit. At one height, `yieldsUp` chooses.
float AwayFrom(const Rect& mine, const Rect& other, Vec2 room, float limit, bool staysPut, bool yieldsUp) {
    const Vec2 half = mine.Size() / 2.0f;
    const Vec2 gap = other.Size() / 2.0f + half + room;
    const Vec2 apart = mine.Center() - other.Center();
    if (std::abs(apart.x) >= gap.x || std::abs(apart.y) >= gap.y) return 0;
    const float highest = staysPut ? limit - half.y - room.y : limit, lowest = -highest;
    const bool shutAbove = staysPut ? other.max.y > highest : mine.Center().y >= highest;
    const bool shutBelow = staysPut ? other.min.y < lowest : mine.Center().y <= lowest;
    bool up = apart.y > 0 || (apart.y == 0 && yieldsUp);
    if (up && shutAbove && !shutBelow)
        up = false;
    else if (!up && shutBelow && !shutAbove)
        up = true;
    const float push = 1 - std::abs(apart.y) / gap.y;
    return up ? push : -push;
}

}  // namespace

// The way out of the way of all that it overlaps; out from behind the mascot before all else.
float DirectionMover::Dodge() const {
    const Rect mine = object().WorldBounds();
    if (keepClearOf && keepClearOf->IsActiveInTree() && keepClearOf->alpha > 0) {
        const float away =
            AwayFrom(mine, keepClearOf->WorldBounds(), {KEEP_CLEAR_AHEAD, ROOM.y}, verticalLimit, true, true);
        if (away != 0) return std::copysign(1.0f, away);
    }
    float way = 0;
    if (const Object* tank = object().Parent()) {
        for (const Object* other : tank->Children()) {
            const auto* fish = other->Find<DirectionMover>();
            if (other == &object() || !fish || fish->isClicked || !other->IsActiveInTree()) continue;
            const bool later = object().SiblingIndex() > other->SiblingIndex();
            way += AwayFrom(mine, other->WorldBounds(), ROOM, verticalLimit, false, later);
        }
    }
    return std::clamp(way * DODGE_GAIN, -1.0f, 1.0f);
}

void DirectionMover::OnTriggerExit(Collider& other) {
    if (other.object().tag == TANK_TAG && !isClicked) TurnBackInto(other);
}

// A fish outside turns toward the tank's middle, rather than simply about, so that none can swim away
// for good: not one that was shaken across the edge, nor one that starts outside.
void DirectionMover::TurnBackInto(const Collider& edge) {
    const Direction inwards =
        object().WorldPosition().x < edge.WorldBounds().Center().x ? Direction::Right : Direction::Left;
    if (inwards == direction) return;
    time = 0;
    Face(inwards);
}

void DirectionMover::OnPress(const PointerEvent&) {
    if (!gameManager || !gameManager->CanPlay() || isClicked) return;
    if (direction != gameManager->CurrentDirection) {
        if (IsShaking()) return;
        shaking = StartRoutine(Shake());
        gameManager->OnIncorrectFishClicked();
        return;
    }
    isClicked = true;
    Burst();
    gameManager->OnCorrectFishClicked(*this);
}

Routine DirectionMover::Shake() {
    const Vec2 from = object().position;
    for (float left = shakeDuration; left > 0; left -= Time::Delta()) {
        object().position =
            from + Vec2{Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f)} * shakeIntensity;
        co_await NextFrame{};
    }
    object().position = from;
}

void DirectionMover::Burst() {
    if (!starBurstTemplate) return;
    ParticleSystem& burst = starBurstTemplate(object());
    const Color faint = fishColor.WithAlpha(BURST_ALPHA);
    burst.style.colors = {faint, faint.Mixed(fishColor, 1.0f / 3), faint.Mixed(fishColor, 2.0f / 3),
                          fishColor};
    burst.style.direction = {burstDirection - BURST_SPREAD, burstDirection + BURST_SPREAD};
    burst.Play();
    const float lifetime = burst.style.lifetime.y;
    Object& burstObject = burst.object();
    After(lifetime, [burst = Ref<Object>(burstObject)] {
        if (burst) burst->Destroy();
    });
}

}  // namespace Kuvo::Game::Fish
