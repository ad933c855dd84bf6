/*
 * Remembers, for each run, the function that makes uploaders, and strips names for use in keys.
 * Use has to come before the first Make, and a later Use replaces the maker.
 */
#include "voice/RecordingUploader.h"

#include "engine/core/Runtime.h"
#include "platform/Unicode.h"

namespace {

struct UploaderKind {
    RecordingUploader::Maker make;
};

}  // namespace

std::unique_ptr<RecordingUploader> RecordingUploader::Make() {
    const Maker& make = PerRun<UploaderKind>().make;
    if (!make) throw std::logic_error("No uploader of recordings has been named for this run");
    return make();
}

void RecordingUploader::Use(Maker maker) {
    PerRun<UploaderKind>().make = std::move(maker);
}

std::string RecordingUploader::SanitizeS3ObjectName(std::string_view input) {
    return Unicode::Filter(input, [](char32_t c) {
        // Characters are dropped, not replaced: "red dice#2" becomes "reddice2". Slashes, dashes
        // and dots stay.
        constexpr std::u32string_view UNSAFE = U"\\!@#$%^&*(){}[]?~`<>+=|";
        return UNSAFE.find(c) == UNSAFE.npos && !Unicode::IsControl(c) && !Unicode::IsWhiteSpace(c);
    });
}
