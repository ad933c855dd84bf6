#pragma once

class MainGameManager;
class Object;

// Builds what the main scene keeps for the menu: game information, suggestion, message board, settings,
// printables, surveys and the update button. Needs the profiles and the gate.
void AddMenuServices(Object& root, MainGameManager& gm);
