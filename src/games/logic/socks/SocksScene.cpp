/*
 * Builds the sock game's scene: it creates the manager, hands it pictures, sounds and speech, then
 * hangs the socks on a line and sets a pair of display spots below it. The helpers make objects
 * with their animators and return the component that the manager keeps as its handle. A sock's
 * button calls back into the manager with the sock's place, while the animators wait for named
 * triggers and one flag. Those names are plain strings, so a renamed one must change wherever it
 * is set as well.
 */
#include "games/logic/socks/SocksScene.h"

#include "framework/GameScene.h"
#include "framework/feedback/FeedbackScene.h"
#include "games/logic/socks/SockMatchingManager.h"

using Kuvo::Game::SockMatchingManager;

namespace {

// The pictures that build.py draws for each theme.
constexpr int SOCKS_PER_THEME = 18;

constexpr float LINE_Y = 60;
constexpr float LINE_LENGTH = 560;  // Beyond both sides of the widest screen.
// Neighbouring places are 82 apart, so socks 40 wide leave 42 between them for the swing.
constexpr std::array<float, SockMatchingManager::HANGING_SOCKS> HANGING_X{-54, 28, 110};
constexpr Vec2 SOCK_SIZE{40, 54};
constexpr Vec2 PEG_SIZE{9, 15};
constexpr float PAIR_TOP = -32;
// The two spots are 44 apart, which leaves 4 between socks 40 wide.
constexpr float MATCH_X = 7, GAP_X = 51;
constexpr Color CORD = Color::Hex(0x8A6A4F);

constexpr float APPEAR_TIME = 0.35f;
constexpr float SWING_TIME = 3.2f;
constexpr float SWING_ANGLE = 3.5f;
constexpr float SHAKE_TIME = 0.5f;
constexpr float GONE_TIME = 0.4f;
constexpr float SHOW_TIME = 0.3f;
constexpr float BOUNCE_TIME = 0.5f;

std::vector<Picture> SockPictures(const std::string& theme) {
    std::vector<Picture> pictures;
    // For the theme "sock" the names run from socks/sock-0 to socks/sock-17, so an index in the
    // list is also the picture's number.
    for (int i = 0; i < SOCKS_PER_THEME; ++i) pictures.emplace_back(fmt::format("socks/{}-{}", theme, i));
    return pictures;
}

// A sock pegged to the line: it drops in with a swing, shakes its head at a wrong tap and shrinks away
// at the end of the round.
// The peg stays on the line when its sock flies down.
Sprite& AddHangingSock(SockMatchingManager& game, Object& line, int place) {
    Object& peg = line.AddChild(fmt::format("peg {}", place), {.at = {HANGING_X[place], LINE_Y}});
    // Order 2 draws the peg over its sock, which has order 1, so that it seems to grip the cloth.
    Kit::Image(peg, Picture("socks/peg"), {.at = {0, -PEG_SIZE.y / 4}, .size = PEG_SIZE, .order = 2});
    Object& sock =
        peg.AddChild(fmt::format("sock {}", place), {.size = SOCK_SIZE, .pivot = Anchor::TOP, .order = 1});
    Sprite& sprite = sock.Add<Sprite>();
    // The place is captured by value because the caller's loop variable is gone by the time of a
    // tap; the game is captured by reference and must outlive the button.
    sock.Add<Button>().onClick.Add(&game, [&game, place] { game.OnSockClick(place); });

    Animator& animator = sock.Add<Animator>();
    // "gone" leaves a sock at scale 0 and alpha 0, and "shake" can be cut off while tilted, so
    // this state puts back scale, alpha and rotation before a sock is used again.
    animator.AddState("Reset", APPEAR_TIME)
        .Animate(Prop::Scale(sock), {0.4f, 1}, Ease::Back)
        .To(Prop::Alpha(sock), 1)
        .To(Prop::Rotation(sock), 0)
        .Then("swing");
    // The angles start and end at 0, so the loop has no jump where it starts over.
    animator.AddState("swing", SWING_TIME)
        .Animate(Prop::Rotation(sock), {0, SWING_ANGLE, 0, -SWING_ANGLE, 0})
        .Loop();
    animator.AddState("shake", SHAKE_TIME)
        .Animate(Prop::Rotation(sock), {0, -14, 11, -7, 3, 0})
        .Then("swing");
    // The sock is switched off only after the 0.4 seconds of shrinking; it has to be made active
    // again before its next round.
    animator.AddState("gone", GONE_TIME)
        .To(Prop::Scale(sock), 0, Ease::In)
        .To(Prop::Alpha(sock), 0)
        .AtEnd([&sock] { sock.SetActive(false); });
    animator.AnyState().OnTrigger("OnClick", "shake").OnTrigger("OnDisappear", "gone");
    return sprite;
}

// A sock below the line that pops in and out by "AreVisible" and hops at "DoBounce".
Animator& AddDisplay(Object& parent, std::string name, float x, Picture picture) {
    Object& display =
        parent.AddChild(std::move(name), {.at = {x, PAIR_TOP}, .size = SOCK_SIZE, .pivot = Anchor::TOP});
    display.Add<Sprite>(std::move(picture));
    Animator& animator = display.Add<Animator>();
    // Showing is a flag, not a trigger, so the display stays in "hidden" or "shown" for as long as
    // the flag does not change.
    animator.AddState("hidden").To(Prop::Scale(display), 0).OnBool("AreVisible", true, "in");
    animator.AddState("in", SHOW_TIME).Animate(Prop::Scale(display), {0, 1}, Ease::Back).Then("shown");
    animator.AddState("shown")
        .To(Prop::Scale(display), 1)
        .OnBool("AreVisible", false, "out")
        .OnTrigger("DoBounce", "bounce");
    // Neither this state nor "in" has an exit for the flag: a display told to hide meanwhile first
    // returns to "shown" and leaves from there.
    animator.AddState("bounce", BOUNCE_TIME)
        .Animate(Prop::Emphasis(display), {1, 1.18f, 0.96f, 1.06f, 1})
        .Then("shown");
    animator.AddState("out", SHOW_TIME).To(Prop::Scale(display), 0, Ease::In).Then("hidden");
    return animator;
}

Object& AddSnow(Object& root) {
    Object& snow = root.AddChild("snow", {.at = {0, 112}, .size = {420, 6}, .order = -5});
    auto& flakes = snow.Add<ParticleSystem>(ParticleStyle{.picture = Picture("socks/flake"),
                                                          .burst = 12,
                                                          .rate = 7,
                                                          .size = {3, 7},
                                                          .speed = {9, 20},
                                                          .direction = {250, 290},
                                                          .lifetime = {11, 16},
                                                          .spin = 40});
    flakes.Play();
    return snow;
}

}  // namespace

