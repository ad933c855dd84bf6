/*
 * Runs rounds in which a bird is tapped, is named, sings and then flies off or shrinks away.
 * StartNewSession deals the pictures, a tap goes through ClickOnBird (level 0) or SelectBird
 * (levels 1 and 2), and both hand over to PlaySecondAudio, which times the sound, the take-off and
 * the end of the flapping. The timers and FixedUpdate talk through shared state: wingWave allows
 * flapping, permissionToFly allows movement, and birdNumber and setIdx tell which bird and which
 * kind are meant. canPlay is closed on an accepted tap and opened again by a timer or a new round.
 */
#include "games/world/birds/BirdManager.h"

#include "framework/feedback/GameTimeDisplay.h"
#include "framework/utils/StaticFuncs.h"
#include "localization/LocaleHelper.h"

namespace {

constexpr const char* STORK = "stork";
constexpr int BACK_ORDER = 10;
constexpr int FRONT_ORDER = 13;
constexpr float SECOND_AUDIO_GAP = 0.15f;
constexpr float ROUND_END_AFTER_SONG = 3;
constexpr float LEVEL2_ROUND_END = 1;
constexpr float LEVEL2_NAME_TIME = 2;
constexpr float LEVEL2_SHRINK_DELAY = 2;
constexpr float FIRST_SONG_DELAY = 1;
constexpr float LEAD_IN_GAP = 1;
// Comes to 2.65 s: the 0.15 s gap and the 2 s wait before the shrinking starts, plus half a
// second.
constexpr float SHRINK_CLEARANCE = SECOND_AUDIO_GAP + LEVEL2_SHRINK_DELAY + 0.5f;

bool IsStork(const Picture& picture) {
    return picture.Name().find(STORK) != std::string::npos;
}

}  // namespace

std::vector<std::string> BirdManager::GetAssetLabels() const {
    // The key comes from gm->difficulty, not from this class's own `difficulty`. Clamping makes a
    // value of 5, say, ask for the labels of 3.
    return {"NatureBirdsGame", LocaleHelper::difficultyCodeMappings.at(std::clamp(gm->difficulty, 0, 3))};
}

void BirdManager::Setup() {
    // Level 0 is a single round that lasts until its birds have all been tapped, see
    // EggCanPlayDelay.
    if (difficulty == 0) SESSION_COUNT = 1;
    // The birds shrink away from the praise's end plus 2.15 s on, for a second: the next birds come after.
    if (difficulty == 2)
        SESSION_START_DELAY = std::max(SESSION_START_DELAY, sm->GetSpeechPlayTime(correctAudio) + SHRINK_CLEARANCE);
    BaseSessionedGameManager::Setup();
}

// Replaces the framework's start: the music is silent while birds sing.
void BirdManager::StartGame() {
    sm->natureSoundSource->Pause();
    gm->gameTimeDisplay->Reset();
    if (gm->appSettings->profileLocaleSettings.hasDataCollectionEnabled) StartDataCollectionGameSession();
    RemoveStorkForLit();
    DeactivateObject(credits);
    ActivateObject(gameContainer);
    DeactivateObject(gm->soundReplayButton);
    sessionCounter = 0;
    isGameEnded = canPlay = false;
    audioSource = object().Find<AudioSource>();

    // Taken before any bird has been scaled or shrunk, as ResetBirdPosition goes back to these
    // values.
    originalScale.clear();
    for (const Holder& holder : spriteHolders) originalScale.push_back(holder.container->scale);
    if (difficulty == 2) {
        endSessionDelay = LEVEL2_ROUND_END;
        sm->speechAudioSource->Stop();
    }
    if (difficulty == 0) {
        // ClickOnBird counts this down as birds leave, so a new start has to fill it up again.
        TOTAL_ELEMENT_COUNT = 4;
        PlayAudioClipWithKuvo(gameStartClip);
        StartNewSession();
    } else if (gameStartClip) {
        PlayAudioClipWithKuvo(gameStartClip);
        StartRoutine(StartNewSessionWithDelay(sm->GetSpeechPlayTime(gameStartClip)));
    } else {
        StartNewSession();
    }
    if (!callToActionClips.empty()) callToAction = Random::Pick(callToActionClips);
}

// Must run before InitSprites picks a kind, because erasing a set shifts the indices that setIdx
// and prevSetIdx stand for. A set is judged by its first picture, so it needs at least one.
void BirdManager::RemoveStorkForLit() {
    if (gm->appSettings->appLocale != AppLocale::Lithuania) return;
    std::erase_if(birdSets, [](const BirdSet& set) { return IsStork(set.birdSprites.front()); });
}

