#include <chrono>
#include <random>

#include "drive/Monkey.h"

#include "support/PlayTest.h"

namespace {

// KUVO_MONKEY_EVENTS makes this a long run; KUVO_MONKEY_SEED repeats one. Each run has a seed of its own
// otherwise, which a failure names.
int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

std::string LastLines(const std::string& text, int count) {
    std::size_t start = text.size();
    while (count-- >= 0 && start != std::string::npos && start > 0) start = text.rfind('\n', start - 1);
    return start == std::string::npos ? text : text.substr(start + 1);
}

int NewSeed() {
    return static_cast<int>(std::random_device()() % 1'000'000'000);
}

// How the names of targets that lead out end. With no child chosen, the profiles are left by playing
// together or without one.
constexpr std::array WAYS_OUT{"back",     "Back",           "Close", "Cancel",      "Ok",
                              "No",       "stop video",     "skip",  "SkipConfirm", "LeaveFormConfirm",
                              "Together", "TogetherConfirm"};

struct Toddler : PlayTest, testing::WithParamInterface<const char*> {
    long done = 0;

    bool IsInMenu() const { return driver->SceneName() == MainGameManager::MENU_SCENE && !Shell().isInGame; }

    void Rampage(Monkey& monkey, int events) {
        while (events > 0) {
            const int acted = monkey.Act();
            events -= acted;
            done += acted;
            if (Random::Chance(0.05f) && CanPress("Gate0")) OpenGate(monkey);
        }
        monkey.LetGo();
        driver->TakeHeard();
    }

    // No monkey would ever see what lies behind the gate.
    void OpenGate(Monkey& monkey) {
        monkey.LetGo();
        if (!CanPress("GateDelete")) return;
        Tap("GateDelete");
        Tap("GateDelete");
        PassGate();
    }

    // Takes whichever way out is on the screen: a panel's own, or else the back button.
    void FindTheMenu() {
        for (int attempt = 0; attempt < 150; ++attempt) {
            Wait(1.5f);
            if (IsInMenu() && CanPress("settings")) return;
            std::vector<Seen> targets = Sight::Take().targets;
            std::vector<Seen> ways;
            std::ranges::copy_if(targets, std::back_inserter(ways), [](const Seen& target) {
                const auto endsName = [&](const char* word) { return target.name.ends_with(word); };
                return std::ranges::any_of(WAYS_OUT, endsName);
            });
            // A notice with one button has no other way out.
            if (ways.empty() && targets.size() == 1) ways = targets;
            if (!ways.empty()) driver->Hold(Random::Pick(ways).Center(), 0.6f);
        }
        Await(
            "a way back to the menu", [] { return false; }, 0);
    }
};

TEST_P(Toddler, BreaksNothingAndTheMenuCanAlwaysBeReached) {
    skipsTutorial = false;
    options.seed = Setting("KUVO_MONKEY_SEED", NewSeed());
    SCOPED_TRACE(fmt::format("KUVO_MONKEY_SEED={}", options.seed));
    Monkey monkey(Start(GetParam()), static_cast<unsigned>(options.seed));
    // By id: the toddler may change the language, and with it the catalogue.
    std::vector<std::string> games;
    for (const GameSettings* game : driver->Games()) games.push_back(game->productId);
    const int gameCount = static_cast<int>(games.size());
    const int total = Setting("KUVO_MONKEY_EVENTS", 150 * gameCount);
    const int laps = std::max(1, total / (1500 * gameCount));
    const int eventsPerVisit = total / laps / gameCount;

    for (int visit = 0; visit < laps * gameCount; ++visit) {
        const std::string& id = games[visit % gameCount];
        SCOPED_TRACE(fmt::format("visit {}, to {}", visit, id));
        monkey.sparesBackButton = false;
        Rampage(monkey, eventsPerVisit / 3);
        FindTheMenu();

        const std::vector<GameSettings*> offered = driver->Games();
        if (std::ranges::none_of(offered, [&](const GameSettings* game) { return game->productId == id; }))
            continue;
        driver->Open(id);
        monkey.sparesBackButton = true;
        Rampage(monkey, eventsPerVisit - eventsPerVisit / 3);
        FindTheMenu();
        ASSERT_THAT(log.TakeProblems(), testing::IsEmpty());
        // A long run says how far it has come.
        if (laps > 1) fmt::print(stderr, "monkey: {} events, {} visits\n", done, visit + 1);
    }
    fmt::print(stderr, "monkey: {} events in all\n", done);
}

// The monkey leaves games by the back button and opens others as it likes, at a window size of its seed.
// KUVO_MONKEY_SECONDS runs it that long by the clock, in place of KUVO_MONKEY_EVENTS; it tells its counts.
TEST_P(Toddler, LeavesAndOpensGamesAndBreaksNothing) {
    skipsTutorial = false;
    const auto seed = static_cast<unsigned>(Setting("KUVO_MONKEY_SEED", NewSeed()));
    options.seed = seed;
    options.screenSize = Monkey::WindowSize(seed);
    const std::string run = fmt::format("KUVO_MONKEY_SEED={} ({}, {}x{})", seed, GetParam(),
                                        options.screenSize.x, options.screenSize.y);
    fmt::print(stderr, "monkey: {}\n", run);
    SCOPED_TRACE(run);
    Monkey monkey(Start(GetParam()), seed);
    monkey.roams = true;
    monkey.DrawEachFrame();

    const auto clock = std::chrono::steady_clock::now;
    const auto end = clock() + std::chrono::seconds(Setting("KUVO_MONKEY_SECONDS", 0));
    const bool byClock = end > clock();
    const long events = Setting("KUVO_MONKEY_EVENTS", 2500);
    int problems = 0, actsAway = 0;
    while (byClock ? clock() < end : monkey.Tally().events < events) {
        monkey.Act();
        if (Random::Chance(0.02f) && CanPress("Gate0")) OpenGate(monkey);
        for (const std::string& problem : log.TakeProblems()) {
            ++problems;
            ADD_FAILURE() << fmt::format("after {} events, in {}: {}\nafter:\n{}", monkey.Tally().events,
                                         driver->SceneName(), problem, LastLines(log.Text(), 40));
        }
        // Deep in a form or a gallery, a monkey may take a long while to come out by chance.
        actsAway = Shell().isInGame || IsInMenu() ? 0 : actsAway + 1;
        if (actsAway > 400) {
            monkey.LetGo();
            FindTheMenu();
        }
    }
    const MonkeyTally& tally = monkey.Tally();
    fmt::print(stderr, "monkey: {}: {} events, {} games opened, {} by open, {} back-outs, {} problems\n", run,
               tally.events, tally.gamesOpened, tally.opens, tally.backOuts, problems);
    EXPECT_GT(tally.gamesOpened, 1);
    EXPECT_GT(tally.backOuts, 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, Toddler,
                         testing::Values("English", "Estonian", "Sweden", "Denmark", "Latvia", "Lithuania",
                                         "Poland", "Ukraine", "IndianEnglish", "Hindi"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
