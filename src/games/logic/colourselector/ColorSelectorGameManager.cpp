/*
 * Runs the colour explorer: presses on colours and things arrive here, and each accepted one moves
 * the choice, plays a clip and drives the animators. Presses are dropped while speech plays or
 * canPlay is false, so clips started by taps don't cut each other off. Progress is kept as a tag
 * on the tapped objects, and the number of tagged objects decides when to cheer and when to end.
 */
#include "games/logic/colourselector/ColorSelectorGameManager.h"

#include "framework/utils/IListExtensions.h"
#include "framework/utils/StaticFuncs.h"
#include "games/logic/colourselector/ItemClickDelegator.h"
#include "games/logic/colourselector/RandomItemInitializer.h"
#include "localization/LocaleHelper.h"

namespace IListExtensions = Kuvo::Utils::IListExtensions;

std::vector<std::string> ColorSelectorGameManager::GetAssetLabels() const {
    return {"ColorsGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// The boxes fill themselves only once the game starts, so the names written here are the ones spoken.
void ColorSelectorGameManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    const auto byName = IListExtensions::ToNameDictionary(assets);
    const auto clip = [&byName](const std::string& name) { return IListExtensions::Named(byName, name); };
    for (const Ref<Object>& container : itemContainers) {
        for (ItemTemplate& item : container->Get<RandomItemInitializer>().itemsTemplates)
            item.objectClip = clip(item.objectClipName);
    }
    for (const Ref<CategoryCircleClick>& circle : categoryButtons) {
        circle->categoryChoosingClip = clip(circle->categoryChoosingClipName);
        circle->doYouSeeClip = clip(circle->doYouSeeClipName);
    }
    // Stops at the shorter of the two lists, so a clip without a name keeps what it had.
    for (std::size_t i = 0; i < callToActionClipsNames.size() && i < callToActionClips.size(); ++i)
        callToActionClips[i] = clip(callToActionClipsNames[i]);
    gameStartClip = clip(introClipName);
}

void ColorSelectorGameManager::Setup() {
    BaseSessionedGameManager::Setup();
    if (!callToActionClips.empty()) callToAction = Random::Pick(callToActionClips);
    // Opens the visit's single round, which CheckWinCondition closes at the last thing.
    gm->ppdm->StartGameSessionRound();
}

void ColorSelectorGameManager::OnCategoryButtonClick(Object& category) {
    if (IsSpeaking() || !canPlay) return;
    auto& circle = category.Get<CategoryCircleClick>();
    // A second tap on the open colour asks the question and leaves its box open.
    if (currentCategoryObj.Get() == &category) {
        sm->PlaySpeech(circle.doYouSeeClip);
        return;
    }
    if (currentCategoryObj) {
        auto& previous = currentCategoryObj->Get<CategoryCircleClick>();
        OnButtonUp(*previous.categotyCircleAnimator);
        // The same trigger opens and closes a box, so it is sent once to the old box and once to
        // the new one at each change.
        itemContainers.at(previous.categoryNumber)->Get<Animator>().SetTrigger("switchState");
        previous.UnChooseTheCategory();
    }
    OnButtonDown(*circle.categotyCircleAnimator);
    circle.ChooseTheCategory();
    sm->PlaySpeech(circle.categoryChoosingClip);
    itemContainers.at(circle.categoryNumber)->Get<Animator>().SetTrigger("switchState");
    // Set last, since the steps above still need the previous colour.
    currentCategoryObj = category;
}

void ColorSelectorGameManager::OnItemClick(Object& item) {
    if (IsSpeaking() || !canPlay) return;
    auto& thing = item.Get<ItemClickDelegator>();
    defaultMaterial.ApplyTo(thing.currentItemSprite->object());
    if (currentItemObj.Get() != &item) {
        // A newly tapped thing starts with its name. Three taps on one thing give name, question,
        // name; moving to another after the first tap gives that one's name, not the question.
        AudioClipIndex = 0;
        if (currentItemObj) {
            auto& previous = currentItemObj->Get<ItemClickDelegator>();
            previous.animator->SetBool("isActive", false);
            previous.UnChooseTheItem();
        }
        // Tagging a thing again changes nothing, so returning to one doesn't count twice.
        item.tag = ITEM_TAG;
    } else {
        StaticFuncs::TriggerAnimation(*thing.animator);
    }
    thing.ChooseTheItem();
    // Handing in the last index keeps the same animation from playing twice running.
    prevAnimClipIndex = StaticFuncs::GetRandomExcept(1, 4, prevAnimClipIndex);
    thing.animator->SetInteger("clickAnim", prevAnimClipIndex);
    if (AudioClipIndex <= 0) {
        clipToPlay = thing.objectClip;
        AudioClipIndex = 1;
    } else {
        // With no colour chosen there is no question to ask, so the clip is an empty one.
        clipToPlay =
            currentCategoryObj ? currentCategoryObj->Get<CategoryCircleClick>().doYouSeeClip : AudioClip();
        AudioClipIndex = 0;
    }
    thing.animator->SetBool("isActive", true);
    sm->PlaySpeech(clipToPlay);
    currentItemObj = item;
    CheckWinCondition(clipToPlay);
}

// Runs after the tap's clip has started, and uses that clip's length to hold back the cheer and
// the ending until it has been heard.
void ColorSelectorGameManager::CheckWinCondition(const AudioClip& clip) {
    const int tapped = static_cast<int>(Scenes().AllWithTag(ITEM_TAG).size());
    if (tapped == ITEMS_TO_TAP) canPlay = false;
    const float playTime = sm->GetSpeechPlayTime(clip);
    if (tapped == PLAY_END_CLIP_ON_SESSION) {
        canPlay = true;
        StartRoutine(PlayAudioClipWithDelay(playTime));
    }
    if (tapped == ITEMS_TO_TAP) {
        // The round's counts are handed over at once, while the ending waits: if the twelfth
        // thing's name lasts 1.5 s, EndGame comes 1.5 s later.
        gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                      roundTotalClicksCount);
        After(playTime, [this] { EndGame(); });
    }
}

Routine ColorSelectorGameManager::PlayAudioClipWithDelay(float delayTime) {
    co_await Seconds{delayTime};
    PlayAudioClipWithKuvo(RandomCheer());
}
