#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/mascot/Mascot.h"
#include "localization/packs/ContentAsset.h"

// Has the start page's Kuvo sing his tune when he is tapped, and fade it out when tapped again.
class KuvoTheme final : public Component {
public:
    Ref<AudioSource> kuvoTheme;
    Ref<Mascot> mascot;
    Ref<Object> notes;  // Shown while the song is off, as an invitation.

    void TriggerKuvoTheme();
    void StopKuvoTheme();

private:
    void OnFirstFrame() override;
    void OnDisabled() override { StopKuvoTheme(); }
    void Update() override;
    bool IsAtRest() const override { return !isOn; }

    void SetPlayKuvoTheme(bool play);
    void LoadAssets();
    void OnAssetsLoaded(const ContentAssets& assets);
    void DuckMusic(bool duck) const;

    bool isOn = false;
    bool muteKuvoTheme = false;
    float startSingingAtTime = 2.3f;
};

// Makes the mascot a button that plays the theme, and gives him his seasonal hat.
void AddKuvoTheme(Mascot& mascot);
