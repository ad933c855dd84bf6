#pragma once

class Scene;

// Tap an animal to hear it and see the track that it leaves.
void BuildFootprintsScene(Scene& scene);
