/*
 * Builds a popup from the outside in: an inactive root over the parent, then the scrim and the
 * panel in it, with the heading and the close button as the panel's children. The appear state
 * fades the scrim in while the panel swells from 0.8 to its full size.
 */
#include "framework/kit/Dialog.h"

namespace Kit {
namespace {

constexpr float APPEAR_TIME = 0.25f;
constexpr float CLOSE_SIZE = 20.5f;

Object& AddRoot(Object& parent, const std::string& name, Layer layer, int order) {
    return parent.AddChild(name, {.stretch = {1, 1}, .layer = layer, .order = order, .active = false});
}

Text& AddHeading(Object& panel, std::string title) {
    const Placement top{.at = {0, -17}, .size = {-64, 20}, .anchor = Anchor::TOP, .stretch = {1, 0}};
    return Label(panel, std::move(title), top, {.size = 12});
}

Button& AddClose(Object& panel, const std::string& name) {
    const Placement corner{
        .at = {-16, -16}, .size = Vec2(CLOSE_SIZE), .anchor = Anchor::TOP_RIGHT, .order = 1};
    return RoundButton(panel, name + "Close", Picture("ui/close"), corner);
}

}  // namespace

// Members are initialised in the order in which the header declares them, so root must stay
// declared before scrim and panel, and panel before heading and close.
Dialog::Dialog(Object& parent, const std::string& name, std::string title, Vec2 size, Layer layer, int order)
    : root(AddRoot(parent, name, layer, order)),
      scrim(Scrim(root)),
      panel(Panel(root, name + "Panel", {.size = size})),
      heading(AddHeading(panel, std::move(title))),
      close(AddClose(panel, name)) {
    root.Add<Animator>()
        .AddState("appear", APPEAR_TIME)
        .Animate(Prop::Alpha(scrim), {0, 1}, Ease::Out)
        .Animate(Prop::Emphasis(panel), {0.8f, 1}, Ease::Back);
}

}  // namespace Kit
