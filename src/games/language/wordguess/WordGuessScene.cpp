/*
 * Builds the word-guessing scene: a manager, a scrolling board of letter tiles, an on-screen
 * keyboard, a legend of the mark colours and the notices for errors and the end. The builders run
 * once and leave references to what they make in the manager's fields, which is how the manager
 * reaches the objects later. Control comes back through the handlers set here, which pass presses
 * on keys, board, bubble and buttons to the manager's methods. The word lists are read before the
 * keys are built, since they also supply a language's extra keys.
 */
#include "games/language/wordguess/WordGuessScene.h"

#include "engine/draw/Mask.h"
#include "framework/GameScene.h"
#include "framework/kit/Keyboard.h"
#include "games/language/wordguess/WordGuessManager.h"
#include "localization/I18n.h"
#include "localization/LocalizationService.h"
#include "platform/Json.h"

namespace {

using Lists = std::vector<std::string>;

constexpr int LETTERS = WordGuessManager::LETTERS;
constexpr float TILE = 24;
constexpr float TILE_GAP = 4;
constexpr float ROW_STEP = TILE + TILE_GAP;
constexpr int ROWS_IN_SIGHT = 5;
// The rows stand left of the keys, five in sight; the fifth row's turn brings the last ones up.
constexpr Vec2 BOARD_AT{-60, 0};
// The view ends at the top of its first row and at the lip of its fifth, so that no row out of sight shows.
constexpr Vec2 BOARD_SIZE{LETTERS * ROW_STEP + 1, ROWS_IN_SIGHT* ROW_STEP - TILE_GAP + Kit::LIP};
// Moving the content up by one step of 28 units for each row past the fifth puts the last row
// where the fifth stood.
constexpr Vec2 SCROLLED{0, (WordGuessManager::ROWS - ROWS_IN_SIGHT) * ROW_STEP};
// At the end every row is in the view, which shrinks to the board's height.
constexpr Vec2 RESULT_SIZE{BOARD_SIZE.x, WordGuessManager::ROWS* ROW_STEP - TILE_GAP + Kit::LIP};
// With six rows, for example, this would be (136 + LIP) / (164 + LIP).
constexpr float RESULT_SCALE = BOARD_SIZE.y / RESULT_SIZE.y;
// Rows are placed from the content's centre, so when the view grows its top edge rises by half the
// added height. Raising the content as much, 14 units for each row past the fifth, keeps the first
// row at the top edge.
constexpr Vec2 RESULT_CONTENT_AT{0, (RESULT_SIZE.y - BOARD_SIZE.y) / 2};
constexpr Vec2 KEYBOARD_AT{86, -40};
constexpr Vec2 KEYBOARD_SIZE{164, 104};
constexpr int KEY_COLUMNS = 8;
constexpr Vec2 BUBBLE_AT{76, 41};
constexpr Vec2 BUBBLE_SIZE{146, 54};  // Room for three lines of a note, in every language.
constexpr Vec2 ICON_AT{160, 41};
constexpr float ICON_SIZE = 20;
// The button lies inside the keys' area: it spans -56 to -12 in height and the keys -92 to 12. The
// keys must be out of the way when it shows.
constexpr Vec2 END_BUTTON_AT{86, -34};
constexpr float END_BUTTON_SIZE = 44;
constexpr float ERROR_TIME = 1.6f;
constexpr float TOOLTIP_TIME = 0.3f;
constexpr float KEYBOARD_HIDE_TIME = 0.45f;

// The marks' own colours; a tile's letter turns white on them.
constexpr Color GREEN{0.13f, 0.5f, 0.05f, 1};  // Deep enough for a white letter to read at 5:1.
constexpr Color YELLOW{1, 0.74f, 0, 1};
constexpr Color GRAY{0.38f, 0.38f, 0.38f, 1};

const TextStyle TILE_LETTER{.size = 17, .wrap = false, .minScale = 0.6f, .centersInk = true};
const TextStyle NOTE{.size = 7.5f, .wrap = true, .minScale = 0.7f};
constexpr float IDLE_KEY_ALPHA = 0.4f;

// Shows a key faint while it can't be pressed.
class FaintWhenIdle final : public Component {
public:
    Ref<Button> key;

private:
    // Sets the alpha again at every update, so any other value written to the key's own alpha is
    // lost. The keyboard's fade is not disturbed, because it works on the holder's alpha.
    void Update() override { object().alpha = key->interactable ? 1 : IDLE_KEY_ALPHA; }
};
const TextStyle ANSWER{.size = 12, .wrap = false, .minScale = 0.5f};

// Fills the lists of all five languages whichever is current, so each needs its entry with both
// "answers" and "words". extraKeys is written only if the current language has an entry.
void ReadLists(WordGuessWordHelper& helper, std::vector<std::string>& extraKeys) {
    const Json lists = Json::parse(Assets::ReadText("data/wordguess/lists.json"));
    const auto take = [&lists](const char* language, Lists& answers, Lists& words) {
        answers = lists.at(language).at("answers").get<Lists>();
        words = lists.at(language).at("words").get<Lists>();
    };
    take("et", helper.answerList, helper.wordList);
    take("sv", helper.answerListSweden, helper.wordListSweden);
    take("da", helper.answerListDenmark, helper.wordListDenmark);
    take("pl", helper.answerListPoland, helper.wordListPoland);
    take("en", helper.answerListUK, helper.wordListUK);
    // Replaces the helper's Estonian default with the current language's text; the space parts it
    // from the word that follows.
    helper.correctAnswerText = I18n::GetText("wordguess.answer") + " ";
    const std::string& code = Kuvo::Localization::LocalizationService::Instance().Current().code;
    // A language without an entry adds no keys and plays with its alphabet alone. One that has an
    // entry must also have "extraKeys" in it, even if the list is empty.
    if (lists.contains(code)) extraKeys = lists.at(code).at("extraKeys").get<Lists>();
}

// The view is a mask with a button on it, and the rows sit in a content object inside, so
// scrolling moves the content while the view stays in place.
void AddBoard(WordGuessManager& game) {
    Object& view = game.gameContainer->AddChild("rows", {.at = BOARD_AT, .size = BOARD_SIZE});
    view.Add<Mask>();
    game.scrollView = view;
    auto& button = view.Add<Button>();
    // Taps on the board do nothing until this is switched on through scrollViewButton.
    button.interactable = false;
    button.pressedScale = 1;
    // The capture refers to the manager itself and not to this function's parameter, so the
    // handler stays good after the return for as long as the manager lives.
    button.onClick.Add(&game, [&game] { game.ToggleResultLayers(); });
    game.scrollViewButton = button;
    Object& content = view.AddChild("content", FILL);
    game.scrollViewContent = content;
    game.scrolledPosition = SCROLLED;
    // Centre of the first row, half a tile below the view's top edge. The fifth row's centre is
    // 112 lower, so its tiles end 136 below that edge, which leaves exactly the lip's height in
    // view.
    const float top = BOARD_SIZE.y / 2 - TILE / 2;
    for (int r = 0; r < WordGuessManager::ROWS; ++r) {
        Object& row =
            content.AddChild(fmt::format("row {}", r), {.at = {0, top - ROW_STEP * static_cast<float>(r)}});
        for (int i = 0; i < LETTERS; ++i) {
            // Centres the tiles on the row: four letters give -42, -14, 14 and 42.
            const float x = (static_cast<float>(i) - (LETTERS - 1) / 2.0f) * ROW_STEP;
            Object& tile = row.AddChild(fmt::format("tile {}", i), {.at = {x, 0}, .size = Vec2{TILE}});
            Kit::Box(tile, "background", FILL, Palette::WHITE, Kit::CORNER_RADIUS * 0.7f).lip = Kit::LIP;
            Kit::Label(tile, "", FILL, TILE_LETTER);
        }
        // Appended from the top down, so an index here is the row's number.
        game.wordContainers.emplace_back(row);
    }
}

void AddKeys(WordGuessManager& game, const std::vector<std::string>& extraKeys) {
    // A copy, so that adding the extra keys leaves the language settings' alphabet as it was.
    std::vector<std::string> letters =
        GameHost::Current()->appSettings->currentLanguageSettings->alphabet.letters;
    letters.insert(letters.end(), extraKeys.begin(), extraKeys.end());
    Object& holder = game.gameContainer->AddChild("keys", {.at = KEYBOARD_AT, .size = KEYBOARD_SIZE});
    // Both special keys must be asked for here, because the loop below uses them without a check.
    Keyboard& keyboard = Kit::OnScreenKeyboard(
        holder, FILL, letters, {.hasBackSpace = true, .hasEnter = true, .maxColumns = KEY_COLUMNS});
    keyboard.onLetter.Add(&game, [&game](const std::string& letter) { game.OnLetterClick(letter); });
    keyboard.onBackSpace.Add(&game, [&game] { game.OnBackSpaceClick(); });
    keyboard.onEnter.Add(&game, [&game] { game.OnEnterClick(); });
    game.keyboard = keyboard;
    for (const Ref<Button>& key : {keyboard.backSpaceKey, keyboard.enterKey})
        key->object().Add<FaintWhenIdle>().key = key;
    game.keyboardContainer = holder;
    auto& animator = holder.Add<Animator>();
    animator.AddState(WordGuessManager::KEYBOARD_HIDE_STATE, KEYBOARD_HIDE_TIME)
        .To(Prop::Alpha(holder), 0, Ease::In)
        .Animate(Prop::Scale(holder), {1, 0.85f}, Ease::In);
    // Its one state hides the keys, so the animator stays off until the keys are to go.
    animator.SetEnabled(false);
    game.keyboardAnimator = animator;
}

// Three tiles that show what the colours mean, over the keys until the first letter.
void AddTooltip(WordGuessManager& game) {
    Object& bubble =
        Kit::Panel(*game.gameContainer, "tooltip", {.at = BUBBLE_AT, .size = BUBBLE_SIZE}, Palette::WHITE);
    game.tooltipInfo = bubble;
    const std::pair<Color, const char*> marks[] = {
        {GREEN, "wordguess.tip.green"}, {YELLOW, "wordguess.tip.yellow"}, {GRAY, "wordguess.tip.grey"}};
    // Three equal columns of about 48.7 units, centred at -48.7, 0 and 48.7. Each note is 4 units
    // narrower than its column, so that neighbours don't touch.
    const float column = BUBBLE_SIZE.x / 3;
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1) * column;
        const auto& [color, key] = marks[i];
        Object& tile = bubble.AddChild("mark", {.at = {x, 13}, .size = Vec2{16}});
        Shape& background = Kit::Box(tile, "background", FILL, color, Kit::CORNER_RADIUS * 0.5f);
        Kit::Label(background.object(), "A", FILL,
                   {.size = 11, .color = Kit::InkOn(color), .wrap = false, .centersInk = true});
        Kit::Label(bubble, I18n::GetText(key), {.at = {x, -11}, .size = {column - 4, 28}}, NOTE);
    }
    auto& press = bubble.Add<Button>();
    press.pressedScale = 1;
    press.onClick.Add(&game, [&game] { game.ToggleTooltip(); });
    game.tooltipButton = press;

    auto& animator = bubble.Add<Animator>();
    // A state without length or changes, in which the bubble simply rests as it was built.
    animator.AddState("Shown", 0);
    // Showing and hiding also switch whether the bubble takes taps. At alpha 0 it is still a
    // button in its place, and without the switch a tap on the seemingly empty spot would toggle
    // it again.
    animator.AddState("ShowTooltip", TOOLTIP_TIME)
        .To(Prop::Alpha(bubble), 1, Ease::Out)
        .Animate(Prop::Scale(bubble), {0.8f, 1}, Ease::Back)
        .Each([&bubble](float) { bubble.takesPointer = true; });
    animator.AddState("HideTooltip", TOOLTIP_TIME)
        .To(Prop::Alpha(bubble), 0, Ease::In)
        .Each([&bubble](float) { bubble.takesPointer = false; });
    game.tooltipAnimator = animator;

    // Stands just right of the bubble, which ends at 149 while the icon begins at 150, so it can
    // be tapped whether the bubble shows or not. Both call the same toggle.
    Button& icon = Kit::RoundButton(*game.gameContainer, "tooltipIcon", Picture("ui/info"),
                                    {.at = ICON_AT, .size = Vec2{ICON_SIZE}}, Palette::SUN);
    icon.onClick.Add(&game, [&game] { game.ToggleTooltip(); });
    game.tooltipIcon = icon.object();
    game.tooltipIconButton = icon;
}

