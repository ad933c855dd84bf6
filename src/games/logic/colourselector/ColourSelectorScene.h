#pragma once

class Scene;

// The colour explorer, with its four colours and their boxes.
void BuildColourSelectorScene(Scene& scene);
