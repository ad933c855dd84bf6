#pragma once

// Sorting layers from back to front, shared by all loaded scenes. Within a layer things are drawn
// by order, then from high z to low, then in the order of the tree.
enum class Layer {
    Sky,
    Backdrop,
    Background,
    Default,
    Foreground,
    Dimmer,
    Celebration,
    Character,
    Hud,
    Popup,
    Dialog,
    Overlay,
};
