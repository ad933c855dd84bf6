#pragma once

#include <string>

#include "engine/scene/Component.h"

// Fills the Text of its object from the menu texts, once.
class I18nTextTranslator final : public Component {
public:
    std::string TextId;
    bool isMenuFontAssetDisabled = true;

    explicit I18nTextTranslator(std::string textId) : TextId(std::move(textId)) {}

private:
    void OnFirstFrame() override;
};
