/*
 * Builds the recorder's bar, with its two round buttons, time label and row of voice cards, and
 * redraws it from a RecordingState. Button presses and voice choices leave as raised events, while
 * icons, tints and visibility come back through UpdateUI, so the caller owns the state. Build must
 * run first, since the other methods use the references that it and AddVoiceToggles fill.
 */
#include "voice/UI_RecordingPanel.h"

#include "framework/kit/Kit.h"

namespace {

constexpr Vec2 BUTTON_SIZE{34};
constexpr float BUTTON_X = 47;
// Only a tint: the click handlers stay attached, so a press on a sleeping button still raises its
// event and the listener decides whether it counts.
constexpr Color ASLEEP = Palette::MIST.Darker(0.18f);

Picture PictureOf(VoiceEffect effect) {
    switch (effect) {
        using enum VoiceEffect;
        case Normal:
            return Picture("emoji/child");
        case Fast:
            return Picture("emoji/mouse-face");
        case Slow:
            return Picture("emoji/turtle");
        case Echo:
            return Picture("emoji/snow-capped-mountain");
        case Distortion:
            return Picture("emoji/lion");
        case Robot:
            return Picture("emoji/robot");
        case DuckVolume:
            return Picture("emoji/duck");
        case UnderWater:
            return Picture("emoji/tropical-fish");
        case LowPass:
            return Picture("emoji/package");
    }
    // Reached only by a value outside the listed ones, which then gets a default Picture.
    return {};
}

void SetFace(Button& button, Picture icon, Color color) {
    button.object().Get<Shape>().color = color;
    // The icon is the Sprite found below the button's object, so a button passed here needs one.
    button.object().FindBelow<Sprite>()->picture = std::move(icon);
}

}  // namespace

UI_RecordingPanel& UI_RecordingPanel::Build(Object& parent, const Placement& placement) {
    Object& root = parent.AddChild("RecordingPanel", placement);
    auto& panel = root.Add<UI_RecordingPanel>();
    Kit::Box(root, "bar", {.size = {140, 46}}, Palette::CREAM, Shape::ROUND).lip = Kit::LIP;
    panel.halo = Kit::Box(root, "halo", {.at = {-BUTTON_X, 0}, .size = BUTTON_SIZE},
                          Palette::CAPE.WithAlpha(0.3f), Shape::ROUND)
                     .object();
    panel.startRecordingButton = Kit::RoundButton(root, "Record", Picture("ui/microphone"),
                                                  {.at = {-BUTTON_X, 1}, .size = BUTTON_SIZE}, ASLEEP);
    panel.playRecordingButton = Kit::RoundButton(root, "Listen", Picture("ui/play"),
                                                 {.at = {BUTTON_X, 1}, .size = BUTTON_SIZE}, ASLEEP);
    panel.recordingTimeText = Kit::Label(root, "00:00", {.size = {46, 20}}, {.size = 13, .wrap = false});
    panel.startRecordingButton->onClick.Add([&panel] { panel.onRecordPressed.Raise(); });
    panel.playRecordingButton->onClick.Add([&panel] { panel.onPlayPressed.Raise(); });
    panel.AddVoiceToggles();
    return panel;
}

void UI_RecordingPanel::AddVoiceToggles() {
    voiceEffectsPanel = Kit::Grid(object(), "Voices", {.at = {0, 41}, .active = false},
                                  {.columns = LayoutStyle::ROW, .gap = {2, 0}});
    const auto group = std::make_shared<ToggleGroup>();
    for (const VoicePreset& preset : AudioVoiceEffects::GetVoicePresets()) {
        const VoiceEffect effect = preset.name;
        Object& card =
            voiceEffectsPanel->AddChild(fmt::format("Voice{}", NameOf(effect)), {.size = Vec2{24.5f}});
        auto& shape = card.Add<Shape>(Palette::WHITE, Kit::CORNER_RADIUS, Kit::LIP);
        Kit::Image(card, PictureOf(effect), {.size = Vec2{19}});

        auto& toggle = card.Add<Toggle>();
        toggle.Join(group);
        toggle.onLookChanged.Add([&shape](bool isOn) { shape.color = isOn ? Palette::SUN : Palette::WHITE; });
        // The look handler is attached before this and the value handler after it, so the Normal
        // card can take its colour without onVoiceChosen being raised during the build.
        toggle.SetOnSilently(effect == VoiceEffect::Normal);
        toggle.onValueChanged.Add(this, [this, effect](bool isOn) {
            // A card that is switched off has no news to tell; the one switched on names the new
            // voice.
            if (!isOn) return;
            onVoiceChosen.Raise(effect);
            Log::Info("Selected Option: {}, Description: {}", NameOf(effect), PictureOf(effect).Name());
        });
    }
}

void UI_RecordingPanel::UpdateUI(RecordingState state) {
    using enum RecordingState;
    // Recording counts as able to record, and Playing as able to play, because the lit button is
    // then the stop button.
    const bool canRecord = state != Blocked && state != Playing;
    const bool canPlay = state == ReadyToPlayAudio || state == Playing;
    SetFace(*startRecordingButton, state == Recording ? Picture("ui/stop") : Picture("ui/microphone"),
            canRecord ? Palette::CAPE : ASLEEP);
    SetFace(*playRecordingButton, state == Playing ? Picture("ui/stop") : Picture("ui/play"),
            canPlay ? Palette::WORLD : ASLEEP);
    voiceEffectsPanel->SetActive(state == Playing);
    halo->SetActive(state == Recording);
    // The other states leave the last time on display.
    if (state == Blocked) UpdateRecodingTime("00:00");
}

void UI_RecordingPanel::ShowLevel(float level) {
    // Each call goes 30% of the way to the target, which is 1.15 in silence and 1.65 at full
    // level. The square root lifts quiet sound: level 0.25 aims at 1.4, so a halo at 1.15 moves to
    // 1.225. A negative level would give NaN, which every later call would carry on.
    halo->emphasis = Lerp(halo->emphasis, 1.15f + 0.5f * std::sqrt(level), 0.3f);
}
