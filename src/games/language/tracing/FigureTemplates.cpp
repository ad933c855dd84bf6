/*
 * Turns figures into templates, functions that build a traceable letter, a picture outline or an
 * ink trail under a given parent. Letter and Outline each work out a fit from the figure's
 * coordinates to the paper, and AddStrokes sends every point through it. AddStroke then makes a
 * part with its touch areas, guide line and cues. All of these follow the same fitted path, so
 * what the finger must meet agrees with what is seen.
 */
#include "games/language/tracing/FigureTemplates.h"

#include "games/language/tracing/TracableLetterCheckpoint.h"
#include "games/language/tracing/TracableObject.h"

namespace {

// Checkpoints overlap, so that a finger within REACH of the line meets every one.
constexpr float REACH = 20;
constexpr float CHECKPOINT_SPACING = 11;
constexpr float END_REACH = 24;
constexpr float AREA_RADIUS = 28;

constexpr Vec2 LETTER_ROOM{184, 132};  // Leaves room on the paper for the guide's width and the start marker.
constexpr Vec2 LETTER_CENTER{0, 4};
constexpr float LARGEST_LETTER_SCALE = 1.45f;
constexpr float GUIDE_MARGIN = 2;  // The guide is this much wider than the ink.
// The side on the paper, not the one in the data: Figure::PICTURE_SIDE is 128, which makes the
// scale 144 / 128 = 1.125.
constexpr float PICTURE_SIDE = 144;
constexpr Vec2 PICTURE_CENTER{0, -13};

constexpr float ARROW_SPACING = 16.5f;
constexpr float MARKER_SIDE = 20;
// Between the start marker, as large as its beckoning makes it, and the star, centre to centre.
constexpr float MARKER_CLEARANCE = MARKER_SIDE * 1.25f;
constexpr float CLEARANCE_STEP = 0.5f;
constexpr Color GUIDE = Color::Hex(0xE4E1F0);
constexpr Color CURRENT_GUIDE = Color::Hex(0xB9B4D6);

// A finished stroke moves from GUIDES to FINISHED, apart from the guides still to be traced.
enum Order { GUIDES = 1, FINISHED, CURRENT, DOTS, TRAIL, MARKERS };

Collider& AddArea(Object& object, float radius, Vec2 center = {}) {
    auto& area = object.Add<Collider>(Collider::Circle{radius});
    area.offset = center;
    return area;
}

// Places checkpoints between the ends only, as those have areas of their own. A path of 50 gives
// ceil(50 / 11) = 5 gaps and so 4 checkpoints, 10 apart; one of 11 or less gives none.
void AddCheckpoints(TracableLetterPart& part, const Polyline& path) {
    const int gaps = static_cast<int>(std::ceil(path.Length() / CHECKPOINT_SPACING));
    for (int i = 1; i < gaps; ++i) {
        const Vec2 at = path.PointAt(path.Length() * static_cast<float>(i) / static_cast<float>(gaps));
        Object& dot = part.cues->AddChild(fmt::format("Checkpoint {}", i),
                                          {.at = at, .size = {3.4f, 3.4f}, .order = DOTS});
        dot.Add<Shape>(Colors::WHITE, Shape::ROUND);
        // Counts from 0, so the number equals the checkpoint's index in middlePoints.
        dot.Add<TracableLetterCheckpoint>(i - 1);
        part.middlePoints.emplace_back(AddArea(dot, REACH))->group = TracableLetterCheckpoint::GROUP;
    }
}

void AddArrows(TracableLetterPart& part, const Polyline& path) {
    part.arrows = part.cues->AddChild("Arrows", {.order = MARKERS});
    Object& start = part.arrows->AddChild(
        "Start",
        {.at = path.PointAt(0), .size = Vec2(MARKER_SIDE), .rotation = path.HeadingAt(0), .order = 1});
    start.Add<Sprite>(Picture("tracing/start"));
    start.Add<Animator>().AddState("beckon", 1).Animate(Prop::Emphasis(start), {1, 1.18f, 1}).Loop();
    // Stops half a marker short of the end, where the star usually stands. A path of 60 has its
    // limit at 50 and gets arrows at 16.5, 33 and 49.5.
    for (float along = ARROW_SPACING; along < path.Length() - MARKER_SIDE / 2; along += ARROW_SPACING) {
        part.arrows
            ->AddChild("Arrow",
                       {.at = path.PointAt(along), .size = {11, 11}, .rotation = path.HeadingAt(along)})
            .Add<Sprite>(Picture("tracing/arrow"), Color::Hex(0x2E9640));
    }
}

// Where a stroke long enough for both marks ends near its own start, the star stands back along it until both
// can be seen whole, though never in the stroke's first half.
void AddGoal(TracableLetterPart& part, const Polyline& path) {
    // A dot, which AddStrokes makes only 0.1 long, gets no star.
    if (path.Length() < MARKER_SIDE / 2) return;
    float along = path.Length();
    const auto isNearStart = [&](float at) {
        return Distance(path.PointAt(at), path.points.front()) < MARKER_CLEARANCE;
    };
    // Only paths of 50 or more are adjusted, and nearness is measured straight across, not along
    // the path. A closed circle about 314 long gets its star some 25.5 before the end.
    if (path.Length() >= 2 * MARKER_CLEARANCE) {
        while (along > path.Length() / 2 && isNearStart(along)) along -= CLEARANCE_STEP;
    }
    part.cues->AddChild("Goal", {.at = path.PointAt(along), .size = Vec2(MARKER_SIDE), .order = MARKERS})
        .Add<Sprite>(Picture("tracing/goal"));
}

void AddStroke(TracableLetter& letter, const Polyline& path, float weight, Color ink) {
    Object& stroke = letter.object().AddChild(fmt::format("Stroke {}", letter.parts.size() + 1));
    auto& part = stroke.Add<TracableLetterPart>();
    // Parts are added in the figure's order, which is the order of writing.
    letter.parts.emplace_back(part);
    part.areaRadius = AREA_RADIUS;
    part.startCollider = AddArea(stroke, REACH, path.points.front());
    // Stays at the true end of the stroke even where AddGoal sets the star back.
    part.endCollider = AddArea(stroke.AddChild("End"), END_REACH, path.points.back());
    // The guide hangs beside the cues and not among them, so hiding the cues leaves it in view.
    part.lineRenderer = stroke.AddChild("Guide", {.order = GUIDES}).Add<Line>(path.points, GUIDE, weight);
    part.cues = stroke.AddChild("Cues");
    part.cues->AddChild("Current", {.order = CURRENT}).Add<Line>(path.points, CURRENT_GUIDE, weight);
    AddCheckpoints(part, path);
    AddArrows(part, path);
    AddGoal(part, path);
    // The ink is captured by value because the event fires long after this function has returned.
    part.finishedEvent.Add([ink](TracableLetterPart& finished) {
        finished.lineRenderer->color = ink.Paler(0.45f);
        finished.lineRenderer->object().order = FINISHED;
    });
}

void AddStrokes(TracableLetter& letter, const Figure& figure, const Affine& fit, Pen pen) {
    letter.clips = {figure.clip};
    // Each path is a copy, so the figure keeps its own coordinates and the template can be run
    // again.
    for (Polyline path : figure.strokes) {
        for (Vec2& point : path.points) point = fit * point;
        // A line needs two points to be seen as a dot.
        if (path.points.size() == 1) path.points.push_back(path.points.front() + Vec2{0, -0.1f});
        // The pen's width does not pass through the fit, so lines are equally thick on small and
        // large figures.
        AddStroke(letter, path, pen.width + GUIDE_MARGIN, pen.ink);
    }
    letter.object().Add<Animator>().AddState("appear", 0.35f).Animate(Prop::Alpha(letter.object()), {0, 1});
}

// Scales by `scale` and shifts so that `from` lands on `to`. For a picture, from (64, -64) at
// 1.125 becomes (72, -72), and the shift of (-72, 59) brings it to (0, -13).
Affine Fit(Vec2 from, Vec2 to, float scale) {
    return Affine::From(to - from * scale, 0, Vec2(scale));
}

}  // namespace

