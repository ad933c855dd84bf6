#pragma once

class Scene;

// Picture stories: four letters, a story of three pages each.
void BuildStoryTellingScene(Scene& scene);
