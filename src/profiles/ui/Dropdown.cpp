/*
 * Builds a closed field and the sheet of option buttons that it opens. Each button passes its
 * index to SetValue, the one place where the choice changes; it updates the colours, the caption
 * and the sheet, then tells the listeners. The option texts are kept only in the buttons' labels.
 */
#include "profiles/ui/Dropdown.h"

#include "localization/I18n.h"
#include "profiles/ui/ProfileKit.h"

namespace Kuvo::Profile {
namespace {

constexpr Vec2 OPTION_SIZE{84, 22};
constexpr float OPTION_GAP = 7;
constexpr int MAX_SINGLE_COLUMN = 4;

Shape& AddFrame(Object& parent, const std::string& name, const Placement& placement) {
    Shape& frame = Kit::Box(parent, name, placement, Palette::WHITE, 5);
    frame.border = 0.7f;
    frame.borderColor = Palette::MIST.Darker(0.1f);
    Kit::Image(frame.object(), Picture("ui/next"),
               {.at = {-8, 0}, .size = {7, 7}, .anchor = Anchor::RIGHT, .rotation = -90}, Palette::SOFT_INK);
    return frame;
}

Text& AddCaption(Object& frame, std::string text, Color color) {
    // The text is 20 narrower than the frame and moved 4 to the left, which leaves 14 free on the
    // right for the arrow.
    return Kit::Label(frame, std::move(text), {.at = {-4, 0}, .size = {-20, 0}, .stretch = {1, 1}},
                      {.size = 8.5f, .color = color, .align = Align::Left, .bold = false});
}

}  // namespace

Dropdown& Dropdown::Build(Object& parent, Object& screen, const std::string& name, const std::string& title,
                          const std::vector<std::string>& options, const Placement& placement) {
    Object& frame = AddFrame(parent, name, placement).object();
    auto& dropdown = frame.Add<Dropdown>();
    // The caption and the placeholder fill the same space. A new dropdown has no choice, so the
    // caption starts empty and the placeholder visible.
    dropdown.caption = AddCaption(frame, "", Palette::INK);
    dropdown.placeholder =
        AddCaption(frame, I18n::GetText("ProfileChoose"), Palette::SOFT_INK.Paler(0.25f)).object();

    const int count = static_cast<int>(options.size());
    const int columns = count > MAX_SINGLE_COLUMN ? 3 : 1;
    // The division rounds up to whole rows: 5 options in 3 columns give (5 + 2) / 3 = 2 rows, and
    // a grid of 273 by 58.
    const Vec2 cells(std::max(columns, 1), (count + columns - 1) / columns);
    const Vec2 gridSize = cells * (OPTION_SIZE + OPTION_GAP);
    const Vec2 sheetSize{std::max(gridSize.x + 20, 160.0f), gridSize.y + Kit::Dialog::HEADER_HEIGHT + 12};
    const Kit::Dialog sheet = ProfileKit::Popup(screen, name + "Sheet", title, sheetSize);
    dropdown.sheet = sheet.root;
    Object& grid = Kit::Grid(sheet.panel, "options", {.at = {0, -11}, .size = gridSize},
                             {.columns = columns, .gap = Vec2{OPTION_GAP}});
    for (const std::string& option : options) dropdown.AddOption(grid, name, option);

    auto& button = frame.Add<Button>();
    button.pressedScale = 0.97f;
    ProfileKit::Opens(button, sheet.root);
    return dropdown;
}

void Dropdown::AddOption(Object& grid, const std::string& name, const std::string& text) {
    // The count before the button is added is its index, which must equal its place in
    // optionButtons, as SetValue looks it up there.
    const int index = static_cast<int>(optionButtons.size());
    Button& button =
        Kit::TextButton(grid, name + std::to_string(index), text, {.size = OPTION_SIZE}, Palette::WHITE);
    button.onClick.Add(this, [this, index] { SetValue(index); });
    optionButtons.emplace_back(button.object());
}

void Dropdown::SetValue(int index) {
    value = index >= 0 && index < std::ssize(optionButtons) ? index : NO_CHOICE;
    for (int option = 0; option < std::ssize(optionButtons); ++option) {
        optionButtons[option]->Get<Shape>().color = option == value ? Palette::SUN : Palette::WHITE;
    }
    // Reads the label back from the chosen button; without a choice there is no button to index.
    caption->text = HasChoice() ? optionButtons[value]->FindBelow<Text>()->text : "";
    placeholder->SetActive(!HasChoice());
    sheet->SetActive(false);
    // Raised last, so listeners see the new value. It is raised for calls from code too, and when
    // the value stays the same.
    onValueChanged.Raise();
}

}  // namespace Kuvo::Profile
