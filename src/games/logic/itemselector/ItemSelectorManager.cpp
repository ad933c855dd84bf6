#include "games/logic/itemselector/ItemSelectorManager.h"

#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/feedback/ItemContainer.h"
#include "framework/utils/IListExtensions.h"
#include "framework/utils/StaticFuncs.h"
#include "localization/LocaleHelper.h"

namespace IListExtensions = Kuvo::Utils::IListExtensions;

namespace {

constexpr const char* COLOURS_SCENE = "Colors_1_1";
constexpr const char* SHAPES_SCENE = "Shapes_1_1";
constexpr const char* INDIA_SCENE = "India_1_3";

}  // namespace

std::vector<std::string> ItemSelectorManager::GetAssetLabels() const {
    return {"ShapesGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// The stand-in box, the last, keeps its own clips: it is never shown.
void ItemSelectorManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    const auto byName = IListExtensions::ToNameDictionary(assets);
    const auto clip = [&byName](const std::string& name) { return IListExtensions::Named(byName, name); };
    gameStartClip = clip(introClipName);
    callToAction = clip(callToActionClipName);
    for (ShapeSet& set : shapeSets) {
        set.categorySoundClip = clip(set.categoryClipName);
        set.doYouSeeAnythingElseClip = clip(set.doYouSeeAnythingElseClipName);
        set.itemClips.clear();
        for (const std::string& name : set.itemClipsNames) set.itemClips.push_back(clip(name));
    }
    for (std::size_t i = 0; i < shapeSets.size(); ++i) {
        categorySounds.at(i) = coloredShapes.at(i) = shapeSets[i].categorySoundClip;
        doYouSeeAnythingElseSounds.at(i) = shapeSets[i].doYouSeeAnythingElseClip;
    }
    for (std::size_t j = 0; j + 1 < itemContainers.size() && j < shapeSets.size(); ++j) {
        auto& box = itemContainers[j]->Get<ItemContainer>();
        const std::size_t things = itemContainers[j]->ChildCount();
        // A box's clips lie in one flat list, with an equal run for each thing. For 3 things and 6
        // clips a run is 2 long, so the names go to places 0, 2 and 4, and the category clips at
        // 1, 3 and 5 stay.
        const std::size_t clipsPerThing = things == 0 ? 0 : box.itemSortedClips.size() / things;
        for (std::size_t item = 0; item < shapeSets[j].itemClips.size() && item < things; ++item)
            box.itemSortedClips.at(item * clipsPerThing) = shapeSets[j].itemClips[item];
    }
}

void ItemSelectorManager::Setup() {
    BaseSessionedGameManager::Setup();
    if (kuvoThumbsUp) {
        if (const Sprite* look = kuvoThumbsUp->object().FindBelow<Sprite>())
            defaultMaterial = {look->object().grey, look->object().alpha};
    }
    clickToClip = SESSION_COUNT / 2;
    currentCategory = static_cast<int>(categoryButtons.size()) - 1;
    // Things are numbered from 0, so in a box of 3 the value 3 matches none of them. The first box
    // sets it for every box, so no box may hold more things than the first.
    DUMMY_ITEM = itemContainers.front()->ChildCount();
    SetCurrentItemDummy();
    prevItemAnimClipIndex = Random::Range(1, 4);
    categoryButtonNames = colorsOrShapes == 0 ? colorCategoryButtonNames : shapesCategoryButtonNames;
    SetGameEndClip();
}

void ItemSelectorManager::SetCurrentItemDummy() {
    currentItem = DUMMY_ITEM;
    currentItemSprite = dummy->Child(0).Get<Sprite>();
    currentItemAnimator = dummy->Get<Animator>();
}

// Acts on whatever is current, the stand-by thing included, so it must run before the sprite and
// animator are pointed at the next thing.
void ItemSelectorManager::ResetCurrentItemState() {
    currentItemSprite->object().order = 0;
    currentItemAnimator->SetBool("isActive", false);
}

void ItemSelectorManager::CheckScene() {
    if (SceneName() == COLOURS_SCENE) newSound = true;
}

std::string ItemSelectorManager::ButtonName(int category) const {
    return category < std::ssize(categoryButtonNames) ? categoryButtonNames[category]
                                                      : fmt::format("category{}", category);
}

void ItemSelectorManager::OnCategoryButtonClick(int category) {
    if (IsSpeaking() || !canPlay) return;
    CheckScene();
    Animator& button = *categoryButtons.at(category);
    defaultMaterial.ApplyTo(button.object().FindBelow<Sprite>()->object());
    if (category == currentCategory) {
        clipToPlay = newSound ? doYouSeeAnythingElseSounds.at(category) : coloredShapes.at(category);
        newSound = true;
    } else {
        // The old button and box are found through currentCategory, so they are dealt with before
        // it changes.
        ResetCurrentItemState();
        categoryButtons.at(currentCategory)->SetBool("isActive", false);
        itemContainers.at(currentCategory)->Get<Animator>().SetTrigger("switchState");
        // Without this, tapping thing 1 here after thing 1 of the old box would pass for a second
        // tap and animate the old thing.
        SetCurrentItemDummy();
        currentCategory = category;
        button.SetBool("isActive", true);
        itemContainers.at(category)->Get<Animator>().SetTrigger("switchState");
        if (SceneName() == SHAPES_SCENE || SceneName() == INDIA_SCENE) {
            clipToPlay = coloredShapes.at(category);
            newSound = true;
        } else {
            clipToPlay = categorySounds.at(category);
        }
    }
    sm->PlaySpeech(clipToPlay);
    FirebaseEventLogger::LogButtonPress(ButtonName(category) + "_button");
}

void ItemSelectorManager::OnItemClick(int item) {
    if (IsSpeaking() || !canPlay) return;
    Object& container = *itemContainers.at(currentCategory);
    Object& thing = container.Child(item);
    // The tag stays on, so tapping the same thing again does not raise the count of different
    // things.
    thing.tag = ITEM_TAG;
    defaultMaterial.ApplyTo(ExplorerParts::PictureOf(thing).object());
    if (item == currentItem) {
        StaticFuncs::TriggerAnimation(*currentItemAnimator);
    } else {
        ResetCurrentItemState();
        currentItem = item;
        currentItemSprite = ExplorerParts::PictureOf(thing);
        currentItemSprite->object().order = 1;
        currentItemAnimator = ExplorerParts::BodyOf(thing);
        currentItemAnimator->SetBool("isActive", true);
        currentItemNextClipIndex = 0;
    }
    prevItemAnimClipIndex = StaticFuncs::GetRandomExcept(1, 4, prevItemAnimClipIndex);
    currentItemAnimator->SetInteger("clickAnim", prevItemAnimClipIndex);
    // Taps on the same thing alternate: name, question, name. A newly chosen thing was set to 0
    // above and so starts with its name.
    if (currentItemNextClipIndex <= 0) {
        clipToPlay = container.Get<ItemContainer>().GetAudioClip(item, 0);
        currentItemNextClipIndex = 1;
    } else {
        clipToPlay = doYouSeeAnythingElseSounds.at(currentCategory);
        currentItemNextClipIndex = 0;
    }
    sm->PlaySpeech(clipToPlay);
    FirebaseEventLogger::LogButtonPress(fmt::format("{}_item_{}", ButtonName(currentCategory), item));
    CheckWinCondition(clipToPlay);
}

void ItemSelectorManager::CheckWinCondition(const AudioClip& clip) {
    const int tapped = static_cast<int>(Scenes().AllWithTag(ITEM_TAG).size());
    if (tapped == SESSION_COUNT) canPlay = false;
    const float playTime = sm->GetSpeechPlayTime(clip);
    if (tapped == clickToClip) {
        canPlay = true;
        StartRoutine(PlayAudioClipWithDelay(playTime));
        // At least one thing is tagged by now, so the count never equals 0 and more taps on the
        // same things cannot repeat the cheer.
        clickToClip = 0;
    }
    if (tapped == SESSION_COUNT) {
        gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                      roundTotalClicksCount);
        // The end waits until the last clip has been heard; canPlay, already false, keeps further
        // taps out meanwhile.
        After(playTime, [this] { EndGame(); });
    }
}

Routine ItemSelectorManager::PlayAudioClipWithDelay(float delayTime) {
    co_await Seconds{delayTime};
    PlayAudioClipWithKuvo(RandomCheer());
}
