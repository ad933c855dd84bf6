/*
 * Builds the feedback objects from kit parts and ties their texts, icons, animators and particles
 * to the components that run them. AddFeedback stores its components in the GameHost, while
 * AddStars and AddBalloons return theirs for the caller to start. The components reach the
 * animator states, triggers and booleans by the strings given here, so a name has to change on
 * both sides at once.
 */
#include "framework/feedback/FeedbackScene.h"

#include "framework/GameHost.h"
#include "framework/feedback/BalloonSetup.h"
#include "framework/feedback/CallToActionManager.h"
#include "framework/feedback/CustomEdgeObjectSpawner.h"
#include "framework/feedback/GameTimeDisplay.h"
#include "framework/feedback/ProgressBarManager.h"
#include "framework/kit/Kit.h"
#include "localization/I18n.h"

namespace {

const std::vector<Color> CONFETTI = {Palette::LETTERS, Palette::NUMBERS, Palette::LOGIC,
                                     Palette::WORLD,   Palette::ART,     Palette::SUN};
constexpr int BALLOON_COUNT = 15;
constexpr float BEYOND_SCREEN = 190;
constexpr float BALLOON_START = 158;
constexpr float BALLOON_SPACING = 15;

ProgressBarManager& AddProgressBar(Object& root) {
    constexpr float AWAY_Y = 16, RESTING_Y = -14, FORWARD_Y = -17;
    // Stepping forward enlarges the bar by 12 per cent: 0.32 * 1.12 = 0.3584.
    constexpr float SCALE = 0.32f, FORWARD_SCALE = 1.12f * SCALE;
    constexpr float SEGMENT_HEIGHT = 40;
    constexpr Vec2 STAR_SIZE{34, 34};
    // An empty segment shows its star too, in a grey that is plain to see on the white bar.
    constexpr Color EMPTY_STAR = Color::Hex(0xB3AFC9);

    Object& holder = root.AddChild(
        "progress", {.at = {0, AWAY_Y}, .anchor = Anchor::TOP, .scale = SCALE, .layer = Layer::Hud});
    auto& bar = holder.Add<ProgressBarManager>();
    Shape& background =
        holder.AddChild("background", {.size = {0, 62}}).Add<Shape>(Palette::WHITE, Shape::ROUND, 6);
    background.border = 2;
    background.borderColor = Palette::MIST.Darker(0.1f);
    bar.background = background.object();
    // InitializeProgressBar works out segment widths with the same segmentGap, so a different gap
    // here would make the row miss its intended width.
    const LayoutStyle row{.columns = LayoutStyle::ROW, .gap = {bar.segmentGap, 0}};
    bar.shadowHolders = Kit::Grid(holder, "shadows", {}, row);
    bar.barHolders = Kit::Grid(holder, "bars", {}, row);
    // Segments are made once for the longest game, with no width yet; InitializeProgressBar sizes
    // them and shows as many as there are rounds. Shadow, bar and star of one round share an
    // index.
    for (int i = 0; i < ProgressBarManager::MOST_ROUNDS; ++i) {
        Shape& shadow =
            Kit::Box(*bar.shadowHolders, "shadow", {.size = {0, SEGMENT_HEIGHT}}, {}, Shape::ROUND);
        Kit::Image(shadow.object(), Picture("ui/star"), {.size = STAR_SIZE}, EMPTY_STAR);
        bar.sessionBarShadows.emplace_back(shadow);
        bar.sessionBars.emplace_back(
            Kit::Box(*bar.barHolders, "bar", {.size = {0, SEGMENT_HEIGHT}}, {}, Shape::ROUND));
        bar.barStars.emplace_back(
            Kit::Image(bar.sessionBars.back()->object(), Picture("ui/star"), {.size = STAR_SIZE}).object());
    }
    bar.progressBarAnimator = holder.Add<Animator>();
    bar.progressBarAnimator->AddState("away", 0.3f)
        .To(Prop::Y(holder), AWAY_Y, Ease::In)
        .OnBool("InPlay", true, "resting");
    // This state also sets the scale, because the bar may come back from "forward" enlarged.
    // "forward" is reached only from here, while the end of InPlay leads to "away" from either
    // state.
    bar.progressBarAnimator->AddState("resting", 0.4f)
        .To(Prop::Y(holder), RESTING_Y, Ease::Back)
        .To(Prop::Scale(holder), SCALE)
        .OnBool("InPlay", false, "away")
        .OnBool("IsVisible", true, "forward");
    bar.progressBarAnimator->AddState("forward", 0.3f)
        .To(Prop::Y(holder), FORWARD_Y, Ease::Out)
        .To(Prop::Scale(holder), FORWARD_SCALE, Ease::Back)
        .OnBool("InPlay", false, "away")
        .OnBool("IsVisible", false, "resting");
    return bar;
}

// "12 min 34 sec" about the parent's centre; answers the two numbers.
std::pair<Text&, Text&> AddTime(Object& parent, Vec2 at, float scale, Color color) {
    Object& row = parent.AddChild("time", {.at = at, .size = {120, 30}, .scale = scale});
    // The number is right-aligned to end at x and its unit starts at x + 2, so the two stay
    // together whether the number has one digit or more.
    const auto part = [&](float x, std::string unit) -> Text& {
        Kit::Label(row, std::move(unit), {.at = {x + 16, -4.5f}, .size = {28, 16}},
                   {.size = 10, .color = Palette::SOFT_INK, .align = Align::Left, .wrap = false});
        return Kit::Label(row, "", {.at = {x - 18, 0}, .size = {36, 0}},
                          {.size = 24, .color = color, .align = Align::Right});
    };
    return {part(-34, I18n::GetText("CurrentTimeMin")), part(32, I18n::GetText("CurrentTime"))};
}

Animator& AddBounce(Object& icon) {
    auto& animator = icon.Add<Animator>();
    animator.AddState("still").To(Prop::Scale(icon), 1).To(Prop::Rotation(icon), 0);
    animator.AddState("bounce", 0.9f)
        .Animate(Prop::Scale(icon), {1, 1.3f, 1, 1.15f, 1})
        .Animate(Prop::Rotation(icon), {0, -10, 10, -5, 0});
    // Both triggers work from any state, so "Reset" can cut a bounce short and put the icon back
    // upright at its normal size.
    animator.AnyState().OnTrigger("Reset", "still").OnTrigger("Activate", "bounce");
    return animator;
}

GameTimeDisplay& AddTimeDisplay(Object& root, Object& dimmer) {
    auto& display = root.AddChild("time display", {.layer = Layer::Celebration}).Add<GameTimeDisplay>();
    display.dimmer = dimmer;
    display.timeSound = Sound("ui/stars");
    display.recordSound = Sound("ui/record");
    display.celebrationSound = Sound("ui/fanfare");

    // Only the panel starts inactive. The component and the confetti hang on its parent, so
    // switching the panel does not switch them.
    Object& panel =
        Kit::Panel(display.object(), "panel", {.at = {0, -14}, .size = {156, 96}, .active = false});
    display.uiElements = panel;
    panel.Add<Animator>().AddState("appear", 0.4f).Animate(Prop::Scale(panel), {0, 1}, Ease::Back);
    Object& badge = panel.AddChild("badge", {.at = {0, 8}, .size = {62, 62}, .anchor = Anchor::TOP});
    badge.Add<Shape>(Palette::WHITE, Shape::ROUND, Kit::LIP);
    // Stopwatch and trophy lie on the same spot of the badge; Show turns on one and turns off the
    // other.
    display.timeIcon = Kit::Image(badge, Picture("emoji/stopwatch"), {.size = {44, 44}}).object();
    display.recordIcon = Kit::Image(badge, Picture("emoji/trophy"), {.size = {44, 44}}).object();
    display.bigIconAnimator = AddBounce(badge);
    // The best time is under this one when there is an earlier one; without it this one moves down.
    Object& lines = Kit::Grid(panel, "lines", {.at = {0, -11}}, {.gap = {0, 7}});
    std::tie(display.minutesText, display.secondsText) = AddTime(lines, {}, 1, Palette::INK);

    Object& best = Kit::Box(lines, "best", {.size = {112, 22}}, Palette::WHITE, Shape::ROUND).object();
    // The whole row is switched by ShowBestTime, trophy and units included, so nothing of it shows
    // when there is no best time.
    display.bestTimeElements = best;
    display.smallRecordIconAnimator =
        AddBounce(Kit::Image(best, Picture("emoji/trophy"), {.at = {-42, 0}, .size = {15, 15}}).object());
    std::tie(display.bestMinutesText, display.bestSecondsText) =
        AddTime(best, {8, 0}, 0.6f, Palette::LETTERS);

    // The side sets both place and direction: the burst at x = -78 gets the range 70 to 140, the
    // one at x = 78 gets 40 to 110.
    for (const float side : {-1.0f, 1.0f}) {
        display.pss.emplace_back(
            display.object()
                .AddChild("confetti", {.at = {side * 78, 10}})
                .Add<ParticleSystem>(ParticleStyle{.colors = CONFETTI,
                                                   .burst = 36,
                                                   .size = {4, 7},
                                                   .speed = {80, 220},
                                                   .direction = {55 - side * 15, 125 - side * 15},
                                                   .lifetime = {1.8f, 2.8f},
                                                   .spin = 400,
                                                   .gravity = 130,
                                                   .drag = 1.5f}));
    }
    return display;
}

void AddBalloon(Object& balloons, int index) {
    // Stepping by 3 modulo 5 visits all five columns before one repeats: x runs -124, 62, -62,
    // 124, 0. Each balloon also starts 15 lower than the one before, from -158 down to -368 for
    // the last of 15, so they arrive one after another.
    const Vec2 start(index * 3 % 5 * 62 - 124, -BALLOON_START - static_cast<float>(index) * BALLOON_SPACING);
    Object& flight = balloons.AddChild("flight", {.at = start});
    // Sound, shreds and BalloonSetup belong to the flight rather than to the balloon, so they
    // outlast the balloon when the pop destroys it. BalloonSetup looks for the AudioSource on its
    // own object, which is this one.
    flight.Add<AudioSource>(Sound("ui/pop"));
    flight.Add<Animator>()
        .AddState("rise", (BEYOND_SCREEN - start.y) / Random::Range(52.0f, 64.0f))
        .To(Prop::Y(flight), BEYOND_SCREEN, Ease::Linear);

    auto& setup = flight.Add<BalloonSetup>();
    Object& balloon = flight.AddChild("balloon", {.size = {38, 48}});
    setup.balloonObject = balloon;
    // The picture is 72 high and the balloon's own box 48; aligned at the top, the picture hangs
    // 24 units below the box. The shine uses the same placement to lie exactly over it.
    const Placement picture{.size = {38, 72}, .anchor = Anchor::TOP, .pivot = Anchor::TOP};
    setup.balloonSprite = Kit::Image(balloon, Picture("feedback/balloon"), picture);
    Kit::Image(balloon, Picture("feedback/shine"), picture);
    balloon.Add<Button>().onDown.Add(&setup, &BalloonSetup::BalloonAnimation);

    auto& shreds = flight.Add<ParticleSystem>(ParticleStyle{
        .burst = 12, .size = {3, 6}, .speed = {60, 130}, .lifetime = {0.4f, 0.6f}, .gravity = 200});
    setup.balloonAnimator = balloon.Add<Animator>();
    setup.balloonAnimator->AddState("float");
    // BalloonAnimation plays this state by its full name. Its 0.15 seconds must stay below
    // balloonDestroyTimer, 0.21 by default, or the balloon would vanish before the pop ends.
    setup.balloonAnimator->AddState("Base Layer.balloon_pop", 0.15f)
        .To(Prop::Scale(balloon), 1.3f, Ease::Out)
        .To(Prop::Alpha(balloon), 0)
        .At(0, [&shreds, &setup, &balloon] {
            shreds.object().size = balloon.size * 0.5f;
            // The balloon was shifted sideways inside the flight by OnFirstFrame, so the flight's
            // pivot is moved to bring its box over it. The size must be set first: a 38 wide
            // balloon gives a box of 19, and a shift of 19 then gives a pivot of -2.
            shreds.object().pivot.x = -2 * balloon.position.x / shreds.object().size.x;
            // The colour is read at the moment of the pop, because the tint is not chosen until
            // OnFirstFrame.
            shreds.style.colors = {setup.balloonSprite->color};
            shreds.Play();
        });
}

Object& AddFallingThing(Object& parent) {
    Object& thing = parent.AddChild("falling");
    // The picture is left empty here; the spawner fills it in from its sprites once this function
    // has returned.
    Object& sprite = Kit::Image(thing, {}, {.size = {12, 12}}).object();
    // The spawner sets the position of the outer object after this call, so the fall moves the
    // inner sprite, relative to that point. It drops 380 units in 5 seconds, and the outer object
    // is then destroyed with it.
    thing.Add<Animator>()
        .AddState("fall", 5)
        .To(Prop::Y(sprite), -2 * BEYOND_SCREEN, Ease::Linear)
        .To(Prop::Rotation(sprite), Random::Range(-300.0f, 300.0f), Ease::Linear)
        .AtEnd([&thing] { thing.Destroy(); });
    return thing;
}

}  // namespace

