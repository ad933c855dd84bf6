#pragma once

#include "engine/draw/Painter.h"
#include "engine/scene/Object.h"

// A component that is seen. Those of one object are drawn in the order added, behind its children.
class Drawable : public Component {
public:
    virtual void Draw(Painter& painter) = 0;
};
