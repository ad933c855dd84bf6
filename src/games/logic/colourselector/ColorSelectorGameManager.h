#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/logic/colourselector/CategoryCircleClick.h"
#include "games/logic/common/ExplorerParts.h"

// The colour explorer: four colour buttons each open a box of three things of that colour. A child taps
// a colour to hear it, and the things to hear their names; tapping a thing again asks whether the child
// sees anything else of the colour. It asks nothing and counts no mistakes: the whole visit is one
// round, which ends once every thing has been tapped.
class ColorSelectorGameManager final : public BaseSessionedGameManager {
public:
    static constexpr const char* ITEM_TAG = "ItemTag";  // Carried by every thing that has been tapped.
    static constexpr int ITEMS_TO_TAP = 12;

    std::vector<Ref<Object>>
        itemContainers;  // By the circles' categoryNumber; each with a RandomItemInitializer.
    std::vector<std::string> callToActionClipsNames;
    std::vector<AudioClip> callToActionClips;
    std::vector<Ref<CategoryCircleClick>> categoryButtons;
    ExplorerParts::Look defaultMaterial;  // Of a tapped thing's picture.
    std::string introClipName;

    void OnCategoryButtonClick(Object& category);
    void OnItemClick(Object& item);
    static void OnButtonDown(Animator& animator) { animator.SetBool("isDown", true); }
    static void OnButtonUp(Animator& animator) { animator.SetBool("isDown", false); }

    // What the child is looking at; either may be none.
    Ref<Object> CurrentCategory() const { return currentCategoryObj; }
    Ref<Object> CurrentItem() const { return currentItemObj; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;

    bool IsSpeaking() const { return sm->speechAudioSource->IsPlaying(); }
    void CheckWinCondition(const AudioClip& clip);
    Routine PlayAudioClipWithDelay(float delayTime);

    Ref<Object> currentCategoryObj;
    Ref<Object> currentItemObj;
    AudioClip clipToPlay;
    int prevAnimClipIndex = 0;
    int AudioClipIndex = 0;  // 0: the next tap on the current thing says its name; 1: it asks the question.
};
