#pragma once

class Scene;

// Sort into two fields.
void BuildSortingScene(Scene& scene);
