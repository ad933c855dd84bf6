// The three views that a download passes through: the question, the progress and the failure.
#pragma once

#include "engine/draw/Shape.h"
#include "engine/draw/Text.h"

namespace Kuvo::Localization::UI {

constexpr const char* SUCCESS_VIEW_TAG = "UILanguageContentLoadSuccess";

// Asks whether to download, and tells how much. A game that starts puts the question aside unanswered.
class UILanguageContentLoadDialogue final : public Component {
public:
    static constexpr const char* TAG = "UILanguageContentLoadDialogue";

    Ref<Object> view;
    Ref<Text> downloadSizeText;

    void OpenDialogue(float size, std::function<void()> download, std::function<void()> cancel);
    void Download() { Answer(downloadCallback); }
    void Close() { Answer(cancelCallback); }

private:
    void OnCreated() override;
    void Answer(const std::function<void()>& action);

    std::function<void()> downloadCallback, cancelCallback;
};

// Shows from the first report of progress, so a load from the cache never shows it.
class UILanguageContentLoader final : public Component {
public:
    Ref<Object> view;
    Ref<Shape> loadingBar;

private:
    void OnCreated() override;
    void Show() { loadingBar->fill = 0; }
    void UpdateLoadingBar(float value);
    void Close() { view->SetActive(false); }
};

// Tells that a download failed; closing it leaves a game that cannot start.
class UILanguageContentLoadFailed final : public Component {
public:
    Ref<Object> view;

    void Close();

private:
    void OnCreated() override;
    void OnLoadFailed() { view->SetActive(true); }
};

}  // namespace Kuvo::Localization::UI
