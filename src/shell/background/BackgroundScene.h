#pragma once

class MainGameManager;
class Object;

// Builds the meadow behind the menu, with its flag and clouds.
void AddBackground(Object& root, MainGameManager& gm);
