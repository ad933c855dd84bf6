#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>

#include "framework/kit/Dialog.h"

// Shows the last lines of the log written while its object is shown: on the desktop a developer has no
// console to read them in.
class LogView final : public Component {
public:
    static constexpr std::size_t LINES = 14;
    static constexpr std::size_t LINE_LENGTH = 120;

    Ref<Text> text;

    // The lines on show, oldest first.
    const std::deque<std::string>& Lines() const { return lines; }
    bool Shows(std::string_view part) const;
    void Clear();

private:
    struct Inbox {
        std::mutex lock;
        std::vector<std::string> lines;
    };

    void OnEnabled() override;
    void OnDisabled() override { listener.reset(); }
    void LateUpdate() override;

    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    std::unique_ptr<Log::Listener> listener;
    std::deque<std::string> lines;
};

// A developer's test screen: a dialog with its controls on the left and its own log on the right. Its
// texts are not translated, since children never see it.
struct DevScreen {
    static constexpr Vec2 SIZE{344, 190};
    static constexpr Vec2 CELL{76, 15};

    DevScreen(Object& parent, const std::string& name, std::string title);

    // The object to show, which the panel's button activates.
    Object& Root() const { return dialog.root; }

    // Each adds to `controls`, or to a group of them.
    Button& AddButton(const std::string& text, std::function<void()> action, const Tracked* owner = nullptr,
                      Object* group = nullptr);
    InputField& AddField(const std::string& name, bool isSecret = false, Object* group = nullptr);
    // A line of text across both columns.
    Text& AddNote(std::string text = {}, Object* group = nullptr);
    // Controls that show and hide together, in two columns.
    Object& AddGroup(const std::string& name);

    // The row of two cells that the next control goes into, in `controls` or in a group.
    Object& Cell(Object* group);

    Kit::Dialog dialog;
    Object& controls;  // Rows of one note or two cells, top down.
    LogView& log;
};

// A horizontal slider from `min` to `max`: dragged or tapped, it sets its value and raises onValueChanged.
class DevSlider final : public HitArea, public PressHandler, public DragHandler {
public:
    float min = 0, max = 1;
    Ref<Object> knob;
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

private:
    void Follow(const PointerEvent& event);
    void PlaceKnob();

    float value = 0;
};

DevSlider& AddDevSlider(Object& parent, const std::string& name, float min, float max, const Placement& placement);

// The developer settings of the settings file, which kuvo.example.conf describes.
namespace DevSettings {

// Whether the developer panel shows, whatever the edition says.
bool IsPanelOn();
// A folder that the setting names, else one in the app's data folder.
std::filesystem::path Folder(std::string_view key, std::string_view fallbackName);
std::string Address(std::string_view key, std::string fallback = {});

}  // namespace DevSettings
