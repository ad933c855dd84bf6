#pragma once

class Scene;

// Numbers with the counting hand: 1 to 5 on one hand, or 6 to 10 with a resting hand of five.
void BuildNumbersHandScene(Scene& scene);
void BuildNumbersHandTenScene(Scene& scene);
