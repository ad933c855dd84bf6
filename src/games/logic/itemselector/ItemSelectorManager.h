#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/logic/common/ExplorerParts.h"

// The colour and shape explorers: each category button opens a box of its things. A child taps a
// category to hear it and the things to hear their names; tapping a thing again asks whether the child
// sees anything else of the category. It asks nothing and counts no mistakes: the whole visit is one
// round, which ends once SESSION_COUNT different things have been tapped.
//
// The last button and box are a hidden stand-in, current until the child picks a category, so that no
// real box is open at the start.
class ItemSelectorManager final : public BaseSessionedGameManager {
public:
    static constexpr const char* ITEM_TAG = "ItemTag";  // Carried by every thing that has been tapped.

    // The keys of a category's clips in a content pack, and the clips.
    struct ShapeSet {
        std::string categoryClipName;
        AudioClip categorySoundClip;
        std::string doYouSeeAnythingElseClipName;
        AudioClip doYouSeeAnythingElseClip;
        std::vector<std::string> itemClipsNames;  // In the order of the box's things.
        std::vector<AudioClip> itemClips;
    };

    int colorsOrShapes = 0;  // 0: the colours; any other value: the shapes.
    std::vector<std::string> colorCategoryButtonNames = {"yellow", "red", "green", "blue"};
    std::vector<std::string> shapesCategoryButtonNames = {"square", "circle", "triangle", "rectangle"};
    Ref<Object> dummy;  // The stand-by thing: its child 0 shows a picture, and it has an animator.
    // One box a category button; each with an ItemContainer and the trigger "switchState". Its children
    // are its things.
    std::vector<Ref<Object>> itemContainers;
    std::vector<Ref<Animator>> categoryButtons;  // With the booleans "isActive" and "isDown".
    std::vector<AudioClip> categorySounds, doYouSeeAnythingElseSounds, coloredShapes;  // One a category.
    std::vector<ShapeSet> shapeSets;                                                   // One a category.
    std::string introClipName, callToActionClipName;

    void OnCategoryButtonClick(int category);
    void OnItemClick(int item);
    static void OnButtonDown(Animator& animator) { animator.SetBool("isDown", true); }
    static void OnButtonUp(Animator& animator) { animator.SetBool("isDown", false); }

    int CurrentCategory() const { return currentCategory; }
    int CurrentItem() const { return currentItem; }
    int StandInItem() const { return DUMMY_ITEM; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;

    bool IsSpeaking() const { return sm->speechAudioSource->IsPlaying(); }
    void SetCurrentItemDummy();
    void ResetCurrentItemState();
    void CheckScene();
    void CheckWinCondition(const AudioClip& clip);
    Routine PlayAudioClipWithDelay(float delayTime);
    const std::string& SceneName() const { return object().GetScene().name; }
    std::string ButtonName(int category) const;

    int currentCategory = 0;
    int currentItem = 0;
    int DUMMY_ITEM = 0;  // Stands for no thing chosen: the number of things in a box.
    std::vector<std::string> categoryButtonNames;
    Ref<Sprite> currentItemSprite;
    Ref<Animator> currentItemAnimator;
    int currentItemNextClipIndex = 0;  // 0: the next tap on the current thing says its name; 1: the question.
    int prevItemAnimClipIndex = 1;
    bool newSound = false;                // The next tap on the current category asks the question.
    ExplorerParts::Look defaultMaterial;  // Of tapped buttons and things.
    AudioClip clipToPlay;
    int clickToClip = 0;  // The number of tapped things that brings a cheer; 0 once it has come.
};
