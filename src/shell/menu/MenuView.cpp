/*
 * Builds a menu page and slides its content across the screen. One trigger drives the cycle: a
 * hidden page comes in, a page that is in goes out, and at the end of its way out it is hidden.
 */
#include "shell/menu/MenuView.h"

namespace {

constexpr float SLIDE_TIME = 0.38f;

}  // namespace

MenuView& MenuView::Build(Object& container, std::string name) {
    auto& view = container.AddChild(std::move(name), FILL).Add<MenuView>();
    view.content = view.object().AddChild("content", {.stretch = {1, 1}, .active = false});
    view.animator = view.object().Add<Animator>();
    view.animator->AddState("away")
        .Each([&view](float) { view.content->SetActive(false); })
        .OnTrigger("trigger", "in");
    view.animator->AddState("in", SLIDE_TIME)
        .Each([&view](float t) { view.Place(Eased(Ease::InOut, t) - 1); })
        .AtEnd([&view] { view.OnVisible(); })
        .OnTrigger("trigger", "out");
    view.animator->AddState("out", SLIDE_TIME)
        .Each([&view](float t) { view.Place(Eased(Ease::InOut, t)); })
        .OnTrigger("trigger", "in")
        .Then("away");
    return view;
}

// For a slide to the left across a width of 400, coming in runs from 400 to 0 and going out from 0
// to -400; the other way the signs turn round.
void MenuView::Place(float screensAlong) {
    const float direction = animator->GetBool("swipeToTheLeft") ? -1 : 1;
    content->position.x = direction * screensAlong * object().RectSize().x;
    content->SetActive(true);
}

void MenuView::OnVisible() {
    MainGameManager::Instance->OnViewVisible();
    becameVisible.Raise();
}
