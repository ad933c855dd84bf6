#include "support/PlayTest.h"

namespace {

bool Lists(const std::vector<Seen>& things, const std::string& name) {
    return std::ranges::count(things, name, &Seen::name) > 0;
}

std::string Names(const std::vector<Seen>& things) {
    std::string names;
    for (const Seen& seen : things) names += " '" + seen.name + "'";
    return names;
}

}  // namespace

Driver& PlayTest::Start(const std::string& edition) {
    Quit();
    options.edition = edition;
    options.dataFolder = data.path;
    driver = std::make_unique<Driver>(options);
    Await("the menu", [this] { return driver->SceneName() == MainGameManager::MENU_SCENE && !Shell().inputBlocked; });
    return *driver;
}

void PlayTest::Await(const std::string& what, const std::function<bool()>& condition, float limit) {
    if (driver->WaitUntil(condition, limit)) return;
    const Sight sight = Sight::Take();
    throw std::runtime_error(fmt::format("waited in vain for {} in {}\n targets:{}\n texts:{}", what, driver->SceneName(),
                                         Names(sight.targets), Names(sight.texts)));
}

Seen PlayTest::Target(const std::string& name) {
    std::optional<Seen> found;
    // Twice in the same place, so that it is not still sliding or popping in.
    Await("the target '" + name + "'", [&] {
        const std::vector<Seen> targets = Sight::Take().targets;
        const auto target = std::ranges::find(targets, name, &Seen::name);
        const std::optional<Seen> before = std::exchange(found, target == targets.end() ? std::nullopt : std::optional(*target));
        return before && found && Distance(before->Center(), found->Center()) < found->rect.Size().y / 4;
    });
    return *found;
}

bool PlayTest::CanPress(const std::string& name) const {
    return Lists(Sight::Take().targets, name);
}

bool PlayTest::ShowsText(const std::string& text) const {
    return Lists(Sight::Take().texts, text);
}

bool PlayTest::ShowsPicture(const std::string& name) const {
    return Lists(Sight::Take().pictures, name);
}

bool PlayTest::HasHeard(const std::string& clip) const {
    return std::ranges::count(driver->HeardSoFar(), clip, &Heard::clip) > 0;
}

Vec2 PlayTest::PixelOf(const Object& object) {
    return object.GetScene().camera.ToScreen() * object.WorldBounds().Center();
}

void PlayTest::LeaveGame() {
    driver->Hold(Target("back").Center(), 0.6f);
    Await("the menu", [this] { return driver->SceneName() == MainGameManager::MENU_SCENE && !Shell().inputBlocked; });
}
