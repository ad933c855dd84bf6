#pragma once

class Scene;

// Three leaves and an outline: drag the leaf that fits.
void BuildLeafOutlineScene(Scene& scene);
