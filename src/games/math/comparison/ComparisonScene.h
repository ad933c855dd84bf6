#pragma once

class Scene;

// More, less or equal. On the menu's top level the child counts the groups first.
void BuildComparisonScene(Scene& scene);
