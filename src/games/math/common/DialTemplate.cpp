#include "games/math/common/DialTemplate.h"

#include "engine/draw/Mask.h"
#include "framework/feedback/FeedbackScene.h"
#include "framework/kit/Kit.h"

namespace {

constexpr Vec2 CASE_SIZE{45, 60};
constexpr Placement WINDOW{.at = {0, 1}, .size = {38, 51}};
constexpr float ITEM_HEIGHT = 23;
constexpr Vec2 ARROW_SIZE{28, 29};
constexpr float ARROW_X = 41;

Text& AddNumber(Object& list) {
    Text& number = Kit::Label(list, "", {.size = {36, ITEM_HEIGHT}, .anchor = Anchor::TOP},
                              {.size = 24, .wrap = false, .centersInk = true});
    const Property scale = Prop::Scale(number.object());
    auto& animator = number.object().Add<Animator>();
    animator.AddState("rest", 0.4f).To(scale, 1).OnTrigger("Activate", "swell");
    animator.AddState("swell", 0.3f).To(scale, 1.4f, Ease::Back).Then("big");
    animator.AddState("big").OnTrigger("DeActivate", "rest");
    return number;
}

Object& AddArrow(Dial& dial, std::string name, Picture picture, float x, void (Dial::*press)()) {
    Object& arrow = dial.object().AddChild(std::move(name), {.at = {x, 0}, .size = ARROW_SIZE});
    arrow.Add<Sprite>(std::move(picture));
    auto& button = arrow.Add<Button>();
    button.padding = 3;
    button.onDown.Add(&dial, press);
    button.onUp.Add(&dial, &Dial::StopAutoScroll);
    return arrow;
}

}  // namespace

Dial& AddDial(Object& parent, const std::string& name, Vec2 at, int maxNumber) {
    Object& body = parent.AddChild(name + " case", {.at = at, .size = CASE_SIZE});
    body.Add<Sprite>(Picture("dial/case"));
    body.Add<AudioSource>();
    auto& dial = body.Add<Dial>();
    dial.ACTIVE_COLOR = Palette::INK;
    dial.DEFAULT_COLOR = Palette::NUMBERS.Paler(0.45f);
    dial.clickSound = Sound("ui/tick");
    dial.automaticScroll = true;
    dial.itemHeight = ITEM_HEIGHT;
    dial.numberTemplate = AddNumber;

    Object& window = body.AddChild(name, WINDOW);
    window.Add<Mask>(6);
    dial.scrollRect = window.Add<ScrollView>(ScrollView::Vertical);
    dial.scrollRect->content = window.AddChild("Numbers", {.anchor = Anchor::TOP, .pivot = Anchor::TOP});
    dial.leftArrow = AddArrow(dial, name + " less", Picture("dial/less"), -ARROW_X, &Dial::UpperArrowPressed);
    dial.rightArrow = AddArrow(dial, name + " more", Picture("dial/more"), ARROW_X, &Dial::DownArrowPressed);
    dial.starsCelebration = AddStars(body, {}, 0.4f);
    dial.SetNumbersRange(0, maxNumber);
    return dial;
}
