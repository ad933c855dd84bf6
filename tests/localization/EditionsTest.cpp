/*
 * Starts the app in one edition after another and checks the language, alphabet, texts and
 * suffixes it comes up with. A Start bundles the platform, the engine and the edition's settings
 * over a data folder. Two of them in turn on the same folder act as two runs of the app, which
 * shows what is remembered between runs.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "localization/BuildSettings.h"
#include "localization/I18n.h"
#include "localization/LocaleHelper.h"
#include "localization/LocalizationService.h"
#include "platform/Platform.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace {

// One start of the app, as far as its edition goes.
struct Start {
    // Members are made in the order of their declaration, so the build settings are loaded only
    // once the platform and the engine exist.
    Start(const TemporaryFolder& data, std::string_view edition)
        : platform({.dataFolder = data.path, .isDesktopScripted = true}), build(LoadBuildSettings(edition)) {}

    LogRecorder log;
    Platform platform;
    Engine engine{{}};
    std::unique_ptr<BuildSettings> build;
    // Refers into the object that build owns, so build has to be declared first and must not be
    // replaced.
    AppLocaleSettings& settings = build->appLocaleSettings;
};

}  // namespace

TEST(Editions, EachLoadsWithItsOwnLanguageAndAlphabet) {
    using enum AppLocaleLanguage;
    const std::tuple<const char*, AppLocaleLanguage, const char*> editions[] = {
        {"Estonian", Estonian, "Õ"}, {"Hindi", Hindi, "क"},         {"IndianEnglish", IndianEnglish, "Q"},
        {"Ukraine", Ukraine, "Ї"},   {"Sweden", Sweden, "Å"},       {"Denmark", Denmark, "Ø"},
        {"Latvia", Latvia, "Ķ"},     {"Lithuania", Lithuania, "Ė"}, {"Poland", Poland, "Ł"},
        {"English", English, "W"}};
    for (const auto& [name, language, letter] : editions) {
        SCOPED_TRACE(name);
        // A new folder for each edition, so that no language saved by one run reaches the next.
        const TemporaryFolder data;
        const Start app(data, name);
        // A wrong language ends the whole test here, before the lookup below dereferences the
        // settings of that language.
        ASSERT_EQ(LocaleHelper::GetCurrentAppLocaleLanguage(app.settings), language);
        EXPECT_THAT(app.settings.GetLanguageSettings(language)->alphabet.letters, testing::Contains(letter));
        EXPECT_EQ(app.settings.menuLocaleSettings.categorySettings.size(), 5u);
        EXPECT_FALSE(LocaleHelper::ShouldLoadAssets(app.settings));
        EXPECT_EQ(LocaleHelper::GetCurrentLanguageSuffix(app.settings), language == Hindi ? "_hindi" : "");
    }
}

TEST(Editions, TheIndianEditionKeepsItsContentLanguageAndNotItsMenuLanguage) {
    const TemporaryFolder data;
    {
        // The block ends this run before the next one begins on the same folder.
        const Start app(data, "Hindi");
        int changes = 0;
        auto& service = LocalizationService::Instance();
        service.LanguageWasChangedEvent.Add([&] { ++changes; });
        // Three calls make one change: Swedish is not taken up by this edition, and the second
        // Tamil changes nothing.
        for (const char* name : {"Swedish", "Tamil", "Tamil"}) service.SetLanguage(name);
        EXPECT_EQ(changes, 1);
    }
    {
        const Start app(data, "Hindi");
        EXPECT_EQ(LocaleHelper::GetCurrentAppLocaleLanguage(app.settings), AppLocaleLanguage::Tamil);
        EXPECT_TRUE(LocaleHelper::ShouldLoadAssets(app.settings));
        // A code that has no text still gets the suffix of the content language.
        EXPECT_EQ(LocaleHelper::GetCodeWithLanguageSuffix("nope"), "nope.tam");
        // The menu text stays Hindi while the content text follows the choice of Tamil.
        EXPECT_EQ(I18n::GetText("ColumnArt"), "कला");
        EXPECT_EQ(I18n::GetContentText("ColumnArt"), "கலை");
    }
    // The folder still holds the choice of Tamil, which must not carry over into an edition of
    // another language.
    const Start app(data, "Poland");
    EXPECT_EQ(LocalizationService::Instance().Current().code, "pl");
}
