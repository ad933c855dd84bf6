/*
 * Builds the feelings cards from one table of words and colours. AddCard assembles picture, name,
 * glow and button, and the button calls the card's EmotionFace. That face in turn sets triggers by
 * name on the animator that AddFaceStates put on the same card, and on the glow's own animator
 * through glowAnimator.
 */
#include "games/world/common/FaceCards.h"

#include "localization/I18n.h"

namespace FaceCards {

namespace {

constexpr float PALE_ALPHA = 0.55f;
constexpr float FADED_ALPHA = 0.4f;
constexpr float GLOW_MARGIN = 7;
constexpr float NAME_HEIGHT = 15;
constexpr Color GLOW = Color::Hex(0xFFE066);

struct Look {
    Emotion emotion;
    const char* word;
    Color card;
};
// Rows are found by emotion, so their order need not match EMOTIONS. Every emotion needs a row,
// since Word and CardColor use the search result directly.
constexpr std::array<Look, EMOTIONS.size()> LOOKS{{
    {Emotion::ANGER, "anger", Color::Hex(0xFFC2B8)},
    {Emotion::DISGUST, "disgust", Color::Hex(0xCDEBB5)},
    {Emotion::FEAR, "fear", Color::Hex(0xDCCBF7)},
    {Emotion::JOY, "joy", Color::Hex(0xFFE89A)},
    {Emotion::SADNESS, "sadness", Color::Hex(0xBFE3FA)},
    {Emotion::SURPRISE, "surprise", Color::Hex(0xFFD2A6)},
}};

// Grey is set on each object by itself, so the whole tree below has to be walked.
void SetGrey(Object& object, bool grey) {
    object.grey = grey;
    for (int i = 0; i < object.ChildCount(); ++i) SetGrey(object.Child(i), grey);
}

// Fades in once, when first heard; fades and shakes at a wrong answer and can be tried again; and
// hops twice at a right one.
void AddFaceStates(Object& card, Object& look, Object& name, const CardStyle& style) {
    const Property alpha = Prop::Alpha(look), pulse = Prop::Emphasis(card), turn = Prop::Rotation(look);
    const Property nameAlpha = Prop::Alpha(name);
    const float nameStart = style.namesWhenHeard ? 0 : 1;
    auto& animator = card.Add<Animator>();
    animator.AddState("rest")
        .To(alpha, style.startsPale ? PALE_ALPHA : 1)
        .To(nameAlpha, nameStart)
        .To(turn, 0)
        .Each([&look, pale = style.startsPale](float) { SetGrey(look, pale); })
        .OnTrigger("DoEmotionFadeIn", "fade in")
        .OnTrigger("DoEmotionFadeOut", "fade out")
        .OnTrigger("DoEmotionFadeOutTwice", "fade out twice");
    // Colour returns from the first step, so the face brightens in colour and not in grey.
    animator.AddState("fade in", 0.6f)
        .Each([&look](float) { SetGrey(look, false); })
        .To(alpha, 1)
        .To(nameAlpha, 1)
        .Animate(pulse, {1, 1.18f, 1}, Ease::Back)
        .Then("heard");
    // No trigger leads out of this state, so a face that reaches it stays bright.
    animator.AddState("heard").To(alpha, 1).To(nameAlpha, 1);
    animator.AddState("fade out", 0.5f).Animate(turn, {0, 8, -8, 5, 0}).To(alpha, FADED_ALPHA).Then("faded");
    // Another wrong answer shakes the card again from here, with its alpha staying at 0.4.
    animator.AddState("faded").To(alpha, FADED_ALPHA).OnTrigger("DoEmotionFadeOut", "fade out");
    animator.AddState("fade out twice", 1).To(alpha, 1).Animate(pulse, {1, 1.2f, 1, 1.2f, 1}).Then("heard");
}

// The margin is added on both sides, so a card 60 wide gets a glow 74 wide. The corner radius
// grows by the same margin to keep the rim even around the corners.
Animator& AddGlow(Object& card, Vec2 size) {
    Shape& glow = Kit::Box(card, "glow", {.size = size + Vec2{2 * GLOW_MARGIN}, .order = -1}, GLOW,
                           Kit::CORNER_RADIUS + GLOW_MARGIN);
    Object& object = glow.object();
    auto& animator = object.Add<Animator>();
    animator.AddState("off").To(Prop::Alpha(object), 0).OnTrigger("Activate", "on");
    // No state follows, so the glow stays lit at 0.7.
    animator.AddState("on", 1.2f)
        .Animate(Prop::Alpha(object), {0, 1, 0.7f})
        .Animate(Prop::Emphasis(object), {0.9f, 1.08f, 1});
    return animator;
}

}  // namespace

std::string Word(Emotion emotion) {
    return std::ranges::find(LOOKS, emotion, &Look::emotion)->word;
}

Color CardColor(Emotion emotion) {
    return std::ranges::find(LOOKS, emotion, &Look::emotion)->card;
}

EmotionFace& AddCard(Object& parent, Emotion emotion, const CardStyle& style) {
    const std::string word = Word(emotion);
    Button& button = Kit::Card(parent, word, {.size = style.size}, CardColor(emotion));
    Object& card = button.object();
    Object& look = card.AddChild("look", FILL);
    // The name's strip is kept free below the face. A card of 70 by 80 leaves 65 in height, so the
    // picture is 61 square, and moving it up by half the strip centres it in the space above.
    const float side = std::min(style.size.x, style.size.y - NAME_HEIGHT) - 4;
    Kit::Image(look, Picture("emotions/face-" + word), {.at = {0, NAME_HEIGHT / 2}, .size = Vec2{side}});
    Text& name = Kit::Label(
        card, I18n::GetContentText("emotions." + word),
        {.at = {0, -(style.size.y - NAME_HEIGHT) / 2 - 1}, .size = {style.size.x - 6, NAME_HEIGHT}},
        {.size = 8.5f, .family = GameHost::Current()->appSettings->currentLanguageSettings->font});
    AddFaceStates(card, look, name.object(), style);
    auto& face = card.Add<EmotionFace>();
    face.emotion = emotion;
    face.emotionName = word;
    face.glowAnimator = AddGlow(card, style.size);
    // The face finds its animator and sound manager only in Init, which the caller must still run
    // before a face with a clip is tapped.
    button.onClick.Add(&face, &EmotionFace::OnClick);
    return face;
}

}  // namespace FaceCards
