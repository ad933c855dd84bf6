#pragma once

class Scene;

void BuildClockScene(Scene& scene);
