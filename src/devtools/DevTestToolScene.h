#pragma once

#include "framework/DevTestTool.h"
#include "framework/GameHost.h"

// Builds the panel, hidden, with a button for each developer screen. The setting "developer.panel"
// switches the edition's developer test mode on, and with it the panel.
DevTestTool& AddDevTestTool(Object& root, GameHost& gm);
