#pragma once

#include "framework/ui/ScrollDetect.h"
#include "shell/menu/MenuGameButtonHolder.h"

// One subject's tiles. While it glides, a touch only stops it and opens no game.
class MenuCategoryColumn final : public Component {
public:
    std::function<MenuGameButtonHolder&(Object& container, const GameSettings&)> menuGameButtonTemplate;
    Ref<Object> gameButtonsContainer;
    Ref<Text> categoryTitle;
    Ref<ScrollDetect> scrollDetector;
    Ref<Object> overlay;

    void Init(const std::vector<GameSettings*>& games, const std::string& title);
    void ToggleMenuButtonsOverlay(bool enable) { overlay->SetActive(enable); }

private:
    void AddButton(GameSettings* game);

    std::map<const GameSettings*, Ref<MenuGameButtonHolder>> buttonsDictionary;
};
