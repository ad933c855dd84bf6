#pragma once

#include <memory>
#include <string_view>

#include "localization/AppLocaleSettings.h"

namespace Kuvo::Localization {

// The edition that this run of the app is.
struct BuildSettings {
    AppLocaleSettings appLocaleSettings;
};

// Reads an edition ("English", "Hindi") from the built content, and starts the menu texts and the
// localization service on it. Throws when that edition has not been built.
std::unique_ptr<BuildSettings> LoadBuildSettings(std::string_view edition);

}  // namespace Kuvo::Localization

using Kuvo::Localization::BuildSettings;
using Kuvo::Localization::LoadBuildSettings;