void BirdManager::StartNewSession() {
    if (HasBeenLeft()) return;
    // An end still waiting from the round before must not cut this one short.
    pendingEnd.Stop();
    for (int i = 0; i < TOTAL_ELEMENT_COUNT; ++i) {
        // A tapped bird was raised in front of the others, so the places go back to the common
        // layer and order before the new deal.
        spriteHolders[i].bird->object().layer = Layer::Background;
        spriteHolders[i].bird->object().order = BACK_ORDER;
    }
    spriteHolders.at(birdNumber).container->SetActive(true);
    if (difficulty == 1) ResetBirdPosition();
    InitSprites();
    if (Animator* deal = gameContainer->Find<Animator>()) deal->SetTrigger("switchState");

    // Tapping opens differently by level: at 0 a timer waits for the intro speech, at 1 the base
    // class takes over at once, and at 2 ChickenNewSessionHelper first waits or plays a lead-in.
    if (difficulty == 0) {
        sm->PlaySpeech(gameStartClip);
        gm->gameTimeDisplay->StartTiming();
        EggCanPlayDelay(sm->GetSpeechPlayTime(gameStartClip));
        gm->ppdm->StartGameSessionRound();
    } else if (difficulty == 1) {
        BaseSessionedGameManager::StartNewSession();
    } else {
        ResetBirdPosition();
        StartRoutine(ChickenNewSessionHelper());
        gm->ppdm->StartGameSessionRound();
    }
}

Routine BirdManager::ChickenNewSessionHelper() {
    // At this level StartNewSession restores the original scales after InitSprites has set those
    // of the kinds, so they are applied once more.
    ScaleBirds();
    const int k = sessionCounter;
    const int leads = static_cast<int>(lvl3SessionStartClips.size());
    if (k == 0 || leads == 0) {
        // The first round has no lead-in, just a pause. With three lead-ins, counters 1, 2, 3 and
        // 4 play entries 0, 1, 2 and 0.
        co_await Seconds{FIRST_SONG_DELAY};
    } else {
        // Lead-in k - 1, and round again through the list once it is used up.
        const AudioClip& lead = lvl3SessionStartClips[(k - 1) % leads];
        PlayAudioClipWithKuvo(lead);
        co_await Seconds{sm->GetSpeechPlayTime(lead) + LEAD_IN_GAP};
    }
    BaseSessionedGameManager::StartNewSession();
    canPlay = true;
}

void BirdManager::InitSprites() {
    // Leaving out the previous index keeps the same kind from being asked twice running. The
    // initial -1 matches no index, so the first pick is free.
    setIdx = prevSetIdx = StaticFuncs::GetRandomExcept(0, static_cast<int>(birdSets.size()), prevSetIdx);
    const BirdSet& set = birdSets[setIdx];
    newBirdsFly = set.newBirdsFly;
    // The + 1 lets the maximum itself be drawn: with both counts at 1 the call is Range(1, 2),
    // which gives 1.
    const int amount = Random::Range(CORRECT_ELEMENT_MIN_COUNT, CORRECT_ELEMENT_MAX_COUNT + 1);

    std::vector<Picture> others;
    for (int i = 0; i < std::ssize(birdSets); ++i) {
        if (i != setIdx) others.insert(others.end(), birdSets[i].birdSprites.begin(), birdSets[i].birdSprites.end());
    }
    sprites.clear();
    for (int i = 0; i < amount; ++i) sprites.push_back({Random::Pick(set.birdSprites), true});
    StaticFuncs::Shuffle(others);
    // The remainder starts the list over when there are fewer other pictures than places, so
    // pictures then repeat. At least one other picture is needed. Six places with one right bird
    // take five.
    for (int i = 0; i < TOTAL_ELEMENT_COUNT - amount; ++i) sprites.push_back({others.at(i % others.size()), false});
    StaticFuncs::Shuffle(sprites);
    // Has to follow the last shuffle, which would otherwise move the stork away again.
    StorkCase();

    for (int i = 0; i < TOTAL_ELEMENT_COUNT; ++i) {
        const Holder& holder = spriteHolders[i];
        holder.container->SetActive(true);
        holder.bird->object().SetActive(true);
        holder.bird->picture = sprites[i].sprite;
        holder.bird->object().layer = Layer::Background;
        holder.wings->object().SetActive(false);
    }
    SetWings(set);
    // At level 2 the song itself is the question; elsewhere the question is spoken.
    sessionStartClip = difficulty == 2 ? set.birdSound : set.questionAudio;
    ScaleBirds();
}

