/*
 * Flattens the object trees of the scenes into one list from back to front, and that list into
 * draw items. StageScenes walks down from each root, handing every child what its parent has
 * accumulated, then sorts. CollectDrawItems begins at the first object that hides the whole
 * screen, if there is one, and lets each enabled drawable from there on add its items through a
 * Painter.
 */
#include "engine/draw/Stage.h"

#include <tuple>

#include "engine/core/Log.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Shape.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/World.h"

namespace {

void Visit(Object& object, const Staged& parent, std::vector<Staged>& stage) {
    if (!object.IsActive()) return;
    const Affine local = object.ToParent();
    // Alpha multiplies down the tree, so 0.5 within 0.5 gives 0.25, while order and z add up and
    // an object's own layer replaces the inherited one. The emphasis lengthens only the axes of
    // `drawn`: the object grows about its origin, and the area for the pointer keeps its size.
    Staged self{
        .object = &object,
        .toScreen = parent.toScreen * local,
        .drawn = parent.drawn * Affine{local.x * object.emphasis, local.y * object.emphasis, local.origin},
        .clip = parent.clip,
        .alpha = parent.alpha * Clamp01(object.alpha),
        .grey = parent.grey || object.grey,
        .takesPointer = parent.takesPointer && object.takesPointer,
        .layer = object.layer.value_or(parent.layer),
        .order = parent.order + object.order,
        .z = parent.z + object.z,
    };
    if (!object.Components().empty()) stage.push_back(self);
    if (object.ChildCount() == 0) return;
    // The object itself was staged above with the clip it inherited, so its mask narrows only what
    // its children show.
    if (Mask* mask = object.Find<Mask>(); mask && mask->IsEnabled())
        self.clip = mask->Narrow(self.clip, self.drawn);
    for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), self, stage);
}

bool CoversScreen(const Staged& staged) {
    if (staged.layer != Layer::Overlay || staged.alpha < 1) return false;
    const Shape* shape = staged.object->Find<Shape>();
    // Half a pixel of slack keeps rounding in the transform from spoiling the match.
    return shape && shape->color.a >= 1 &&
           (staged.drawn * staged.object->LocalRect())
               .Grown(0.5f)
               .Contains(Rect{{0, 0}, Scenes().screenSize});
}

// What is about to be revealed is rasterised meanwhile, so that the frame that shows it is short.
void Prefetch(std::span<const Staged> covered) {
    for (const Staged& staged : covered) {
        if (const Sprite* sprite = staged.object->Find<Sprite>()) sprite->Prefetch();
    }
    for (const auto& scene : Scenes().All()) {
        if (scene->IsLoaded()) continue;
        for (const Sprite* sprite : scene->root.AllBelow<Sprite>()) sprite->Prefetch();
    }
}

}  // namespace

std::vector<Staged> StageScenes() {
    // A frame stages about as much as the last one did.
    static std::size_t lastCount = 0;
    std::vector<Staged> stage;
    stage.reserve(lastCount);
    for (const auto& scene : Scenes().All()) {
        const Affine camera = scene->camera.ToScreen();
        Visit(scene->root, {.toScreen = camera, .drawn = camera, .clip = {{{0, 0}, Scenes().screenSize}}},
              stage);
    }
    // A larger z lies further back. The sort must be stable: objects with equal places keep the
    // order of the walk, so children are drawn over their parent and later siblings over earlier
    // ones.
    const auto place = [](const Staged& s) { return std::tuple(s.layer, s.order, -s.z); };
    if (!std::ranges::is_sorted(stage, {}, place)) std::ranges::stable_sort(stage, {}, place);
    lastCount = stage.size();
    return stage;
}

std::vector<DrawItem> CollectDrawItems(bool fullQuality) {
    static std::size_t lastCount = 0;  // And draws about as much.
    std::vector<DrawItem> items;
    items.reserve(lastCount);
    const std::vector<Staged> stage = StageScenes();
    auto first = std::ranges::find_if(stage, CoversScreen);
    // With nothing covering the screen the covered part is empty, and Prefetch is left with the
    // scenes still loading.
    if (first == stage.end()) first = stage.begin();
    if (!fullQuality) Prefetch({stage.begin(), first});
    for (const Staged& staged : std::span(first, stage.end())) {
        if (staged.alpha <= 0 || staged.drawn.IsFlat()) continue;
        for (const auto& component : staged.object->Components()) {
            auto* drawable = dynamic_cast<Drawable*>(component.get());
            if (!drawable || !drawable->IsEnabled()) continue;
            // Each drawable gets a Painter of its own, so a change to its transform, as a flipped
            // Sprite makes, doesn't reach the next.
            Painter painter(items, staged.drawn, staged.alpha, staged.grey, staged.clip);
            painter.wantsFullQuality = fullQuality;
            Guarded(staged.object->name, [&] { drawable->Draw(painter); });
        }
    }
    lastCount = items.size();
    return items;
}
