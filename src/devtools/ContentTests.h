#pragma once

#include "devtools/DevScreen.h"
#include "engine/audio/AudioSource.h"
#include "localization/packs/ContentAsset.h"
#include "platform/HttpMessage.h"

namespace Kuvo {

// Times the download of one archive from the object store and from the delivery network, side by side.
class AWSCloudFrontTest final : public Component {
public:
    static constexpr std::size_t EXCERPT_LENGTH = 96;  // of the archive, in the log

    std::string s3Url, cloudfrontUrl;
    Ref<Text> loadTimeText, infoText, loadTimeText2, infoText2;
    Ref<Button> s3Button, cfButton, bothButton;
    Ref<Object> loader;

    void LoadS3() { GetAsset(s3Url, infoText, loadTimeText); }
    void LoadCloudFront() { GetAsset(cloudfrontUrl, infoText2, loadTimeText2); }
    void LoadBoth();
    void ToggleButtons(bool enabled);
    Task<bool> GetAsset(std::string url, Ref<Text> info, Ref<Text> timeText);

    // At most `length` bytes of a reply that may be binary, as text fit to log.
    static std::string Excerpt(std::string_view body, std::size_t length = EXCERPT_LENGTH);

private:
    void OnEnabled() override;
    Routine GreetSoon();

    int underWay = 0;
};

// Loads the clips of one content pack, to try the content-pack loader.
class AWSS3ContentPackTest final : public Component {
public:
    Ref<Sprite> testImage;
    std::string _label = "Hindi EmotionsGame";

    void Load();

private:
    void OnEnabled() override;
    Routine LoadSoon();
};

// Stands in the loader's way for every content request while it is on, and only says what it is asked for.
class CustomBundlesManager final : public Component {
public:
    // The asset that the path and type name, in place of the loader's own; always none, so that the
    // loader goes on as ever.
    static std::optional<ContentAsset> LoadFromBundle(const std::string& path, const std::string& assetType);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::function<void(HttpRequest&)> previousHook;
};

// Moves the two pitch parameters of a test voice with two sliders: "masterPitch" changes pace and pitch
// together, "pitchBend" the pitch alone; the main slider puts the bend at its inverse, so that only the
// pace changes.
class PitchTestSlider final : public Component {
public:
    struct PitchMixer {
        float masterPitch = 1;
        float pitchBend = 1;
    };

    Ref<AudioSource> mixerGroup;  // plays the test voice through the parameters
    PitchMixer mixer;
    Ref<DevSlider> asSlider, mixerSlider;
    Ref<Text> speedText, pitchText;

    void OnMainPitchChange(float value);
    void OnMixerPitchChange(float value);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Apply();
};

Object& AddDownloadTestScreen(Object& parent);
Object& AddContentPackTestScreen(Object& parent);
Object& AddPitchTestScreen(Object& parent);

}  // namespace Kuvo
