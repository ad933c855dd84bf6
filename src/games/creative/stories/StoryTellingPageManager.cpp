/*
 * Fills a story page and animates the change to the next. Each gap in the text becomes a run of
 * no-break spaces, and a marker is laid where the text layout puts that run. A turn fades the text
 * out, folds the paper, swaps the contents while it is folded and unfolds it again. The page
 * index, the current story and the marker list live in the game manager; FindCanvasGroup, which
 * connects the two and notes the paper's rest position, must run first.
 */
#include "games/creative/stories/StoryTellingPageManager.h"

#include "framework/utils/StaticFuncs.h"
#include "framework/utils/StringExtensions.h"
#include "games/creative/stories/StoryTellingDrabbleItem.h"
#include "localization/scripts/LanguageReplacer.h"

namespace {

// Glue of a fixed width: a line may break before or after a gap, never inside it.
constexpr std::string_view NO_BREAK_SPACE = "\u00A0";

void SetAlpha(Sprite& sprite, float alpha) {
    sprite.color.a = alpha;
}

// What follows a gap: punctuation keeps to the gap, as it would to the word it stands for.
std::string AfterGap(const std::string& text) {
    constexpr std::string_view CLOSING[] = {",",      ".",      "!",      "?",      ":",     ";",
                                            "\u2026", "\u00BB", "\u201C", "\u201D", "\u0964"};
    const bool closes =
        std::ranges::any_of(CLOSING, [&](std::string_view mark) { return text.starts_with(mark); });
    // A text that starts with a comma follows the gap directly, while "ran away" gets a space in
    // front.
    return (closes ? "" : " ") + text;
}

}  // namespace

void StoryTellingPageManager::FindCanvasGroup() {
    if (!stg) stg = Scenes().FindWithTag<StoryTellingGameManager>(BaseSessionedGameManager::TAG);
    if (stg) stg->canvasGroup = storyText->object();
    // Noted once, so a later call in the middle of a turn cannot take a half-folded place for the
    // rest position.
    if (!std::exchange(hasRestPosition, true)) paperRestPosition = paperTransform->position;
}

std::string StoryTellingPageManager::GapText() const {
    const TextStyle& style = storyText->style;
    const float spaceWidth =
        Text(std::string(NO_BREAK_SPACE) + std::string(NO_BREAK_SPACE), style).PreferredSize().x / 2;
    const int count =
        std::max(1, static_cast<int>(std::ceil(gapWidth * style.size / std::max(spaceWidth, 0.01f))));
    std::string gap;
    for (int i = 0; i < count; ++i) gap += NO_BREAK_SPACE;
    return gap;
}

void StoryTellingPageManager::SetupStorySet(const StoryData& storyData) {
    using Kuvo::Utils::StringExtensions::InsertLineBreaks;
    std::string combined = InsertLineBreaks(storyData.textBeforeBlank) + " " + PLACEHOLDER +
                           AfterGap(InsertLineBreaks(storyData.textAfterBlank));
    // The second gap enters the text through textAfterBlank2, but its marker is asked for by
    // HasTwoGaps, so a page of two gaps needs both that text and correctItem2.
    if (!storyData.textAfterBlank2.empty())
        combined += std::string(" ") + PLACEHOLDER + AfterGap(InsertLineBreaks(storyData.textAfterBlank2));
    storyText->text = combined;
    ReplacePlaceholderWithDropZone(combined, PLACEHOLDER, storyData.HasTwoGaps());

    // A copy is shuffled, so the story keeps its own order.
    std::vector<Picture> pictures = storyData.draggableItems;
    StaticFuncs::Shuffle(pictures);
    const int count =
        std::min(static_cast<int>(pictures.size()), static_cast<int>(stg->draggableItems.size()));
    for (int i = 0; i < std::ssize(stg->draggableItems); ++i) {
        Object& slot = *stg->draggableItems[i];
        // Slots beyond the page's pictures are hidden: 3 pictures in 4 slots leave the last one
        // off. This also brings back a picture that a correct drop hid.
        slot.SetActive(i < count);
        if (i >= count) continue;
        auto& picture = slot.Get<StoryTellingDrabbleItem>();
        if (slotPlace) picture.SetHome(slotPlace(i, count));
        StartRoutine(
            FadeSpritesIn(stg->draggableItemSprite[i], picture.plate, pictures[i], PICTURE_FADE_TIME));
    }

    // The ending picture and the clip are handed over now, because the current category is already
    // cleared when the clip is due.
    if (const StoryTellingGameManager::LetterStoryData* story = stg->CurrentStory()) {
        stg->characterSprite->picture = story->storyCharacterDefault;
        stg->backgroundSprite->picture = story->storyBackground;
        stg->characterSpriteCompleted = story->storyCharacterCompleted;
        stg->callToActionClip = story->storyCallToActionClip;
    }
}

