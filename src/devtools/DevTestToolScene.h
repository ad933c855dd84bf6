#pragma once

#include "framework/DevTestTool.h"

// Builds the panel, hidden.
DevTestTool& AddDevTestTool(Object& root);
