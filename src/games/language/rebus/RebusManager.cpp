/*
 * Runs the rebus game: it draws a word, builds a slot for each of its letters and takes typed
 * letters until Enter finds them all right. The selected slot is the input cursor, and
 * currentRebusElement follows it through the slots' shared click event. Setup builds the first
 * rebus itself, and StartNewSession draws the later ones. The flags canPlay, isSolved and
 * isFirstRound decide between them which keys count, while two countdowns in FixedUpdate hold back
 * Enter and time the end of a round.
 */
#include "games/language/rebus/RebusManager.h"

#include "framework/DevTestTool.h"
#include "framework/RemoteFlags.h"
#include "framework/kit/Keyboard.h"
#include "games/language/rebus/RebusElementInteraction.h"
#include "platform/Unicode.h"

namespace {

constexpr float PAUSE_BEFORE_WORD = 0.3f;
constexpr float CORRECT_SOUND_OVERLAP = 1.5f;  // The round may end this long before the correct sound does.
constexpr float WORD_TO_NEXT_ROUND = 1;        // Between the spoken word's end and the next rebus.

// Splits by Unicode character and not by byte, so a letter of several bytes, such as "Ä", stays
// whole and gets one slot.
std::vector<std::string> Characters(const std::string& word) {
    std::vector<std::string> characters;
    for (const char32_t character : Unicode::Decode(word)) characters.push_back(Unicode::Encode(character));
    return characters;
}

}  // namespace

int RebusManager::PicturesLetterCouple::GetRandomSprite() const {
    return Random::Range(0, static_cast<int>(pictures.size()));
}

void RebusManager::Setup() {
    BaseSessionedGameManager::Setup();
    // Kept because EndSessionWithDelay overwrites SESSION_START_DELAY after a solved word and
    // needs the original gap as its lower limit.
    roundGap = SESSION_START_DELAY;
    isChristmas = RemoteFlags::GetValue(CHRISTMAS_FLAG).BooleanValue();
    if (isChristmas) {
        rebusWordsSets = christmasRebusWordsSets;
        if (backGround) backGround->picture = winterBg;
        sm->PlayIngameSoundtrack(winterBgMusic);
        correctSound = winterCorrectSound;
        starParticleSystem = winterStarsParticleSystem;
    } else {
        rebusWordsSets = defaultRebusWordsSets;
    }
    DeactivateObject(rebusContainer);
    // Must come before GenerateRebus, which selects the first slot; without the subscription
    // currentRebusElement would miss it and the keys would do nothing.
    RebusElementInteraction::OnElementClick().Add(this, &RebusManager::SetRebusElement);
    // Comes after the choice of the word list, whose size becomes the number of rounds.
    if (isDevMode) SetDevMode();
    GenerateRebus();
    CheckAndSetEnterColor();  // Grey at once: the key's own colour says nothing of the slots.
    ActivateObject(rebusContainer);
    // Tells StartNewSession that the first rebus is already there, so it does not draw a second
    // word.
    isFirstRound = true;
    canPlay = true;
    StartGame();
}

void RebusManager::OnDisabled() {
    RebusElementInteraction::OnElementClick().Remove(this, &RebusManager::SetRebusElement);
}

void RebusManager::SetDevMode() {
    SESSION_COUNT = static_cast<int>(rebusWordsSets.size());
    gm->dtt->currentGameSessionCount = SESSION_COUNT;
}

void RebusManager::FixedUpdate() {
    // The last step may carry a countdown slightly below zero, which is why the values are
    // compared with "> 0" and not tested for zero.
    for (float* countdown : {&enterReload, &soundTimeRemain}) {
        if (*countdown > 0) *countdown -= FIXED_STEP;
    }
}

void RebusManager::GenerateRebus() {
    if (rebusWordsSets.empty()) return Log::Error("RebusManager has no word left to play");
    // In dev mode the words come in the order of the list, otherwise at random.
    const int drawn = isDevMode ? 0 : Random::Range(0, static_cast<int>(rebusWordsSets.size()));
    currentRebusWordSet = rebusWordsSets[drawn];
    GenerateRebus(currentRebusWordSet.word);
    // A drawn word leaves the list and so does not come again. Its entry lives on in
    // currentRebusWordSet, whose clip is played once the rebus is solved.
    rebusWordsSets.erase(rebusWordsSets.begin() + drawn);
    if (!rebusElements.empty()) rebusElements.front()->SelectElement();
}

void RebusManager::GenerateRebus(const std::string& word) {
    // The old slots go at the end of the frame; hidden now, they leave the layout at once.
    for (Object* child : rebusContainer->Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    rebusElements.clear();
    const std::vector<std::string> characters = Characters(word);
    if (characters.empty()) return;
    const auto add = [&](const ElementTemplate& slot, const std::string& character) {
        // The slot's number counts letters alone, as spaces are not added to rebusElements.
        RebusElementInteraction& element = slot(*rebusContainer, static_cast<int>(rebusElements.size()));
        element.Init(ConvertCharIntoPictureLetterCouple(character));
        rebusElements.emplace_back(element);
    };
    add(rebusFirstElementTemplate, characters.front());
    // Covers the characters between the first and the last, which have templates of their own.
    // Writing i + 1 < size avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 1 < characters.size(); ++i) {
        // A space or hyphen inside a word becomes a gap with nothing to type, and the cursor
        // passes over it.
        if (Unicode::IsLetterOrDigit(Unicode::Decode(characters[i]).front())) {
            add(rebusElementTemplate, characters[i]);
        } else {
            spaceTemplate(*rebusContainer);
        }
    }
    add(rebusLastElementTemplate, characters.back());
}