// Each gap becomes a run of no-break spaces, so that it keeps its width on any line and in any script,
// and its marker is laid over the whole run.
void StoryTellingPageManager::ReplacePlaceholderWithDropZone(const std::string& combinedText,
                                                             const std::string& placeholder,
                                                             bool hasSecondCorrectItem) {
    using Kuvo::Utils::StringExtensions::FindNthIndex;
    const std::string gap = GapText();
    std::string shown = combinedText;
    for (std::size_t at = shown.find(placeholder); at != std::string::npos;
         at = shown.find(placeholder, at + gap.size()))
        shown.replace(at, placeholder.size(), gap);
    storyText->text = shown;
    if (auto* replacer = storyText->object().Find<LanguageReplacer>()) replacer->UpdateInputfield();
    // Read back, because the replacer may have changed the text and the positions below must fit
    // what is shown.
    shown = storyText->text;

    // A slot stays empty if its gap is not found, so index 0 still means the first gap and index 1
    // the second.
    stg->currentDropZone.assign(hasSecondCorrectItem ? 2 : 1, nullptr);
    for (int i = 0; i < std::ssize(stg->currentDropZone); ++i) {
        if (FindNthIndex(combinedText, placeholder, i + 1) < 0) {
            Log::Error("Placeholder for drop zone not found in the text.");
            continue;
        }
        const int at = FindNthIndex(shown, gap, i + 1);
        if (at < 0 || at + std::ssize(gap) > std::ssize(shown)) {
            Log::Error("Placeholder for drop zone is out of text bounds.");
            continue;
        }
        const Rect first = storyText->CharacterRect(at);
        // Offsets count bytes: a no-break space takes 2 in UTF-8, so a gap of 16 spaces is 32 long
        // and its last space starts at 30.
        const Rect last = storyText->CharacterRect(at + static_cast<int>(gap.size() - NO_BREAK_SPACE.size()));
        const Rect cell = first.Union(last);
        // The marker is as wide as the gap and never taller than wide: with markerHeight 1.5, a 40
        // by 12 cell gives 40 by 18, and a 10 by 12 cell gives 10 by 10.
        const Vec2 size{cell.Size().x, std::min(cell.Size().x, cell.Size().y * markerHeight)};
        Object& marker = dropZone(storyText->object(), size);
        marker.position = cell.Center();
        auto& sprite = marker.Get<Sprite>();
        // The first page has no turn, so its markers show at once; later ones start transparent
        // and FadeText brings them in after the unfolding.
        sprite.color = Color{1, 1, 1, stg->currentSetIndex == 0 ? 1.0f : 0.0f};
        stg->currentDropZone[i] = marker;
    }
}

void StoryTellingPageManager::StartPageTurn() {
    turn.Stop();
    turn = StartRoutine(PageTurnAnimation());
}

void StoryTellingPageManager::CancelTurn() {
    // A turn stopped halfway can leave the paper folded and the text faded, so both are put back
    // below.
    StopAllRoutines();
    paperTransform->scale = paperRestScale;
    paperTransform->position = paperRestPosition;
    storyText->object().alpha = 1;
}