// Everything here is built inactive and waits for the manager to show it. The error panel shares
// the tooltip's centre, and its order of 5 is there to put it in front.
void AddNotices(WordGuessManager& game) {
    Object& error = Kit::Panel(*game.gameContainer, "errorInfo",
                               {.at = BUBBLE_AT, .size = {BUBBLE_SIZE.x, 30}, .order = 5, .active = false},
                               Palette::CAPE);
    Kit::Label(error, I18n::GetText("wordguess.unknown"), {.size = {-10, -4}, .stretch = {1, 1}},
               {.size = 10, .color = Kit::InkOn(Palette::CAPE)});
    auto& pop = error.Add<Animator>();
    // Pops past full size to 1.05, settles at 1, then holds still for the rest of the state so
    // that the text can be read.
    pop.AddState(WordGuessManager::ERROR_STATE, ERROR_TIME)
        .Animate(Prop::Scale(error), Curve::Keyed({{0, 0.7f}, {0.08f, 1.05f}, {0.14f, 1}, {1, 1}}));
    game.errorInfo = error;
    game.errorAnimator = pop;

    Object& answer =
        Kit::Panel(*game.gameContainer, "correctAnswer",
                   {.at = {86, 30}, .size = {150, 34}, .layer = Layer::Celebration, .active = false});
    game.correctAnswerText = Kit::Label(answer, "", {.size = {-10, -4}, .stretch = {1, 1}}, ANSWER);
    game.correctAnswer = answer;

    Button& end = Kit::RoundButton(
        *game.gameContainer, "endGameBtn", Picture("ui/next"),
        {.at = END_BUTTON_AT, .size = Vec2{END_BUTTON_SIZE}, .layer = Layer::Celebration, .active = false},
        Palette::MASCOT);
    end.onClick.Add(&game, [&game] { game.EndGameBtn(); });
    game.endGameBtn = end.object();
}

}  // namespace