void AddFeedback(Object& root, GameHost& gm) {
    gm.pbm = AddProgressBar(root);
    gm.onMenuLoad.Add(gm.pbm.Get(), &ProgressBarManager::Hide);
    // The dimmer is dereferenced here, so the host must have it before AddFeedback is called.
    gm.gameTimeDisplay = AddTimeDisplay(root, *gm.dimmer);
    gm.cta = root.AddChild("call to action").Add<CallToActionManager>();
    gm.cta->callToActionSounds = {Speech("calltoact.balloons"), Speech("calltoact.stretch")};
}

StarsCelebration& AddStars(Object& parent, Placement placement, float reach) {
    placement.layer = Layer::Celebration;
    auto& celebration = parent.AddChild("stars", placement).Add<StarsCelebration>();
    // No audioSource is set, so ShowStars plays this clip through MainSoundManager.
    celebration.clip = Sound("ui/stars");
    // Number, speed and gravity grow in step with reach, but size only with its square root: a
    // reach of 4 gives 96 stars, four times as fast and twice as large.
    celebration.stars =
        celebration.object().Add<ParticleSystem>(ParticleStyle{.picture = Picture("emoji/star"),
                                                               .burst = Round(24 * reach),
                                                               .size = Vec2{12, 24} * std::sqrt(reach),
                                                               .speed = Vec2{110, 330} * reach,
                                                               .lifetime = {0.9f, 1.4f},
                                                               .gravity = 90 * reach,
                                                               .drag = 2.2f});
    return celebration;
}

Object& AddBalloons(Object& root) {
    Object& balloons = root.AddChild(
        "balloons", {.stretch = {1, 1}, .layer = Layer::Celebration, .order = 1, .active = false});
    auto& shower =
        balloons.AddChild("shower", {.stretch = {1, 1}, .order = -2}).Add<CustomEdgeObjectSpawner>();
    // The spawner takes the height from minPoint alone, so only the left point needs the offset of
    // 10.
    shower.minPoint = shower.object().AddChild("left", {.at = {0, 10}, .anchor = Anchor::TOP_LEFT});
    shower.maxPoint = shower.object().AddChild("right", {.anchor = Anchor::TOP_RIGHT});
    shower.spawnableTemplate = AddFallingThing;
    shower.sprites = {Picture("emoji/star"), Picture("emoji/blossom"), Picture("emoji/cherry-blossom")};
    // Six a second for three seconds makes about 18 falling things.
    shower.spawnRate = 6;
    shower.duration = 3;
    for (int i = 0; i < BALLOON_COUNT; ++i) AddBalloon(balloons, i);
    return balloons;
}
