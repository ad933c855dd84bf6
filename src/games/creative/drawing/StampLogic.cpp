/*
 * Takes a stamp from press to paint in one routine. Lifting the finger before the movable copy
 * exists stops the routine; after that the routine itself watches the input and paints on release,
 * so movableStamp tells the two phases apart.
 */
#include "games/creative/drawing/StampLogic.h"

#include "games/creative/drawing/DrawingPixels.h"

void StampLogic::OnCreated() {
    Button& button = object().Get<Button>();
    button.onDown.Add(this, [this] {
        if (!movableStamp) selecting = StartRoutine(SelectStamp());
    });
    button.onUp.Add(this, [this] {
        if (!movableStamp) selecting.Stop();
    });
}

void StampLogic::OnDisabled() {
    if (movableStamp) movableStamp->Destroy();
}

Routine StampLogic::SelectStamp() {
    // Loading starts before the hold time, so the two overlap. A release within that time stops
    // the routine before the game's state has changed.
    const Task<std::shared_ptr<Texture>> loading = Pixels::LoadContent(stamp.file);
    co_await Seconds{HOLD_TIME};
    const std::shared_ptr<Texture> layer = Pixels::TextureResizer(*co_await loading, STAMP_SIZE);
    // Until a tool, a picture or the tray's close button allows drawing again, the hand ignores
    // presses, and the event takes the mark off the current tool.
    game->canDraw = false;
    game->onToolChanged.Raise();

    const Ref<DrawableObject> canvas = game->canvas;
    movableStamp = canvas->object().AddChild(
        "stamp", {.size = Vec2{STAMP_SIZE / Pixels::PER_UNIT}, .layer = Layer::Foreground});
    movableStamp->Add<Sprite>(stamp.picture);
    do {
        movableStamp->SetWorldPosition(Input().Position());
        co_await NextFrame{};
    } while (Input().IsHeld());

    DrawingPixels::Stamp(canvas->GetTexture(), *layer, canvas->WorldToPixelCoordinates(Input().Position()));
    canvas->saveStep();
    game->PlayBubblePop();
    movableStamp->Destroy();
}
