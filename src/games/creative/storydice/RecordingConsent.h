#pragma once

#include <optional>

#include "voice/RecordingStore.h"

// What a grown-up's answer covers. The numbers are stored.
enum class DiceGameAgreementState { KeepAll = -1, DeleteAll = 0, KeepExisting = 1, DeleteExisting = 2 };

// The stored answer to whether a child's voice may be kept, and what follows from it.
namespace RecordingConsent {

// Nothing while nobody has answered.
std::optional<bool> IsAgreed();
// Nothing for a stored number that means no state.
std::optional<DiceGameAgreementState> State();
// KeepAll is the agreement; the other states are kinds of disagreement.
void Save(DiceGameAgreementState state);

// True until a grown-up agrees, or disagrees in a way that only the settings offer.
bool MustAsk();
bool MaySaveTakes();

// Deletes what the answer says must go of this profile's recordings.
Task<> DeleteWhatIsRefused(std::string profileId);
// Stores a take that the answer allows to keep.
void SaveTake(const AudioClip& take, const Kuvo::Profile::PlayerProfile& profile, const DiceGameState& dice);

}  // namespace RecordingConsent
