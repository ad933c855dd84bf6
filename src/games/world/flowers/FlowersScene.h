#pragma once

class Scene;

// The flowers game on the menu's level: meet twelve flowers, six at a time, or find the one Kuvo names.
void BuildFlowersScene(Scene& scene);
