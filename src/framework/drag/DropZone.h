#pragma once

#include "engine/scene/Object.h"

namespace Kuvo {

// Marks an object with a Collider as a place to drop things, and lists those that belong in it.
class DropZone final : public Component {
public:
    std::vector<Ref<Object>> correctObjects;
};

}  // namespace Kuvo
