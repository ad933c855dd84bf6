#pragma once

class Scene;

// Sock matching on the washing line, in the garden or, under the winter flag, in the snow.
void BuildSocksScene(Scene& scene);
