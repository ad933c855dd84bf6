#pragma once

class World;

// Names every scene that the shell can load: the menu and the games.
void RegisterScenes(World& world);
