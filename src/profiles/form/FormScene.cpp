/*
 * Builds two screens, the profile form and the avatar picker, out of kit controls. The builders
 * place the controls, bind their events to the view or the manager, and store in the view the
 * references its methods use later. The form's values and the visibility of its optional parts are
 * left to the view's Init, so a built form is not ready to show before that has run. The sheet has
 * to exist first, because the portrait, the fields and most buttons are its children.
 */
#include "framework/ui/MovementCheckManager.h"
#include "framework/utils/EnumNames.h"
#include "localization/AppLocaleSettings.h"
#include "localization/I18n.h"
#include "profiles/form/BirthDate.h"
#include "profiles/form/PlayerProfileEditSelectAvatarView.h"
#include "profiles/form/PlayerProfileEditView.h"
#include "profiles/ui/ProfileKit.h"

namespace Kuvo::Profile {
namespace {

using namespace ProfileKit;
using EditView = PlayerProfileEditView;

constexpr float PORTRAIT_X = -90;
constexpr float FORM_X = 40;
constexpr float FORM_WIDTH = 168;
constexpr float HALF_WIDTH = 81;
// The two half columns fill the form's width with a gap of 168 - 2 * 81 = 6 between them: their
// centres are 40 - 43.5 = -3.5 and 40 + 43.5 = 83.5.
constexpr float LEFT_X = FORM_X - (FORM_WIDTH - HALF_WIDTH) / 2;
constexpr float RIGHT_X = FORM_X + (FORM_WIDTH - HALF_WIDTH) / 2;
constexpr float ROW_Y[] = {57, 19, -19};
constexpr int MAX_NAME_LENGTH = 24;

// Writes a control's caption, and answers the control's place below it.
Placement Captioned(Object& sheet, const char* key, Vec2 at, float width) {
    Kit::Label(sheet, I18n::GetText(key), {.at = at + Vec2{0, 16.5f}, .size = {width - 4, 12}},
               {.size = 7, .color = Palette::SOFT_INK, .align = Align::Left});
    return {.at = at, .size = {width, CONTROL_HEIGHT}};
}

// Each option's text key is the name of its type followed by its own.
Dropdown& CreateDropDown(EditView& view, const std::string& enumType, const auto& valueNames,
                         const char* captionKey, Vec2 at) {
    // The options keep the order of valueNames, and the view turns the chosen index back into a
    // value, so that order must match the enum or list it stands for.
    std::vector<std::string> options;
    for (const auto& name : valueNames) options.push_back(I18n::GetText(enumType + name));
    Dropdown& dropdown = Dropdown::Build(*view.sheet, view.object(), enumType, I18n::GetText(captionKey),
                                         options, Captioned(*view.sheet, captionKey, at, HALF_WIDTH));
    dropdown.onValueChanged.Add(&view, &EditView::AreFieldsValid);
    return dropdown;
}

void AddFields(EditView& view, const AppLocaleSettings& settings) {
    Object& sheet = *view.sheet;
    view.nameText =
        Kit::Field(sheet, "Name", "", Captioned(sheet, "ProfileName", {FORM_X, ROW_Y[0]}, FORM_WIDTH));
    view.nameText->maxCharacters = MAX_NAME_LENGTH;
    view.nameText->onValueChanged.Add(&view, &EditView::AreFieldsValid);

    // Just the hint is translated; day, month and year are read in the same order in both
    // languages.
    const char* pattern = settings.appLocale == AppLocale::Estonian ? "PP/KK/AAAA" : "DD/MM/YYYY";
    view.birthDateText = Kit::Field(sheet, "BirthDate", pattern,
                                    Captioned(sheet, "ProfileBirthDate", {LEFT_X, ROW_Y[1]}, HALF_WIDTH));
    // Eight pasted digits fit as well, since they grow to exactly ten characters with the slashes.
    view.birthDateText->maxCharacters = BirthDate::LENGTH;
    // This handler rewrites the text first and then calls AreFieldsValid itself, so the field
    // needs no second binding.
    view.birthDateText->onValueChanged.Add(&view, &EditView::OnBirthDateValueChanged);
    view.birthDateErrorMessage = AddErrorLabel(sheet, {FORM_X, -42}, FORM_WIDTH);
    view.birthDateErrorMessage->text = I18n::GetText("ProfileBirthDateError");

    const auto& languages = settings.profileLocaleSettings.profileLanguages;
    // Filled from the same list as the captions of languageDropdown, so that an index means the
    // same in both. It appends, so it must run once for a view.
    std::ranges::transform(languages, back_inserter(view.profileLanguages), Utils::ParseEnum<Language>);
    view.genderDropdown =
        CreateDropDown(view, "Gender", ValueNames(Gender{}), "ProfileGender", {RIGHT_X, ROW_Y[1]});
    view.languageDropdown =
        CreateDropDown(view, "Language", languages, "ProfileLanguage", {LEFT_X, ROW_Y[2]});
    // The index is later cast to ProfileType, so Home and School must have the same numbers there
    // as in PlayLocation.
    view.locationDropdown = CreateDropDown(view, "PlayLocation", ValueNames(PlayLocation{}),
                                           "ProfileLocation", {RIGHT_X, ROW_Y[2]});
}

void AddPortraitColumn(EditView& view, PlayerProfileManager& manager) {
    Object& sheet = *view.sheet;
    Button& change = Kit::Card(sheet, "ChangeAvatar", {.at = {PORTRAIT_X, 42}, .size = Vec2{68}});
    change.object().Get<Shape>().radius = Shape::ROUND;
    change.onClick.Add(&view, &EditView::ChangeAvatar);
    view.avatar = change.object().AddChild("avatar", {.stretch = Vec2{0.72f}}).Add<Sprite>();
    Shape& badge =
        Kit::Box(change.object(), "badge", {.at = {24, -24}, .size = Vec2{21}}, Palette::SUN, Shape::ROUND);
    badge.lip = 1.4f;
    Kit::Image(badge.object(), Picture("ui/pencil"), {.stretch = Vec2{0.58f}}, Palette::INK);

    // Left without a text here; Init writes the user's name and hides the label when nobody is
    // logged in.
    view.editViewUserInfo = AddTypedLabel(sheet, {.at = {PORTRAIT_X, -24}, .size = {78, 32}}, NOTE);
    Button& logout = AddButton(sheet, "FormSignOut", "AccountSignOut", {PORTRAIT_X, -65}, 72, Palette::WHITE);
    // Goes straight to the manager, as logging out does not depend on what is in the form.
    logout.onClick.Add(&manager, &PlayerProfileManager::ShowLogoutPopup);
    view.logoutButton = logout.object();
}

void AddActions(EditView& view) {
    Object& root = view.object();
    view.saveButton = AddButton(*view.sheet, "SaveProfile", "ProfileSave", {RIGHT_X, -65}, HALF_WIDTH);
    view.saveButton->onClick.Add(&view, &EditView::SaveProfile);

    const Notice deletion = AddNotice(root, "DeleteProfile", Picture("emoji/wastebasket"),
                                      "ProfileDeleteText", "ProfileDelete", Palette::CAPE);
    // The deletion is bound to the notice's confirm button, not to the button on the sheet, so one
    // tap there cannot delete a child.
    deletion.confirm->onClick.Add(&view, &EditView::DeleteProfile);
    view.deleteProfilePopup = deletion.root;
    Button& remove =
        AddButton(*view.sheet, "DeleteProfile", "ProfileDelete", {LEFT_X, -65}, HALF_WIDTH, Palette::WHITE);
    remove.object().FindBelow<Text>()->style.color = Palette::CAPE;
    Opens(remove, deletion.root);
    view.deleteProfileButton = remove.object();

    const Notice leaving =
        AddNotice(root, "LeaveForm", Picture("profiles/nobody"), "ProfileLeaveText", "ProfileContinue");
    // Confirming calls CloseView directly. Going through OnBack again would meet the same
    // condition and ask once more.
    leaving.confirm->onClick.Add(&view, &EditView::CloseView);
    view.backButtonPopup = leaving.root;
    AddBack(root, "FormBack").onClick.Add(&view, &EditView::OnBack);
}

Button& BuildAvatarButton(Object& holder, const Picture& avatar) {
    Button& card = Kit::Card(holder, "Avatar:" + avatar.Name(), {.size = Vec2{37}});
    Kit::Image(card.object(), avatar, {.stretch = Vec2{0.78f}});
    return card;
}

}  // namespace

PlayerProfileEditView& BuildProfileEditView(Object& screens, PlayerProfileManager& manager,
                                            const AppLocaleSettings& settings) {
    auto& view = AddView<EditView>(screens, "ProfileForm", manager);
    // Sets up the sheet that the three calls below dereference, so it stays ahead of them.
    AddSheet(view);
    AddPortraitColumn(view, manager);
    AddFields(view, settings);
    AddActions(view);
    return view;
}

PlayerProfileEditSelectAvatarView& BuildAvatarSelectView(Object& screens, PlayerProfileManager& manager) {
    auto& view = AddView<PlayerProfileEditSelectAvatarView>(screens, "AvatarPicker", manager);
    Object& sheet = AddSheet(view);
    AddTitle(sheet, "ProfileChoosePicture");
    ScrollView& grid = Kit::Scroller(sheet, "Avatars", {.at = {0, -13}, .size = {260, 140}},
                                     ScrollView::Vertical, {.columns = 6, .gap = {5, 8}, .padding = {0, 4}});
    view.avatarButtonsHolder = grid.content;
    // Handed over as a function: the view makes the buttons itself in OnCreated, when it goes
    // through the avatars.
    view.avatarButtonTemplate = BuildAvatarButton;
    // Watches the scrolled content, so that the view can tell a tap on an avatar from the end of a
    // scroll.
    view.movementCheck = view.object().Add<MovementCheckManager>(*grid.content);
    // Leaves without running the view's callback, so the form keeps the avatar it had.
    AddBack(view.object(), "AvatarBack").onClick.Add(&manager, &PlayerProfileManager::OpenPreviousView);
    return view;
}

}  // namespace Kuvo::Profile
