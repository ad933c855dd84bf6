#pragma once

class Scene;

// Tap the part of Kuvo's body that he asks for.
void BuildBodyPartsScene(Scene& scene);
