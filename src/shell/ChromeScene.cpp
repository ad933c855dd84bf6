/*
 * Builds the shell's buttons, dimmer, fader, loading bar and input block in code and stores them
 * in the MainGameManager, which shows, hides and triggers them later. AddChrome is the way in, and
 * it makes the hud before the helpers that hang buttons on it. Movement lives in Animator states.
 * Other code plays some of these by name, so renaming a state here means changing its callers too.
 * The swirl buttons start inactive and pop in when the manager activates them.
 */
#include "shell/ChromeScene.h"

#include "framework/BackButton.h"
#include "framework/feedback/AudioReplayButtonGeneric.h"
#include "framework/kit/Kit.h"
#include "localization/I18n.h"
#include "shell/Fader.h"
#include "shell/LoadingBar.h"

namespace {

constexpr float FADE_TIME = 0.3f;
// Used twice: as the length of the icon's turn and as the delay that the restart button hands to
// RestartGame, so that the scene is replaced when the turn ends.
constexpr float SWIRL_TIME = 0.5f;
constexpr Vec2 LOADING_BAR_SIZE{LoadingBar::sliderMaxWidth, 36};

template <class Control>
Control& AddChromeButton(Object& parent, std::string name, Picture icon, const Placement& placement) {
    // The control goes on the disc's own object, so switching that object off, as the manager does
    // through backBtnObject, takes away the picture and the control together.
    Object& disc = Kit::Disc(parent, std::move(name), std::move(icon), placement, Palette::WHITE);
    Kit::ShowAndHide(disc);
    auto& button = disc.Add<Control>();
    button.padding = Kit::EDGE_MARGIN;
    return button;
}

// The hint beside the back button, which fills while the button is held. It ends short of the widest
// progress bar at 4:3.
void AddHoldCountdown(BackButton& back) {
    Shape& pill = Kit::Box(back.object(), "countdown",
                           {.at = {4, 0}, .size = {70, 16}, .anchor = Anchor::RIGHT, .pivot = Anchor::LEFT},
                           Palette::WHITE, Shape::ROUND);
    pill.lip = 1.2f;
    Object& hint = pill.object();
    back.countdownBar = Kit::Box(hint, "bar", FILL, Palette::SUN, Shape::ROUND);
    back.countdownNumbers = Kit::Label(hint, "1", {.at = {9, 0}, .anchor = Anchor::LEFT},
                                       {.size = 10, .color = Palette::LETTERS});
    Kit::Label(hint, I18n::GetText("back.hold"), {.at = {5, 0}, .size = {50, 14}}, {.size = 7.5f});

    // A new press during the 0.2 seconds of "out" goes straight back to "in", without passing
    // through "hidden".
    back.blockCountdown = hint.Add<Animator>();
    back.blockCountdown->AddState("hidden").To(Prop::Alpha(hint), 0).OnBool("isDown", true, "in");
    back.blockCountdown->AddState("in", 0.12f).To(Prop::Alpha(hint), 1).OnBool("isDown", false, "out");
    back.blockCountdown->AddState("out", 0.2f).To(Prop::Alpha(hint), 0).OnBool("isDown", true, "in");
}

// A button that pops in when shown, and whose icon can swirl.
Button& AddSwirlButton(Object& parent, std::string name, Picture icon, Placement placement, Color color) {
    placement.active = false;
    Button& button = Kit::RoundButton(parent, std::move(name), std::move(icon), placement, color);
    // Only the icon turns, not the whole button. This relies on RoundButton making the icon the
    // first child.
    const Property turn = Prop::Rotation(button.object().Child(0));
    auto& animator = button.object().Add<Animator>();
    // It takes the pointer only at its full size, not while it pops in.
    const auto whole = [&object = button.object()](float progress) { object.takesPointer = progress >= 1; };
    // The turn is set back to 0 because hiding the button in the middle of a swirl can leave the
    // icon askew.
    animator.AddState("appear", 0.35f)
        .To(turn, 0)
        .Animate(Prop::Scale(button.object()), {0, 1}, Ease::Back)
        .Each(whole);
    // RestartGame plays this state by name. It may cut the pop-in short, so it sets the full scale
    // and the pointer itself; otherwise the button could stay small and deaf to presses. A turn to
    // -360 ends with the icon looking as it does at 0.
    animator.AddState("restart_button_swirl", SWIRL_TIME)
        .Animate(turn, {0, -360})
        .To(Prop::Scale(button.object()), 1)
        .Each([&object = button.object()](float) { object.takesPointer = true; });
    return button;
}

void AddCornerButtons(Object& hud, MainGameManager& gm) {
    gm.backBtn = AddChromeButton<BackButton>(hud, "back", Picture("ui/back"), Kit::Corner(Anchor::TOP_LEFT));
    gm.backBtn->interactable = false;
    gm.backBtnObject = gm.backBtn->object();
    AddHoldCountdown(*gm.backBtn);

    // Settings, skip, replay, start over and the game statistics button all get the same top-right
    // placement, so any two that are shown together lie on top of each other.
    gm.settingsBtn =
        AddChromeButton<ChromeButton>(hud, "settings", Picture("ui/gear"), Kit::Corner(Anchor::TOP_RIGHT));
    gm.settingsButton = gm.settingsBtn->object();
    gm.skipTutorial =
        AddChromeButton<ChromeButton>(hud, "skip", Picture("ui/close"), Kit::Corner(Anchor::TOP_RIGHT));
    gm.skipTutorial->interactable = false;

    Button& replay =
        AddSwirlButton(hud, "replay", Picture("ui/speaker"), Kit::Corner(Anchor::TOP_RIGHT), Palette::SUN);
    replay.onClick.Add(&replay.object().Add<AudioReplayButtonGeneric>(),
                       &AudioReplayButtonGeneric::ReplayAudio);
    gm.soundReplayButton = replay.object();
    gm.restartGameStateButton =
        AddSwirlButton(hud, "start over", Picture("ui/restart"), Kit::Corner(Anchor::TOP_RIGHT), Palette::SUN)
            .object();

    // ToggleButtons searches below leftButtons and topButtons, so a menu button must be put under
    // one of them to take part in the slots.
    gm.leftBtnContainer = hud.AddChild("left container", FILL);
    gm.leftButtons = gm.leftBtnContainer->AddChild("left buttons", FILL);
    gm.topButtons = hud.AddChild("top buttons", FILL);
}

void AddEndScreenButtons(Object& hud, MainGameManager& gm) {
    Button& restart = AddSwirlButton(hud, "restart", Picture("ui/restart"), {.size = {54, 54}}, Palette::SUN);
    restart.onClick.Add(&gm, [&gm] { gm.RestartGame(SWIRL_TIME); });
    gm.RestartGameBtn = restart.object();
    gm.ProfileStatsBtn = AddSwirlButton(hud, "game statistics", Picture("emoji/bar-chart"),
                                        Kit::Corner(Anchor::TOP_RIGHT), Palette::WHITE)
                             .object();
}

Object& AddDimmer(Object& root) {
    // The shape's colour holds the strength of 0.14, while the animator moves the object's own
    // alpha from 0 to 1. As the two are separate, SetDimmerTransparency can change the strength
    // without disturbing the fade.
    Object& dimmer = Kit::Box(root, "dimmer", {.stretch = {1, 1}, .layer = Layer::Dimmer, .active = false},
                              Palette::INK.WithAlpha(0.14f))
                         .object();
    dimmer.Add<Animator>().AddState("appear", FADE_TIME).Animate(Prop::Alpha(dimmer), {0, 1});
    return dimmer;
}

// It starts covered, and each trigger turns it the other way.
Animator& AddFader(Object& overlay) {
    Object& cover = Kit::Box(overlay, "fader", FILL, Palette::SKY).object();
    Kit::Image(cover, Picture("mascot/kuvo"), {.at = {0, 14}, .size = {90, 90}});
    auto& fader = cover.Add<Fader>();
    auto& animator = cover.Add<Animator>();
    const Property alpha = Prop::Alpha(cover);
    // One round trip: RevealMenu's trigger takes "covered" to "fade out"; ReturnToMenu's trigger
    // starts "fade in", whose end lets the loaded scene activate. "fade in" has no trigger of its
    // own, so it must move on to "covered" for the next trigger to uncover the screen.
    animator.AddState("covered").To(alpha, 1).OnTrigger("trigger", "fade out");
    animator.AddState("fade out", FADE_TIME).To(alpha, 0).OnTrigger("trigger", "fade in");
    animator.AddState("fade in", FADE_TIME)
        .To(alpha, 1)
        .AtEnd([&fader] { fader.OnFadedIn(); })
        .Then("covered");
    return animator;
}

LoadingBar& AddLoadingBar(Object& overlay) {
    Object& holder = overlay.AddChild("loading bar", {.at = {0, -48}});
    Object& track = Kit::Box(holder, "track", {.size = LOADING_BAR_SIZE + 14.0f, .scale = 0.25f},
                             Palette::WHITE, Shape::ROUND)
                        .object();
    // LoadingBar plays its states on the Animator of its own object, so this call belongs on the
    // holder and not on the track.
    Kit::ShowAndHide(holder);
    auto& bar = holder.Add<LoadingBar>();
    // The left pivot at x = -200 pins the left end, so SetProgress only has to change the width.
    // From 50 to 400 wide, the right end moves from -150 to 200, inside a track that reaches from
    // -207 to 207.
    bar.slider =
        Kit::Box(track, "slider",
                 {.at = {-LOADING_BAR_SIZE.x / 2, 0}, .size = LOADING_BAR_SIZE, .pivot = Anchor::LEFT},
                 Palette::SUN, Shape::ROUND)
            .object();
    return bar;
}

}  // namespace

void AddChrome(Object& root, MainGameManager& gm) {
    gm.dimmer = AddDimmer(root);
    gm.frontCanvas = root.AddChild("hud", {.stretch = {1, 1}, .layer = Layer::Hud});
    AddCornerButtons(*gm.frontCanvas, gm);
    AddEndScreenButtons(*gm.frontCanvas, gm);

    Object& overlay = root.AddChild("overlay", {.stretch = {1, 1}, .layer = Layer::Overlay});
    gm.fader = AddFader(overlay);
    gm.loadingBar = AddLoadingBar(overlay);
    // The block starts active while inputBlocked is false, so Update leaves it in place until a
    // first BlockInputFor has run out.
    gm.blockObject = overlay.AddChild("input block", FILL).Add<HitArea>().object();
}
