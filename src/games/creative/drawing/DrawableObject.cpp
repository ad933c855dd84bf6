#include "games/creative/drawing/DrawableObject.h"

void DrawableObject::SetSprite(std::shared_ptr<Texture> picture) {
    texture = std::move(picture);
    object().Get<Sprite>().picture = Picture(texture, "canvas");
    initial.assign(texture->Pixels().begin(), texture->Pixels().end());
    steps.clear();
    saveStep();
}

PixelPoint DrawableObject::WorldToPixelCoordinates(Vec2 world) const {
    return Pixels::At(object().ToWorld().Inverse() * world, *texture);
}

void DrawableObject::saveStep() {
    Snapshot step;
    if (steps.size() == MOST_STEPS) {
        step = std::move(steps.front());  // Its memory serves again.
        steps.pop_front();
    }
    step.assign(texture->Pixels().begin(), texture->Pixels().end());
    steps.push_back(std::move(step));
    onStepSaved.Raise();
}

void DrawableObject::stepBack() {
    if (!HasActions()) return;
    steps.pop_back();
    Restore(steps.back());
}

void DrawableObject::Restore(const Snapshot& snapshot) {
    std::ranges::copy(snapshot, texture->Pixels().begin());
    texture->Apply();
}
