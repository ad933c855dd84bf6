#pragma once

#include "games/creative/stories/StoryTellingGameManager.h"

// The visible page: it sets a page's sentence with its gaps, puts a gap marker over each gap in the laid-
// out text, deals the page's pictures into the slots in a new order, fades text, markers and pictures, and
// turns the page by folding the paper up and down again.
class StoryTellingPageManager final : public Component {
public:
    using StoryData = StoryTellingGameManager::StoryData;

    static constexpr const char* PLACEHOLDER = "[blank]";
    static constexpr float TURN_TIME = 1;
    static constexpr float TEXT_FADE_TIME = 0.5f;
    static constexpr float TURN_PAUSE = 0.2f;
    static constexpr float PICTURE_FADE_TIME = 0.5f;
    static constexpr float PICTURE_FADE_DELAY = 1;
    static constexpr float ENDING_BACK_HIDDEN = 8.2f;
    static constexpr float CHARACTER_FADE_TIME = 0.35f;

    Ref<Object> paperTransform;
    Ref<Text> storyText;
    // Makes a gap marker of a size under the text: a picture that a drop is found on.
    std::function<Object&(Object& text, Vec2 size)> dropZone;
    Ref<StoryTellingGameManager> stg;
    Vec2 paperRestScale{1, 1};
    float gapWidth = 2.5f;       // Of a gap, in ems of the text.
    float markerHeight = 0.92f;  // Of a marker, as a share of a line.
    // Where the slots lie for each number of pictures, in the picture row.
    std::function<Vec2(int slot, int count)> slotPlace;

    // Also the game's first-frame step.
    void FindCanvasGroup();
    void SetupStorySet(const StoryData& storyData);
    void ReplacePlaceholderWithDropZone(const std::string& combinedText, const std::string& placeholder,
                                        bool hasSecondCorrectItem);
    void StartPageTurn();
    // Stops a turn or fade under way, and leaves the paper at rest and the text shown.
    void CancelTurn();
    void FadeSpritesOut(Ref<Sprite> spriteRenderer, Ref<Sprite> backgroundSprite, float duration);
    bool IsTurning() const { return turn.IsRunning(); }

    // The run of no-break spaces that stands for a gap in the shown text.
    std::string GapText() const;

private:
    void OnFirstFrame() override { FindCanvasGroup(); }

    Routine PageTurnAnimation();
    Routine Fold(Vec2 fromScale, Vec2 fromPosition, Vec2 toScale, Vec2 toPosition);
    Routine FadeText(Ref<Object> cg, float start, float end, float duration);
    Routine FadingOut(Ref<Sprite> spriteRenderer, Ref<Sprite> backgroundSprite, float duration);
    Routine FadeSpritesIn(Ref<Sprite> spriteRenderer, Ref<Sprite> backgroundSprite, Picture newSprite,
                          float duration);

    Vec2 paperRestPosition{};
    bool hasRestPosition = false;
    RoutineHandle turn;
};
