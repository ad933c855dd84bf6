#include "platform/AnalyticsClient.h"

#include "platform/Json.h"
#include "platform/Platform.h"

namespace {

constexpr size_t MAX_QUEUED = 200;

}  // namespace

void AnalyticsClient::SetCollectionEnabled(bool enabled) {
    isCollecting = enabled;
    SendQueued();
}

void AnalyticsClient::LogEvent(std::string name, std::string parameter, Value value) {
    queue.emplace_back(std::move(name), std::move(parameter), std::move(value), DateTime::Now());
    while (queue.size() > MAX_QUEUED) queue.pop_front();
    SendQueued();
}

std::string AnalyticsClient::ToJson(const std::deque<Entry>& batch) {
    Json events = Json::array();
    for (const Entry& entry : batch) {
        Json parameters = Json::object();
        if (!entry.parameter.empty()) {
            std::visit([&](const auto& value) { parameters[entry.parameter] = value; }, entry.value);
        }
        events.push_back({{"name", entry.name}, {"params", parameters}, {"time", entry.time.ToIso8601()}});
    }
    return JsonText({{"events", events}});
}

// After a failure the next event brings the next attempt.
Task<> AnalyticsClient::SendQueued() {
    if (std::exchange(isSending, true)) co_return;
    while (isCollecting && !queue.empty()) {
        const auto batch = std::exchange(queue, {});
        Platform& platform = Platform::Current();
        const HttpResponse response =
            co_await platform.http.Send({.method = "POST",
                                         .url = platform.cloud.analyticsUrl,
                                         .headers = {{"Content-Type", "application/json"}},
                                         .body = ToJson(batch)});
        if (response.Succeeded()) continue;
        queue.insert(queue.begin(), batch.begin(), batch.end());
        break;
    }
    isSending = false;
}
