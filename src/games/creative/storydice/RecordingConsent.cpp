/*
 * Turns the stored answer into what may be kept and what must go, with the preferences as the only
 * lasting state. Save writes a new answer and clears the deletion progress of the former one.
 * While a profile's earlier recordings still await deletion, SaveTake lists each new file there,
 * and DeleteWhatIsRefused hands that list to the store as the takes to spare. Once the delete
 * succeeds, true replaces the list.
 */
#include "games/creative/storydice/RecordingConsent.h"

#include <set>

#include "engine/core/Runtime.h"
#include "platform/Json.h"
#include "platform/Platform.h"

namespace RecordingConsent {
namespace {

using enum DiceGameAgreementState;

constexpr const char* AGREEMENT_KEY = "VoiceRecordingTermsAgreement";
constexpr const char* STATE_KEY = "TermsAgreementState";
// Since the latest answer, by profile id: true once its earlier recordings are deleted, and until then
// the list of its new takes, which a delete that had to wait for the network must not take along.
constexpr const char* DELETIONS_KEY = "TermsAgreementDeletions";

Json LoadDeletions() {
    // Parsing without exceptions turns missing or broken text into a value that is not an object,
    // so it counts as no progress.
    const Json deletions = Json::parse(Prefs().GetString(DELETIONS_KEY), nullptr, false);
    return deletions.is_object() ? deletions : Json::object();
}

bool AreEarlierOnesDeleted(const std::string& profileId) {
    // A profile without an entry gives null and a pending one an array; neither equals true.
    return LoadDeletions()[profileId] == true;
}

std::vector<std::string> NewTakesOf(const std::string& profileId) {
    const Json takes = LoadDeletions()[profileId];
    return takes.is_array() ? takes.get<std::vector<std::string>>() : std::vector<std::string>();
}

void SetDeletion(const std::string& profileId, const Json& progress) {
    Json deletions = LoadDeletions();
    deletions[profileId] = progress;
    Prefs().SetString(DELETIONS_KEY, JsonText(deletions));
}

// A second delete that overlapped the first would lose the list of new takes when the first one ends.
struct RunningDeletes {
    std::set<std::string> profileIds;
};

}  // namespace

std::optional<bool> IsAgreed() {
    if (!Prefs().HasKey(AGREEMENT_KEY)) return std::nullopt;
    return Prefs().GetInt(AGREEMENT_KEY) == 1;
}

std::optional<DiceGameAgreementState> State() {
    const auto state =
        static_cast<DiceGameAgreementState>(Prefs().GetInt(STATE_KEY, static_cast<int>(KeepAll)));
    // A stored number outside -1 to 2 must not pass as a state, since the cast accepts it
    // unchecked.
    if (state < KeepAll || state > DeleteExisting) return std::nullopt;
    return state;
}

void Save(DiceGameAgreementState state) {
    Prefs().SetInt(AGREEMENT_KEY, state == KeepAll);
    Prefs().SetInt(STATE_KEY, static_cast<int>(state));
    // A true left from an earlier answer would keep a new DeleteExisting from deleting anything.
    Prefs().DeleteKey(DELETIONS_KEY);
    Prefs().Save();
}

// KeepExisting, which the game's own popup stores for a refusal, leads to the question again on
// the next visit.
bool MustAsk() {
    return !IsAgreed().has_value() ||
           (IsAgreed() == false && (State() == KeepAll || State() == KeepExisting));
}

bool MaySaveTakes() {
    return (IsAgreed() == true && State() == KeepAll) || (IsAgreed() == false && State() == DeleteExisting);
}

Task<> DeleteWhatIsRefused(std::string profileId) {
    // DeleteAll is due at every call, whereas DeleteExisting is done once for each profile.
    const bool isDue =
        State() == DeleteAll || (State() == DeleteExisting && !AreEarlierOnesDeleted(profileId));
    std::set<std::string>& running = PerRun<RunningDeletes>().profileIds;
    if (!isDue || !running.insert(profileId).second) co_return;

    // The function reads the list when it is called, so it also finds takes that were added after
    // this delete began.
    const bool deleted =
        co_await RecordingStore::DeleteProfileData(profileId, [=] { return NewTakesOf(profileId); });
    // Released after a failure too, so that a later call can try again.
    running.erase(profileId);
    if (deleted) SetDeletion(profileId, true);
}

void SaveTake(const AudioClip& take, const Kuvo::Profile::PlayerProfile& profile, const DiceGameState& dice) {
    const std::string fileName = RecordingStore::NewFileName(profile.id, dice);
    // The name is listed before the file is stored, so a delete that is still pending can already
    // know of it.
    if (State() == DeleteExisting && !AreEarlierOnesDeleted(profile.id)) {
        std::vector<std::string> takes = NewTakesOf(profile.id);
        takes.push_back(fileName);
        SetDeletion(profile.id, takes);
    }
    RecordingStore::SaveAudioAndData(take, fileName, profile, dice);
}

}  // namespace RecordingConsent
