#pragma once

#include "shell/MainGameManager.h"

// Keeps its object hidden in the listed editions, whoever shows it.
class DisableObjectForLocales final : public Component {
public:
    explicit DisableObjectForLocales(std::vector<AppLocale> locales) : locales(std::move(locales)) {}

private:
    void OnEnabled() override {
        const Ref<MainGameManager> gm = MainGameManager::Instance;
        if (gm && std::ranges::count(locales, gm->appSettings->appLocale) > 0) object().SetActive(false);
    }

    std::vector<AppLocale> locales;
};
