/*
 * Forwards static calls to one component on a persistent object, so CreateIn must run before a
 * routine is started.
 */
#include "platform/CoroutineController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

void CoroutineController::CreateIn(Object& persistentRoot) {
    _singleton = persistentRoot.AddChild("#CoroutineController").Add<CoroutineController>();
}

RoutineHandle CoroutineController::Start(Routine routine) {
    return _singleton->StartRoutine(std::move(routine));
}

RoutineHandle CoroutineController::Start(Routine routine, const std::string& id) {
    const RoutineHandle started = Start(std::move(routine));
    // The new handle is in the map before the old routine is stopped. For an id not seen before,
    // the exchange yields a default-made handle.
    std::exchange(_singleton->_routines[id], started).Stop();
    return started;
}

void CoroutineController::Stop(const std::string& id) {
    if (const auto entry = _singleton->_routines.extract(id)) {
        entry.mapped().Stop();
    } else {
        Log::Warning("coroutine '{}' not found", id);
    }
}
