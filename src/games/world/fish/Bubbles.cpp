/*
 * Creates bubbles at timed intervals through templates. One spawner places, sizes and launches its
 * bubble itself and sets the time of its removal; the other only creates the object, whose
 * controller chooses its look and pace and destroys it above a set height.
 */
#include "games/world/fish/Bubbles.h"

namespace Kuvo::Game::Fish {

namespace {

constexpr float KUVO_BUBBLE_LIFE = 15;
constexpr float KUVO_BUBBLE_ALPHA = 0.8f;
constexpr float BACKGROUND_ALPHA = 0.5f;
constexpr float SIDEWAYS = 4;  // The most units a second that a blown bubble drifts aside.

}  // namespace

void KuvoBubbleSpawner::Update() {
    timer += Time::Delta();
    // As the timer keeps running while spawning is off, the first bubble after a long pause comes
    // at the next update.
    if (!spawningEnabled || timer <= 1 / spawnRate) return;
    timer = 0;
    Spawn();
}

void KuvoBubbleSpawner::Spawn() {
    if (!kuvoBubbleTemplate || !bubbleSpawnPoint) return;
    Object& bubble = kuvoBubbleTemplate(object());
    bubble.SetWorldPosition(bubbleSpawnPoint->WorldPosition());
    // The check covers a bubble that is destroyed before its 15 seconds are up.
    After(KUVO_BUBBLE_LIFE, [gone = Ref<Object>(bubble)] {
        if (gone) gone->Destroy();
    });
    if (auto* sprite = bubble.FindBelow<Sprite>(); sprite && !bubbleSprites.empty()) {
        sprite->picture = Random::Pick(bubbleSprites);
        sprite->color.a = KUVO_BUBBLE_ALPHA;
    }
    // Multiplies the template's own scale, whereas the background bubbles replace theirs.
    bubble.scale *= Random::Range(4.0f, 8.0f);
    if (auto* drift = bubble.Find<BubbleDrift>())
        drift->velocity = {Random::Range(-SIDEWAYS, SIDEWAYS), bubbleSpeed};
}

void BubbleSpawner::Update() {
    timer += Time::Delta();
    if (timer <= 1 / spawnRate || !bubbleTemplate) return;
    timer = 0;
    bubbleTemplate(object());
}

void BubbleController::OnFirstFrame() {
    if (!spriteRenderer) spriteRenderer = object().FindBelow<Sprite>();
    if (spriteRenderer && !bubbleSprites.empty()) {
        spriteRenderer->picture = Random::Pick(bubbleSprites);
        spriteRenderer->color.a = BACKGROUND_ALPHA;
    }
    Vec2 at = object().WorldPosition();
    // Only the place across is drawn at random; the height stays as it was at creation.
    at.x = Random::Range(-SPREAD, SPREAD);
    object().SetWorldPosition(at);
    object().SetScale(Random::Range(1.0f, 10.0f));
    speed = Random::Range(3.0f, 6.0f);
}

void BubbleController::Update() {
    object().position.y += speed * Time::Delta();
    if (object().WorldPosition().y > TOP) object().Destroy();
}

}  // namespace Kuvo::Game::Fish
