#pragma once

class MenuManager;
class Object;
class Scene;

void BuildMenuScene(Scene& scene);

// The pages, each filling the object given.
void BuildStartPage(Object& page, MenuManager& menu);
void BuildColumnsPage(Object& page, MenuManager& menu);
