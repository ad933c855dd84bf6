/*
 * Hangs a hidden hat on the mascot's head and lets the remote flag show or hide it.
 */
#include "shell/extras/SeasonalHat.h"

#include "cloud/remoteconfig/FirebaseRemoteConfigManager.h"
#include "framework/kit/Kit.h"

namespace {

// Shows its object's only child while the flag is on.
class SeasonalHat final : public Component {
    void OnFirstFrame() override {
        FirebaseRemoteConfigManager::Instance().Subscribe(this, &SeasonalHat::OnRemoteConfigLoaded);
    }
    void OnRemoteConfigLoaded() {
        // Switches the child and not its own object, which stays active to hear later reports. The
        // hat must therefore remain the holder's first child.
        object().Child(0).SetActive(
            FirebaseRemoteConfigManager::GetValue(FirebaseRemoteConfigKeys::show_kuvo_christmas_hat)
                .BooleanValue());
    }
};

}  // namespace

void AddSeasonalHat(Mascot& mascot) {
    Kit::Image(mascot.rig.head->AddChild("hat", FILL).Add<SeasonalHat>().object(), Picture("mascot/hat"),
               {.stretch = {1, 1}, .active = false});
}
