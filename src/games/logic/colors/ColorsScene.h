#pragma once

class Scene;

// The find-the-colour game at its level: 2 (four colours, one answer) or 3 (colours may repeat).
void BuildColorsScene(Scene& scene, int level);
