#pragma once

class MainGameManager;
class Object;

// Adds the profile manager, its cloud services and its screens to the main scene, and the avatar button
// to the shell's front layer. Sets the shell's `ppm` and `ppdm`.
void AddProfiles(Object& root, MainGameManager& gm);