Routine StoryTellingPageManager::PageTurnAnimation() {
    // The index was raised before the turn, so PAGE_COUNT here means that the third page was just
    // finished. The character fades out now so that the ending can swap its picture.
    if (stg->currentSetIndex >= StoryTellingGameManager::PAGE_COUNT) {
        stg->ActivateBackButtonAndSpawnItemsAfterAudio(ENDING_BACK_HIDDEN);
        stg->FadeCharacterSprite(stg->characterSprite, CHARACTER_FADE_TIME, false);
    }
    StartRoutine(FadeText(storyText->object(), 1, 0, TEXT_FADE_TIME));
    co_await Seconds{TEXT_FADE_TIME};

    const Vec2 restScale = paperRestScale, restPosition = paperRestPosition;
    const Vec2 foldedScale{restScale.x, 0};
    // The height is measured before the fold, while the paper is still at full size.
    const Vec2 foldedPosition = restPosition + Vec2{0, paperTransform->WorldBounds().Size().y};
    co_await Fold(restScale, restPosition, foldedScale, foldedPosition);
    co_await Seconds{TURN_PAUSE};

    const int page = stg->currentSetIndex;
    const StoryTellingGameManager::LetterStoryData* story = stg->CurrentStory();
    if (page < StoryTellingGameManager::PAGE_COUNT && story) {
        SetupStorySet(story->stories.at(page));
    } else {
        stg->ShowEndingPage();
    }
    stg->PlayPageTurnClip();
    if (page > 0) stg->ToggleBoxColliderForDraggableItems(0, true);

    co_await Fold(foldedScale, foldedPosition, restScale, restPosition);
    // Fold ends before its share reaches 1, so the exact rest values are set here.
    paperTransform->scale = restScale;
    paperTransform->position = restPosition;
    StartRoutine(FadeText(storyText->object(), 0, 1, TEXT_FADE_TIME));
}

Routine StoryTellingPageManager::Fold(Vec2 fromScale, Vec2 fromPosition, Vec2 toScale, Vec2 toPosition) {
    for (float t = 0; t < TURN_TIME; t += Time::Delta()) {
        const float share = std::clamp(t / TURN_TIME, 0.0f, 1.0f);
        paperTransform->scale = Lerp(fromScale, toScale, share);
        paperTransform->position = Lerp(fromPosition, toPosition, share);
        co_await NextFrame{};
    }
}

Routine StoryTellingPageManager::FadeText(Ref<Object> cg, float start, float end, float duration) {
    for (float p = 0; p < 1;) {
        const float value = start + (end - start) * std::clamp(p / duration, 0.0f, 1.0f);
        if (cg) cg->alpha = value;
        for (const Ref<Object>& marker : stg->currentDropZone) {
            if (marker) marker->Get<Sprite>().color = Color{1, 1, 1, value};
        }
        p += Time::Delta() / duration;
        co_await NextFrame{};
    }
}

void StoryTellingPageManager::FadeSpritesOut(Ref<Sprite> spriteRenderer, Ref<Sprite> backgroundSprite,
                                             float duration) {
    StartRoutine(FadingOut(spriteRenderer, backgroundSprite, duration));
}

Routine StoryTellingPageManager::FadingOut(Ref<Sprite> spriteRenderer, Ref<Sprite> backgroundSprite,
                                           float duration) {
    for (float t = 0; t < duration; t += Time::Delta()) {
        const float alpha = 1 - std::clamp(t / duration, 0.0f, 1.0f);
        for (const Ref<Sprite>& sprite : {spriteRenderer, backgroundSprite}) {
            if (sprite) SetAlpha(*sprite, alpha);
        }
        co_await NextFrame{};
    }
    // The loop ends short of full transparency, so the last value is set here.
    for (const Ref<Sprite>& sprite : {spriteRenderer, backgroundSprite}) {
        if (sprite) SetAlpha(*sprite, 0);
    }
}

Routine StoryTellingPageManager::FadeSpritesIn(Ref<Sprite> spriteRenderer, Ref<Sprite> backgroundSprite,
                                               Picture newSprite, float duration) {
    // InitializeStory has already made the first page's pictures opaque, so they need no fade.
    if (stg->currentSetIndex == 0) {
        spriteRenderer->picture = newSprite;
        co_return;
    }
    co_await Seconds{PICTURE_FADE_DELAY};
    if (!spriteRenderer) co_return;
    spriteRenderer->picture = newSprite;
    for (float t = 0; t < duration; t += Time::Delta()) {
        for (const Ref<Sprite>& sprite : {spriteRenderer, backgroundSprite}) {
            if (sprite) SetAlpha(*sprite, std::clamp(t / duration, 0.0f, 1.0f));
        }
        co_await NextFrame{};
    }
    for (const Ref<Sprite>& sprite : {spriteRenderer, backgroundSprite}) {
        if (sprite) SetAlpha(*sprite, 1);
    }
}
