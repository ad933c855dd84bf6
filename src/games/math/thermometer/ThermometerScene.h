/*
 * Declares the function that fills a scene with the thermometer game.
 */
#pragma once

class Scene;

void BuildThermometerScene(Scene& scene);
