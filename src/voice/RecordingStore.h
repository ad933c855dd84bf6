#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/core/Task.h"
#include "framework/records/PlayerProfile.h"

// What the child saw while telling a story, by the names of the pictures.
struct DiceGameState {
    std::vector<std::string> diceSprites = {};
    std::string backgroundSprite = "none";
};

// Where kept takes go: a WAV file on the device, and from there the profile's folder in the object
// store. Its tasks never fail, and go on when the game is left.
namespace RecordingStore {

constexpr const char* FILES_FOLDER_NAME = "VoiceRecordings";

// The profile's folder in the store. Throws std::invalid_argument for an id that is not safe in a path
// or a birth date that is no day/month/year.
std::string PlayerProfileToS3FileName(const Kuvo::Profile::PlayerProfile& pp);

// A name that no other take has.
std::string NewFileName(const std::string& profileId, const DiceGameState& state);

// Uploads the take with its descriptions. The WAV file stays on the device unless all of it arrived.
Task<> SaveAudioAndData(AudioClip take, std::string fileName, Kuvo::Profile::PlayerProfile profile,
                        DiceGameState state);

// Deletes a profile's recordings from the store and the device, except the takes that `spared` names
// when each is reached. Answers whether all the others are gone.
Task<bool> DeleteProfileData(std::string profileId, std::function<std::vector<std::string>()> spared);

}  // namespace RecordingStore
