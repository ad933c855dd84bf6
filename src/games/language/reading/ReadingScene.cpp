/*
 * Builds the play field of the reading game, a picture card above two word cards in one group, and
 * hands it to the ReadingManager with the word sets of the current language. The cards start
 * without text; the manager fills in words and picture at the start of a round and receives the
 * taps through WordTag. Manager and scene meet through the order of the children and the names of
 * the animator states, so a change to either here needs the same change there.
 */
#include "games/language/reading/ReadingScene.h"

#include "framework/GameScene.h"
#include "framework/WordTable.h"
#include "games/language/reading/ReadingManager.h"
#include "localization/LocalizationService.h"
#include "localization/scripts/LanguageReplacer.h"
#include "platform/Json.h"

namespace {

constexpr Vec2 PICTURE_AT{0, 26};
constexpr float PICTURE_SIZE = 96;
constexpr float PICTURE_SHARE = 0.8f;  // Of the card that the picture lies on.
constexpr Vec2 WORD_SIZE{124, 46};
// Measured from centre to centre: with words 124 wide, 16 units stay free between them.
constexpr float WORD_SPACING = 140;
constexpr float WORDS_Y = -50;
constexpr float WORD_TEXT_SIZE = 30;
constexpr Color READ_COLOR = Color::Hex(0xBDEFE7);  // The right word, once it has been read.
constexpr float POP_TIME = 0.5f;

// The card of a word and its states: a shake for a wrong tap, a glad bounce into green for the right one.
void AnimateCard(Object& card, Shape& face) {
    auto& animator = card.Add<Animator>();
    const Property turn = Prop::Rotation(card), scale = Prop::Scale(card);
    // A share of 0 is plain white and 1 the full READ_COLOR. The face is captured by reference, as
    // the states run long after this method has returned.
    const auto tint = [&face](float share) { face.color = Palette::WHITE.Mixed(READ_COLOR, share); };
    // Resets turn, scale and colour together, because a card that was read stays enlarged and
    // green until it is sent back here.
    animator.AddState("idle").To(turn, 0).To(scale, 1).Each([tint](float) { tint(0); });
    animator.AddState("item_clicked2", 0.55f).To(scale, 1).Animate(turn, {0, 7, -7, 5, -3, 0}).Then("idle");
    // Each hands tint the share of the state that has passed, so the green comes in over the 0.8
    // s. The last scale, 1.06, is the one "read" holds.
    animator.AddState("clicked_reading", 0.8f)
        .To(turn, 0)
        .Animate(scale, {1, 1.22f, 0.97f, 1.1f, 1.06f})
        .Each(tint)
        .Then("read");
    animator.AddState("read").To(scale, 1.06f).Each([tint](float) { tint(1); });
}

Object& AddWordHolder(ReadingManager& game, Object& group, int wordType) {
    // The right word starts on the left at x = -70 and the wrong one at +70. This is just the
    // starting place, since the manager may swap the two holders before a round.
    const float side = wordType == ReadingManager::RIGHT_WORD ? -0.5f : 0.5f;
    Object& holder = group.AddChild(fmt::format("holder {}", wordType),
                                    {.at = {side * WORD_SPACING, WORDS_Y}, .size = WORD_SIZE});
    // The card must be the holder's first child and the label the card's first child: the manager
    // reaches both with Child(0).
    Button& card = Kit::Card(holder, fmt::format("word {}", wordType), FILL);
    card.onClick.Add(&game, [&game, wordType] { game.WordTag(wordType); });
    AnimateCard(card.object(), card.object().Get<Shape>());
    Text& word = Kit::Label(card.object(), "", {.size = {-16, -8}, .stretch = {1, 1}},
                            {.size = WORD_TEXT_SIZE, .wrap = false, .minScale = 0.45f, .lip = 1.2f});
    // The manager looks for this component after it has written a new word and lets it update the
    // text.
    word.object().Add<LanguageReplacer>();
    return holder;
}

// The picture lies on a card, and the two words pop up with it for every new set.
void AddPlayField(ReadingManager& game) {
    // Starts inactive, so no empty cards are seen before the manager activates the group with the
    // first words.
    Object& group = game.gameContainer->AddChild("reading", {.at = PLAY_FIELD.Center(), .active = false});
    Object& panel =
        Kit::Panel(group, "picture card", {.at = PICTURE_AT, .size = Vec2{PICTURE_SIZE}}, Palette::WHITE);
    Sprite& picture = Kit::Image(panel, {}, {.size = Vec2{PICTURE_SIZE * PICTURE_SHARE}});
    // The order is fixed: place 0 is the picture, and the words lie at RIGHT_WORD (1) and
    // WRONG_WORD (2), which the manager uses as indices.
    game.wordHolder = {&picture.object(), &AddWordHolder(game, group, ReadingManager::RIGHT_WORD),
                       &AddWordHolder(game, group, ReadingManager::WRONG_WORD)};

    const Property scale = Prop::Scale(group), alpha = Prop::Alpha(group);
    std::vector<Ref<Animator>> cards;
    for (int place : {ReadingManager::RIGHT_WORD, ReadingManager::WRONG_WORD})
        cards.emplace_back(game.wordHolder[place]->Child(0).Get<Animator>());
    game.objectHolders = group.Add<Animator>();
    game.objectHolders->AddState("appear", POP_TIME)
        .Animate(scale, {0.6f, 1}, Ease::Back)
        .Animate(alpha, {0, 1}, Ease::Out)
        .Then("shown");
    game.objectHolders->AddState("shown").To(scale, 1).To(alpha, 1);
    // The same pop as "appear", but at its very start it sends both cards to "idle", so the last
    // answer's green and size do not show on the new words. The list of cards is captured by value
    // because the local one is gone by then.
    game.objectHolders->AddState("new_colors", POP_TIME)
        .At(0,
            [cards] {
                for (const Ref<Animator>& card : cards) card->Play("idle");
            })
        .Animate(scale, {0.6f, 1}, Ease::Back)
        .Animate(alpha, {0, 1}, Ease::Out)
        .Then("shown");
}

// The current language's sets: a word of the word table with its picture and clip, and a wrong word.
std::vector<ReadingManager::WordSet> WordSetsOfLanguage() {
    const std::string& code = Kuvo::Localization::LocalizationService::Instance().Current().code;
    std::vector<ReadingManager::WordSet> sets;
    for (const Json& row : Json::parse(Assets::ReadText(fmt::format("data/reading/{}.json", code)))) {
        // The table word is built from its id, and both the written name and the spoken clip are
        // taken from it; the wrong word comes as plain text from the row.
        const Word word{row.at("id"), "", Picture(row.at("picture").get<std::string>()), {}};
        // The clip's name is kept beside the clip, as OnAssetsLoaded uses it to find the loaded
        // clip that replaces this one. With imageScale left at zero, the picture keeps its own
        // scale.
        sets.push_back({.wordClipName = word.Spoken().Name(),
                        .correctWord = word.Name(),
                        .incorrectWord = row.at("wrong"),
                        .wordSprite = word.picture,
                        .wordClip = word.Spoken()});
    }
    return sets;
}

}  // namespace

void BuildReadingScene(Scene& scene) {
    auto& game = AddGame<ReadingManager>(scene, Picture("reading/backdrop"));
    game.gameStartClip = Speech("reading.intro");
    game.roundStartSound = Speech("reading.ask");
    game.rightAnswerSound = Speech("reading.praise");
    game.callToAction = Speech("reading.calltoact");
    game.disableDimmer = true;
    // Needed before the manager's Setup, which limits the rounds to one fewer than the sets: six
    // sets allow five rounds at most.
    game.wordSets = WordSetsOfLanguage();
    AddPlayField(game);
}
