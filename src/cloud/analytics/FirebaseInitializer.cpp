/*
 * Turns analytics on one frame after the start, then runs a loop that collects push messages and
 * raises an event for those with something to show.
 */
#include "cloud/analytics/FirebaseInitializer.h"

#include "engine/core/Runtime.h"
#include "platform/AnalyticsClient.h"
#include "platform/PushClient.h"

void FirebaseInitializer::OnFirstFrame() {
    StartRoutine(Initialize());
}

Routine FirebaseInitializer::Initialize() {
    Log::Info("Trying to initialize firebase...");
    co_await NextFrame{};  // Listeners subscribe on their own first frame.
    auto& analytics = PerRun<AnalyticsClient>();
    analytics.LogEvent("app_open");
    analytics.SetCollectionEnabled(true);
    // Runs beside this routine, so its endless loop does not hold up the event below.
    StartRoutine(CollectMessages());
    Log::Info("Firebase initialized!");
    onInitialized.Raise();
}

Routine FirebaseInitializer::CollectMessages() {
    while (true) {
        const PushClient::Delivery delivery = co_await PushClient::Collect();
        if (delivery.hasToken) Log::Info("Received Registration Token");
        for (const auto& [from, title, body] : delivery.messages) {
            Log::Info("Received a new message from: {}", from);
            // A message with neither title nor text is logged but not shown.
            if (!title.empty() || !body.empty()) onNotification.Raise(title, body);
        }
        // 900 seconds, counted from the end of one collection.
        co_await Seconds{PUSH_CHECK_INTERVAL};
    }
}
