/*
 * Reads the shown text, converts it and writes it back, with an InputField taking precedence over
 * a Text when reading.
 */
#include "localization/scripts/ConvertedText.h"

#include "engine/ui/InputField.h"

namespace Kuvo::Localization {

Text* ConvertedText::Display() const {
    const auto* field = object().Find<InputField>();
    return field ? field->label.Get() : object().Find<Text>();
}

void ConvertedText::Write(const std::string& text) const {
    if (auto* field = object().Find<InputField>()) field->SetValue(text);
    if (auto* label = object().Find<Text>()) label->text = text;
}

void ConvertedText::Rewrite(const std::function<std::string(std::string)>& convert) {
    const auto* field = object().Find<InputField>();
    // Starts from what is shown now, so a repeated call without new text converts the earlier
    // result again.
    OriginalText = field ? field->Value() : Display() ? Display()->text : "";
    Convertedvalue = convert(OriginalText);
    Write(Convertedvalue);
}

}  // namespace Kuvo::Localization
