#pragma once

#include "engine/assets/Picture.h"
#include "framework/ui/PageSwiper.h"
#include "framework/ui/TogglePagination.h"

// A carousel of pictures that turns by itself, round and round, with page dots below it.
class UIImageSwapperWithPagination final : public Component {
public:
    std::vector<Picture> images;
    float interval = 5;  // Seconds.

    // Fills the placement with the pictures, and hangs the dots under it.
    static UIImageSwapperWithPagination& Build(Object& parent, const Placement& placement,
                                               std::vector<Picture> images = {});

    void Init(std::vector<Picture> newImages);
    void SwapImage();
    int CurrentPage() const { return scroller->CurrentPage(); }

private:
    void OnEnabled() override { Init(images); }

    Ref<PageSwiper> scroller;
    Ref<TogglePagination> pagination;
    RoutineHandle repetition;
};
