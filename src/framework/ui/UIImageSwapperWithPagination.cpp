/*
 * Build assembles a masked view with a PageSwiper and a row of dots that follows its page changes.
 * Init fills both and starts the timer that calls SwapImage. It runs again at each enabling, so
 * the carousel then restarts from the first picture.
 */
#include "framework/ui/UIImageSwapperWithPagination.h"

#include "engine/draw/Mask.h"
#include "engine/draw/Sprite.h"

UIImageSwapperWithPagination& UIImageSwapperWithPagination::Build(Object& parent, const Placement& placement,
                                                                  std::vector<Picture> images) {
    Object& root = parent.AddChild("Carousel", placement);
    Object& view = root.AddChild("Pictures", FILL);
    view.Add<Mask>(8);

    auto& swapper = root.Add<UIImageSwapperWithPagination>();
    swapper.images = std::move(images);
    swapper.scroller = view.Add<PageSwiper>(view.AddChild("Panel"));
    swapper.pagination =
        root.AddChild("Dots", {.at = {0, -7}, .anchor = Anchor::BOTTOM}).Add<TogglePagination>();
    // Going through the event keeps the dots right for drags as well as for timed turns.
    swapper.scroller->onPageChanged.Add(swapper.pagination.Get(), &TogglePagination::Select);
    return swapper;
}

void UIImageSwapperWithPagination::Init(std::vector<Picture> newImages) {
    // OnEnabled passes `images` itself, which arrives here as a copy, so moving it back loses
    // nothing.
    images = std::move(newImages);
    // The old pages must go first, because AddPage places each new one by the count so far.
    scroller->RemoveAllPages();
    for (const Picture& image : images) scroller->AddPage().Add<Sprite>(image);
    pagination->Init(scroller->PageCount());
    repetition.Stop();
    repetition = Every(interval, interval, [this] { SwapImage(); });
}

void UIImageSwapperWithPagination::SwapImage() {
    const int next = scroller->CurrentPage() + 1;
    scroller->GoToPage(next < scroller->PageCount() ? next : 0);
}
