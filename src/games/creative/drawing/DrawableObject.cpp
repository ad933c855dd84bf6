/*
 * Keeps a canvas with its undo history, in which each step is a whole picture stored as runs of
 * equal pixels. The last step is the state after the latest action.
 */
#include "games/creative/drawing/DrawableObject.h"

void DrawableObject::SetSprite(std::shared_ptr<Texture> picture) {
    texture = std::move(picture);
    object().Get<Sprite>().picture = Picture(texture, "canvas");
    steps.clear();
    saveStep();
    InitialText = steps.front();
    kept = InitialText;
}

PixelPoint DrawableObject::WorldToPixelCoordinates(Vec2 world) const {
    return Pixels::At(object().ToWorld().Inverse() * world, *texture);
}

void DrawableObject::saveStep() {
    // Eleven steps allow ten undos; beyond that the oldest is forgotten.
    if (steps.size() == MOST_STEPS) steps.pop_front();
    steps.push_back(TakeSnapshot());
    onStepSaved.Raise();
}

void DrawableObject::stepBack() {
    if (!HasActions()) return;
    steps.pop_back();
    // The step just dropped was the current picture, so the one before it is shown.
    Restore(steps.back());
}

DrawableObject::Snapshot DrawableObject::TakeSnapshot() const {
    Snapshot runs;
    const std::span<const Pixel> pixels = texture->Pixels();
    for (const Pixel *start = pixels.data(), *end = start + pixels.size(); start != end;) {
        const Pixel* next = start + 1;
        while (next != end && *next == *start) ++next;
        runs.push_back({*start, static_cast<int>(next - start)});
        start = next;
    }
    return runs;
}

void DrawableObject::Restore(const Snapshot& snapshot) {
    // Nothing checks the length here, so the snapshot must come from a texture of the same size.
    Pixel* next = texture->Pixels().data();
    for (const Run& run : snapshot) next = std::fill_n(next, run.length, run.color);
    texture->Apply();
}
