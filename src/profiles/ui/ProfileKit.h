#pragma once

#include "framework/kit/Notice.h"
#include "profiles/ui/ProfileView.h"

// The pieces that the profile screens share. Texts are given by key.
namespace Kuvo::Profile::ProfileKit {

using Kit::AddNotice, Kit::Notice, Kit::Popup;

constexpr Vec2 SHEET_SIZE{272, 180};
constexpr float CONTROL_HEIGHT = 21;
constexpr float SMALL_BUTTON = 20.5f;
inline const TextStyle NOTE{.size = 7, .color = Palette::SOFT_INK, .bold = false};

// A hidden view that takes the whole screen.
template <std::derived_from<ProfileView> View>
View& AddView(Object& screens, std::string name, PlayerProfileManager& manager) {
    Object& root = screens.AddChild(std::move(name), {.stretch = {1, 1}, .active = false});
    root.Add<HitArea>();
    return root.Add<View>(manager);
}

// Darkens the meadow and gives the view a cream sheet to put things on.
Object& AddSheet(ProfileView& view, Vec2 size = SHEET_SIZE);
Button& AddBack(Object& view, std::string name);
void AddTitle(Object& sheet, const char* key);

void Opens(Button& button, Object& popup);

Button& AddButton(Object& parent, std::string name, const char* key, Vec2 at, float width,
                  Color color = Palette::MASCOT);
InputField& AddField(Object& parent, std::string name, const char* placeholderKey, Vec2 at, float width);
InputField& AddPasswordField(Object& parent, std::string name, const char* placeholderKey, Vec2 at,
                             float width);
Text& AddErrorLabel(Object& parent, Vec2 at, float width);
// A picture on a white disc.
Sprite& AddPortrait(Object& parent, const Placement& placement);
// A label for a name or an address that a person typed.
Text& AddTypedLabel(Object& parent, const Placement& placement, TextStyle style);

// For a form's main button, which is grey while it cannot be pressed.
void SetInteractable(Button& button, bool interactable);

}  // namespace Kuvo::Profile::ProfileKit
