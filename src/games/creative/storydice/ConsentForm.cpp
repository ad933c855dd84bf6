/*
 * Lays out the consent question in a dialog: explaining lines, two choices in one toggle group and
 * a save button. The constructor's initializers build nearly everything, each taking its measures
 * from one of two layouts, and the body adds the tab and sizes the button's text. The form neither
 * loads nor stores an answer; its owner sets the toggles and listens to the buttons. Radio stands
 * apart, so that an owner can add further choices of the same look.
 */
#include "games/creative/storydice/ConsentForm.h"

#include "platform/Platform.h"

namespace {

using Texts = std::string (*)(std::string_view);

constexpr Vec2 LINE_SIZE{256, 19};
constexpr float LINE_TEXT = 8.5f;

struct Layout {
    // Heights are measured from the panel's centre, upwards. linesScale shrinks the whole block:
    // at 0.65 a line of 256 by 19 takes about 166 by 12.
    float linesY, linesScale, choiceY, choiceHeight, choiceText, saveY;
    Vec2 saveSize;
};
constexpr Layout ROOMY{27, 1, -33, 33, 10.5f, -70, {124, 27}};
// The choices end at -14 and the button starts at -63, which leaves 49 between them for an owner's
// own controls; ROOMY leaves only 7.
constexpr Layout COMPACT{36, 0.65f, -2, 24, 8.5f, -74, {96, 22}};

// What is kept, with what, where, and that it can be changed: a line each.
Object& AddLines(Object& panel, Texts text, const Layout& layout) {
    // Chooses picture and sentence of the third line together, so the two cannot tell different
    // stories about where recordings are kept.
    const bool staysHere = CloudSettings::IsStandIn(Platform::Current().cloud.objectStoreUrl);
    const std::pair<const char*, const char*> lines[] = {
        {"emoji/studio-microphone", "consent.keep"},
        {"emoji/identification-card", "consent.with"},
        {staysHere ? "emoji/mobile-phone" : "emoji/cloud",
         staysHere ? "consent.where.device" : "consent.where.cloud"},
        {"emoji/gear", "consent.choice"},
    };
    Object& grid =
        Kit::Grid(panel, "lines", {.at = {0, layout.linesY}, .scale = layout.linesScale}, {.gap = {0, 1.5f}});
    for (const auto& [picture, key] : lines) {
        Object& line = grid.AddChild("line", {.size = LINE_SIZE});
        Kit::Image(line, Picture(picture), {.at = {-LINE_SIZE.x / 2 + 8, 0}, .size = Vec2{14}});
        // Moved right by half of what it is narrowed by, so it still ends at the line's right edge
        // and begins 7 after the picture.
        Kit::Label(line, text(key), {.at = {11, 0}, .size = {LINE_SIZE.x - 22, LINE_SIZE.y}},
                   {.size = LINE_TEXT, .align = Align::Left, .bold = false, .minScale = 0.6f});
    }
    return grid;
}

// A tab over the top edge: this panel is for a grown-up, not for the child.
void AddGrownUpTab(Object& panel, Texts text) {
    Shape& tab = Kit::Box(panel, "grown-up", {.at = {0, 1}, .size = {112, 17}, .anchor = Anchor::TOP},
                          Palette::SUN, Shape::ROUND);
    tab.lip = Kit::LIP;
    Kit::Image(tab.object(), Picture("emoji/adult"), {.at = {-44, 0}, .size = Vec2{13}});
    Kit::Label(tab.object(), text("consent.grownup"), {.at = {8, 0}, .size = {88, 15}},
               {.size = 8.5f, .color = Kit::InkOn(Palette::SUN), .wrap = false, .minScale = 0.5f});
}

}  // namespace

// Members are initialized in the order the header declares them, not the order written here. The
// dialog must stay first, as the others are built in its panel, and toggleGroup must stay ahead of
// the toggles that join it.
ConsentForm::ConsentForm(Object& parent, Texts text, Layer layer, int order, bool compact)
    : dialog(parent, "Consent", text("consent.title"), SIZE, layer, order),
      explanation(AddLines(dialog.panel, text, compact ? COMPACT : ROOMY)),
      agreeToggle(Radio(dialog.panel, "AgreeToggle", text("consent.agree"),
                        {.at = {-68, (compact ? COMPACT : ROOMY).choiceY},
                         .size = {128, (compact ? COMPACT : ROOMY).choiceHeight}},
                        toggleGroup, (compact ? COMPACT : ROOMY).choiceText)),
      disagreeToggle(Radio(dialog.panel, "DisagreeToggle", text("consent.disagree"),
                           {.at = {68, (compact ? COMPACT : ROOMY).choiceY},
                            .size = {128, (compact ? COMPACT : ROOMY).choiceHeight}},
                           toggleGroup, (compact ? COMPACT : ROOMY).choiceText)),
      saveButton(Kit::TextButton(
          dialog.panel, "SaveConsent", text("consent.save"),
          {.at = {0, (compact ? COMPACT : ROOMY).saveY}, .size = (compact ? COMPACT : ROOMY).saveSize})) {
    AddGrownUpTab(dialog.panel, text);
    saveButton.object().FindBelow<Text>()->style.size = compact ? 10 : 12;
}

// The toggle sits on the pill, so the text can be pressed as well as the ring. Options of one
// question must be given the same group.
Toggle& ConsentForm::Radio(Object& parent, std::string name, std::string text, const Placement& placement,
                           const std::shared_ptr<ToggleGroup>& group, float textSize) {
    Shape& pill = Kit::Box(parent, std::move(name), placement, Palette::WHITE, Shape::ROUND);
    pill.lip = 1;
    // Half the pill's height within limits: a height of 33 gives 16, 24 gives 12 and 22 gives 11.
    const float mark = std::clamp(placement.size.y * 0.5f, 11.0f, 16.0f);
    Object& ring =
        Kit::Box(pill.object(), "ring", {.at = {mark * 0.9f, 0}, .size = Vec2{mark}, .anchor = Anchor::LEFT},
                 Palette::MIST, Shape::ROUND)
            .object();
    Object& dot = Kit::Box(ring, "dot", {.size = Vec2{mark * 0.68f}, .active = false},
                           Palette::NUMBERS.Darker(0.2f), Shape::ROUND)
                      .object();
    // Takes the pill's width less 2.6 marks: with a pill of 128 and a mark of 16 that is 86.4,
    // moved right by 11.2 to clear the ring.
    Kit::Label(pill.object(), std::move(text),
               {.at = {mark * 0.7f, 0}, .size = {-2.6f * mark, -1}, .stretch = {1, 1}},
               {.size = textSize, .align = Align::Left, .minScale = 0.5f});

    auto& toggle = pill.object().Add<Toggle>();
    toggle.pressedScale = 0.97f;
    toggle.pressSound = Sound("ui/tick");
    toggle.Join(group);
    // The dot lies below the pill that carries the toggle, so the captured reference belongs to
    // the same tree.
    toggle.onLookChanged.Add([&dot](bool isOn) { dot.SetActive(isOn); });
    return toggle;
}
