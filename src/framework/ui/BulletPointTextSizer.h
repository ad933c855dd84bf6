#pragma once

#include "engine/scene/Object.h"

// Gives more height to the bullet points whose texts are long.
class BulletPointTextSizer final : public Component {
public:
    std::vector<Ref<Object>> bulletPoints;

private:
    void OnFirstFrame() override;
};
