/*
 * Builds event names and parameters from what subscribers answer and sends them to the run's
 * analytics client. The game name, product id and locale settings are asked for at the moment of
 * logging, so an event carries the values of that moment. All the log functions end in Send, which
 * also writes the event to the log.
 */
#include "framework/analytics/FirebaseEventLogger.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "localization/LocaleHelper.h"
#include "platform/AnalyticsClient.h"

namespace FirebaseEventLogger {
namespace {

constexpr std::string_view LOGGER_PREFIX = "FirebaseEventLogger ";

// Kept per run, so subscribers of one run do not answer in another.
struct Providers {
    Provider<std::string> gameName;
    Provider<std::string> productId;
    Provider<const AppLocaleSettings*> appSettings;
};

// A template, so that a number reaches the client as a number and not as text.
template <class Value>
void Send(const std::string& eventName, const std::string& param, const Value& value) {
    Log::Info("{}Logging event: {} param: {} value:{}", LOGGER_PREFIX, eventName, param, value);
    PerRun<AnalyticsClient>().LogEvent(eventName, param, value);
}

}  // namespace

Provider<std::string>& OnGetCurrentGameName() {
    return PerRun<Providers>().gameName;
}

Provider<std::string>& OnGetCurrentGameProductId() {
    return PerRun<Providers>().productId;
}

Provider<const AppLocaleSettings*>& OnGetAppSettings() {
    return PerRun<Providers>().appSettings;
}

std::string GetCurrentGameName() {
    return OnGetCurrentGameName().Ask();
}

std::string GetCurrentGameProductId() {
    return OnGetCurrentGameProductId().Ask();
}

std::string GetParameterSuffix() {
    const AppLocaleSettings* settings = OnGetAppSettings().Ask();
    // With no subscriber the settings are null and the suffix is empty, so the parameter goes out
    // without a language.
    return settings ? LocaleHelper::GetCurrentLanguageSuffix(*settings) : std::string();
}

void LogEvent(const std::string& eventName, const std::string& param, const std::string& value) {
    Send(eventName, param, value);
}

void LogButtonPress(const std::string& parameterValue) {
    LogEvent("button_press", GetCurrentGameProductId() + GetParameterSuffix(), parameterValue);
}

void LogButtonPressOpenGame(const std::string& parameterValue) {
    LogEvent("button_press", "OpenGame" + GetParameterSuffix(), parameterValue);
}

void LogGameInteraction(const std::string& eventName, const std::string& parameterValue) {
    LogEvent(eventName, "Game_interaction" + GetParameterSuffix(), parameterValue);
}

void LogGameInteraction(const std::string& parameterValue) {
    LogGameInteraction(GetCurrentGameName(), parameterValue);
}

void LogProfileInteraction(const std::string& eventName) {
    // For "open" the event is "Profile_open" and the parameter is "open" plus the suffix.
    LogEvent("Profile_" + eventName, eventName + GetParameterSuffix(), "true");
}

void LogPlayVideo() {
    // Calls Send directly because LogEvent takes its value as a string, and this one is the
    // integer 1.
    Send(GetCurrentGameName(), "Play_video" + GetParameterSuffix(), 1);
}

}  // namespace FirebaseEventLogger
