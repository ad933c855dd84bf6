// What the benchmark plays. Each prints its own rows.
#pragma once

#include <string>

class Bench;

void MeasureMenu(Bench& bench);
// Every tile whose id holds `filter`, under a monkey's hands.
void MeasureGames(Bench& bench, const std::string& filter);
// Each film of the tales and the dances, for a while.
void MeasureFilms(Bench& bench);
// The widest pen at speed, fills of the whole canvas, and a gallery of 200 drawings.
void MeasureDrawing(Bench& bench);
void MeasureEndScreen(Bench& bench);
void MeasureGrowth(Bench& bench);

// The real program in a real window. Needs a display and xdotool.
void MeasureWindow();
