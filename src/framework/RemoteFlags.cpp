/*
 * Keeps the flag source in per-run storage and passes each lookup to it, or returns a default
 * ConfigValue without one.
 */
#include "framework/RemoteFlags.h"

#include "engine/core/Runtime.h"

namespace {

struct RunSource {
    RemoteFlags::Source source;
};

}  // namespace

void RemoteFlags::SetSource(Source source) {
    PerRun<RunSource>().source = std::move(source);
}

ConfigValue RemoteFlags::GetValue(std::string_view name) {
    const Source& source = PerRun<RunSource>().source;
    return source ? source(name) : ConfigValue{};
}
