/*
 * Looks up links by key and has the desktop open them.
 */
#include "shell/settings/OutsideLinks.h"

#include "engine/assets/Assets.h"
#include "localization/I18n.h"
#include "platform/Platform.h"

namespace OutsideLinks {

std::string Address(std::string_view key) {
    const std::string link = Platform::Current().config.Link(key, I18n::GetText(key));
    // A link without a colon is taken as a path below the assets folder.
    const bool hasScheme = link.find(':') != link.npos;
    return hasScheme ? link : "file://" + Url::EncodePath((Assets::Folder() / link).string());
}

void Open(std::string_view key) {
    Platform::Current().desktop->OpenLink(Address(key));
}

}  // namespace OutsideLinks
