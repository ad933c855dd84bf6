/*
 * Builds three developer screens, which time a download, load a content pack and change a voice's
 * pitch, and runs the components behind them. Each builder puts its component on the root of a
 * DevScreen, hands it references to the controls and returns the root to be shown. OnEnabled
 * starts a component's work, and for the timer and the pitch test it uses those references, so
 * they must be set before the screen is enabled. Results go to the cells' texts and to the log,
 * which the screen shows beside the controls.
 */
#include "devtools/ContentTests.h"

#include <fmt/ranges.h>

#include "engine/audio/PitchShift.h"
#include "framework/feedback/Stopwatch.h"
#include "localization/packs/ContentPackLoader.h"
#include "localization/packs/ContentPacks.h"
#include "platform/Platform.h"

namespace Kuvo {

namespace {

// Takes the next free cell, so the order of calls decides where a text stands.
Text& AddCellText(DevScreen& screen, const std::string& name) {
    Text& text = Kit::Label(screen.Cell(nullptr), "", {.size = DevScreen::CELL},
                            {.size = 6.5f, .color = Palette::INK, .bold = false});
    text.object().name = name;
    return text;
}

}  // namespace

// Download timer

void AWSCloudFrontTest::OnEnabled() {
    // Follows the count, so that a download still under way when the screen is enabled again shows
    // as running.
    loader->SetActive(underWay > 0);
    StartRoutine(GreetSoon());
}

Routine AWSCloudFrontTest::GreetSoon() {
    co_await NextFrame{};  // once the screen's log listens
    Log::Info("Starting AWS");
}

void AWSCloudFrontTest::LoadBoth() {
    // Neither task is awaited: the second request does not wait for the first to end, and the two
    // times are taken while both downloads share the connection.
    LoadS3();
    LoadCloudFront();
}

void AWSCloudFrontTest::ToggleButtons(bool enabled) {
    // The list holds copies of the references, through which the buttons themselves change.
    for (const Ref<Button>& button : {s3Button, cfButton, bothButton}) {
        button->interactable = enabled;
        button->object().grey = !enabled;
    }
}

// Bytes outside printable ASCII become dots, one for one: 'P', 'K', 3, 4 gives "PK..". Bytes above
// 127 fail one of the two comparisons whether char is signed or not. A body of 97 bytes gives 96
// characters and "...", so the result can be three longer than `length`.
std::string AWSCloudFrontTest::Excerpt(std::string_view body, std::size_t length) {
    std::string excerpt;
    for (const char c : body.substr(0, length)) excerpt += c >= ' ' && c <= '~' ? c : '.';
    if (body.size() > length) excerpt += "...";
    return excerpt;
}

// Takes its parameters by value, because the coroutine goes on after LoadS3 or LoadCloudFront has
// returned and needs them once the reply is there.
Task<bool> AWSCloudFrontTest::GetAsset(std::string url, Ref<Text> info, Ref<Text> timeText) {
    timeText->text.clear();
    ++underWay;
    loader->SetActive(true);
    Stopwatch stopwatch;
    stopwatch.Start();
    info->text = "Loading started...";
    const HttpResponse response = co_await Platform::Current().http.Send({.url = url});
    // The time covers the request up to the moment this coroutine resumes, and is shown for a
    // failed download too.
    stopwatch.Stop();
    timeText->text = fmt::format("{:.2f}s", stopwatch.GetTotalTime());
    const bool succeeded = response.Succeeded();
    if (succeeded) {
        info->text = fmt::format("Success! dl size {}", response.body.size());
        Log::Info("Success, API call complete! {} bytes: {}", response.body.size(), Excerpt(response.body));
    } else {
        info->text = "Loading failed...";
        const std::string description = response.DescribeFailure();
        std::string_view failure = description;
        // Logs the description line by line, since the log view keeps only the first line of a
        // message. For "a\nb", `end` is 1 and two characters go; then nothing is found, `end` is
        // the remaining size 1, and min() keeps the removal within the text.
        for (std::size_t end; !failure.empty(); failure.remove_prefix(std::min(end + 1, failure.size()))) {
            end = std::min(failure.find('\n'), failure.size());
            Log::Error("API call failed: {}", failure.substr(0, end));
        }
        Log::Error("API call failed: {} bytes: {}", response.body.size(), Excerpt(response.body));
    }
    // With two downloads under way the first to end brings the count to 1 and the loader stays;
    // the second brings it to 0 and hides it.
    loader->SetActive(--underWay > 0);
    co_return succeeded;
}

Object& AddDownloadTestScreen(Object& parent) {
    DevScreen screen(parent, "DownloadTest", "Download timer");
    auto& test = screen.Root().Add<AWSCloudFrontTest>();
    const CloudSettings& cloud = Platform::Current().cloud;
    test.s3Url = DevSettings::Address("developer.storeArchiveUrl",
                                      cloud.objectStoreUrl + "/kuvo-content/FolkloreVideos.zip");
    test.cloudfrontUrl = DevSettings::Address("developer.cdnArchiveUrl", cloud.contentUrl + "/FolkloreVideos.zip");
    screen.AddNote("FolkloreVideos.zip from the store and the network");
    test.s3Button = screen.AddButton("Store", [&test] { test.LoadS3(); }, &test);
    test.cfButton = screen.AddButton("Network", [&test] { test.LoadCloudFront(); }, &test);
    // Cells fill in pairs, left then right, so the left column belongs to the store and the right
    // one to the network. Another control put in between would shift the pairs.
    test.infoText = AddCellText(screen, "store info");
    test.infoText2 = AddCellText(screen, "network info");
    test.loadTimeText = AddCellText(screen, "store time");
    test.loadTimeText2 = AddCellText(screen, "network time");
    test.bothButton = screen.AddButton("Both", [&test] { test.LoadBoth(); }, &test);
    Text& loader = AddCellText(screen, "loader");
    loader.text = "Loading...";
    test.loader = loader.object();
    return screen.Root();
}

// Content packs

void AWSS3ContentPackTest::OnEnabled() {
    StartRoutine(LoadSoon());
}

Routine AWSS3ContentPackTest::LoadSoon() {
    co_await NextFrame{};  // once the screen's log listens
    Load();
}

void AWSS3ContentPackTest::Load() {
    Log::Info("Starting AWS {}", _label);
    // These are the labels that get loaded; `_label` only feeds the log line above.
    ContentPackLoader::LoadAssetList(
        *this, {"Hindi", "EmotionsGame"},
        [](const ContentAssets& assets) {
            std::vector<std::string> names;
            for (const ContentAsset& asset : assets) names.push_back(asset.Name());
            Log::Info("AWSS3ContentPackTest: Loaded {} assets: {}", assets.size(), fmt::join(names, ", "));
        },
        [] { Log::Error("AWSS3ContentPackTest: The pack did not load"); }, true);
}

// Static, so that the request hook needs no pointer to the component. The hook ignores the result.
std::optional<ContentAsset> CustomBundlesManager::LoadFromBundle(const std::string& path,
                                                                 const std::string& assetType) {
    Log::Info("LoadFromBundle");
    Log::Info("{}", path);
    Log::Info("{}", assetType);
    return std::nullopt;
}

void CustomBundlesManager::OnEnabled() {
    auto& packs = Localization::AWS::ContentPacks::Instance();
    previousHook = packs.requestHook;
    // The hook keeps its own copy of the earlier hook and calls it last, so that one still gets to
    // see and change the request.
    packs.requestHook = [previous = previousHook](HttpRequest& request) {
        const auto url = Url::Parse(request.url);
        // An address that does not parse is judged by its whole text. The ending alone decides the
        // type: ".json" is a catalogue, ".pack" a pack, anything else a file.
        const std::string path = url ? url->path : request.url;
        const std::string type = path.ends_with(".json") ? "catalogue" : path.ends_with(".pack") ? "pack" : "file";
        LoadFromBundle(path, type);
        if (previous) previous(request);
    };
}

void CustomBundlesManager::OnDisabled() {
    // Replaces whatever hook is set now, so a hook put in after this one must be taken out before
    // it.
    Localization::AWS::ContentPacks::Instance().requestHook = previousHook;
}

Object& AddContentPackTestScreen(Object& parent) {
    DevScreen screen(parent, "PackTest", "Content packs");
    auto& test = screen.Root().Add<AWSS3ContentPackTest>();
    screen.Root().Add<CustomBundlesManager>();
    screen.AddNote("Loads the clips labelled Hindi and EmotionsGame");
    screen.AddNote("and logs each request the bundle hook sees");
    screen.AddButton("Load again", [&test] { test.Load(); }, &test);
    return screen.Root();
}

// Pitch

void PitchTestSlider::OnEnabled() {
    // The mixer keeps its values while the screen is closed. They are set without notice and
    // before the handlers are added, or else OnMainPitchChange would overwrite the kept bend with
    // the inverse of the main pitch.
    asSlider->SetValueWithoutNotify(mixer.masterPitch);
    speedText->text = fmt::format("{:.2f}", mixer.masterPitch);
    mixerSlider->SetValueWithoutNotify(mixer.pitchBend);
    pitchText->text = fmt::format("{:.2f}", mixer.pitchBend);
    asSlider->onValueChanged.Add(this, &PitchTestSlider::OnMainPitchChange);
    mixerSlider->onValueChanged.Add(this, &PitchTestSlider::OnMixerPitchChange);
    Apply();
    mixerGroup->loop = true;
    mixerGroup->Play();
}

void PitchTestSlider::OnDisabled() {
    // Undoes the Add calls of OnEnabled, which runs again at the next opening.
    asSlider->onValueChanged.Remove(this);
    mixerSlider->onValueChanged.Remove(this);
    mixerGroup->Stop();
}

void PitchTestSlider::OnMainPitchChange(float value) {
    Log::Info("main changed");
    mixer.masterPitch = value;
    Apply();
    // SetValue raises the bend slider's event, so OnMixerPitchChange stores the bend, applies it
    // and updates its text. A main pitch of 1.25 gives a bend of 0.8, and the product stays 1.
    // Both sliders run from 0.5 to 2, whose inverses are 2 and 0.5, so the bend is not cut off and
    // the division does not meet zero.
    mixerSlider->SetValue(1 / value);
    speedText->text = fmt::format("{:.2f}", value);
}

void PitchTestSlider::OnMixerPitchChange(float value) {
    Log::Info("bend changed");
    mixer.pitchBend = value;
    Apply();
    pitchText->text = fmt::format("{:.2f}", value);
}

void PitchTestSlider::Apply() {
    mixerGroup->pitch = mixer.masterPitch;
    // A bend within a thousandth of 1, such as 1.0005, plays without the effect; any other gets a
    // new PitchShift at each change.
    mixerGroup->effect = std::abs(mixer.pitchBend - 1) < 1e-3f ? nullptr : std::make_shared<PitchShift>(mixer.pitchBend);
}

Object& AddPitchTestScreen(Object& parent) {
    DevScreen screen(parent, "PitchTest", "Pitch");
    auto& test = screen.Root().Add<PitchTestSlider>();
    test.mixerGroup = screen.Root().Add<AudioSource>(Speech("calltoact.balloons"));
    screen.AddNote("masterPitch: pace and pitch");
    test.asSlider = AddDevSlider(screen.Cell(nullptr), "masterPitch", 0.5f, 2, {.size = {DevScreen::CELL.x, 6}});
    test.speedText = AddCellText(screen, "masterPitch value");
    screen.AddNote("pitchBend: pitch alone");
    test.mixerSlider = AddDevSlider(screen.Cell(nullptr), "pitchBend", 0.5f, 2, {.size = {DevScreen::CELL.x, 6}});
    test.pitchText = AddCellText(screen, "pitchBend value");
    return screen.Root();
}

}  // namespace Kuvo
