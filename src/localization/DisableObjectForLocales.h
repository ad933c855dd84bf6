#pragma once

#include "engine/scene/Object.h"
#include "localization/LocaleHelper.h"

// Keeps its object hidden in the listed editions, whoever shows it.
class DisableObjectForLocales final : public Component {
public:
    explicit DisableObjectForLocales(std::vector<AppLocale> locales) : locales(std::move(locales)) {}

private:
    void OnEnabled() override {
        const AppLocaleSettings* edition = LocaleHelper::RunningEdition();
        if (edition && std::ranges::count(locales, edition->appLocale) > 0) object().SetActive(false);
    }

    std::vector<AppLocale> locales;
};
