/*
 * Builds the scene of the grammar walk and wires it into GrammarGameManager: the landscape, the
 * walking Kuvo, the thought bubble and three answer cards. BuildGrammarScene makes the game first,
 * then the helpers create objects whose references end up in its fields. Kuvo, the answers and the
 * music start hidden or silent, because the manager's routines bring them in. Animator state
 * names, card order and fade time have to agree with what the manager plays, indexes and waits
 * for.
 */
#include "games/language/grammar/GrammarScene.h"

#include "framework/GameScene.h"
#include "framework/mascot/KuvoWalkAnimation.h"
#include "framework/mascot/MascotRig.h"
#include "games/language/grammar/GrammarGameManager.h"
#include "localization/LocalizationService.h"
#include "platform/Json.h"

namespace {

constexpr Vec2 TILE_SIZE{480, 170};
constexpr float TILE_Y = -60;  // The ground reaches the bottom of the tallest screen, the hills the middle.
constexpr float SCROLL_SPEED = 34;
constexpr Vec2 KUVO_FEET{-78, -92};
constexpr float KUVO_HEIGHT = 100;
constexpr Vec2 BUBBLE_AT{-4, 40};
constexpr Vec2 BUBBLE_SIZE{78, 62};
constexpr float PLACE_SIZE = 46;
constexpr Vec2 ANSWERS_AT{112, -6};
constexpr Vec2 ANSWER_SIZE{112, 34};
// Cards 34 high at steps of 42 leave gaps of 8; their centres lie at 42, 0 and -42 from
// ANSWERS_AT, with place 0 at the top.
constexpr float ANSWER_STEP = 42;
constexpr float APPEAR_TIME = 0.35f;
// Equals ANSWER_FADE_TIME in GrammarGameManager.cpp, after which the answers are deactivated; a
// longer fade would be cut off.
constexpr float FADE_TIME = 0.4f;

constexpr float ANSWER_TEXT_SIZE = 15;

const char* const TILES[] = {"grammar/meadow", "grammar/woods"};

// Sets the three forms at one size, the largest at which the longest of them fits its card, so that
// none looks less likely than the others.
class EvenAnswerTexts final : public Component {
public:
    std::vector<Ref<Text>> texts;

private:
    // Lays out again only when a text has changed. The line break in the joined string keeps "ab",
    // "c" apart from "a", "bc".
    void Update() override {
        std::string shown;
        for (const Ref<Text>& text : texts) shown += text->text + '\n';
        if (shown == laidOut) return;
        laidOut = shown;
        float share = 1;
        for (const Ref<Text>& text : texts) {
            // Back to full size before measuring, or a size shrunk for the last round would
            // distort the share. With 100 units of room and a longest text of 125, the share is
            // 0.8 and all the texts get size 12.
            text->style.size = ANSWER_TEXT_SIZE;
            const float room = text->object().RectSize().x, needed = text->PreferredSize().x;
            if (needed > room) share = std::min(share, room / needed);
        }
        for (const Ref<Text>& text : texts) text->style.size = ANSWER_TEXT_SIZE * share;
    }

