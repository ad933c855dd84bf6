#include "games/creative/storydice/ConsentForm.h"

#include "platform/Platform.h"

namespace {

std::string Explain(std::string (*text)(std::string_view)) {
    const bool staysHere = CloudSettings::IsStandIn(Platform::Current().cloud.objectStoreUrl);
    return fmt::format("{} {} {}", text("consent.what"),
                       text(staysHere ? "consent.where.device" : "consent.where.cloud"),
                       text("consent.choice"));
}

}  // namespace

ConsentForm::ConsentForm(Object& parent, std::string (*text)(std::string_view), Layer layer, int order)
    : dialog(parent, "Consent", text("consent.title"), SIZE, layer, order),
      explanation(Kit::Label(dialog.panel, Explain(text), {.at = {0, 26}, .size = {256, 76}},
                             {.size = 8.5f, .align = Align::Left, .bold = false})),
      agreeToggle(Radio(dialog.panel, "AgreeToggle", text("consent.agree"),
                        {.at = {-66, -32}, .size = {124, 20}}, toggleGroup)),
      disagreeToggle(Radio(dialog.panel, "DisagreeToggle", text("consent.disagree"),
                           {.at = {66, -32}, .size = {124, 20}}, toggleGroup)),
      saveButton(Kit::TextButton(dialog.panel, "SaveConsent", text("consent.save"),
                                 {.at = {0, -74}, .size = {84, 22}})) {}

Toggle& ConsentForm::Radio(Object& parent, std::string name, std::string text, const Placement& placement,
                           const std::shared_ptr<ToggleGroup>& group) {
    Shape& pill = Kit::Box(parent, std::move(name), placement, Palette::WHITE, Shape::ROUND);
    pill.lip = 1;
    Object& ring = Kit::Box(pill.object(), "ring", {.at = {10, 0}, .size = Vec2{11}, .anchor = Anchor::LEFT},
                            Palette::MIST, Shape::ROUND)
                       .object();
    Object& dot =
        Kit::Box(ring, "dot", {.size = Vec2{7.5f}, .active = false}, Palette::NUMBERS, Shape::ROUND).object();
    Kit::Label(pill.object(), std::move(text), {.at = {7, 0}, .size = {-24, -1}, .stretch = {1, 1}},
               {.size = 8, .align = Align::Left});

    auto& toggle = pill.object().Add<Toggle>();
    toggle.pressedScale = 0.97f;
    toggle.pressSound = Sound("ui/tick");
    toggle.Join(group);
    toggle.onLookChanged.Add([&dot](bool isOn) { dot.SetActive(isOn); });
    return toggle;
}
