/*
 * Builds the settings of one edition from its JSON record, editions/<edition>.json.
 * LoadBuildSettings loads the menu texts first, since titles are turned from keys into text while
 * the record is read. ReadEdition then fills the settings, with the game catalogue before the
 * languages, because menus and languages point to games in it. Fields are fetched with at(), so a
 * missing one throws and ends the load. The localization service starts last, on the finished list
 * of languages.
 */
#include "localization/BuildSettings.h"

#include "platform/Json.h"

#include "engine/assets/Assets.h"
#include "localization/I18n.h"
#include "localization/LocalizationService.h"

namespace Kuvo::Localization {
namespace {

using Json = nlohmann::json;
using Names = std::span<const std::string_view>;

// In the order of their enumerations.
constexpr std::string_view EDITION_NAMES[] = {"Estonian", "Hindi",  "IndianEnglish", "Ukraine", "Sweden",
                                              "Denmark",  "Latvia", "Lithuania",     "Poland",  "English"};
// A code's place is its enum value: "uk" stands at index 9, as does AppLocaleLanguage::Ukraine. A
// language added to the enumeration needs its code at the same place here, or the codes after it
// give the wrong language.
constexpr std::string_view LANGUAGE_CODES[] = {"none", "all", "hi", "en-IN", "mr", "pa", "ta", "gu", "kn",
                                               "uk",   "et",  "sv", "da",    "lv", "lt", "pl", "en"};
constexpr std::string_view SUBJECT_NAMES[] = {"math",  "language", "environment",
                                              "logic", "folklore", "comingSoon"};

// Ties each flag name in the record to the field it sets. ReadGame walks this table, so a new flag
// needs just a row here and its field.
constexpr std::pair<std::string_view, bool GameSettings::*> GAME_FLAGS[] = {
    {"isNew", &GameSettings::isNew},
    {"hasUpdate", &GameSettings::hasUpdate},
    {"isComingSoon", &GameSettings::isComingSoon},
    {"hasMenuBackgroundSound", &GameSettings::hasMenuBackgroundSound},
    {"disableGameSuggestion", &GameSettings::disableGameSuggestion},
    {"scoreCheckMark", &GameSettings::scoreCheckMark},
    {"requiresProfile", &GameSettings::requiresProfile},
    {"isSecretGame", &GameSettings::isSecretGame},
};

// Turns a name into the enumerator at the same index: "Hindi" is at index 1 of EDITION_NAMES and
// gives AppLocale::Hindi. The cast checks nothing, so the list must match the enumeration's order.
// A name that is not in the list throws.
template <class Enum>
Enum ReadEnum(const std::string& name, Names names) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::runtime_error("unknown name in the edition's record: " + name);
    return static_cast<Enum>(found - names.begin());
}

// Keeps order and length: an empty list gives an empty vector, and a null entry read by
// ReadPicture stays in its place as an empty Picture. The element type follows from what `read`
// returns, so with ReadGame the vector owns its games through unique_ptr.
template <class Read>
auto ReadEach(const Json& list, Read read) {
    std::vector<std::invoke_result_t<Read, const Json&>> items;
    for (const Json& item : list) items.push_back(read(item));
    return items;
}

Picture ReadPicture(const Json& name) {
    return name.is_null() ? Picture() : Picture(name.get<std::string>());
}

AudioClip ReadSpeech(const Json& key) {
    return key.is_null() ? AudioClip() : Speech(key);
}

AudioClip ReadSound(const Json& name) {
    return name.is_null() ? AudioClip() : Sound(name.get<std::string>());
}

// The text is fixed at load time from the menu table, so I18n::LoadLanguage must have run before.
// A key missing there does not stop the load; its "not found" message becomes the text.
std::string ReadText(const Json& key) {
    return I18n::GetText(key.get<std::string>());
}

// The pointers are borrowed from the catalogue, whose records must be filled before this call and
// must outlive the result.
std::vector<GameSettings*> FindGames(const Json& ids, const MenuLocaleSettings& catalogue) {
    return ReadEach(ids, [&](const Json& id) { return catalogue.FindGame(id.get<std::string>()); });
}

GameSettingsLanguageSettings ReadOverride(const Json& own) {
    return {.language = ReadEnum<AppLocaleLanguage>(own.at("language"), LANGUAGE_CODES),
            .isNew = own.at("isNew"),
            .icon = ReadPicture(own.at("icon")),
            .previewIcons = ReadEach(own.at("previews"), ReadPicture)};
}

// One record entry becomes one game. Enum names that are unknown, as for subject, keywords or an
// override's language, throw.
std::unique_ptr<GameSettings> ReadGame(const Json& tile) {
    auto game = std::make_unique<GameSettings>();
    game->gameName = game->sceneName = tile.at("scene");
    game->productId = tile.at("id");
    game->gameTitle = ReadText(tile.at("title"));
    game->iosDescription = ReadText(tile.at("description"));
    game->icon = ReadPicture(tile.at("icon"));
    game->secretIcon = ReadPicture(tile.at("secretIcon"));
    game->previewIcons = ReadEach(tile.at("previews"), ReadPicture);
    game->difficulty = tile.at("rating");
    game->gameSubject = ReadEnum<GameSubjects>(tile.at("subject"), SUBJECT_NAMES);
    game->languageSpecificSettings = ReadEach(tile.at("overrides"), ReadOverride);
    tile.at("labels").get_to(game->contentPackLabels);
    for (const Json& name : tile.at("keywords"))
        game->keywords.push_back(ReadEnum<Keywords>(name, KEYWORD_NAMES));
    // nlohmann::json keeps an object's keys sorted as text, so the groups come in the order of
    // their ids and not as the record lists them; "10" would come before "2".
    for (const auto& [id, key] : tile.at("groups").items()) game->groupTitles.push_back({id, ReadText(key)});
    const auto flags = tile.at("flags").get<std::vector<std::string>>();
    // Each flag in the table is set, to true if the record lists its name and otherwise to false.
    // A listed name that the table lacks has no effect.
    for (const auto& [name, flag] : GAME_FLAGS) (*game).*flag = std::ranges::count(flags, name) > 0;
    return game;
}

void ReadCatalogue(const Json& menu, MenuLocaleSettings& catalogue) {
    catalogue.difficultyIcons = ReadEach(menu.at("difficultyIcons"), ReadPicture);
    // The games come before the columns, because FindGames looks up in these records the ids that
    // the levels name.
    catalogue.records = ReadEach(menu.at("games"), ReadGame);
    for (const Json& column : menu.at("columns")) {
        // The number of categories read so far is the order, so the first column gets 0 and the
        // next 1. This counts on a catalogue that starts without categories.
        GameCategorySettings category{.order = static_cast<int>(catalogue.categorySettings.size()),
                                      .icon = ReadPicture(column.at("icon")),
                                      .title = ReadText(column.at("title"))};
        for (const Json& entry : column.at("levels")) {
            category.difficulities.push_back({entry.at("level"), FindGames(entry.at("games"), catalogue)});
        }
        catalogue.categorySettings.push_back(std::move(category));
    }
}

AppLocaleLanguageSettings ReadLanguage(const Json& language, const MenuLocaleSettings& catalogue) {
    AppLocaleLanguageSettings settings{
        .language = ReadEnum<AppLocaleLanguage>(language.at("code"), LANGUAGE_CODES),
        .code = language.at("code"),
        .name = language.at("name"),
        .nativeName = language.at("nativeName"),
        .shownInMenuGames = FindGames(language.at("games"), catalogue),
        .audioSourceVolume = language.at("volume"),
        .font = language.at("font")};
    // Derived by comparing counts: with 30 games in the catalogue, a list of 30 gives true and one
    // of 29 gives false. IsGameShownInMenu then skips its search of the list, so the list should
    // name each game once.
    settings.areAllGamesShownInMenu = settings.shownInMenuGames.size() == catalogue.records.size();
    language.at("letters").get_to(settings.alphabet.letters);
    language.at("consonants").get_to(settings.alphabet.consonantLetters);
    language.at("vowels").get_to(settings.alphabet.vowelLetters);
    language.at("numbers").get_to(settings.numbers);
    return settings;
}

MainSceneLocaleSettings ReadMainScene(const Json& record) {
    return {.backgroundSprites = ReadEach(record.at("backgroundSprites"), ReadPicture),
            .backgroundSound = ReadSound(record.at("backgroundSound")),
            .kuvoOnClickClip = ReadSound(record.at("kuvoOnClickClip")),
            .pesonalisedLearningPaths = ReadPicture(record.at("pesonalisedLearningPaths")),
            .messageBoardSprites = ReadEach(record.at("messageBoardSprites"), ReadPicture)};
}

// Pictures may be null in the record, but the clip may not: reading a null as a string throws.
TutorialLocaleSettings ReadTutorial(const Json& record) {
    return {.tutorialSprites = ReadEach(record.at("tutorialSprites"), ReadPicture),
            .tutorialBackground = ReadPicture(record.at("tutorialBackground")),
            .tutorialPlayBtnSprite = ReadPicture(record.at("tutorialPlayBtnSprite")),
            .tutorialClip = Speech(record.at("tutorialClip").get<std::string>())};
}

ProfileLocaleSettings ReadProfiles(const Json& record) {
    return {.profileAvatars = ReadEach(record.at("profileAvatars"), ReadPicture),
            .statsViewContentPlaceHolder = ReadPicture(record.at("statsViewContentPlaceHolder")),
            .profileLanguages = record.at("profileLanguages"),
            .awsApiGatewayUrl = record.at("awsApiGatewayUrl"),
            .hasPlayerProfiles = record.at("hasPlayerProfiles"),
            .hasDataCollectionEnabled = record.at("hasDataCollectionEnabled"),
            .hasAWSAuthenticationEnabled = record.at("hasAWSAuthenticationEnabled")};
}

void ReadEdition(const Json& record, AppLocaleSettings& settings) {
    settings.bundleId = record.at("bundleId");
    settings.bundleVersion = record.at("bundleVersion");
    settings.menuFontAsset = record.at("menuFontAsset");
    settings.recordSound = ReadSpeech(record.at("recordSound"));
    // This reader and the next two get the whole record, as their fields lie at its top level and
    // not in objects of their own.
    settings.mainSceneLocaleSettings = ReadMainScene(record);
    settings.tutorialLocaleSettings = ReadTutorial(record);
    settings.profileLocaleSettings = ReadProfiles(record);
    settings.hasGameSuggestions = record.at("hasGameSuggestions");
    settings.isDevTestModeEnabled = record.at("isDevTestModeEnabled");
    settings.isInAppReviewEnabled = record.at("isInAppReviewEnabled");
    // Must come before the languages: ReadLanguage takes its game pointers from this catalogue and
    // compares its list with the number of records.
    ReadCatalogue(record, settings.menuLocaleSettings);
    for (const Json& language : record.at("languages")) {
        settings.languageSettings.push_back(ReadLanguage(language, settings.menuLocaleSettings));
    }
}

}  // namespace

// The settings live on the heap inside the returned BuildSettings, so their address and that of
// the games stay the same when the pointer is handed on. If reading throws, they are freed, but
// menu texts already loaded stay in place.
std::unique_ptr<BuildSettings> LoadBuildSettings(std::string_view edition) {
    auto build = std::make_unique<BuildSettings>();
    AppLocaleSettings& settings = build->appLocaleSettings;
    // Comes before the name is used in a path, so an edition outside the list throws before a file
    // is opened.
    settings.appLocale = ReadEnum<AppLocale>(std::string(edition), EDITION_NAMES);

    const Json record = Json::parse(Assets::ReadText(fmt::format("editions/{}.json", edition)));
    settings.menuLocaleSettings.menuTextLocalizationFile = record.at("menuTextLocalizationFile");
    // ReadEdition calls I18n::GetText for titles and descriptions, so the table has to be in place
    // by now.
    I18n::LoadLanguage(settings.menuLocaleSettings.menuTextLocalizationFile, record.at("menuFontAsset"));
    ReadEdition(record, settings);
    // Runs after the last push_back, when the vector no longer moves its elements.
    LocalizationService::Instance().Start(settings.languageSettings);
    return build;
}

}  // namespace Kuvo::Localization