void BuildSocksScene(Scene& scene) {
    auto& game = AddGame<SockMatchingManager>(scene, Picture("socks/garden"));
    game.gameStartClip = Speech("socks.intro");
    game.sessionStartClip = Speech("socks.find");
    game.callToAction = Speech("socks.calltoact");
    game.regularSockSprites = SockPictures("sock");
    game.christmasSockSprites = SockPictures("winter");
    game.regularBackground = Picture("socks/garden");
    game.christmasBackground = Picture("socks/winter");
    game.christmasBackgroundMusic = Sound("socks/winter");
    game.sockMoveSound = Sound("socks/whoosh");
    game.sockAppearSound = Sound("socks/pop");
    game.sparkleSound = Sound("socks/sparkle");
    // AddGame has to come first, since the backdrop is looked up among the root's children by its
    // layer.
    for (Object* child : scene.root.Children()) {
        if (child->layer == Layer::Backdrop) game.backgroundHolder = child->Find<Sprite>();
    }
    game.snowEffect = AddSnow(scene.root);

    Object& field = *game.gameContainer;
    Kit::Box(field, "line", {.at = {0, LINE_Y}, .size = {LINE_LENGTH, 1.6f}}, CORD, 1);
    for (int place = 0; place < SockMatchingManager::HANGING_SOCKS; ++place)
        game.hangingSockHolders[place] = AddHangingSock(game, field, place);

    game.graySockAnimation = AddDisplay(field, "gap", GAP_X, Picture("socks/gap"));
    // The lonely and the matched sock start without a picture; only the gap has a fixed one. The
    // matched sock shares the gap's x, so it appears exactly where the gap is.
    game.matchingVisibleSockAnimation = AddDisplay(field, "lonely sock", MATCH_X, {});
    game.matchedSockAnimation = AddDisplay(field, "matched sock", GAP_X, {});
    // The middle of the two spots: x is (7 + 51) / 2 = 29 and y is -32 - 27 = -59, as the socks
    // hang down from PAIR_TOP.
    const Vec2 pair{(MATCH_X + GAP_X) / 2, PAIR_TOP - SOCK_SIZE.y / 2};
    game.starBurst = AddStars(scene.root, {.at = pair});
}
