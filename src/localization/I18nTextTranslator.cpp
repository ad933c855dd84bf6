/*
 * On its first frame, writes the menu text for TextId into its object's Text, or the device's
 * language code for the special id "ISOCode".
 */
#include "localization/I18nTextTranslator.h"

#include "engine/core/Log.h"
#include "engine/draw/Text.h"
#include "engine/scene/Object.h"
#include "localization/I18n.h"

void I18nTextTranslator::OnFirstFrame() {
    Text* label = object().Find<Text>();
    if (!label) return;
    if (TextId == "ISOCode") {
        label->text = I18n::GetLanguage();
        return;
    }
    // Looked up first, so that an unknown key leaves the label's text as it was.
    if (I18n::Fields().contains(TextId)) {
        label->text = I18n::GetText(TextId);
    } else {
        Log::Problem("No {} key in the I18n.Fields", TextId);
    }
    if (!isMenuFontAssetDisabled && !I18n::GetFont().empty()) label->style.family = I18n::GetFont();
}