const RebusManager::PicturesLetterCouple& RebusManager::ConvertCharIntoPictureLetterCouple(
    const std::string& c) const {
    const auto found = std::ranges::find(pictureLetterCouples, c, &PicturesLetterCouple::letter);
    // Each character that gets a slot needs an entry in pictureLetterCouples; a missing one stops
    // the building of the rebus here.
    if (found == pictureLetterCouples.end()) throw std::runtime_error("no pictures for the letter " + c);
    return *found;
}

void RebusManager::SetRebusElement(RebusElementInteraction& element) {
    currentRebusElement = &element;
}

void RebusManager::ShiftInputCursor(bool right) {
    const auto selected =
        std::ranges::find_if(rebusElements, [](const auto& slot) { return slot->isSelected; });
    if (selected == rebusElements.end()) return;
    // The cursor stops at both ends and does not wrap. Selecting the neighbour also deselects the
    // old slot, through the shared event.
    if (right && selected + 1 != rebusElements.end()) (*(selected + 1))->SelectElement();
    if (!right && selected != rebusElements.begin()) (*(selected - 1))->SelectElement();
}

void RebusManager::CheckAndSetEnterColor() {
    // Asks just whether the slots are filled, so the green key does not reveal whether the letters
    // are right.
    const bool isFilled =
        std::ranges::all_of(rebusElements, [](const auto& slot) { return slot->IsLetterPasted(); });
    if (auto* image = enterButton ? enterButton->Find<Shape>() : nullptr)
        image->color = isFilled ? greenColor : grayColor;
}

bool RebusManager::CheckWin() const {
    return std::ranges::all_of(rebusElements, [](const auto& slot) { return slot->IsLetterCorrect(); });
}

void RebusManager::OnLetterClick(const std::string& letter) {
    // In the first round letters are accepted even while canPlay is off, until StartNewSession
    // clears isFirstRound.
    if ((!canPlay && !isFirstRound) || isSolved || !currentRebusElement) return;
    sm->PlaySoundEffect(buttonClickSound);
    // The slot compares the text exactly, so the letters in pictureLetterCouples must be in upper
    // case to match.
    currentRebusElement->SetLetter(Unicode::ToUpper(letter));
    ShiftInputCursor(true);
    CheckAndSetEnterColor();
}

void RebusManager::BackSpace() {
    if (!canPlay || isSolved || !currentRebusElement) return;
    // A filled slot is emptied and the cursor stays; an empty one moves the cursor back. After a
    // letter is typed in the middle of a word the cursor stands on the next, empty slot, so the
    // first press steps back and the second deletes.
    if (currentRebusElement->IsLetterPasted()) {
        currentRebusElement->SetLetter("");
    } else {
        ShiftInputCursor(false);
    }
    CheckAndSetEnterColor();
}

void RebusManager::Enter() {
    if (!canPlay || isSolved || enterReload > 0) return;
    if (!CheckWin()) {
        OnIncorrectAnswer();
        // Further presses of Enter are ignored until the sound of the wrong answer has run out.
        enterReload = SoundTime(incorrectSound);
        return;
    }
    // Locks the keys until the next round. It is separate from canPlay because SetCanPlay may run
    // in the meantime and must not open a solved rebus.
    isSolved = true;
    for (const auto& slot : rebusElements) slot->SetLetterBgColor(greenColor);
    canPlay = false;
    StartRoutine(EndSessionWithDelay());
}

Routine RebusManager::EndSessionWithDelay() {
    OnCorrectAnswer();
    // FixedUpdate counts this down while the routine waits for the speech, so what is left later
    // is the rest of the correct sound.
    soundTimeRemain = SoundTime(correctSound);
    if (starParticleSystem) starParticleSystem->ShowStars();
    PlayAudioClipWithKuvo(jeeKuvoSound, kuvoThumbsUp);
    co_await Seconds{SpeechTime(jeeKuvoSound) + PAUSE_BEFORE_WORD};
    PlayAudioClipWithKuvo(currentRebusWordSet.audioClip, kuvoThumbsUp);
    // This length also sets the pause before the next round: a word of 2.5 s asks for 3.5 s,
    // unless roundGap is longer.
    const float word = SpeechTime(currentRebusWordSet.audioClip);
    // With a correct sound of 4 s and speech of 1 s, 1.3 s have passed and 2.7 s remain; waiting
    // 1.2 s more ends the round 1.5 s before the sound does.
    if (soundTimeRemain > CORRECT_SOUND_OVERLAP) co_await Seconds{soundTimeRemain - CORRECT_SOUND_OVERLAP};
    // The next rebus waits for the word, however long the language says it.
    SESSION_START_DELAY = std::max(roundGap, word + WORD_TO_NEXT_ROUND);
    EndSession();
}

void RebusManager::StartNewSession() {
    // The new slots must be in place before the key's colour is worked out below, or it would be
    // judged by the old ones.
    if (!isFirstRound) GenerateRebus();
    isFirstRound = false;
    isSolved = false;
    BaseSessionedGameManager::StartNewSession();
    CheckAndSetEnterColor();
    canPlay = true;
}

void RebusManager::SetCanPlay() {
    BaseSessionedGameManager::SetCanPlay();
    // Set after the base's own work, so that a solved rebus stays locked whatever the base has
    // done with the flag.
    canPlay = !isSolved;
}

float RebusManager::SpeechTime(const AudioClip& clip) const {
    // A clip that does not exist counts as zero seconds, so the round goes on with just the fixed
    // pauses.
    return clip.Exists() ? sm->GetSpeechPlayTime(clip) : 0;
}

float RebusManager::SoundTime(const AudioClip& clip) {
    return clip.Exists() ? clip.Length() : 0;
}
