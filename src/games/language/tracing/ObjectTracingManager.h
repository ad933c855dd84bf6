#pragma once

#include "games/language/tracing/TracableLetterGroup.h"
#include "games/language/tracing/TracingManager.h"

// The exercise that comes before letters: each round, the child traces the outline of a new picture.
class ObjectTracingManager final : public TracingManager {
public:
    Ref<TracableLetterGroup> objects;
    AudioClip traceFailedClip;

private:
    void Setup() override;
    void StartNewSession() override;
    void InitRandomObject();

    Ref<Object> currentObject;
};
