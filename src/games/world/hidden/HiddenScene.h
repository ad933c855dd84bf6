#pragma once

class Scene;

// The hidden-object room: in winter, or for the festival of lights in the Indian edition.
void BuildHiddenScene(Scene& scene);
