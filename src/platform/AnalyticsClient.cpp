/*
 * Queues events and posts them in signed JSON batches, one batch at a time. LogEvent and
 * SetCollectionEnabled both start SendQueued, which runs until the queue is empty, collection is
 * off or a send fails. A failed batch returns to the queue.
 */
#include "platform/AnalyticsClient.h"

#include "platform/IdentityCredentials.h"
#include "platform/Json.h"
#include "platform/Platform.h"

namespace {

constexpr size_t MAX_QUEUED = 200;
constexpr size_t LONGEST_TEXT = 1000;  // Bytes of a text value; the service takes events of up to 4 KiB.
constexpr int STATUS_TOO_LARGE = 413;

// Cut between characters.
std::string Shortened(std::string text) {
    if (text.size() <= LONGEST_TEXT) return text;
    // text[end] is the first byte to be cut, so the loop steps back while it is a continuation
    // byte. If a three-byte character fills bytes 998 to 1000, the text is cut to 998 bytes.
    size_t end = LONGEST_TEXT;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

}  // namespace

AnalyticsClient::AnalyticsClient()
    : guest(std::make_shared<IdentityCredentials>(Platform::Current().cloud.identityPoolId)) {}

AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::SetCollectionEnabled(bool enabled) {
    // Turning collection off keeps the queued events for later and does not recall a batch already
    // being sent.
    isCollecting = enabled;
    SendQueued();
}

void AnalyticsClient::LogEvent(std::string name, std::string parameter, Value value) {
    if (auto* text = std::get_if<std::string>(&value)) *text = Shortened(std::move(*text));
    // Listeners get the shortened value, and must be told before the arguments are moved into the
    // queue.
    eventLogged.Raise(name, parameter, value);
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
    // Only one loop runs at a time. Events logged while it awaits a response land in the emptied
    // queue and go out on its next pass.
    if (std::exchange(isSending, true)) co_return;
    while (isCollecting && !queue.empty()) {
        const auto batch = std::exchange(queue, {});
        const HttpResponse response = co_await Send(ToJson(batch));
        // A batch refused as too large is dropped, since sending it again would only block the
        // events behind it.
        if (response.Succeeded() || response.status == STATUS_TOO_LARGE) continue;  // Larger will not do.
        // The batch goes back in front to keep the events in order. The queue may then exceed its
        // limit until the next LogEvent trims the oldest.
        queue.insert(queue.begin(), batch.begin(), batch.end());
        break;
    }
    isSending = false;
}

Task<HttpResponse> AnalyticsClient::Send(std::string body) {
    const Platform& platform = Platform::Current();
    HttpRequest request{.method = "POST",
                        .url = platform.cloud.analyticsUrl,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = std::move(body)};
    try {
        SignatureV4{co_await guest->GetCredentials(), platform.cloud.region, "analytics"}.Sign(request);
    } catch (const std::exception& error) {
        // An exception here would end SendQueued with isSending still set, and no later call would
        // send anything.
        co_return HttpResponse::NoConnection(error.what());
    }
    co_return co_await Platform::Current().http.Send(std::move(request));
}
