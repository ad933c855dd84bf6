#pragma once

#include <deque>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "platform/DateTime.h"
#include "platform/HttpMessage.h"

class IdentityCredentials;

// Posts events to the analytics service in the background, signed as the device's guest. Events wait,
// in a bounded queue, until collection is on and the service takes them. One serves a run:
// PerRun<AnalyticsClient>().
class AnalyticsClient : public Tracked {
public:
    AnalyticsClient();
    ~AnalyticsClient();

    using Value = std::variant<std::string, int>;

    // Each event as it is logged, whether or not it is ever sent: its name, parameter and value.
    Event<const std::string&, const std::string&, const Value&> eventLogged;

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
    Task<HttpResponse> Send(std::string body);

    std::deque<Entry> queue;
    std::shared_ptr<IdentityCredentials> guest;
    bool isCollecting = false;
    bool isSending = false;
};
