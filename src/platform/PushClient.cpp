/*
 * Collects waiting messages with a single request to the configured push address, and turns the
 * JSON reply into a Delivery.
 */
#include "platform/PushClient.h"

#include "platform/Json.h"
#include "platform/Platform.h"

namespace PushClient {

Task<Delivery> Collect() {
    const HttpResponse response =
        co_await Platform::Current().http.Send({.url = Platform::Current().cloud.pushUrl});
    Json reply = TryParseJson(response.body);
    if (!response.Succeeded() || !reply.is_object()) co_return {};
    Delivery delivery{.hasToken = reply.contains("token")};
    // On a reply that is not const, a missing "messages" is added as null, which loops zero times;
    // a const one could not be indexed this way.
    for (const Json& message : reply["messages"]) {
        delivery.messages.emplace_back(TextAt(message, "from"), TextAt(message, "title"),
                                       TextAt(message, "body"));
    }
    co_return delivery;
}

}  // namespace PushClient
