/*
 * Cuts the object's sprite into a grid of masked, dynamic bodies that wait inactive until Explode
 * swaps them for the sprite. Fragment can be called beforehand, and replaces earlier fragments.
 */
#include "engine/physics/Explodable.h"

#include "engine/draw/Mask.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Collider.h"
#include "engine/physics/RigidBody.h"

std::vector<Object*> Explodable::Fragment() {
    if (fragments) fragments->Destroy();
    fragments = object().AddChild("fragments", {.active = false});

    const Sprite& sprite = object().Get<Sprite>();
    const Rect whole = sprite.PictureRect();
    const int count = std::max(shardLimit, 1);
    // The count is rounded down to a full grid: a limit of 10 gives 3 rows of 3, so 9 shards.
    const int rows = static_cast<int>(std::sqrt(count)), columns = count / rows;
    const Vec2 size = whole.Size() / Vec2(columns, rows);
    for (int i = 0; i < rows * columns; ++i) {
        const Vec2 at = whole.min + size * (Vec2(i % columns, i / columns) + 0.5f);
        Object& fragment = fragments->AddChild("fragment", {.at = at, .size = size});
        fragment.Add<Mask>();
        fragment.Add<Collider>();
        fragment.Add<RigidBody>(RigidBody::Type::Dynamic, 1);
        // Each shard holds the whole picture, shifted back to where the original lies, and its
        // mask shows one cell.
        fragment.AddChild("picture", {.at = whole.Center() - at, .size = whole.Size()})
            .Add<Sprite>(sprite.picture, sprite.color);
    }
    return fragments->Children();
}

void Explodable::Explode() {
    if (!fragments) Fragment();
    // Only the sprite is switched off, because the fragments are children of this object.
    object().Get<Sprite>().SetEnabled(false);
    fragments->SetActive(true);
}
