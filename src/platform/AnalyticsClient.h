#pragma once

#include <deque>
#include <string>
#include <variant>

#include "engine/core/Task.h"
#include "platform/DateTime.h"

// Posts events to the analytics service in the background. Events wait, in a bounded queue, until
// collection is on and the service takes them. One serves a run: PerRun<AnalyticsClient>().
class AnalyticsClient : public Tracked {
public:
    using Value = std::variant<std::string, int>;

    void SetCollectionEnabled(bool enabled);
    void LogEvent(std::string name, std::string parameter = {}, Value value = {});

private:
    struct Entry {
        std::string name;
        std::string parameter;
        Value value;
        DateTime time;
    };

    static std::string ToJson(const std::deque<Entry>& batch);
    Task<> SendQueued();

    std::deque<Entry> queue;
    bool isCollecting = false;
    bool isSending = false;
};
