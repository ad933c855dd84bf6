#pragma once

#include "engine/draw/Text.h"
#include "localization/scripts/ConvertedText.h"
#include "localization/scripts/Converter.h"

namespace Kuvo::Localization {

// Converts a text by a Hindi table of its own, whatever the current language.
class CharReplacerHindi final : public ConvertedText {
public:
    std::string FontFile = "HindiReplacement";

    CharReplacerHindi() { converter.specialNames.emplace_back("sthree"); }

    void UpdateMe() {
        Rewrite([this](std::string text) { return converter.Convert(std::move(text)); });
    }

    // Two conjuncts are shown as they are: no table has glyphs for them.
    void UpdateTextRuntime(const std::string& text) {
        Write(text);
        if (text.find("द्दू") == std::string::npos && text.find("ड्डू") == std::string::npos) UpdateMe();
    }

private:
    void OnCreated() override { LoadAttributes(FontFile, converter.mCharacterAttributesHindi); }
    void OnFirstFrame() override { UpdateMe(); }

    HindiConverter converter;
};

// Copies what a CharReplacerHindi made of a choice into another text.
class DropDownHindi final : public Component {
public:
    Ref<Text> Hinditext;
    Ref<CharReplacerHindi> _HindiDropdown;

    void GetHindiText() { Hinditext->text = _HindiDropdown->Convertedvalue; }
};

}  // namespace Kuvo::Localization
