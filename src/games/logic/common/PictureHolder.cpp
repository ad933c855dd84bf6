/*
 * Builds picture cards as nested objects, each with its own motion: the card holds a stage, the
 * stage a body, and the body the picture. The answer animations act on the body, while AddDeal and
 * AddRenewal scale only the stage. Both of these turn seconds into fractions of their state's
 * length, because the curves run from 0 to 1.
 */
#include "games/logic/common/PictureHolder.h"

#include "framework/kit/Kit.h"

namespace {

constexpr float DEAL_TIME = 0.8f;
constexpr float POP_TIME = 0.35f;
constexpr float SHRINK_TIME = 0.35f;
constexpr float GROW_TIME = 0.4f;
constexpr float MARK_SIZE = 15;
constexpr Vec2 MARK_AT{-6, -6};  // From the card's top right corner, inwards.

}  // namespace

PictureHolder AddPictureHolder(Object& board, std::string name, const PictureHolderStyle& style,
                               std::function<void()> onTap) {
    Button& card = Kit::Card(board, std::move(name), {.size = style.size}, style.color);
    card.onClick.Add(&card, std::move(onTap));
    // The stage is a square: a card of 100 by 80 with a share of 0.8 gets a side of 64.
    const float side = std::min(style.size.x, style.size.y) * style.pictureShare;
    Object& stage = card.object().AddChild("stage", {.size = Vec2{side}});
    Object& body = stage.AddChild("body", FILL);
    Animator& feedback = Kit::AnswerFeedback(body);
    Sprite& sprite = Kit::Image(body, {}, FILL);
    // The tick hangs on the card and not on the stage, so it does not scale with the picture.
    Object& found =
        Kit::Disc(card.object(), "found", Picture("ui/check"),
                  {.at = MARK_AT, .size = Vec2{MARK_SIZE}, .anchor = Anchor::TOP_RIGHT}, Palette::WORLD);
    found.takesPointer = false;
    found.SetActive(false);
    return {card.object(), card, stage, feedback, sprite, found};
}

void AddDeal(Object& container, const std::vector<PictureHolder>& holders, std::string trigger) {
    auto& animator = container.Add<Animator>();
    animator.AddState("shown").OnTrigger(std::move(trigger), "deal");
    AnimationState& deal = animator.AddState("deal", DEAL_TIME).Then("shown");
    // Spreads the starts so that the last pop ends with the state. Four holders start 0.1875
    // apart, or 0.15 seconds, and the last runs from 0.5625 to 1. The lower bound of 1 keeps a
    // single holder from dividing by zero.
    const float step =
        (1 - POP_TIME / DEAL_TIME) / static_cast<float>(std::max<std::size_t>(holders.size() - 1, 1));
    for (std::size_t i = 0; i < holders.size(); ++i) {
        const float start = step * static_cast<float>(i);
        deal.Animate(Prop::Scale(*holders[i].stage),
                     Curve::Keyed({{0, 0}, {start, 0}, {start + POP_TIME / DEAL_TIME, 1}, {1, 1}}),
                     Ease::Back);
    }
}

void AddRenewal(Object& container, const std::vector<PictureHolder>& holders, std::string state, float goneAt,
                float backAt) {
    auto& animator = container.Add<Animator>();
    animator.AddState("shown");
    const float length = backAt + GROW_TIME;
    AnimationState& renewal = animator.AddState(std::move(state), length).Then("shown");
    // With goneAt = 0.5 and backAt = 0.9 the state lasts 1.3 seconds and shrinking starts at 0.15.
    // When goneAt is below SHRINK_TIME, shrinking starts at once and is shorter. backAt must not
    // come before goneAt, or the keys would be out of order.
    const float shrinkFrom = std::max(goneAt - SHRINK_TIME, 0.0f) / length;
    const Curve curve =
        Curve::Keyed({{0, 1}, {shrinkFrom, 1}, {goneAt / length, 0}, {backAt / length, 0}, {1, 1}});
    for (const PictureHolder& holder : holders)
        renewal.Animate(Prop::Scale(*holder.stage), curve, Ease::Back);
}
