#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Kuvo::Localization {
struct AppLocaleSettings;
}

// The one way to log an analytics event. It adds the current game and, in the Indian edition, the
// content language.
namespace FirebaseEventLogger {

// A question that the newest living subscriber answers.
template <class T>
class Provider {
public:
    void Add(const Tracked* owner, std::function<T()> answer) {
        entries.emplace_back(owner, std::move(answer));
    }
    T Ask() {
        std::erase_if(entries, [](const auto& entry) { return !entry.first; });
        return entries.empty() ? T() : entries.back().second();
    }

private:
    std::vector<std::pair<Ref<const Tracked>, std::function<T()>>> entries;
};

Provider<std::string>& OnGetCurrentGameName();
Provider<std::string>& OnGetCurrentGameProductId();
Provider<const Kuvo::Localization::AppLocaleSettings*>& OnGetAppSettings();

std::string GetCurrentGameName();
std::string GetCurrentGameProductId();
std::string GetParameterSuffix();

void LogEvent(const std::string& eventName, const std::string& param, const std::string& value);
void LogButtonPress(const std::string& parameterValue);
void LogButtonPressOpenGame(const std::string& parameterValue);
void LogGameInteraction(const std::string& eventName, const std::string& parameterValue);
void LogGameInteraction(const std::string& parameterValue);
void LogProfileInteraction(const std::string& eventName);
void LogPlayVideo();

}  // namespace FirebaseEventLogger
