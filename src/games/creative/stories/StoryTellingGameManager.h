#pragma once

#include "framework/BaseSessionedGameManager.h"

class StoryTellingCategorySelector;
class StoryTellingDrabbleItem;
class StoryTellingPageManager;

// Picture stories: the child picks a letter, and each letter tells a story of three pages. A page is a
// sentence with one or two gaps and a row of pictures; dragging the right picture into each gap brings
// the next-page button, which turns the page. After the last page the story's character shows its
// happy look with a closing line, and the game goes back to the letters, where the story read is ticked.
// The game never ends by itself; the first story read closes the visit's statistics as finished.
class StoryTellingGameManager final : public BaseSessionedGameManager {
public:
    // One page.
    struct StoryData {
        int setId = 0;  // Its number in the scene data only.
        std::string textBeforeBlank, textAfterBlank, textAfterBlank2;
        std::vector<Picture> draggableItems;  // No more than there are picture slots.
        Picture correctItem, correctItem2;    // The second only on a page of two gaps.

        bool HasTwoGaps() const { return static_cast<bool>(correctItem2); }
    };

    // One letter and its story.
    struct LetterStoryData {
        std::string letterId;            // The letter, and the name of its button.
        std::vector<StoryData> stories;  // Its pages: the first three are shown.
        AudioClip storyCallToActionClip;
        Picture categoryButtonImage, storyCharacterDefault, storyCharacterCompleted, storyBackground;
        bool isStoryLocked = false;
    };

    static constexpr int PAGE_COUNT = 3;

    // Scene data.
    std::function<StoryTellingCategorySelector&(Object& holder)> categorySelectorTemplate;
    Ref<Object> categorySelectorsHolder;
    std::vector<std::string> categoryLetters;  // In button order.
    std::vector<LetterStoryData> allLetterStories;
    Ref<Object> categorySelectionObject;
    Ref<StoryTellingPageManager> pageManager;
    Ref<Object> itemContainer;
    Ref<Sprite> characterSprite, backgroundSprite;
    std::vector<Ref<Object>> draggableItems;       // The picture slots.
    std::vector<Ref<Sprite>> draggableItemSprite;  // The picture of each slot.
    Ref<Object> nextPageButton;
    AudioClip storyStartClip, nextPageCallToActionClip;
    std::vector<AudioClip> pageTurnClips, storyEndClips;
    std::string storyEndString;
    // Tuning of the ending page and of a wrong drop, in units.
    Vec2 endingCharacterOffset{};
    float endingCharacterScale = 1;
    float storyFontSize = 10, endingFontSize = 14;
    float wrongShakeMagnitude = 2;

    // Run-time state.
    std::vector<Ref<Object>> categoryIconObjects;
    Ref<Object> canvasGroup;  // The story text's object, whose alpha fades it with its gap markers.
    std::vector<Ref<Object>> currentDropZone;  // The gap markers of the page; a slot may be empty.
    std::string currentCategory;               // Empty on the letter screen.
    int currentSetIndex = 0;                   // The page shown; PAGE_COUNT on the ending page.
    Picture characterSpriteCompleted;
    AudioClip callToActionClip;

    void OnCategorySelected(const std::string& category);
    void PrefetchStory(const std::string& category) const;
    void OnItemDropped(StoryTellingDrabbleItem& draggableItem, Object& dropZone);
    bool CheckAllItemsPlaced(const StoryData& storyData) const;
    void OnNextPageButtonClicked();
    void ShowEndingPage();
    void PlayCallToActionClip();
    // Also the back button's action while a story is open.
    void ReturnToCategorySelection();
    void MarkCategoryAsCompleted();
    void ToggleCategorySelection(bool isActive);
    void PlayPageTurnClip();

    // The timed steps that other parts of the game start; each is stopped by a return to the letters.
    void ToggleBoxColliderForDraggableItems(float delayTime, bool isTrue);
    void ActivateBackButtonAndSpawnItemsAfterAudio(float delay);
    void ResetDraggableItemsPosition(float delay);
    void FadeCharacterSprite(Ref<Sprite> spriteRenderer, float duration, bool fadeIn);
    void PulseEffect(Ref<Object> target);

    const LetterStoryData* FindStory(const std::string& letter) const;
    const LetterStoryData* CurrentStory() const { return FindStory(currentCategory); }
    std::vector<Ref<StoryTellingDrabbleItem>> Pictures() const;
    bool AreCollidersOn() const { return collidersOn; }

private:
    std::vector<std::string> GetAssetLabels() const override { return {"StoryTellingGame"}; }
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void OnFirstFrame() override;
    void Setup() override;
    void StartGame() override;
    void EndSession() override;

    void InitializeStory(const LetterStoryData& story);
    void SetCollidersOn(bool on);
    void RouteBackToMenu();
    void StopStoryRoutines();
    void KeepStoryRoutine(RoutineHandle routine);
    Routine TogglingColliders(float delayTime, bool isTrue);
    Routine HidingBackButton(float delay);
    Routine ResettingPositions(float delay);
    Routine Pulsing(Ref<Object> target);
    Routine StartNextPageButtonPulsation();
    Routine FadingCharacter(Ref<Sprite> spriteRenderer, float duration, bool fadeIn);

    bool isSetUp = false;
    bool collidersOn = false;
    Vec2 nextPageButtonDefaultScale{1, 1};
    Vec2 originalCharacterSpritePosition{};
    Vec2 originalCharacterSpriteScale{1, 1};
    int characterOrder = 0;
    std::function<void()> leaveToMenu;
    // Steps of a story, stopped when it is left.
    std::vector<RoutineHandle> storyRoutines;
    RoutineHandle backButtonHiding, nextPagePulsation, characterFade;
};
