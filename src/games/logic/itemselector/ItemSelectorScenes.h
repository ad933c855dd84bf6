#pragma once

class Scene;

// The item explorer of four colours, of four shapes, and of four colours in things of India.
void BuildColoursExplorerScene(Scene& scene);
void BuildShapesExplorerScene(Scene& scene);
void BuildIndiaExplorerScene(Scene& scene);
