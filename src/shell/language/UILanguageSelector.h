#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace Kuvo::Localization::UI {

// The list of content languages. After a choice it tells the app and fetches the starter pack. It closes
// when a game starts, whose content is that of the language it began in.
class UILanguageSelector final : public Component {
public:
    static inline Event<> open;
    static inline Event<> onLanguageChange;
    static inline Event<> onPostLanguageChange;

    Ref<Object> view;
    Event<> storeUnreachable;

    void Open() { view->SetActive(true); }
    void Close() { view->SetActive(false); }
    // To be called once the chosen language is current.
    void OnChangeLanguage();

private:
    void OnFirstFrame() override;

    void CheckFreeAssetsDownload();
    void DownloadFreeAssets(std::vector<std::string> labels, std::int64_t size);
    void OnDownloadComplete();
};

}  // namespace Kuvo::Localization::UI

using Kuvo::Localization::UI::UILanguageSelector;
