// kuvo-bench [--only TILE, menu, films, drawing or window]: how fast and how small the app is at 1280x720, a
// row for each scene.
#include "app/CommandLine.h"
#include "bench/Bench.h"
#include "bench/Scenarios.h"

int main(int count, char** arguments) {
    const Log::Listener quiet(
        [](Log::Level level, std::string_view line) {
            if (level == Log::Level::Problem) fmt::print(stderr, "problem: {}\n", line);
        },
        true);
    try {
        const CommandLine line({arguments, arguments + count}, {"--only"});
        const bool isWhole = !line.Has("--only");
        {
            Bench bench;
            bench.PrintHeading();
            if (isWhole || line.Get("--only") == "menu") MeasureMenu(bench);
            MeasureGames(bench, line.Get("--only"));
            if (isWhole || line.Get("--only") == "films") MeasureFilms(bench);
            if (isWhole || line.Get("--only") == "drawing") MeasureDrawing(bench);
            MeasureEndScreen(bench);
            if (isWhole) MeasureGrowth(bench);
        }
        if (isWhole || line.Get("--only") == "window") MeasureWindow();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kuvo-bench: {}\n", error.what());
        return 1;
    }
}
