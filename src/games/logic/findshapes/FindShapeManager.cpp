/*
 * Runs the rounds of the shape game. StartNewSession has InitSprites draw the asked set and eight
 * mixed pictures into `sprites`, counts the right ones, and only then hands over to the base
 * class. Each tap comes in through SelectShape, which tags the picture, and the round ends through
 * EndSession once no right picture is untagged. `sprites` and `spriteHolders` share their indices,
 * so picture i is always shown by holder i.
 */
#include "games/logic/findshapes/FindShapeManager.h"

#include "framework/utils/IListExtensions.h"
#include "framework/utils/StaticFuncs.h"
#include "localization/LocaleHelper.h"

namespace {

using namespace Kuvo::Utils::IListExtensions;

constexpr float CHEER_GAP = 0.6f;  // Between the end of a cheer and the next question.

}  // namespace

std::vector<std::string> FindShapeManager::GetAssetLabels() const {
    return {"ShapesGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// The pack is shared with the other shape games, so our clips are looked up by their own keys. A pack
// that lacks one gives up on the game, through the framework's load failure.
void FindShapeManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    const std::map<std::string, AudioClip> byName = ToNameDictionary(assets);
    for (ShapeSet& set : shapeSets) set.questionAudio = Named(byName, set.questionAudioName);
    callToAction = Named(byName, callToActionName);
    gameStartClip = Named(byName, startClipName);
}

void FindShapeManager::Setup() {
    // Kept before any round ends, because EndSession overwrites SESSION_START_DELAY and works it
    // out from this value each time.
    roundStartDelay = SESSION_START_DELAY;
    BaseSessionedGameManager::Setup();
}

void FindShapeManager::StartNewSession() {
    if (!cheeringClips.empty()) sessionEndClip = Random::Pick(cheeringClips);
    // One round for each set, which InitSprites then asks in list order.
    if (isDevMode) SESSION_COUNT = static_cast<int>(shapeSets.size());
    InitSprites();
    gameContainer->Get<Animator>().SetTrigger("switchState");
    SetCorrectAnswerCountForRound();
    BaseSessionedGameManager::StartNewSession();
}

void FindShapeManager::InitSprites() {
    const int setCount = static_cast<int>(shapeSets.size());
    // In dev mode the counter wraps round the sets: with 4 sets, counter 5 asks set 1. Otherwise
    // the last index is passed as the one to leave out; the first -1 matches no set.
    prevSetIdx =
        isDevMode ? sessionCounter % setCount : StaticFuncs::GetRandomExcept(0, setCount, prevSetIdx);
    const ShapeSet& asked = shapeSets.at(prevSetIdx);
    if (!asked.shapeCategoryName.empty()) currentCategoryName = asked.shapeCategoryName;

    // The upper end is exclusive, hence the + 1: 2 or 3 right pictures, leaving 6 or 5 wrong ones.
    const int amount = Random::Range(CORRECT_ELEMENT_MIN_COUNT, CORRECT_ELEMENT_MAX_COUNT + 1);
    std::vector<const ShapeSet*> others;
    for (const ShapeSet& set : shapeSets) {
        if (&set != &asked) others.push_back(&set);
    }
    sprites = GetXRandomSprites(amount, GetShapeSprites({&asked}), true);
    const std::vector<ClickableSpriteData> wrong =
        GetXRandomSprites(TOTAL_ELEMENT_COUNT - amount, GetShapeSprites(others), false);
    sprites.insert(sprites.end(), wrong.begin(), wrong.end());
    // Without this the right pictures would always fill the first holders.
    StaticFuncs::Shuffle(sprites);

    for (std::size_t i = 0; i < spriteHolders.size(); ++i) {
        const PictureHolder& holder = spriteHolders[i];
        holder.place->SetActive(true);
        holder.found->SetActive(false);
        holder.sprite->picture = sprites.at(i).sprite;
        // Takes back the front layer that EndSession gave to the right pictures.
        holder.place->layer = backLayer;
    }
    sessionStartClip = asked.questionAudio;
}

std::vector<Picture> FindShapeManager::GetShapeSprites(const std::vector<const ShapeSet*>& sets) {
    std::vector<Picture> pictures;
    for (const ShapeSet* set : sets)
        pictures.insert(pictures.end(), set->shapeSprites.begin(), set->shapeSprites.end());
    return pictures;
}

std::vector<ClickableSpriteData> FindShapeManager::GetXRandomSprites(int amount, std::vector<Picture> sprites,
                                                                     bool isCorrect) {
    // The list is a copy, so the sets keep their order. Taking the first `amount` after a shuffle
    // draws no entry twice; a list shorter than `amount` makes at() throw.
    StaticFuncs::Shuffle(sprites);
    std::vector<ClickableSpriteData> chosen;
    for (int i = 0; i < amount; ++i) chosen.push_back({.sprite = sprites.at(i), .isCorrect = isCorrect});
    return chosen;
}

void FindShapeManager::SetCorrectAnswerCountForRound() {
    correctAnswerCountForRound = static_cast<int>(
        std::ranges::count_if(sprites, [](const ClickableSpriteData& data) { return data.isCorrect; }));
}

bool FindShapeManager::CheckWinCondition() const {
    return std::ranges::none_of(
        sprites, [](const ClickableSpriteData& data) { return data.isCorrect && !data.isTagged; });
}

void FindShapeManager::SelectShape(int i) {
    if (!canPlay) return;
    ClickableSpriteData& tapped = sprites.at(i);
    // Tagged before the win check below, which would otherwise miss the last right picture. The
    // tag on a wrong picture has no effect there.
    tapped.isTagged = true;
    const Ref<Object> element = &spriteHolders.at(i).animator->object();
    if (tapped.isCorrect) {
        spriteHolders.at(i).found->SetActive(true);
        OnCorrectAnswer(element);
    } else {
        incorrectAnswerList.push_back(currentCategoryName);
        OnIncorrectAnswer(element);
    }
    if (CheckWinCondition()) EndSession();
}

void FindShapeManager::EndSession() {
    // The next question waits for a cheer to end.
    const bool cheers = PLAY_END_CLIP_ON_SESSION == -1 || PLAY_END_CLIP_ON_SESSION == sessionCounter;
    // With a usual delay of 1 s and a cheer of 2 s, the next question waits max(1, 2 + 0.6) = 2.6
    // s. A setting of -1 cheers every round.
    SESSION_START_DELAY = cheers && sessionEndClip
                              ? std::max(roundStartDelay, sm->GetSpeechPlayTime(sessionEndClip) + CHEER_GAP)
                              : roundStartDelay;
    BaseSessionedGameManager::EndSession();
    for (std::size_t i = 0; i < spriteHolders.size(); ++i) {
        spriteHolders[i].place->SetActive(true);
        if (sprites.at(i).isCorrect) spriteHolders[i].place->layer = frontLayer;
    }
}
