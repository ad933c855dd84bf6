/*
 * Runs the rounds of a size comparison. Each round InitSprites picks a question and a picture,
 * deals the shuffled scales to the places and marks the one that answers the question;
 * SelectSprite tags what is tapped and ends the round once the marked one is tagged. Places,
 * scales and `sprites` share one index throughout.
 */
#include "games/math/sizes/SizesManager.h"

#include "framework/utils/StaticFuncs.h"

namespace {

// Between the end of a cheer and the next question.
constexpr float CHEER_GAP = 0.6f;

}  // namespace

void SizesManager::Setup() {
    roundStartDelay = SESSION_START_DELAY;
    BaseSessionedGameManager::Setup();
}

void SizesManager::StartNewSession() {
    // Comes before the base call because it sets sessionStartClip, the question for this round.
    InitSprites();
    gameContainer->Get<Animator>().SetTrigger("switchState");
    BaseSessionedGameManager::StartNewSession();
}

void SizesManager::InitSprites() {
    prevSizeIdx = StaticFuncs::GetRandomExcept(0, static_cast<int>(questionSets.size()), prevSizeIdx);
    prevElementIdx = StaticFuncs::GetRandomExcept(0, static_cast<int>(elements.size()), prevElementIdx);
    sprites = GetXSprites(TOTAL_ELEMENT_COUNT, elements.at(prevElementIdx).picture, false);

    std::vector<float> scales(sizes.begin(), sizes.end());
    StaticFuncs::Shuffle(scales);
    for (int i = 0; i < TOTAL_ELEMENT_COUNT; ++i) {
        const SpriteHolder& holder = spriteHolders.at(i);
        holder.place->SetActive(true);
        holder.place->SetScale(scales[i]);
        // Undoes the front layer that EndSession gave to the last right picture.
        holder.place->layer = backLayer;
        holder.sprite->picture = sprites[i].sprite;
    }
    sprites.at(GetCorrectIndex(scales, Question().type)).isCorrect = true;
    sessionStartClip = Question().questionAudio;
}

std::vector<ClickableSpriteData> SizesManager::GetXSprites(int amount, const Picture& sprite,
                                                           bool isCorrect) {
    std::vector<ClickableSpriteData> made(amount);
    for (ClickableSpriteData& data : made) {
        data.sprite = sprite;
        data.isCorrect = isCorrect;
    }
    return made;
}

int SizesManager::GetCorrectIndex(const std::vector<float>& scales, QuestionSet::Type type) const {
    const float wanted = type == QuestionSet::Type::SMALLEST ? sizes.front()
                         : type == QuestionSet::Type::MEDIUM ? sizes[TOTAL_ELEMENT_COUNT / 2]
                                                             : sizes.back();
    // Exact comparison of floats works because `scales` is a shuffled copy of `sizes`. For MEDIUM,
    // 7 / 2 picks sizes[3], the fourth of seven; if that value was dealt to place 5, the result is
    // 5.
    return static_cast<int>(std::ranges::find(scales, wanted) - scales.begin());
}

void SizesManager::SelectSprite(int i) {
    if (!canPlay) return;
    ClickableSpriteData& tapped = sprites.at(i);
    tapped.isTagged = true;
    if (tapped.isCorrect) {
        sm->PlaySoundEffect(correctSound);
        spriteHolders[i].animator->Play("item_clicked1");
    } else {
        OnIncorrectAnswer();
        spriteHolders[i].animator->Play("item_clicked2");
    }
    // A wrong tap leaves the right picture untagged, so the round goes on.
    if (CheckWinCondition()) EndSession();
}

bool SizesManager::CheckWinCondition() const {
    return std::ranges::none_of(
        sprites, [](const ClickableSpriteData& data) { return data.isCorrect && !data.isTagged; });
}

void SizesManager::EndSession() {
    // The next question waits for a cheer to end; with none to speak the round keeps its length.
    sessionEndClip = cheeringClips.empty() ? AudioClip() : Random::Pick(cheeringClips);
    const bool cheers = PLAY_END_CLIP_ON_SESSION == -1 || PLAY_END_CLIP_ON_SESSION == sessionCounter;
    // Built from the saved roundStartDelay, so one long cheer does not lengthen later rounds. With
    // a saved delay of 2, a cheer of 3 seconds gives 3.6 and one of 1 second still gives 2.
    SESSION_START_DELAY = std::max(
        roundStartDelay, cheers && sessionEndClip ? sm->GetSpeechPlayTime(sessionEndClip) + CHEER_GAP : 0);
    BaseSessionedGameManager::EndSession();

    for (std::size_t i = 0; i < spriteHolders.size(); ++i) {
        spriteHolders[i].place->SetActive(true);
        spriteHolders[i].place->layer = sprites.at(i).isCorrect ? frontLayer : backLayer;
    }
}
