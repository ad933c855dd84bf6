#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

// Runs routines for code that has no object of its own; they outlive every scene change.
class CoroutineController final : public Component {
public:
    // Adds the host to the scene that lasts for the whole run.
    static void CreateIn(Object& persistentRoot);

    static RoutineHandle Start(Routine routine);
    // Then stops the routine that was started under this id before.
    static RoutineHandle Start(Routine routine, const std::string& id);
    static void Stop(const RoutineHandle& handle) { handle.Stop(); }
    static void Stop(const std::string& id);
    static void StopAll() { _singleton->StopAllRoutines(); }

private:
    static inline Ref<CoroutineController> _singleton;

    std::map<std::string, RoutineHandle> _routines;
};
