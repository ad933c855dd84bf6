#pragma once

#include "engine/scene/Object.h"

// One number that an animation can read and write. It goes inert when its owner dies.
struct Property {
    Lifetime owner;
    float* value = nullptr;
    float* twin = nullptr;  // Written along with `value`.

    float Get() const { return owner.IsAlive() ? *value : 0; }
    void Set(float newValue) const {
        if (!owner.IsAlive()) return;
        *value = newValue;
        if (twin) *twin = newValue;
    }
};

namespace Prop {

// Any float field of an object or component.
inline Property Field(const Tracked& owner, float& field) {
    return {owner.GetLifetime(), &field};
}
inline Property X(Object& object) {
    return Field(object, object.position.x);
}
inline Property Y(Object& object) {
    return Field(object, object.position.y);
}
inline Property Rotation(Object& object) {
    return Field(object, object.rotation);
}
inline Property Scale(Object& object) {
    return {object.GetLifetime(), &object.scale.x, &object.scale.y};
}
inline Property ScaleX(Object& object) {
    return Field(object, object.scale.x);
}
inline Property ScaleY(Object& object) {
    return Field(object, object.scale.y);
}
inline Property Emphasis(Object& object) {
    return Field(object, object.emphasis);
}
inline Property Alpha(Object& object) {
    return Field(object, object.alpha);
}

}  // namespace Prop
