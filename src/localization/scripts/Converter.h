#pragma once

#include <span>

#include "localization/AppLocale.h"
#include "localization/scripts/CharacterAttributes.h"

namespace Kuvo::Localization {

// Rewrites Unicode text into the glyph order of a font that cannot shape it, by an ordered table of
// replacements. Our own fonts are shaped, so the tables that we ship are empty.
class Converter {
public:
    explicit Converter(AppLocaleLanguage language) : Language(language) {}
    virtual ~Converter() = default;

    // Loads the table; without one the text stays as it is.
    virtual bool Init() = 0;
    virtual std::string Convert(std::string text) const = 0;

    const AppLocaleLanguage Language;
};

class HindiConverter final : public Converter {
public:
    HindiConverter() : Converter(AppLocaleLanguage::Hindi) {}

    bool Init() override { return LoadAttributes("HindiReplacement", mCharacterAttributesHindi); }
    std::string Convert(std::string text) const override;

    std::vector<CharacterAttributesHindi> mCharacterAttributesHindi;
    // Names of the entries whose retained glyph comes before their retained text.
    std::vector<std::string> specialNames{"ndh", "ravo", "ravi", "rathi", "shki", "kriy", "dhrii"};

private:
    std::string Compose(const CharacterAttributesHindi& entry) const;
};

class TamilConverter final : public Converter {
public:
    TamilConverter() : Converter(AppLocaleLanguage::Tamil) {}

    bool Init() override { return LoadAttributes("TamilReplacement", mCharacterAttributesTamil); }
    std::string Convert(std::string text) const override;

private:
    std::vector<CharacterAttributesTamil> mCharacterAttributesTamil;
};

class KannadaConverter final : public Converter {
public:
    KannadaConverter() : Converter(AppLocaleLanguage::Kannada) {}

    bool Init() override { return LoadAttributes("KannadaReplacement", mCharacterAttributesKannada); }
    std::string Convert(std::string text) const override;

private:
    std::vector<CharacterAttributesKannada> mCharacterAttributesKannada;
};

class TeluguConverter final : public Converter {
public:
    TeluguConverter() : Converter(AppLocaleLanguage::None) {}

    bool Init() override { return LoadAttributes("TeluguReplacement", mCharacterAttributesTelugu); }
    std::string Convert(std::string text) const override;

private:
    std::vector<CharacterAttributesTelugu> mCharacterAttributesTelugu;
};

// The run's one active converter.
namespace ConvertLang {

// False when that language's converter is already active. Only Hindi, Tamil and Kannada have one.
bool SetLanguage(AppLocaleLanguage languageId);
bool Serves(AppLocaleLanguage languageId);
std::string Convert(std::string text);

}  // namespace ConvertLang
}  // namespace Kuvo::Localization
