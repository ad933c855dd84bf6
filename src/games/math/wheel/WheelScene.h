#pragma once

class Scene;

// The times table wheel: a table is chosen on a ball, the missing products are dialled in, and at
// the end the wheel is spun until every number has flown off.
void BuildWheelScene(Scene& scene);