    std::string laidOut;
};

BackgroundScroller& AddLandscape(Object& root) {
    auto& scroller =
        root.AddChild("landscape", {.layer = Layer::Backdrop, .order = 1}).Add<BackgroundScroller>();
    scroller.scrollSpeed = SCROLL_SPEED;
    scroller.resetOffset = 0;  // The tiles turn about their centres: wrap each only once it is out of sight.
    for (const char* tile : TILES) {
        Object& piece = scroller.object().AddChild(tile, {.at = {0, TILE_Y}, .size = TILE_SIZE});
        piece.Add<Sprite>(Picture(tile)).fit = Sprite::Fit::Stretch;
        scroller.backgroundTransforms.emplace_back(piece);
    }
    scroller.SetEnabled(false);
    return scroller;
}

KuvoWalkAnimation& AddWalker(Object& root) {
    Object& path = root.AddChild("walker", {.at = KUVO_FEET, .layer = Layer::Character});
    // The pivot at the bottom puts his feet on KUVO_FEET. He stays inactive until OnFirstFrame
    // shows him.
    Mascot& kuvo = AddMascot(path, KUVO_HEIGHT, {.pivot = Anchor::BOTTOM, .active = false});
    return AddWalkCycle(kuvo);
}

// A cloud of thought with two puffs that lead down to Kuvo's head.
Object& AddThinkBubble(GrammarGameManager& game, Object& field) {
    Object& bubble = field.AddChild("think bubble", {.at = BUBBLE_AT});
    for (const auto& [at, size] : {std::pair{Vec2{-44, -30}, 7.0f}, std::pair{Vec2{-34, -22}, 11.0f}})
        bubble.AddChild("puff", {.at = at, .size = Vec2{size}})
            .Add<Shape>(Palette::WHITE, Shape::ROUND, 0.8f);
    bubble.AddChild("cloud", {.size = BUBBLE_SIZE}).Add<Shape>(Palette::WHITE, Shape::ROUND, 1.4f);
    // The picture is empty for now; SetupWordSet puts in the one for the round.
    game.thinkBubbleSprite = Kit::Image(bubble, Picture(), {.size = Vec2{PLACE_SIZE}});
    return bubble;
}

// Gives an answer its states under the names that the manager plays or triggers. "CorrectAnswer"
// names no next state, so the card stays in view until "FadeOut", which can start from any state.
// "IncorrectAnswer" returns to "idle", which brings scale, turn and alpha back to rest.
Animator& AnimateAnswer(Object& answer) {
    const Property scale = Prop::Scale(answer), turn = Prop::Rotation(answer), alpha = Prop::Alpha(answer);
    auto& animator = answer.Add<Animator>();
    animator.AddState("appear", APPEAR_TIME)
        .Animate(scale, {0.3f, 1}, Ease::Back)
        .Animate(alpha, {0, 1}, Ease::Out)
        .Then("idle");
    animator.AddState("idle").To(scale, 1).To(turn, 0).To(alpha, 1);
    animator.AddState("CorrectAnswer", 0.7f).Animate(scale, {1, 1.22f, 0.96f, 1.1f, 1}).To(turn, 0);
    animator.AddState("IncorrectAnswer", 0.55f).Animate(turn, {0, 7, -7, 5, -3, 0}).Then("idle");
    animator.AddState("FadeOut", FADE_TIME).To(alpha, 0, Ease::In).To(scale, 0.9f);
    animator.AnyState().OnTrigger("FadeOut", "FadeOut");
    return animator;
}

void AddAnswers(GrammarGameManager& game, Object& field) {
    Object& answers = field.AddChild("answers", {.at = ANSWERS_AT});
    game.itemContainer = answers;
    auto& even = answers.Add<EvenAnswerTexts>();
    for (int place = 0; place < 3; ++place) {
        const Vec2 at{0, ANSWER_STEP * static_cast<float>(1 - place)};
        Button& card = Kit::Card(answers, fmt::format("answer {}", place), {.at = at, .size = ANSWER_SIZE});
        // The place is captured by value, as the loop variable is gone when the tap comes. It has
        // to equal the card's index in answerObjects, answerTexts and answerAudioSources, which
        // are filled in step below.
        card.onClick.Add(&game, [&game, place] { game.OnAnswerSelected(place); });
        Object& answer = card.object();
        AnimateAnswer(answer);
        game.answerTexts.emplace_back(Kit::Label(answer, "", {.size = {-12, -8}, .stretch = {1, 1}},
                                                 {.size = ANSWER_TEXT_SIZE, .wrap = false, .lip = 1}));
        even.texts.push_back(game.answerTexts.back());
        game.answerAudioSources.emplace_back(answer.Add<AudioSource>());
        game.answerObjects.emplace_back(answer);
        answer.SetActive(false);
    }
}

// The places of the current language, from the table the content build writes.
std::vector<GrammarGameManager::WordSet> WordSetsOfLanguage() {
    const std::string& code = Kuvo::Localization::LocalizationService::Instance().Current().code;
    const Json table = Json::parse(Assets::ReadText("data/grammar/places.json"));
    std::vector<GrammarGameManager::WordSet> sets;
    // A language that the table lacks gives an empty list, not an error.
    if (!table.contains(code)) return sets;
    for (const Json& place : table.at(code)) {
        const std::string id = place.at("id");
        GrammarGameManager::WordSet set{.locationSprite = Picture(place.at("picture").get<std::string>()),
                                        .locationAudio = Speech("grammar." + id)};
        const Json& forms = place.at("forms");
        // correctAnswerIndex keeps its default of 0, so the table has to list the right form
        // first; SetupWordSet shuffles it later.
        set.answerStrings.assign(forms.begin(), forms.end());
        // A new set already holds three empty clips, and without the clear the real ones would
        // land at 3, 4 and 5. A place with the id "x" speaks "grammar.x" after the praise and
        // "grammar.x.0", "grammar.x.1" and so on for its forms.
        set.answerAudioClips.clear();
        for (std::size_t k = 0; k < forms.size(); ++k)
            set.answerAudioClips.push_back(Speech(fmt::format("grammar.{}.{}", id, k)));
        sets.push_back(std::move(set));
    }
    return sets;
}

}  // namespace

void BuildGrammarScene(Scene& scene) {
    auto& game = AddGame<GrammarGameManager>(scene, Picture("grammar/sky"));
    // The manager calls StartGame itself, after the delay set in OnFirstFrame.
    game.isAutoStartDisabled = true;
    game.disableDimmer = true;
    game.gameStartClip = Speech("grammar.intro");
    game.callToAction = Speech("grammar.calltoact");
    game.kuvoIsGoingClip = Speech("grammar.going");
    game.roundStartClip = Speech("grammar.arrived");
    game.correctAnswerClips = {Speech("well done"), Speech("super"), Speech("hooray")};
    game.wordSets = WordSetsOfLanguage();

    // The Kuvo who walks is the one who speaks; the one in the corner stays away.
    Object& root = scene.root;
    root.FindChild("mascot")->SetActive(false);
    game.backgroundScroller = AddLandscape(root);
    game.kuvoWalkAnimation = AddWalker(root);
    game.bgMusicSource = game.object().Add<AudioSource>(Sound("grammar/walk"));
    game.bgMusicSource->loop = true;
    // Silent until the first walk fades it up to walkingVolume.
    game.bgMusicSource->volume = 0;

    Object& field = *game.gameContainer;
    game.thinkBubbleHolder = AddThinkBubble(game, field);
    AddAnswers(game, field);
}
