#pragma once

#include "shell/language/UILanguageAssetsDownloadButton.h"

class MainGameManager;

// Builds the menu's language label, the list of languages and the views of a download.
void AddLanguageViews(Object& root, MainGameManager& gm);

// Builds a download button, hidden until its Init has found something to fetch.
UILanguageAssetsDownloadButton& AddDownloadButton(Object& parent, std::string name, Placement placement);
