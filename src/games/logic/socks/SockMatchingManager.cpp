/*
 * Plays rounds of sock matching as a chain of timed routines. StartNewSession draws new pictures
 * and starts DoAppearSocks, which opens the taps once everything is on show; OnSockClick then
 * leads to a short lock after a wrong sock, or to the flight, the pair's bounce and the sparkles
 * after the right one, which end the session. correctSockIdx ties the steps together: it picks the
 * picture of the pair and decides which tap is right.
 */
#include "games/logic/socks/SockMatchingManager.h"

#include "framework/RemoteFlags.h"
#include "framework/utils/IListExtensions.h"
#include "localization/LocaleHelper.h"

namespace Kuvo::Game {

namespace {

constexpr float SOCK_APPEAR_INTERVAL = 1;
constexpr float MATCH_APPEAR_TIME = 0.75f;
constexpr float PAUSE_BEFORE_FLIGHT = 0.5f;
constexpr float PAIR_BOUNCE_TIME = 0.75f;
constexpr float SPARKLE_TIME = 2;

}  // namespace

std::vector<std::string> SockMatchingManager::GetAssetLabels() const {
    return {"SockGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

void SockMatchingManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    callToAction = Utils::IListExtensions::GetNameContaining(assets, "calltoact");
    gameStartClip = Utils::IListExtensions::GetNameContaining(assets, "intro");
}

void SockMatchingManager::Setup() {
    isChristmas = RemoteFlags::GetValue(CHRISTMAS_FLAG).BooleanValue() &&
                  gm->appSettings->appLocale != AppLocale::Hindi;
    // A working copy, since the rounds erase what they draw from it. A game needs three pictures a
    // round, so 5 rounds use up 15, and only Setup fills the list again.
    remainingSprites = isChristmas ? christmasSockSprites : regularSockSprites;
    backgroundHolder->picture = isChristmas ? christmasBackground : regularBackground;
    snowEffect->SetActive(isChristmas);
    for (const Ref<Sprite>& sock : hangingSockHolders) sock->object().SetActive(false);
    for (const Ref<Animator>& display :
         {graySockAnimation, matchingVisibleSockAnimation, matchedSockAnimation})
        display->object().SetActive(false);
    BaseSessionedGameManager::Setup();
    if (isChristmas) sm->PlayIngameSoundtrack(christmasBackgroundMusic);
}

void SockMatchingManager::StartNewSession() {
    // Pictures are drawn and the socks hidden before the routine reveals them one by one.
    SetupNewRoundSocks();
    StartRoutine(DoAppearSocks());
    sessionEndClip = RandomCheer();
    hasSelectedCorrectAnswer = false;
    BaseSessionedGameManager::StartNewSession();
}

// Every picture is shown once a game at most, so the three of a round always differ.
void SockMatchingManager::SetupNewRoundSocks() {
    for (const Ref<Sprite>& sock : hangingSockHolders) {
        if (remainingSprites.empty()) {
            Log::Error("SockMatchingManager: no sock picture is left for round {}", sessionCounter + 1);
            break;
        }
        const int drawn = Random::Range(0, static_cast<int>(remainingSprites.size()));
        sock->picture = remainingSprites[drawn];
        remainingSprites.erase(remainingSprites.begin() + drawn);
        // The sock that flew last round was left at the gray sock's place; a zero local position
        // hangs it back under its parent.
        sock->object().position = {};
        sock->object().SetActive(false);
    }
    SetSocksTappable(false);
    for (int i = 0; i < HANGING_SOCKS; ++i) {
        // Triggers left from the last round are cleared, or they could pull the animator out of
        // "Reset".
        AnimatorOf(i).ResetTrigger("OnClick");
        AnimatorOf(i).ResetTrigger("OnDisappear");
        AnimatorOf(i).Play("Reset");
    }
    correctSockIdx = Random::Range(0, HANGING_SOCKS);
    // The visible sock and the one that later completes the pair share the picture of the right
    // sock on the line, so the finished pair is always alike.
    const Picture& wanted = hangingSockHolders[correctSockIdx]->picture;
    matchingVisibleSockAnimation->object().Get<Sprite>().picture = wanted;
    matchedSockAnimation->object().Get<Sprite>().picture = wanted;
}

void SockMatchingManager::SetSocksTappable(bool tappable) {
    for (const Ref<Sprite>& sock : hangingSockHolders) sock->object().Get<Button>().SetEnabled(tappable);
}

Animator& SockMatchingManager::AnimatorOf(int sockIdx) const {
    return *hangingSockHolders.at(sockIdx)->object().FindAbove<Animator>();
}

Routine SockMatchingManager::DoAppearSocks() {
    // The last round left this sock active with "AreVisible" off, so it is put away before the
    // line fills again.
    matchedSockAnimation->object().SetActive(false);
    for (const Ref<Sprite>& sock : hangingSockHolders) {
        sock->object().SetActive(true);
        sm->PlaySoundEffect(sockAppearSound);
        co_await Seconds{SOCK_APPEAR_INTERVAL};
    }
    matchingVisibleSockAnimation->object().SetActive(true);
    matchingVisibleSockAnimation->SetBool("AreVisible", true);
    co_await Seconds{MATCH_APPEAR_TIME};
    sm->PlaySoundEffect(sockAppearSound);
    graySockAnimation->object().SetActive(true);
    graySockAnimation->SetBool("AreVisible", true);
    // Taps open about 3.75 s into the routine: three socks at 1 s each, then 0.75 s for the
    // visible half of the pair. Until then the buttons stay off, as SetupNewRoundSocks left them.
    SetSocksTappable(true);
}

void SockMatchingManager::OnSockClick(int idx) {
    // Two locks with different spans: canPlay is given back when the wrong sound ends, while
    // hasSelectedCorrectAnswer holds until the next StartNewSession, so no tap can start a second
    // flight during the celebration.
    if (!canPlay || hasSelectedCorrectAnswer) return;
    if (idx == correctSockIdx) {
        StartRoutine(DoOnCorrectAnswer(idx));
        return;
    }
    canPlay = false;
    StartRoutine(OnWrongAnswer(idx));
}

// A wrong sock shakes its head, and the next tap waits until the sound has ended.
Routine SockMatchingManager::OnWrongAnswer(int sockIdx) {
    sm->PlaySoundEffect(incorrectSound);
    AnimatorOf(sockIdx).SetTrigger("OnClick");
    co_await Seconds{incorrectSound.Length()};
    canPlay = true;
}

Routine SockMatchingManager::DoOnCorrectAnswer(int sockIdx) {
    hasSelectedCorrectAnswer = true;
    sm->PlaySoundEffect(correctSound);
    co_await Seconds{PAUSE_BEFORE_FLIGHT};

    sm->PlaySoundEffect(sockMoveSound);
    Object& sock = hangingSockHolders[sockIdx]->object();
    // World positions are used because the two socks need not share a parent.
    const Vec2 from = sock.WorldPosition();
    const Vec2 to = graySockAnimation->object().WorldPosition();
    // t adds up frame times, so the flight takes about a second and is halfway at 0.5. It seldom
    // lands on 1 exactly: 0.99 may be followed by 1.01, which ends the loop, so the end position
    // is set once more after it.
    for (float t = 0; t <= 1; t += Time::Delta()) {
        sock.SetWorldPosition(from + (to - from) * Clamp01(t));
        co_await NextFrame{};
    }
    sock.SetWorldPosition(to);
    sock.SetActive(false);
    // With no wait since the flown sock was hidden, the matched sock replaces it within the same
    // frame, and the gray placeholder goes too.
    matchedSockAnimation->object().SetActive(true);
    matchedSockAnimation->SetBool("AreVisible", true);
    matchedSockAnimation->SetTrigger("DoBounce");
    matchingVisibleSockAnimation->SetTrigger("DoBounce");
    graySockAnimation->object().SetActive(false);
    sm->PlaySoundEffect(sockAppearSound);
    co_await Seconds{PAIR_BOUNCE_TIME};

    sm->PlaySoundEffect(sparkleSound);
    starBurst->ShowStars();
    // The flown sock is hidden already, and must not keep the trigger into the next round.
    for (int i = 0; i < HANGING_SOCKS; ++i) {
        if (hangingSockHolders[i]->object().IsActive()) AnimatorOf(i).SetTrigger("OnDisappear");
    }
    co_await Seconds{SPARKLE_TIME};

    matchingVisibleSockAnimation->SetBool("AreVisible", false);
    matchedSockAnimation->SetBool("AreVisible", false);
    // Comes last, roughly 4.25 s after the right tap: 0.5 of pause, 1 of flight, 0.75 of bounce
    // and 2 of sparkles.
    EndSession();
}

}  // namespace Kuvo::Game