// Swaps a stork with whatever stands at StorkPos. If StorkPos lies further on, the loop meets the
// stork there again and swaps it with itself, which changes nothing. A StorkPos past the end
// leaves the order alone.
void BirdManager::StorkCase() {
    for (int i = 0; i < std::ssize(sprites); ++i) {
        if (IsStork(sprites[i].sprite) && StorkPos < std::ssize(sprites)) std::swap(sprites[i], sprites[StorkPos]);
    }
}

// Gives a pointer into birdSets, or null for a picture that no set lists among its birdSprites.
// ClickOnBird turns the pointer back into an index, so it must not be kept across a change of
// birdSets.
const BirdManager::BirdSet* BirdManager::SetOf(const Picture& picture) const {
    const auto found = std::ranges::find_if(
        birdSets, [&](const BirdSet& set) { return std::ranges::find(set.birdSprites, picture) != set.birdSprites.end(); });
    return found == birdSets.end() ? nullptr : &*found;
}

// Sizes each place by the kind it currently shows and skips a place whose picture has no set. At
// scale 0.8 and a width of 62 the padding is 0.2 * 62 / 2 = 6.2.
void BirdManager::ScaleBirds() {
    for (int i = 0; i < std::ssize(spriteHolders); ++i) {
        const BirdSet* set = SetOf(spriteHolders[i].bird->picture);
        if (!set) continue;
        const float s = set->scale == 0 ? 1 : set->scale;
        spriteHolders[i].container->SetScale(s);
        // A small bird gets a larger place to tap.
        spriteHolders[i].container->Get<HitArea>().padding = s < 1 ? (1 - s) * spriteHolders[i].container->size.x / 2 : 0;
    }
}

// With fewer than two wing pictures the sitting picture stays as the body, and with none it stands
// in for the wings too.
void BirdManager::SetWings(const BirdSet& set) {
    if (set.wings.size() >= 2) {
        correctBirdWithWings = set.wings[1];
        correctBird = set.wings[0];
    } else {
        correctBirdWithWings = set.wings.empty() ? set.birdSprites.front() : set.wings[0];
        correctBird = set.birdSprites.front();
    }
}

// Restores scales only; the positions are put back by TurnWingWaveToFalse.
void BirdManager::ResetBirdPosition() {
    ActivateObject(gameContainer);
    for (int i = 0; i < std::ssize(spriteHolders) && i < std::ssize(originalScale); ++i)
        spriteHolders[i].container->scale = originalScale[i];
}

void BirdManager::ClickOnBird(int i) {
    if (!canPlay) return;
    birdNumber = i;
    // Fly moves this copy and writes it to the container, so it must start from where the bird
    // sits.
    tempPosition = spriteHolders[i].container->position;
    originalPos.clear();
    for (int j = 0; j < TOTAL_ELEMENT_COUNT; ++j) originalPos.push_back(spriteHolders[j].container->position);
    const Holder& holder = spriteHolders[i];
    holder.bird->object().layer = Layer::Celebration;
    holder.bird->object().order = FRONT_ORDER;
    holder.wings->object().SetActive(true);
    // A bird is known by any of its pictures.
    if (const BirdSet* set = SetOf(holder.bird->picture)) {
        // Set before PlaySecondAudio starts, since after its wait that routine looks up the song
        // through setIdx.
        setIdx = static_cast<int>(set - birdSets.data());
        isBirdFlyingRight = set->birdFacingRight;
        correctSound = set->birdName;
        newBirdsFly = set->newBirdsFly;
        SetWings(*set);
    }
    holder.wings->picture = correctBirdWithWings;
    horizontalSpeed = isBirdFlyingRight ? FLIGHT_SPEED : -FLIGHT_SPEED;
    const float nameTime = sm->PlaySpeech(correctSound);
    StartRoutine(PlaySecondAudio(nameTime));
    canPlay = false;
    // Counts the birds still to be tapped. At zero, the timer that would reopen tapping ends the
    // game instead.
    --TOTAL_ELEMENT_COUNT;
    gm->gameTimeDisplay->PauseTiming();
}

