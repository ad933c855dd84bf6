/*
 * Fills the start page with the mascot on the left and the logo above the play button on the
 * right. The page's content becomes active when it slides into view, and that makes MascotSpot
 * build a new mascot, whose Greeter waves and, once a run, speaks. The play button goes on through
 * RollNextView.
 */
#include "engine/core/Runtime.h"
#include "framework/kit/Kit.h"
#include "framework/mascot/MascotRig.h"
#include "shell/extras/KuvoTheme.h"
#include "shell/menu/MenuManager.h"
#include "shell/menu/MenuScene.h"

namespace {

// The play button's beckoning is smooth enough at this many poses a second.
constexpr float BECKON_POSE_STEP = Time::POSE_STEP;

constexpr float GREETING_TIME = 2.2f;

void AddLogo(Object& page) {
    constexpr struct {
        const char* letter;
        float x, tilt;
        Color color;
    } LETTERS[] = {{"K", -42, 5, Palette::LETTERS},
                   {"u", -11, -3, Palette::SUN},
                   {"v", 16, 3, Palette::NUMBERS},
                   {"o", 42, -4, Palette::LOGIC}};
    Object& logo = page.AddChild("logo", {.at = {72, 36}});
    auto& animator = logo.Add<Animator>();
    AnimationState& arrive = animator.AddState("arrive", 1.2f);
    float start = 0.15f;
    for (const auto& [letter, x, tilt, color] : LETTERS) {
        Object& glyph = Kit::Label(logo, letter, {.at = {x, 0}, .rotation = tilt},
                                   {.size = 50, .color = color, .outline = 2, .lip = 1.8f})
                            .object();
        // A letter hops up by 10 and back within 0.3 seconds, starting 0.12 after the one before.
        // The last starts at 0.51 and lands at 0.81, inside the state's 1.2 seconds; further
        // letters would have to fit in there too.
        arrive.Animate(Prop::Y(glyph), Curve::Keyed({{start, 0}, {start + 0.15f, 10}, {start + 0.3f, 0}}));
        start += 0.12f;
    }
}

void AddPlayButton(Object& page, MenuManager& menu) {
    // The pulse scales this holder, with the button at its centre. It beats twice between 0.6 and
    // 1 second, then rests until the loop's 3 seconds are up.
    Object& holder = page.AddChild("play holder", {.at = {72, -32}});
    auto& beckon = holder.Add<Animator>();
    beckon.poseStep = BECKON_POSE_STEP;
    beckon.AddState("beckon", 3)
        .Animate(Prop::Scale(holder),
                 Curve::Keyed({{0.6f, 1}, {0.7f, 1.08f}, {0.8f, 1}, {0.9f, 1.05f}, {1, 1}}))
        .Loop();
    Kit::RoundButton(holder, "play", Picture("ui/play"), {.size = {58, 58}}, Palette::SUN)
        .onClick.Add(&menu, [&menu] {
            MainSoundManager::Get().BubblePopSound();
            menu.RollNextView();
        });
}

// Kept for the run rather than in the Greeter, which is new each time the page is shown.
struct Greeting {
    bool wasSpoken = false;
};

// Waves whenever the start page comes into view, and the first time says hello.
class Greeter final : public Component {
    void OnEnabled() override {
        object().Get<KuvoFaceAnimator>().KuvoStartIdling();
        object().Get<Mascot>().Perform(Mascot::Pose::Wave, GREETING_TIME);
        if (std::exchange(PerRun<Greeting>().wasSpoken, true)) return;
        After(0.5f, [] { MainSoundManager::Get().PlaySpeech(Speech("menu.hello")); });
    }
};

// Kuvo is rebuilt each time the page is shown, as his blinking and swaying end when he is hidden.
class MascotSpot final : public Component {
    void OnEnabled() override {
        object().DestroyChildren();
        Mascot& mascot = AddMascot(object(), 146, {});
        mascot.object().Add<Greeter>();
        AddKuvoTheme(mascot);
    }
};

}  // namespace

void BuildStartPage(Object& page, MenuManager& menu) {
    page.AddChild("mascot", {.at = {-56, -10}}).Add<MascotSpot>();
    AddLogo(page);
    AddPlayButton(page, menu);
}
