/*
 * Drives the app through its scenes and has the bench time them. A scenario hands Measure one
 * function to reach the scene, one to play it and, mostly, one to go back to the menu. Where the
 * last is left out, the app stays where it is and the next measurement carries on from there, so
 * the order of the calls within a scenario matters.
 */
#include "bench/Scenarios.h"

#include "bench/Bench.h"
#include "drive/Monkey.h"
#include "framework/BaseSessionedGameManager.h"
#include "framework/video/VideoPlayerManager.h"
#include "shell/MainGameManager.h"

namespace {

constexpr float PLAY_SECONDS = 25;
constexpr float FILM_SECONDS = 12;
constexpr int TRIPS = 100;
constexpr int SAVED_DRAWINGS = 200;

void Press(Driver& app, const std::string& name) {
    std::vector<Seen> targets;
    // Looks afresh at each try and keeps what it saw, so the search after the wait finds the
    // target in the latest look.
    const auto isThere = [&] {
        return std::ranges::count(targets = Sight::Take().targets, name, &Seen::name) > 0;
    };
    if (!app.WaitUntil(isThere, 5)) throw std::runtime_error("nothing named " + name + " can be pressed");
    app.Tap(std::ranges::find(targets, name, &Seen::name)->Center());
    app.Wait(0.7f);
}

void Scribble(Driver& app) {
    constexpr Vec2 MIDDLE{640, 300};
    app.Down(MIDDLE);
    // 488 moves around a circle, each about 180 pixels from the last. As 41 and 360 share no
    // divisor, a direction comes back only after 360 moves.
    for (float degrees = 0; degrees < 20000; degrees += 41) app.Move(MIDDLE + 260.0f * Direction(degrees));
    app.Up();
}

// Brings the folder from one drawing to 200 by adding 199 copies under numbered names. It must
// hold a .png already, or the copying throws.
void MultiplySavedDrawing(const std::filesystem::path& folder) {
    std::filesystem::path drawing;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        if (file.extension() == ".png") drawing = file;
    }
    for (int copy = 1; copy < SAVED_DRAWINGS; ++copy) {
        std::filesystem::copy(drawing, folder / fmt::format("MyPicture{:032x}.png", copy));
    }
}

}  // namespace

void MeasureMenu(Bench& bench) {
    Driver& app = bench.App();
    // The three rows follow one path: the start page, then "play", then "level 1".
    bench.Measure("start page", [&] { app.PassTutorial(); }, [&] { app.Wait(10); });
    bench.Measure("level page", [&] { Press(app, "play"); }, [&] { app.Wait(10); });
    bench.Measure(
        "columns, scrolled", [&] { Press(app, "level 1"); },
        [&] {
            // One x for each column, 250 pixels apart; each is dragged up by 400 pixels and back
            // down.
            for (const float x : {140, 390, 640, 890, 1140}) {
                app.Drag({x, 650}, {x, 250});
                app.Wait(1);
                app.Drag({x, 250}, {x, 650});
                app.Wait(1);
            }
        });
}

void MeasureGames(Bench& bench, const std::string& filter) {
    Driver& app = bench.App();
    for (const GameSettings* game : app.Games()) {
        // An empty filter is found in any id, so it lets every game through.
        if (game->productId.find(filter) == std::string::npos) continue;
        // A new monkey with the same seed for each game, so that none depends on the games before
        // it.
        Monkey monkey(app, 1);
        monkey.sparesBackButton = true;
        monkey.pauses = false;
        bench.Measure(
            game->productId, [&] { app.Open(game->productId); },
            [&] {
                // Lasts 25 seconds by the game's clock, which may take less on the wall.
                for (const float end = Time::Now() + PLAY_SECONDS; Time::Now() < end;) monkey.Act();
                monkey.LetGo();
            },
            [&] { bench.ReturnToMenu(); });
    }
}

