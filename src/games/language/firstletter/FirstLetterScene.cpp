/*
 * Builds the screen of the first-letter game and fills in the data that LetterStartManager plays
 * with. The picture, the written word and the letter cards are made empty; the manager's InitWord
 * gives them their content in each round. Their movements are animator states that wait for the
 * manager's triggers, so the trigger names here and there must match. The word list is read from a
 * JSON table by the current language's code.
 */
#include "games/language/firstletter/FirstLetterScene.h"

#include "framework/GameScene.h"
#include "framework/WordTable.h"
#include "games/language/common/LetterColors.h"
#include "games/language/firstletter/FirstLetter.h"
#include "games/language/firstletter/LetterStartManager.h"
#include "localization/LocaleHelper.h"
#include "localization/LocalizationService.h"
#include "platform/Json.h"

namespace {

constexpr Vec2 PICTURE_AT{-50, -12};
constexpr float PICTURE_SIZE = 118;
constexpr Vec2 LETTERS_AT{88, -12};
constexpr float LETTER_SIZE = 58;
// Cards of 58 at this spacing leave a gap of 9 between them.
constexpr float LETTER_SPACING = 67;
constexpr Vec2 WORD_SIZE{136, 60};
constexpr float READABLE_GREY = 0.65f;  // The lightest letter that still reads well on a white card.
constexpr float FLIGHT_HEIGHT = 170;    // From above the screen.
constexpr float FLY_IN_TIME = 0.45f;
constexpr float FLY_IN_STAGGER = 0.08f;
// LetterStartManager waits 0.75 seconds from the FlyOut trigger before it brings in the word, so a
// flight longer than that would still be under way.
constexpr float FLY_OUT_TIME = 0.5f;
constexpr float SWITCH_TIME = 0.5f;
// This too must fit into the manager's wait of 0.75 seconds, after which the word is moved in
// front of the picture.
constexpr float SLIDE_TIME = 0.6f;
constexpr int PLACES = 4;

// Flies in from above to its place, and away upwards.
void AnimateLetter(Object& holder, int place) {
    // The resting place is read once, here, so the holder must already stand where it belongs.
    const Vec2 home = holder.position;
    const Property x = Prop::X(holder), y = Prop::Y(holder), scale = Prop::Scale(holder);
    auto& animator = holder.Add<Animator>();
    animator.AddState("away").To(y, home.y + FLIGHT_HEIGHT).To(scale, 0).OnTrigger("FlyIn", "FlyIn");
    // The stagger lengthens the flight instead of delaying it: with triggers given together, place
    // 0 lands after 0.45 seconds and place 3 after 0.69.
    animator.AddState("FlyIn", FLY_IN_TIME + FLY_IN_STAGGER * static_cast<float>(place))
        .Animate(y, {home.y + FLIGHT_HEIGHT, home.y}, Ease::Back)
        .Animate(x, {home.x + 40, home.x}, Ease::Out)
        .Animate(scale, {0.5f, 1}, Ease::Out)
        .Then("shown");
    animator.AddState("shown").To(x, home.x).To(y, home.y).To(scale, 1).OnTrigger("FlyOut", "FlyOut");
    animator.AddState("FlyOut", FLY_OUT_TIME)
        .To(y, home.y + FLIGHT_HEIGHT, Ease::In)
        .To(scale, 0.4f, Ease::In)
        .OnTrigger("FlyIn", "FlyIn")
        .Then("away");
}

Object& AddLetter(LetterStartManager& game, Object& parent, int place) {
    // Two columns, filled row by row from the top left: place 0 is at (-33.5, 33.5) and place 3 at
    // (33.5, -33.5). The integer division gives the row.
    const Vec2 at{(place % 2 - 0.5f) * LETTER_SPACING,
                  (0.5f - static_cast<float>(place / 2)) * LETTER_SPACING};
    Object& holder = parent.AddChild(fmt::format("holder {}", place), {.at = at, .size = Vec2{LETTER_SIZE}});
    // The flight's animator must come before the feedback's, because
    // LetterStartManager::LetterAnimator takes the second one it finds from the holder down.
    // Having one on the holder and one on the card also keeps the two movements apart.
    AnimateLetter(holder, place);
    Button& card = Kit::Card(holder, fmt::format("letter {}", place), FILL);
    Kit::AnswerFeedback(card.object());
    // This must stay the first Text below the holder: the manager finds it that way, both to write
    // the letter and to judge a tap.
    Kit::Label(card.object(), "", {.size = {-10, -10}, .stretch = {1, 1}},
               {.size = 40, .wrap = false, .minScale = 0.4f, .centersInk = true, .lip = 1.2f});
    // The holder is passed, not the card, since the manager looks for the text and the animators
    // from there.
    card.onClick.Add(&game, [&game, &holder] { game.OnLetterSelect(holder); });
    return holder;
}

Object& AddPicture(LetterStartManager& game, Object& parent) {
    Object& container = parent.AddChild("picture", {.at = PICTURE_AT, .size = Vec2{PICTURE_SIZE}});
    container.Add<Shape>(Palette::WHITE, 2 * Kit::CORNER_RADIUS, Kit::LIP);
    game.objectSprite = Kit::Image(container, {}, {.stretch = {0.78f, 0.78f}});
    // The scale is the container's, so the white shape and the picture on it pop up as one.
    const Property scale = Prop::Scale(container);
    game.objectSpriteContainer = container.Add<Animator>();
    game.objectSpriteContainer->AddState("shown").To(scale, 1).OnTrigger("switchState", "switchState");
    // Taking its own trigger lets the pop start over if another round begins before it is
    // finished.
    game.objectSpriteContainer->AddState("switchState", SWITCH_TIME)
        .Animate(scale, {0.2f, 1}, Ease::Back)
        .OnTrigger("switchState", "switchState")
        .Then("shown");
    return container;
}

// The written word comes out from behind the picture to where the letters were.
void AddWord(LetterStartManager& game, Object& parent) {
    Object& holder = parent.AddChild("word", {.at = LETTERS_AT, .size = WORD_SIZE});
    holder.Add<Shape>(Palette::CREAM, Shape::ROUND, Kit::LIP);
    Text& word = Kit::Label(holder, "", {.size = {-20, -8}, .stretch = {1, 1}},
                            {.size = 34, .wrap = false, .minScale = 0.3f, .lip = 1.2f});
    // The manager's Setup looks for this component on the text's own object. When it is there,
    // words are written through it, and the wrong letters come from the first letters of the words
    // instead of the fixed list of Hindi vowels.
    if (LocaleHelper::IsIndian(*GameHost::Current()->appSettings))
        word.object().Add<CharReplacerHindi>();
    const Property x = Prop::X(holder), alpha = Prop::Alpha(holder);
    game.wordHolder = holder.Add<Animator>();
    // Only x is moved, which works because PICTURE_AT and LETTERS_AT have the same y.
    game.wordHolder->AddState("hidden").To(x, PICTURE_AT.x).To(alpha, 0).OnTrigger("DoSlideIn", "DoSlideIn");
    game.wordHolder->AddState("DoSlideIn", SLIDE_TIME)
        .Animate(x, {PICTURE_AT.x, LETTERS_AT.x}, Ease::Out)
        .Animate(alpha, {0, 1, 1})
        .Then("shown");
    game.wordHolder->AddState("shown").To(x, LETTERS_AT.x).To(alpha, 1);
}

// The words of the current language, with the sound of each one's first letter: the letter's name where
// the alphabet has it, and else the syllable, such as का, that the game's own clips say.
std::vector<WordSet> WordSetsOfLanguage() {
    const AppLocaleLanguageSettings& language =
        *GameHost::Current()->appSettings->currentLanguageSettings;
    const std::string& code = Kuvo::Localization::LocalizationService::Instance().Current().code;
    const Json table = Json::parse(Assets::ReadText("data/firstletter/words.json"));
    std::vector<WordSet> sets;
    for (const Json& row : table.at(code)) {
        const Word word{row.at("id"), "", Picture(row.at("picture").get<std::string>()), {}};
        // The manager judges taps with the same function, so the sound chosen here belongs to the
        // letter it accepts.
        const std::string letter = FirstLetterOf(word.Name());
        // The match is exact: with B in the alphabet the clip is "letter.B", while का, if not
        // listed, gives "firstletter.का".
        const bool isLetterOfAlphabet = std::ranges::count(language.alphabet.letters, letter) > 0;
        sets.emplace_back(word.picture, word.Name(),
                          Speech((isLetterOfAlphabet ? "letter." : "firstletter.") + letter), word.Spoken());
    }
    return sets;
}

}  // namespace

void BuildFirstLetterScene(Scene& scene) {
    auto& game = AddGame<LetterStartManager>(scene, Picture("firstletter/backdrop"));
    game.SESSION_COUNT = LetterStartManager::ROUNDS;
    game.gameStartClipName = "firstletter.intro";
    game.gameStartClip = Speech("firstletter.intro");
    game.callToAction = Speech("firstletter.calltoact");
    // The test is strict, so a colour whose grey is exactly 0.65 is left out too.
    std::ranges::copy_if(LETTER_COLORS, std::back_inserter(game.letterColors),
                         [](Color color) { return color.Grey().r < READABLE_GREY; });
    // Setup copies this list and uses the objects made below, so all of it must be in place before
    // the game is set up.
    game.wordSets = WordSetsOfLanguage();

    Object& field = *game.gameContainer;
    AddPicture(game, field);
    AddWord(game, field);
    Object& letters = field.AddChild("letters", {.at = LETTERS_AT});
    // The index in letterHolders is the place. The manager goes by the list's size, but the layout
    // is centred for four: a fifth card would start a third row at y -100.5.
    for (int place = 0; place < PLACES; ++place)
        game.letterHolders.emplace_back(AddLetter(game, letters, place));
}
