/*
 * Probes the network for callers that want callbacks rather than an answer: one request goes to
 * the configured probe address, and its outcome picks which of the two callbacks runs, after the
 * request has ended.
 */
#include "platform/NetworkUtils.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace Kuvo::Utils::NetworkUtils {

Routine CheckInternetConnection(std::function<void()> hasConnectionCallback,
                                std::function<void()> noConnectionCallback) {
    Log::Info("Checking for internet connection...");
    Platform& platform = Platform::Current();
    const HttpResponse response = co_await platform.http.Send({.url = platform.cloud.probeUrl});
    if (response.Succeeded()) {
        Log::Info("Internet connection present.");
        hasConnectionCallback();
    } else {
        Log::Error("Internet connection not present. {}", response.Error());
        noConnectionCallback();
    }
}

}  // namespace Kuvo::Utils::NetworkUtils