TracableLetter::Template FigureTemplates::Letter(Figure figure, Pen pen) {
    return [figure = std::move(figure), pen](Object& parent) -> TracableLetter& {
        const Rect bounds = figure.Bounds();
        // The tighter side decides: bounds of 100 by 200 allow 1.84 across and 0.66 down, so the
        // scale is 0.66. A stroke with no width gives infinity there, and the height or the
        // largest scale decides instead.
        const Vec2 room = LETTER_ROOM / bounds.Size();
        const float scale = std::min({LARGEST_LETTER_SCALE, room.x, room.y});
        const Affine fit = Fit(bounds.Center(), LETTER_CENTER, scale);

        auto& letter = parent.AddChild(figure.name).Add<TracableLetter>();
        AddStrokes(letter, figure, fit, pen);
        // Carries the baseline through the same fit, so the writing line meets the letter at any
        // scale. Outline adds no such object.
        letter.object().AddChild("BottomLine", {.at = fit * Vec2{0, Figure::BASELINE}});
        letter.tracingCompletedEvent.Add([&letter] { letter.StartRoutine(Tween::Pulse(letter.object())); });
        return letter;
    };
}

TracableLetter::Template FigureTemplates::Outline(Figure figure, Pen pen) {
    return [figure = std::move(figure), pen](Object& parent) -> TracableLetter& {
        auto& outline = parent.AddChild(figure.name).Add<TracableObject>();
        Object& pictures =
            outline.object().AddChild("Pictures", {.at = PICTURE_CENTER, .size = Vec2(PICTURE_SIDE)});
        outline.objectImage = pictures.AddChild("Pale", FILL).Add<Sprite>(figure.picture);
        outline.objectImage->object().alpha = 0.25f;
        // Has no picture yet; the coloured one waits in coloredObjectSprite.
        outline.finalImage = pictures.AddChild("Colored", FILL).Add<Sprite>();
        outline.coloredObjectSprite = figure.picture;

        // A picture hangs to the right of and below the origin, so its middle is at (64, -64).
        // Mapping that to PICTURE_CENTER lays the strokes over the image.
        const Vec2 middle = Vec2{1, -1} * (Figure::PICTURE_SIDE / 2);
        AddStrokes(outline, figure, Fit(middle, PICTURE_CENTER, PICTURE_SIDE / Figure::PICTURE_SIDE), pen);

        // AddStrokes adds this animator, so it must run first.
        auto& animator = outline.object().Get<Animator>();
        animator.AnyState().OnTrigger("ToColor", "ToColor");
        animator.AddState("ToColor", 1)
            .Animate(Prop::Rotation(pictures), {0, 6, -6, 6, -6, 0})
            .Then("Colored");
        animator.AddState("Colored", 0.5f)
            .Animate(Prop::Alpha(outline.finalImage->object()), {0, 1, 1})
            .Animate(Prop::Emphasis(pictures), {1, 1.1f, 1});
        return outline;
    };
}

SwipeTrail::Template FigureTemplates::Ink(Color ink) {
    return [ink](Object& parent) -> SwipeTrail& {
        Object& trail = parent.AddChild("Trail", {.order = TRAIL});
        // Starts with emitting off, so no ink is laid until that is switched on.
        trail.Add<Trail>(ink, 0).emitting = false;
        return trail.Add<SwipeTrail>();
    };
}