void MeasureFilms(Bench& bench) {
    Driver& app = bench.App();
    for (const char* gallery : {"tale_videos", "dance_videos"}) {
        // Measuring a film ends at the menu, so the gallery is opened and its films looked up
        // again for the next. With three films it opens four times, and the last time, at index 3,
        // ends the loop.
        for (std::size_t index = 0;; ++index) {
            app.Open(gallery);
            std::vector<Seen> films;
            const auto areShown = [&] {
                films = Sight::Take().targets;
                // A film is known by a direct child named "badge"; other targets, such as buttons,
                // are dropped.
                std::erase_if(films, [](const Seen& target) {
                    return std::ranges::none_of(target.object->Children(),
                                                [](const Object* child) { return child->name == "badge"; });
                });
                return !films.empty();
            };
            if (!app.WaitUntil(areShown, 10)) throw std::runtime_error(std::string("no films in ") + gallery);
            if (index == films.size()) break;
            const Seen film = films.at(index);
            bench.Measure(
                film.name,
                [&] {
                    app.Tap(film.Center());
                    app.Wait(1);
                },
                [&] { app.Wait(FILM_SECONDS); },
                [&] {
                    MainGameManager::Instance->vpm->StopVideo();
                    bench.ReturnToMenu();
                });
        }
        // The loop ends with the gallery still open.
        bench.ReturnToMenu();
    }
}

void MeasureDrawing(Bench& bench) {
    Driver& app = bench.App();
    const auto pressEach = [&app](std::initializer_list<const char*> names) {
        for (const char* name : names) Press(app, name);
    };
    app.Open("drawing");
    bench.Measure(
        "drawing, fast pen", [&] { pressEach({"Color1", "PenSize", "PenSize", "PenSize"}); },
        [&] { Scribble(app); });
    // Saving the scribble puts a .png in the folder, which the gallery below is filled from.
    // Clearing leaves an empty canvas, so that one tap fills it whole.
    bench.Measure(
        "drawing, whole fills", [&] { pressEach({"Save", "Accept", "Clear"}); },
        [&] {
            for (const char* color : {"Color2", "Color3", "Color4", "Color5", "Color6"}) {
                pressEach({"Bucket", color});
                app.Tap({640, 300});
            }
        });
    // Must come after the save above and before the gallery is opened.
    MultiplySavedDrawing(bench.DataFolder() / "DrawingSavedImages");
    bench.Measure(
        "drawing, gallery of 200",
        [&] {
            pressEach({"Gallery"});
            app.Wait(4);
        },
        [&] {
            for (int swipe = 0; swipe < 30; ++swipe) app.Drag({1000, 300}, {200, 300});
        },
        [&] { bench.ReturnToMenu(); });
}

void MeasureEndScreen(Bench& bench) {
    Driver& app = bench.App();
    bench.Measure(
        "end screen", [&] { app.Open("pairs_egg"); },
        [&] {
            // Ends the game within `play`, so the change to the end screen counts among its
            // frames.
            Scenes().FindWithTag<BaseSessionedGameManager>(BaseSessionedGameManager::TAG)->DevToolEndGame();
            app.Wait(20);
        },
        [&] { bench.ReturnToMenu(); });
}

// The first half warms the caches; the second should add nothing.
void MeasureGrowth(Bench& bench) {
    const std::vector<GameSettings*> games = bench.App().Games();
    double peak[2] = {};
    for (int trip = 0; trip < TRIPS; ++trip) {
        // Goes round the list again when there are fewer games than trips.
        bench.App().Open(games[trip % games.size()]->productId);
        bench.ReturnToMenu();
        // Whole-number division picks the half: trip 49 gives 98 / 100 = 0, trip 50 gives 1.
        double& half = peak[2 * trip / TRIPS];
        half = std::max(half, Bench::ResidentMebibytes());
    }
    fmt::print(
        "\nMost resident at the menu over {} trips into games: {:.1f} MiB in the first half, {:.1f} in the "
        "second\n",
        TRIPS, peak[0], peak[1]);
}
