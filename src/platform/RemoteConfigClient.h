#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "platform/DateTime.h"

// A remote flag. One that nobody has set reads as false and as the empty text.
struct ConfigValue {
    std::string StringValue;

    bool BooleanValue() const;
};

// The remote flags: a JSON object at the configured address, over the app's defaults. Fetched values
// are kept for the next start. One serves a run: PerRun<RemoteConfigClient>().
class RemoteConfigClient : public Tracked {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // Also brings back what an earlier run fetched.
    void SetDefaults(Values values);
    // Does nothing while the last fetch is younger than `cacheSeconds`. Throws when it fails.
    Task<> FetchAndActivate(double cacheSeconds);

    ConfigValue GetValue(std::string_view key) const;

private:
    Values defaults;
    Values fetched;
    std::optional<DateTime> fetchedAt;
};
