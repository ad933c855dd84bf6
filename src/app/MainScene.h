#pragma once

#include <string>

class Scene;

// Builds the scene that lasts for the whole run: the shell and the services around it.
void BuildMainScene(Scene& scene, const std::string& edition);
