#pragma once

#include "engine/scene/Object.h"

// A row of dots, one for each page, of which the current one stands out.
class TogglePagination final : public Component {
public:
    // Starts on the first page. A single page needs no dot and shows none.
    void Init(int pages);
    void Select(int page);
};