// Answers a tap at levels 1 and 2. A wrong bird closes tapping for ANSWER_COOLDOWN seconds; the
// right one leaves it closed and schedules the end of the round.
void BirdManager::SelectBird(int i) {
    if (!canPlay || i >= std::ssize(sprites)) return;
    originalPos.clear();
    for (int j = 0; j < TOTAL_ELEMENT_COUNT; ++j) originalPos.push_back(spriteHolders[j].container->position);
    birdNumber = i;
    tempPosition = spriteHolders[i].container->position;
    const BirdSet& set = birdSets.at(setIdx);
    isBirdFlyingRight = set.birdFacingRight;
    horizontalSpeed = isBirdFlyingRight ? FLIGHT_SPEED : -FLIGHT_SPEED;
    sprites[i].isTagged = true;
    const Holder& holder = spriteHolders[i];

    if (sprites[i].isCorrect) {
        holder.bird->object().layer = Layer::Celebration;
        holder.bird->object().order = FRONT_ORDER;
        float spoken = 0;
        correctSound = set.birdName;
        if (difficulty == 2) {
            spoken = sm->PlaySpeech(correctAudio);
            // In the last round the delay allows for the bird's name plus 3 s, in place of
            // LEVEL2_ROUND_END.
            if (sessionCounter == SESSION_COUNT) endSessionDelay = sm->GetSpeechPlayTime(set.birdName) + ROUND_END_AFTER_SONG;
        } else {
            spoken = sm->PlaySpeech(set.birdName);
            // Counted from the tap, while the song starts after the name and a 0.15 s gap. A name
            // of 1 s thus leaves 3 - 1.15 = 1.85 s between the song's end and the round's end.
            endSessionDelay = set.birdSound.Length() + ROUND_END_AFTER_SONG;
        }
        holder.wings->object().SetActive(true);
        holder.bird->picture = correctBird;
        holder.wings->picture = correctBirdWithWings;
        StartRoutine(PlaySecondAudio(spoken));
        canPlay = false;
        gm->gameTimeDisplay->PauseTiming();
    } else {
        // Only a tap on a bird with a name of its own lists the asked one.
        const BirdSet* tapped = SetOf(holder.bird->picture);
        if (tapped && !tapped->birdNameString.empty() && !set.birdNameString.empty())
            incorrectAnswerList.push_back(set.birdNameString);
        OnIncorrectAnswer();
        holder.animator->Play("bird_jump");
        canPlay = false;
        cooldown.Stop();
        cooldown = After(ANSWER_COOLDOWN, [this] { ResetAnswerCooldown(); });
    }
    // Relies on isTagged having been set above. After a wrong tap the right bird is still
    // untagged, so no end is scheduled.
    if (CheckWinCondition()) {
        pendingEnd.Stop();
        pendingEnd = After(endSessionDelay, [this] { EndSession(); });
    }
}

bool BirdManager::CheckWinCondition() const {
    return std::ranges::none_of(sprites, [](const ClickableSpriteData& s) { return s.isCorrect && !s.isTagged; });
}

// Waits for the speech begun by the tap, then plays the second sound: the name at level 2, the
// song elsewhere. wingWave is raised before the wait so that the wings already beat during the
// speech.
Routine BirdManager::PlaySecondAudio(float delayTime) {
    if (difficulty != 0) ActivateObject(gm->dimmer);
    wingWave = true;
    co_await Seconds{delayTime + SECOND_AUDIO_GAP};
    const BirdSet& set = birdSets.at(setIdx);
    float d = 0;
    if (difficulty == 2) {
        After(LEVEL2_SHRINK_DELAY, [this] { StartRoutine(ScaleOverTime(1)); });
        correctSound = set.birdName;
        d = LEVEL2_NAME_TIME;
    } else {
        takeOff.Stop();
        // Take-off comes 3 s into the song, so a song of 5 s leaves 2 s of flight before
        // TurnWingWaveToFalse ends it.
        takeOff = After(TAKE_OFF_DELAY, [this] {
            permissionToFly = true;
            hasClimbed = false;
        });
        correctSound = set.birdSound;
        d = set.birdSound.Length();
        if (difficulty == 0) EggCanPlayDelay(d);
    }
    if (audioSource) {
        audioSource->clip = correctSound;
        audioSource->Play();
    }
    wingWaveEnd.Stop();
    wingWaveEnd = StartRoutine(TurnWingWaveToFalse(d));
}

// Ends the flapping and the flight, then puts the containers back where they stood at the tap. At
// levels 0 and 1 the bird's place is hidden as well; at level 2 ScaleOverTime makes it vanish.
Routine BirdManager::TurnWingWaveToFalse(float delayTime) {
    co_await Seconds{delayTime};
    // A song shorter than the wait before take-off ends it: the bird leaves without flying.
    takeOff.Stop();
    wingWave = permissionToFly = false;
    spriteHolders.at(birdNumber).wings->object().SetActive(false);
    for (int j = 0; j < std::ssize(originalPos); ++j) spriteHolders[j].container->position = originalPos[j];
    if (difficulty != 2) spriteHolders.at(birdNumber).container->SetActive(false);
}

