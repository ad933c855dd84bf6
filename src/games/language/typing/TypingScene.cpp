/*
 * Puts the typing game's scene together: the manager with its sounds and pictures, the word list
 * with a spoken clip for each word, the on-screen keyboard, and the area where the word and its
 * typed letters show. The builders fill public fields of the one TypingManager and hand it
 * callbacks for extra letter fields and underlines. After that, control lies with the manager,
 * which key presses reach through onClickLetter, while a small component keeps the letters centred
 * in every frame.
 */
#include "games/language/typing/TypingScene.h"

#include "framework/GameScene.h"
#include "framework/kit/Keyboard.h"
#include "games/language/typing/TypingManager.h"
#include "localization/LocalizationService.h"
#include "platform/Json.h"
#include "platform/Unicode.h"

namespace {

using Kuvo::Localization::LocalizationService;

// The manager puts letter k's underline 30k + 22 units along the row, give or take one.
constexpr float LETTER_STEP = 30;
constexpr float FIRST_LETTER_X = 52.5f;
constexpr int FIELDS = 6;
constexpr float UNDERLINE_Y = -17;
constexpr Vec2 UNDERLINE_SIZE{24, 2.6f};
constexpr Vec2 WORD_AREA_AT{26, 26};
constexpr Vec2 WORD_AREA_SIZE{214, 78};
constexpr Vec2 KEYBOARD_AT{26, -55};
constexpr Vec2 KEYBOARD_SIZE{284, 74};
const TextStyle TYPED{.size = 30, .wrap = false, .minScale = 1, .centersInk = true, .markup = true};
const TextStyle MODEL{.size = 17, .color = Palette::SOFT_INK, .wrap = false, .minScale = 0.6f};

// Keeps the row of letters centred on the word being typed, whatever its length.
class CentreOnWord final : public Component {
public:
    Ref<Text> word;

private:
    void Update() override {
        // Counts characters, not bytes, so "ö" is one letter. The count becomes a float before 1
        // is taken off, so an empty word gives -1 and not a huge unsigned number.
        const auto letters = static_cast<float>(Unicode::Decode(word->text).size());
        // The row moves left by the middle of its letters: four letters have their middle at 52.5
        // + 30 * 3 / 2 = 97.5, so x becomes -97.5.
        object().position.x = -(FIRST_LETTER_X + LETTER_STEP * (letters - 1) / 2);
    }
};

// `place` counts from 0, so place 2 stands at 52.5 + 60 = 112.5.
Ref<Text> AddField(Object& row, int place) {
    const Placement placement{.at = {FIRST_LETTER_X + LETTER_STEP * static_cast<float>(place), 1},
                              .size = {LETTER_STEP, 34}};
    return Kit::Label(row, "", placement, TYPED);
}

// A language without an entry gives an empty list, which AddWords takes as the sign to use the
// built-in words.
std::vector<std::string> LanguageWords(const std::string& language) {
    const Json lists = Json::parse(Assets::ReadText("data/typing/words.json"));
    return lists.contains(language) ? lists.at(language).get<std::vector<std::string>>()
                                    : std::vector<std::string>{};
}

void AddWords(TypingManager& game) {
    game.localizedWordsList = LanguageWords(LocalizationService::Instance().Current().code);
    const auto& words =
        game.localizedWordsList.empty() ? TypingManager::BUILT_IN_WORDS : game.localizedWordsList;
    // One clip for each word, in the order of the list, keeps clip i with word i.
    for (const std::string& word : words)
        game.wordsAudioClips.push_back({word, Speech("typing.word." + word)});
}

void AddWordArea(TypingManager& game) {
    Object& area = Kit::Panel(*game.gameContainer, "word area", {.at = WORD_AREA_AT, .size = WORD_AREA_SIZE});
    game.wordContainer = area;
    game.randomizedWordText =
        Kit::Label(area, "", {.at = {0, 25}, .size = {WORD_AREA_SIZE.x - 20, 20}}, MODEL);

    Object& row = area.AddChild("typed", {.at = {0, -8}});
    // The underlines hang from this row too, so they shift together with the letters.
    row.Add<CentreOnWord>().word = game.randomizedWordText;
    for (int place = 0; place < FIELDS; ++place) game.typingTextsList.push_back(AddField(row, place));
    // Runs later, during play, so `row` and `game` must still exist then. The count of fields is
    // the next free place: with six there, the new one gets place 6, at x 232.5.
    game.addTypingField = [&row, &game] {
        return AddField(row, static_cast<int>(game.TypingText().Fields().size()));
    };
    game.underlineSpwaner = row.AddChild("underlines", {.at = {0, UNDERLINE_Y}});
    game.underlineObject = [](Object& spawner) -> Object& {
        return Kit::Box(spawner, "underline", {.size = UNDERLINE_SIZE}, Palette::INK, UNDERLINE_SIZE.y / 2)
            .object();
    };
}

void AddKeys(TypingManager& game) {
    const auto& letters = GameHost::Current()->appSettings->currentLanguageSettings->alphabet.letters;
    // No backspace key, since a wrong letter goes by itself.
    Keyboard& keyboard = Kit::OnScreenKeyboard(
        *game.gameContainer, {.at = KEYBOARD_AT, .size = KEYBOARD_SIZE}, letters, {.hasBackSpace = false});
    keyboard.onLetter.Add(&game, [&game](const std::string& letter) { game.onClickLetter(letter); });
    game.letterButtons = keyboard;
    game.letterGameButtons = {keyboard.object()};
    // Over all but the word while Kuvo says it; the keys wait for him.
    game.gameDarkBackground =
        Kit::Box(*game.gameContainer, "dark", FILL, Palette::INK.WithAlpha(0.25f)).object();
}

}  // namespace

void BuildTypingScene(Scene& scene) {
    auto& game = AddGame<TypingManager>(scene, Picture("typing/backdrop"), MascotPresence::Visits);
    game.disableDimmer = true;
    game.pleaseWriteSound = Speech("typing.write");
    game.callToAction = Speech("typing.calltoact");
    // The name must stay the same as that of the picture given to AddGame above, as the result is
    // used without a check.
    game.kuvoAlphabetBackground = scene.root.FindChild("typing/backdrop")->Find<Sprite>();
    game.balloonBackground = Picture("typing/balloons");
    AddWords(game);
    // The keys and the dark box come before the word area, so that the box lies over the keys but
    // not over the word.
    AddKeys(game);
    AddWordArea(game);
}
