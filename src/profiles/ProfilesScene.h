#pragma once

class GameHost;
class Object;

namespace Kuvo::Profile {
class PlayerProfileManager;
}

// Adds the profile manager, its cloud services and its screens to the main scene, and the avatar button
// to the shell's front layer. Sets the shell's `ppdm`.
Kuvo::Profile::PlayerProfileManager& AddProfiles(Object& root, GameHost& gm);
