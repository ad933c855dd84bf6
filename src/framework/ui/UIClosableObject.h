#pragma once

#include "framework/MainSoundManager.h"

// A panel that starts hidden, and closes with a pop.
class UIClosableObject final : public Component {
public:
    Ref<Object> content;

    void Open() { content->SetActive(true); }
    void Close() {
        MainSoundManager::Get().BubblePopSound();
        content->SetActive(false);
    }

private:
    void OnCreated() override { content->SetActive(false); }
};
