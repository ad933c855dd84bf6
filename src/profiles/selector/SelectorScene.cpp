/*
 * Builds the selector screen: a header, the scrolling row of cards, the popups and the footer. The
 * row starts empty; BuildCard is handed to the view as a template, and the view's Init calls it
 * for the adding card and for the children. Init also decides which footer buttons show and writes
 * the signed-in name. Popups are built before the footer, whose buttons refer to them.
 */
#include "framework/ui/MovementCheckManager.h"
#include "localization/I18n.h"
#include "profiles/selector/PlayerProfileSelectView.h"
#include "profiles/selector/PlayerProfileTutorialPopup.h"
#include "profiles/ui/ProfileKit.h"

namespace Kuvo::Profile {
namespace {

using namespace ProfileKit;
using SelectButton = PlayerProfileSelectButton;
using SelectView = PlayerProfileSelectView;

constexpr Vec2 CARD_SIZE{72, 86};
// The least space at either end of the row, used when the cards fill the width.
constexpr float ROW_MARGIN = 14;
constexpr float FOOTER_BUTTON_WIDTH = 106;
constexpr Color CARD_COLORS[] = {Palette::LETTERS, Palette::NUMBERS, Palette::LOGIC, Palette::ART,
                                 Palette::SUN};

// Keeps a row that is shorter than the screen in its middle.
class CentersRow final : public Component {
    void LateUpdate() override {
        auto& layout = object().Get<Layout>();
        const float padding = Padding();
        // The exchange stores the new padding and answers the old one, so the row is arranged
        // again just when the width or the number of cards has changed.
        if (std::exchange(layout.style.padding.x, padding) != padding) layout.Arrange();
    }
    // Not at rest while the stored padding is out of date, that is, until LateUpdate has caught
    // up.
    bool IsAtRest() const override { return object().Get<Layout>().style.padding.x == Padding(); }
    float Padding() const {
        const float gap = object().Get<Layout>().style.gap.x;
        // The last card has no gap after it. With a gap of 9, three cards take 3 * 81 - 9 = 234,
        // which leaves (400 - 234) / 2 = 83 on each side of a parent 400 wide. Six take 477, the
        // remainder is negative, and ROW_MARGIN applies.
        const float cards = object().ChildCount() * (CARD_SIZE.x + gap) - gap;
        return std::max(ROW_MARGIN, (object().Parent()->RectSize().x - cards) / 2);
    }
};

// Card 0 adds a child.
SelectButton& BuildCard(Object& row, int number) {
    const std::string name = number == 0 ? "NewProfile" : fmt::format("Profile{}", number);
    // Taller than the card by 20, which together with the card's shift of 8 upwards makes room for
    // the small buttons at its lower edge.
    Object& slot = row.AddChild("slot", {.size = CARD_SIZE + Vec2{0, 20}});
    // Sits on the slot rather than on the card, because the small buttons are the card's siblings
    // and report to it too.
    auto& button = slot.Add<SelectButton>();
    Button& card = Kit::Card(slot, name, {.at = {0, 8}, .size = CARD_SIZE}, Palette::CREAM);
    card.onClick.Add(&button, &SelectButton::OnClick);

    const Vec2 faceAt{0, 10};
    // Built before the face so that it lies behind it: 57 against 50 leaves a rim of 3.5 all
    // round. It starts hidden, and UpdateSelectedButton shows it.
    button.greenCircleImage =
        Kit::Box(card.object(), "ring", {.at = faceAt, .size = Vec2{57}, .active = false}, Palette::WORLD,
                 Shape::ROUND)
            .object();
    // Children's colours repeat after the five in the list: card 1 takes the first, card 6 has (6
    // - 1) % 5 = 0 and takes it again.
    const Color tint =
        number == 0 ? Palette::MASCOT : CARD_COLORS[(number - 1) % std::size(CARD_COLORS)].Paler(0.65f);
    Object& face =
        Kit::Box(card.object(), "face", {.at = faceAt, .size = Vec2{50}}, tint, Shape::ROUND).object();
    // The plus remains on card 0 alone; Init replaces it with the avatar when the card has a
    // profile.
    button.image = Kit::Image(face, Picture("ui/plus"), {.stretch = Vec2{number == 0 ? 0.5f : 0.74f}});
    button.nameText = AddTypedLabel(card.object(), {.at = {0, -27}, .size = {66, 15}}, {.size = 9.5f});

    // Builds the edit and statistics buttons alike for all cards, card 0 included; Init then hides
    // both where there is no profile.
    const auto addSmall = [&](const char* suffix, Picture icon, float x,
                              void (SelectButton::*action)()) -> Object& {
        Button& small =
            Kit::RoundButton(slot, name + suffix, icon, {.at = {x, -38.5f}, .size = Vec2{SMALL_BUTTON}});
        small.padding = 0;
        small.onClick.Add(&button, action);
        return small.object();
    };
    button.editButton = addSmall("Edit", Picture("ui/pencil"), -15, &SelectButton::OpenProfile);
    button.statsButton = addSmall("Stats", Picture("ui/chart"), 15, &SelectButton::OpenStats);
    return button;
}

void AddHeader(SelectView& view) {
    Object& root = view.object();
    AddBack(root, "SelectorBack").onClick.Add(&view, &SelectView::OnBack);
    Shape& header = Kit::Box(root, "header", {.at = {0, -19}, .size = {190, 26}, .anchor = Anchor::TOP},
                             Palette::WHITE, Shape::ROUND);
    Kit::Label(header.object(), I18n::GetText("ProfileSelectTitle"), {.size = {-16, 0}, .stretch = {1, 1}},
               {.size = 14});
    // Opens the popup through the view and not with Opens, so that the opening is logged.
    Kit::RoundButton(root, "SelectorTutorial", Picture("ui/info"), Kit::Corner(Anchor::TOP_RIGHT))
        .onClick.Add(&view, [&view] { view.ToggleTutorialPopup(true); });
}

void AddRow(SelectView& view) {
    ScrollView& row =
        Kit::Scroller(view.object(), "ProfileRow", {.at = {0, 1}, .size = {0, 116}, .stretch = {1, 0}},
                      ScrollView::Horizontal, {.gap = {9, 0}, .padding = {ROW_MARGIN, 0}});
    // Added to the content, since it reads the layout and counts the children of its own object.
    row.content->Add<CentersRow>();
    view.sheet = row.object();
    view.profileButtonsHolder = row.content;
    // Watches the content move; the view passes it to the cards, which drop taps made during a
    // scroll.
    view.movementChecker = row.object().Add<MovementCheckManager>(*row.content);
    view.profileButtonTemplate = BuildCard;
}

void AddPopups(SelectView& view, PlayerProfileManager& manager) {
    Object& root = view.object();
    view.introPopup = AddNotice(root, "ProfileIntro", Picture("profiles/together"), "ProfileIntroText").root;
    view.tutorialPopup = PlayerProfileTutorialPopup::Build(root, manager);
    view.profileNotSelectedPopup =
        AddNotice(root, "ProfileNotSelected", Picture("profiles/nobody"), "ProfileNotSelectedText").root;
    view.noInternetPopup =
        AddNotice(root, "ProfileNoInternet", Picture("emoji/electric-plug"), "ProfileNoInternetText").root;

    const Notice skip =
        AddNotice(root, "Skip", Picture("profiles/nobody"), "ProfileSkipText", "ProfileContinue");
    // Skipping goes directly to the manager, while playing together below goes through the view,
    // which closes the popup before it tells the manager.
    skip.confirm->onClick.Add(&manager, &PlayerProfileManager::SkipProfileSelect);
    view.skipPopup = skip.root;

    const Notice together = AddNotice(root, "PlayTogether", Picture("profiles/together"),
                                      "ProfilePlayTogetherText", "ProfileContinue");
    together.confirm->onClick.Add(&view, &SelectView::SelectPlayTogether);
    view.playTogetherInfoPopup = together.root;
}

void AddFooter(SelectView& view, PlayerProfileManager& manager) {
    // Wide enough for three buttons, 3 * 106 + 2 * 7 = 332. Four are added, but Init shows either
    // the sign-in or the signed-in button, not both.
    Object& footer =
        Kit::Grid(view.object(), "footer", {.at = {0, 21}, .size = {340, 24}, .anchor = Anchor::BOTTOM},
                  {.columns = LayoutStyle::ROW, .gap = {7, 0}});
    const auto add = [&](const char* name, const char* key, Color color) -> Button& {
        return AddButton(footer, name, key, {}, FOOTER_BUTTON_WIDTH, color);
    };
    // Dereferences a popup that AddPopups stores, as does the skip button below, so that call must
    // come earlier.
    Opens(add("PlayTogether", "ProfilePlayTogether", Palette::SUN), *view.playTogetherInfoPopup);

    Button& skip = add("Skip", "ProfileSkip", Palette::WHITE);
    Opens(skip, *view.skipPopup);
    view.skipPopupBtn = skip.object();

    Button& signIn = add("SignIn", "AccountSignIn", Palette::WHITE);
    signIn.onClick.Add(&manager, [&manager] { manager.OpenLoginView(); });
    view.directToLoginBtn = signIn.object();

    // Built without a caption of its own, as the label added below holds the user's name and Init
    // sets it.
    Button& account = Kit::TextButton(footer, "SignedInAs", "",
                                      {.size = {FOOTER_BUTTON_WIDTH, CONTROL_HEIGHT}}, Palette::WHITE);
    // The active profile is looked up at the tap, because it can change after the button is built.
    account.onClick.Add(&view, [&view, &manager] { view.OnEditClick(manager.context.activeProfile); });
    view.loggedInAsBtn = account.object();
    view.loggedInAsText =
        AddTypedLabel(account.object(), {.size = {-12, 0}, .stretch = {1, 1}}, {.size = 8, .bold = false});
}

}  // namespace

PlayerProfileSelectView& BuildProfileSelectView(Object& screens, PlayerProfileManager& manager) {
    auto& view = AddView<SelectView>(screens, "ProfileSelector", manager);
    AddHeader(view);
    AddRow(view);
    AddPopups(view, manager);
    AddFooter(view, manager);
    return view;
}

}  // namespace Kuvo::Profile
