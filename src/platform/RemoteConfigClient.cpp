/*
 * Answers flags from two layers, fetched values over defaults. SetDefaults fills the lower layer
 * and restores the upper one from the preferences; FetchAndActivate replaces the upper one and
 * stores it again. SetDefaults belongs before the first fetch, since the restored time decides
 * whether that fetch is needed.
 */
#include "platform/RemoteConfigClient.h"

#include "engine/core/Log.h"
#include "platform/Encoding.h"
#include "platform/Json.h"
#include "platform/Platform.h"

namespace {

constexpr const char* CACHE_KEY = "RemoteConfigCache";

// A null is left out, so the default shows through. Other values that are not strings become their
// JSON text: true turns into "true", which BooleanValue accepts.
RemoteConfigClient::Values ReadValues(const Json& object) {
    RemoteConfigClient::Values values;
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : JsonText(value);
    }
    return values;
}

}  // namespace

// Letter case does not matter, so "TRUE" and "1" are true, while "yes" is false.
bool ConfigValue::BooleanValue() const {
    const std::string text = Encoding::AsciiLower(StringValue);
    return text == "true" || text == "1";
}

void RemoteConfigClient::SetDefaults(Values values) {
    defaults = std::move(values);
    const std::string& url = Platform::Current().cloud.remoteConfigUrl;
    const Json cache = TryParseJson(Prefs().GetString(CACHE_KEY));
    // Values cached from another address are ignored, so changing the configured address does not
    // bring back the old one's flags.
    if (TextAt(cache, "url") != url || !cache.value("values", Json()).is_object()) return;
    fetched = ReadValues(cache["values"]);
    // The stand-in's flags are a file on this device: asking at every start costs nothing.
    if (!CloudSettings::IsStandIn(url)) fetchedAt = DateTime::Parse(TextAt(cache, "time"));
}

Task<> RemoteConfigClient::FetchAndActivate(double cacheSeconds) {
    // The absolute value covers a clock that was set back. With 3600 seconds allowed, a fetch time
    // two hours ahead gives -7200, which would otherwise count as fresh until the clock caught up.
    if (fetchedAt && std::abs(DateTime::Now().SecondsSince(*fetchedAt)) < cacheSeconds) co_return;
    const std::string url = Platform::Current().cloud.remoteConfigUrl;
    const HttpResponse response = co_await Platform::Current().http.Send({.url = url});
    if (!response.Succeeded()) throw std::runtime_error(response.Error());
    const Json values = ParseJson(response.body);
    // A reply that is not an object throws before anything is assigned, so the earlier flags and
    // their time remain.
    fetched = ReadValues(values);
    fetchedAt = DateTime::Now();
    Prefs().SetString(CACHE_KEY,
                      JsonText({{"url", url}, {"time", fetchedAt->ToIso8601()}, {"values", values}}));
}

ConfigValue RemoteConfigClient::GetValue(std::string_view key) const {
    for (const Values* values : {&fetched, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) return {found->second};
    }
    return {};
}