// Reopens tapping at level 0, after the intro and after each song. Stopping the earlier timer
// keeps just one pending. After the fourth of four birds the count is 0, so tapping is closed
// again and the round and game end here.
void BirdManager::EggCanPlayDelay(float delayTime) {
    canPlayDelay.Stop();
    canPlayDelay = After(delayTime, [this] {
        canPlay = true;
        gm->gameTimeDisplay->StartTiming();
        if (TOTAL_ELEMENT_COUNT > 0) return;
        canPlay = false;
        gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound, roundTotalClicksCount);
        EndGame();
    });
}

Routine BirdManager::ScaleOverTime(float time) {
    // Starting scales are kept so that each bird shrinks in proportion: halfway through, 0.8 has
    // become 0.4 and 1 has become 0.5. `time` is a divisor and must be above 0.
    std::vector<Vec2> from;
    for (const Holder& holder : spriteHolders) from.push_back(holder.container->scale);
    for (float t = 0; t <= time; t += Time::Delta()) {
        const float share = std::clamp(t / time, 0.0f, 1.0f);
        for (int i = 0; i < std::ssize(spriteHolders); ++i) spriteHolders[i].container->scale = from[i] * (1 - share);
        co_await NextFrame{};
    }
    // The last frame in the loop usually falls short of `time`, so the exact zero is set here.
    for (const Holder& holder : spriteHolders) holder.container->SetScale(0);
}

void BirdManager::EndSession() {
    BaseSessionedGameManager::EndSession();
    canPlay = false;
    for (int i = 0; i < std::ssize(sprites); ++i) {
        // At level 1 the bird that flew off was hidden, and this shows it again on its place.
        spriteHolders[i].container->SetActive(true);
        if (sprites[i].isCorrect) {
            spriteHolders[i].bird->object().layer = Layer::Celebration;
            spriteHolders[i].wings->object().layer = Layer::Celebration;
        }
    }
}

void BirdManager::FixedUpdate() {
    flightTime += FIXED_STEP;
    if (permissionToFly) Fly();
    FlapWings();
}

// Runs once per fixed step, so the speeds are units a step. A newBirdsFly bird first rises by
// CLIMB until it is more than ten climbs, 2 units at 0.2, above its place. The sine is added to
// the height at each step, so it acts as a vertical speed, not as an offset from a fixed line.
void BirdManager::Fly() {
    if (newBirdsFly && !hasClimbed) {
        tempPosition.y += CLIMB;
        hasClimbed = tempPosition.y > originalPos.at(birdNumber).y + 10 * CLIMB;
    }
    tempPosition.x += horizontalSpeed;
    tempPosition.y += FLIGHT_AMPLITUDE * std::sin(flightTime * FLIGHT_WAVE);
    spriteHolders.at(birdNumber).container->position = tempPosition;
}

// Swaps the wing pose every WING_WAVE_INTERVAL or so while a sound plays. With no sound the pose
// holds, and the overdue timer swaps it at the first step with sound again. Without wingWave the
// state is reset, so the next bird starts alike.
void BirdManager::FlapWings() {
    if (wingWave) {
        timeTilNextWingWave -= FIXED_STEP;
        // Counts as silent for the clip's last 0.2 s, so the wings come to rest just before the
        // song ends.
        const bool playing = audioSource && audioSource->IsPlaying() &&
                             audioSource->clip.Length() - audioSource->Position() > wingWaveAnimClipEndingOffset;
        const bool speaking = sm->speechAudioSource->IsPlaying();
        if (timeTilNextWingWave < 0 && (playing || speaking)) {
            birdIdleSpriteEnabled = !birdIdleSpriteEnabled;
            timeTilNextWingWave = WING_WAVE_INTERVAL;
        }
    } else {
        birdIdleSpriteEnabled = true;
        timeTilNextWingWave = WING_WAVE_INTERVAL;
    }
    if (!wingWave || birdNumber >= std::ssize(spriteHolders)) return;
    const Holder& holder = spriteHolders[birdNumber];
    // True shows the wings, whatever the flag's name suggests.
    holder.wings->object().SetActive(birdIdleSpriteEnabled);
    // In flight such a bird alternates between two whole pictures, so the body is hidden while the
    // wings show. InitSprites turns the body back on.
    if (newBirdsFly && permissionToFly) holder.bird->object().SetActive(!birdIdleSpriteEnabled);
}
