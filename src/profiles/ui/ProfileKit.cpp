/*
 * Holds the building blocks that the profile screens share, so that their sheets, buttons, fields
 * and labels have the same sizes and colours. Most functions add one part to a parent and return
 * it for the caller to bind. Texts given as keys are translated when the part is built.
 */
#include "profiles/ui/ProfileKit.h"

#include "engine/draw/Mask.h"
#include "localization/I18n.h"

namespace Kuvo::Profile::ProfileKit {

Object& AddSheet(ProfileView& view, Vec2 size) {
    Kit::Scrim(view.object());
    // The view remembers its sheet, so this sets view.sheet as well as returning it.
    view.sheet = Kit::Panel(view.object(), "sheet", {.at = {0, 1}, .size = size});
    return *view.sheet;
}

Button& AddBack(Object& view, std::string name) {
    return Kit::RoundButton(view, std::move(name), Picture("ui/back"), Kit::Corner(Anchor::TOP_LEFT));
}

void AddTitle(Object& sheet, const char* key) {
    Kit::Label(sheet, I18n::GetText(key),
               {.at = {0, -17}, .size = {-24, 20}, .anchor = Anchor::TOP, .stretch = {1, 0}}, {.size = 13});
}

void Opens(Button& button, Object& popup) {
    // The handler holds a reference, so the popup must exist for as long as the button can be
    // tapped. Focus is dropped first, so that no input field keeps it behind the popup.
    button.onClick.Add(&popup, [&popup] {
        Input().SetFocus(nullptr);
        ProfileView::TogglePopup(true, popup);
    });
}

Button& AddButton(Object& parent, std::string name, const char* key, Vec2 at, float width, Color color) {
    return Kit::TextButton(parent, std::move(name), I18n::GetText(key),
                           {.at = at, .size = {width, CONTROL_HEIGHT}}, color);
}

InputField& AddField(Object& parent, std::string name, const char* placeholderKey, Vec2 at, float width) {
    return Kit::Field(parent, std::move(name), I18n::GetText(placeholderKey),
                      {.at = at, .size = {width, CONTROL_HEIGHT}});
}

InputField& AddPasswordField(Object& parent, std::string name, const char* placeholderKey, Vec2 at,
                             float width) {
    InputField& field = AddField(parent, std::move(name), placeholderKey, at, width);
    field.isSecret = true;
    return field;
}

Text& AddErrorLabel(Object& parent, Vec2 at, float width) {
    return Kit::Label(parent, "", {.at = at, .size = {width, 15}},
                      {.size = 7.5f, .color = Palette::CAPE.Darker(0.1f)});
}

Sprite& AddPortrait(Object& parent, const Placement& placement) {
    Shape& disc = Kit::Box(parent, "portrait", placement, Palette::WHITE, Shape::ROUND);
    // The lip grows with the portrait up to a limit. It is taken from the height, so the placement
    // must give a size and not rely on stretching.
    disc.lip = std::min(placement.size.y / 18, Kit::LIP * 1.5f);
    return disc.object().AddChild("avatar", {.stretch = Vec2{0.72f}}).Add<Sprite>();
}

Text& AddTypedLabel(Object& parent, const Placement& placement, TextStyle style) {
    Object& window = parent.AddChild("window", placement);
    // The mask sits on a window around the label, which cuts off a text too long for the
    // placement.
    window.Add<Mask>();
    Text& label = Kit::Label(window, "", FILL, std::move(style));
    label.isUserInput = true;
    return label;
}

void SetInteractable(Button& button, bool interactable) {
    button.interactable = interactable;
    // The colour follows the flag, so change both through here. Enabling always paints the button
    // in the mascot's colour, whatever colour it was built with.
    button.object().Get<Shape>().color = interactable ? Palette::MASCOT : Palette::MIST.Darker(0.12f);
}

}  // namespace Kuvo::Profile::ProfileKit
