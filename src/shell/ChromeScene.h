#pragma once

class MainGameManager;
class Object;

// Builds what the shell shows over every scene: corner buttons, dimmer, fader, loading bar, input block.
void AddChrome(Object& root, MainGameManager& gm);
