/*
 * Turns the staged objects into lists of pressable targets, readable texts and visible pictures.
 * Targets are found first, by testing which object a press at a given pixel would reach. Texts and
 * pictures are then gathered in one pass over the stage, in which an opaque object strikes out
 * what was listed before it, so the result depends on the stage running from back to front.
 */
#include "drive/Sight.h"

#include <numbers>

#include "engine/draw/Shape.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Text.h"
#include "engine/input/Dispatch.h"
#include "engine/input/HitTest.h"
#include "engine/ui/Button.h"
#include "framework/feedback/ProgressBarManager.h"

namespace {

// Compared with the object's alpha times the item's own: 0.2 on 0.2 makes 0.04 and is left out.
constexpr float FAINTEST_SEEN = 0.05f;

// The turn of the screen's x axis, counter-clockwise as the eye sees it: pixels run downwards.
float TurnOf(const Affine& drawn) {
    return std::atan2(-drawn.x.y, drawn.x.x) * 180 / std::numbers::pi_v<float>;
}

// A button's own flag settles the matter, so a disabled one is no target even if it has a collider
// or a press handler.
bool Responds(const Hit& hit) {
    if (const auto* button = hit.object->Find<Button>()) return button->interactable;
    return hit.isCollider || hit.object->Find<PressHandler>() || hit.object->Find<DragHandler>();
}

// All of the target's bounds, or the ninth of them through which a partly covered one is reached.
std::optional<Rect> ReachablePart(const Hit& hit, const std::vector<Staged>& pressable) {
    // The topmost hit need not be the target itself: it also counts when the nearest press or drag
    // handler found from it is the target's, as with a label lying on a button.
    const auto reaches = [&](Vec2 pixel) {
        const std::vector<Hit> hits = HitsAt(pixel, pressable);
        if (hits.empty()) return false;
        Object* top = hits.front().object;
        return top == hit.object || NearestWith<PressHandler>(top) == hit.object ||
               NearestWith<DragHandler>(top) == hit.object;
    };
    if (reaches(hit.bounds.Center())) return hit.bounds;
    const Vec2 ninth = hit.bounds.Size() / 3.0f;
    for (int cell = 0; cell < 9; ++cell) {
        // Cells run row by row from -1 to 1 on each axis. For bounds of 90 by 60 a ninth is 30 by
        // 20, and cell 5 lies at (30, 0) from the centre. Cell 4 is the centre again, which has
        // already failed.
        const Vec2 middle = hit.bounds.Center() + ninth * Vec2(cell % 3 - 1, cell / 3 - 1);
        if (reaches(middle)) return Rect::Around(middle, ninth);
    }
    return std::nullopt;
}

std::vector<Seen> FindTargets(std::vector<Staged> stage) {
    // The stage is taken by value, so this leaves the caller's list whole, and the dereference
    // below relies on it. Objects that don't respond stay in, because they can still block a
    // press.
    std::erase_if(stage, [](const Staged& staged) { return !AsHit(staged); });
    std::vector<Seen> targets;
    for (const Staged& staged : stage) {
        const Hit hit = *AsHit(staged);
        if (hit.bounds.IsEmpty() || !Responds(hit)) continue;
        if (const auto part = ReachablePart(hit, stage))
            targets.push_back({hit.object->name, *part, hit.object});
    }
    return targets;
}

// The rectangle that an opaque panel or backdrop hides.
Rect CoveredBy(const Staged& staged) {
    // An empty rectangle means that nothing is hidden. A turned object gives none, as its bounds
    // would take in corners it doesn't cover.
    if (staged.alpha < 1 || !staged.drawn.IsUpright()) return {};
    const auto* shape = staged.object->Find<Shape>();
    const bool isPanel = shape && shape->IsEnabled() && shape->color.a >= 1 && shape->fill >= 1;
    const bool isBackdrop = staged.layer == Layer::Backdrop && staged.object->Find<Sprite>();
    if (!isPanel && !isBackdrop) return {};
    return (staged.drawn * staged.object->LocalRect()).Intersection(staged.clip.rect);
}

}  // namespace

Sight Sight::Take() {
    const std::vector<Staged> stage = StageScenes();
    Sight sight{.targets = FindTargets(stage)};
    for (const Staged& staged : stage) {
        // Covering comes before the object's own text and pictures are added, so a panel never
        // hides its own label. Targets are left alone, since their reach was already tested.
        if (const Rect cover = CoveredBy(staged); !cover.IsEmpty()) {
            const auto isHidden = [&cover](const Seen& seen) { return cover.Grown(1).Contains(seen.rect); };
            std::erase_if(sight.texts, isHidden);
            std::erase_if(sight.pictures, isHidden);
        }
        // The pointer returned goes into the list and holds only until the next addition, so it is
        // used at once.
        const auto add = [&staged](std::vector<Seen>& list, const std::string& name, const Rect& local,
                                   float alpha) -> Seen* {
            const Rect rect = (staged.drawn * local).Intersection(staged.clip.rect);
            if (name.empty() || rect.IsEmpty() || staged.alpha * alpha < FAINTEST_SEEN) return nullptr;
            return &list.emplace_back(name, rect, staged.object, staged.alpha * alpha, TurnOf(staged.drawn));
        };
        for (Text* text : HandlersOf<Text>(staged.object)) {
            if (Seen* seen = add(sight.texts, text->text, text->BlockRect(), text->style.color.a)) {
                seen->color = InkOf(*text, staged.grey);
                seen->parts = ColouredParts(*text, staged.grey);
            }
        }
        for (Sprite* sprite : HandlersOf<Sprite>(staged.object))
            add(sight.pictures, sprite->picture.Name(), sprite->PictureRect(), sprite->color.a);
        // A progress bar is one picture, named with how far it is filled: "progress 2/5".
        const Object* holder = staged.object->Parent();
        const auto* bar = holder ? holder->Find<ProgressBarManager>() : nullptr;
        // Matching the background lists the bar once, rather than again for each of the holder's
        // other children.
        if (bar && bar->IsInPlay() && bar->background.Get() == staged.object) {
            add(sight.pictures, fmt::format("progress {}/{}", bar->FullCount(), bar->SegmentCount()),
                staged.object->LocalRect(), 1);
        }
    }
    return sight;
}
