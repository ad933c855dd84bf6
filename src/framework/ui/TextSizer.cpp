/*
 * Each frame compares the text, the object's size and the mode with those of the last fit, and
 * fits again when one differs. A change to the padding or the limits alone needs a call to
 * Refresh.
 */
#include "framework/ui/TextSizer.h"

#include "engine/scene/Object.h"

void TextSizer::Update() {
    if (!text) return;
    if (text->text != lastText || object().size != lastSize || ControlAxes != lastControlAxes) Refresh();
}

void TextSizer::Refresh() {
    if (!text) return;
    Object& box = object();
    const Vec2 preferred =
        text->PreferredSize(ControlAxes & Horizontal ? MaxSize.x : box.RectSize().x - Padding.x);
    for (const auto [axis, mode] : {std::pair{0, Horizontal}, {1, Vertical}}) {
        if (!(ControlAxes & mode)) continue;
        // The limits hold for the text without its padding: a preferred 1200, limited to 1000 and
        // padded by 20, gives 1020.
        box.size[axis] = std::clamp(preferred[axis], MinSize[axis], MaxSize[axis]) + Padding[axis];
        if (ResizeTextObject) text->object().size[axis] = box.size[axis];
    }
    if (AlignToCenter) box.pivot.x = box.anchor.x = box.position.x = 0;
    lastText = text->text;
    // Taken after the resize, or the next Update would see a foreign change and fit again.
    lastSize = box.size;
    lastControlAxes = ControlAxes;
}
