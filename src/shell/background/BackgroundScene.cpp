/*
 * Builds the menu's meadows, flag and clouds and wires them to a BackgroundChanger, which gm.bc
 * then points to. The ordinary meadow is only described here, by a template that the changer runs
 * in SetMainSceneBackground. The winter meadow is built at once but kept hidden. Both meadows and
 * the cloud layer get the same leaving animation, so the trigger that takes one away works on the
 * others too.
 */
#include "shell/background/BackgroundScene.h"

#include "framework/kit/Kit.h"
#include "framework/mascot/FAnimationDeactivate.h"
#include "shell/background/BackgroundChanger.h"
#include "shell/background/BackgroundFadeIn.h"
#include "shell/background/Clouds.h"

namespace {

// Above a game's own backdrop, which shows through as the meadow leaves.
constexpr int MEADOW_ORDER = 10;
constexpr float FADE_TIME = 0.45f;
constexpr float CLOUD_REACH = 270;
constexpr float CLOUD_CROSSING_TIME = 260;
// About a pixel of drift at 1280x720.
constexpr float CLOUD_POSE_STEP = 2 * Time::POSE_STEP;

// The trigger "trigger" fades the object out and hides it; showing it brings it back whole.
Animator& AddLeaving(Object& object) {
    // The hider is added first because the end of "leave" calls it: the object is switched off
    // only after its alpha has reached 0.
    auto& hider = object.Add<FAnimationDeactivate>();
    auto& animator = object.Add<Animator>();
    animator.AddState("shown").To(Prop::Alpha(object), 1).OnTrigger("DoAppear", "appear");
    animator.AddState("appear", FADE_TIME).Animate(Prop::Alpha(object), {0, 1});
    animator.AddState("leave", FADE_TIME).To(Prop::Alpha(object), 0).AtEnd([&hider] { hider.Deactivate(); });
    // Leaving is possible from any state, even halfway through "appear". DoAppear, which
    // BackgroundFadeIn pulls, is heard only in "shown".
    animator.AnyState().OnTrigger("trigger", "leave");
    return animator;
}

Object& AddMeadow(Object& parent, Picture picture) {
    Object& meadow =
        parent.AddChild("meadow", {.stretch = {1, 1}, .layer = Layer::Backdrop, .order = MEADOW_ORDER});
    Kit::Backdrop(meadow, std::move(picture));
    AddLeaving(meadow);
    return meadow;
}

// Returns the cloth, not the pole. The cloth must stay a direct child of the pole, since the
// template finds the pole through Parent().
Sprite& AddFlag(Object& meadow) {
    Object& pole =
        Kit::Box(meadow, "flagpole", {.at = {-122, -30}, .size = {1.3f, 38}, .pivot = Anchor::BOTTOM},
                 Palette::CREAM, Shape::ROUND)
            .object();
    // This picture remains in editions that have no entry in flagSprites, such as Hindi.
    return Kit::Image(pole, Picture("meadow/flag_kuvo"),
                      {.at = {9.5f, -7}, .size = {18, 12}, .anchor = Anchor::TOP});
}

Object& AddClouds(Object& root) {
    // One order above the meadow, so that the clouds pass in front of it within the same layer.
    Object& layer =
        root.AddChild("clouds", {.stretch = {1, 1}, .layer = Layer::Backdrop, .order = MEADOW_ORDER + 1});
    layer.tag = "Clouds";
    AddLeaving(layer);
    // Each is a width and a height in the sky.
    for (const Vec2 cloud : {Vec2{30, 84}, Vec2{38, 42}, Vec2{46, 112}, Vec2{54, 64}}) {
        Object& puff = Kit::Image(layer, Picture("meadow/cloud"), {.at = {0, cloud.y}, .size = Vec2{cloud.x}},
                                  Palette::WHITE.WithAlpha(0.88f))
                           .object();
        // Each puff has its own animator, so Clouds can give each its own speed and starting
        // place. For these four the speeds come to 1, 1.5, 2 and 2.5.
        auto& drift = puff.Add<Animator>();
        drift.poseStep = CLOUD_POSE_STEP;
        drift.AddState("cloud_fly", CLOUD_CROSSING_TIME)
            .Animate(Prop::X(puff), {-CLOUD_REACH, CLOUD_REACH}, Ease::Linear)
            .Loop();
    }
    // Added when the puffs are complete, because Clouds goes through the children on being enabled
    // and plays "cloud_fly" on each.
    layer.Add<Clouds>();
    return layer;
}

}  // namespace

void AddBackground(Object& root, MainGameManager& gm) {
    auto& changer = root.AddChild("backgrounds", FILL).Add<BackgroundChanger>();
    gm.bc = changer;
    changer.gm = gm;
    changer.whiteButton = Palette::WHITE;
    changer.grayButton = Palette::MIST.Paler(0.6f);
    changer.backgroundTemplateHolder = changer.object().AddChild("holder", FILL);
    // Until this has run, flagRenderer and flag are not set, so neither SetFlagSprite nor ShowFlag
    // can do its work earlier.
    changer.backgroundTemplate = [&changer](Object& parent) -> Object& {
        Object& meadow = AddMeadow(parent, Picture("meadow/morning"));
        changer.flagRenderer = AddFlag(meadow);
        changer.flag = *changer.flagRenderer->object().Parent();
        return meadow;
    };
    changer.WinterBackground = AddMeadow(changer.object(), Picture("meadow/winter"));
    changer.WinterBackground->Add<BackgroundFadeIn>();
    changer.WinterBackground->SetActive(false);
    changer.flagSprites = {
        {AppLocale::Estonian, Picture("meadow/flag_estonia")},
        {AppLocale::Latvia, Picture("meadow/flag_latvia")},
        {AppLocale::Lithuania, Picture("meadow/flag_lithuania")},
        {AppLocale::Denmark, Picture("meadow/flag_denmark")},
        {AppLocale::Sweden, Picture("meadow/flag_sweden")},
        {AppLocale::Ukraine, Picture("meadow/flag_ukraine")},
        {AppLocale::Poland, Picture("meadow/flag_poland")},
        {AppLocale::English, Picture("meadow/flag_uk")},
    };
    gm.clouds = AddClouds(root);
}
