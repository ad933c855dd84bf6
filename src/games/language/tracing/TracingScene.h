#pragma once

class Scene;

void BuildLetterTracingScene(Scene& scene);
void BuildNumberTracingScene(Scene& scene);
void BuildObjectTracingScene(Scene& scene);
