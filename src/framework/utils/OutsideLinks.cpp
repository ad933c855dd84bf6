/*
 * Looks an address up by its key and, when it has no scheme, turns it into a file URL inside the
 * assets folder.
 */
#include "framework/utils/OutsideLinks.h"

#include "engine/assets/Assets.h"
#include "localization/I18n.h"
#include "platform/Platform.h"

namespace OutsideLinks {

std::string Address(std::string_view key, std::string_view fallback) {
    const std::string link =
        Platform::Current().config.Link(key, fallback.empty() ? I18n::GetText(key) : fallback);
    // A colon anywhere counts as a scheme, so "mailto:" passes without slashes, while "help.html"
    // becomes a file URL.
    const bool hasScheme = link.find(':') != link.npos;
    return hasScheme ? link : "file://" + Url::EncodePath((Assets::Folder() / link).string());
}

void Open(std::string_view key, std::string_view fallback) {
    Platform::Current().desktop->OpenLink(Address(key, fallback));
}

}  // namespace OutsideLinks