void BuildWordGuessScene(Scene& scene) {
    auto& game = AddGame<WordGuessManager>(scene, Picture("wordguess/backdrop"));
    // One round, and a game that ends only by its own button: the round's end must not end it.
    game.SESSION_COUNT = 2;
    game.PLAY_END_CLIP_ON_SESSION = 1;
    game.isProgressBarDisabled = true;
    game.greenColor = GREEN;
    game.yellowColor = YELLOW;
    game.grayColor = GRAY;
    game.gameStartClip = Speech("wordguess.intro");
    game.shortenedGameStartClip = Speech("wordguess.intro.short");
    game.sessionStartClip = Speech("wordguess.round");
    game.incorrectAnswerClip = Speech("wordguess.lost");
    game.callToAction = Speech("wordguess.calltoact");
    for (const char* key : {"wordguess.won.1", "wordguess.won.2", "wordguess.won.3"})
        game.correctAnswerClips.push_back(Speech(key));
    for (const char* key : {"wordguess.try.1", "wordguess.try.2", "wordguess.try.3"})
        game.progressSounds.push_back(Speech(key));
    std::vector<std::string> extraKeys;
    // Must come before AddKeys, which would otherwise get an empty list and leave out the
    // language's extra keys.
    ReadLists(game.wh, extraKeys);
    AddBoard(game);
    game.resultPanelPosition = BOARD_AT;
    game.resultPanelSize = RESULT_SIZE;
    game.resultPanelScale = RESULT_SCALE;
    game.resultContentPosition = RESULT_CONTENT_AT;
    AddKeys(game, extraKeys);
    AddTooltip(game);
    AddNotices(game);
}
