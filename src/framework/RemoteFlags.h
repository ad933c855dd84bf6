#pragma once

#include <functional>
#include <string_view>

#include "platform/RemoteConfigClient.h"

// The remote flags as the games read them, by their names. The remote-config service answers for them
// from the moment it is made; until then, and in a run without it, every flag reads as unset.
namespace RemoteFlags {

using Source = std::function<ConfigValue(std::string_view name)>;

// By the remote-config service, for the rest of the run.
void SetSource(Source source);
ConfigValue GetValue(std::string_view name);

}  // namespace RemoteFlags
