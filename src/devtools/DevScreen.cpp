/*
 * Lays out the developers' test dialog, feeds its log view, and provides a slider and the reading
 * of developer settings. Log lines go from the listener into an inbox under a lock, and LateUpdate
 * moves them from there into the text on show. Buttons and fields get their place from Cell, which
 * pairs them in rows, while notes and groups take the full width. A DevScreen only builds and
 * gives access: the objects it makes belong to the scene and outlive it, so handlers must not
 * refer to the DevScreen itself.
 */
#include "devtools/DevScreen.h"

#include "engine/draw/Mask.h"
#include "platform/Platform.h"

namespace {

// Two cells of 76 and the gap of 4 between them: 156.
constexpr float CONTROLS_WIDTH = 2 * DevScreen::CELL.x + 4;
constexpr float BODY_HEIGHT = 150;
constexpr float BODY_TOP = -34;

// A log line as one row of the view: no control characters, and no longer than the view is wide.
std::string Shortened(std::string_view line) {
    std::string shown;
    // The cast matters where char is signed: the bytes of letters outside ASCII would be negative
    // there and turn into spaces.
    for (const char c : line.substr(0, line.find('\n'))) shown += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    if (shown.size() <= LogView::LINE_LENGTH) return shown;
    // Lengths are in bytes. The cut starts at 117 to leave room for the dots; if a two-byte letter
    // fills 116 and 117, it moves back to 116 and the result has 119 bytes.
    std::size_t cut = LogView::LINE_LENGTH - 3;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;  // not inside a letter
    return shown.substr(0, cut) + "...";
}

}  // namespace

// Searches only what LateUpdate has taken over, so a line logged just now is not found until then.
bool LogView::Shows(std::string_view part) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

void LogView::Clear() {
    // Lines still in the inbox stay there and appear at the next LateUpdate.
    lines.clear();
    text->text.clear();
}

void LogView::OnEnabled() {
    // Captures the shared inbox and not the view, so a call on another thread keeps a valid inbox
    // even if the view goes away meanwhile.
    listener = std::make_unique<Log::Listener>([inbox = inbox](Log::Level level, std::string_view line) {
        const char* mark = level == Log::Level::Info ? "" : level == Log::Level::Warning ? "! " : "!! ";
        const std::scoped_lock hold(inbox->lock);
        inbox->lines.push_back(mark + Shortened(line));
    });
}

void LogView::LateUpdate() {
    std::vector<std::string> arrived;
    {
        const std::scoped_lock hold(inbox->lock);
        // Swapping keeps the lock short; the text is put together after it is released.
        arrived.swap(inbox->lines);
    }
    if (arrived.empty()) return;
    for (std::string& line : arrived) lines.push_back(std::move(line));
    while (lines.size() > LINES) lines.pop_front();
    std::string shown;
    for (const std::string& line : lines) shown += (shown.empty() ? "" : "\n") + line;
    text->text = shown;
}

// The members are initialised in the order of their declaration: `dialog` must stay first, since
// the other two are built on its panel.
DevScreen::DevScreen(Object& parent, const std::string& name, std::string title)
    : dialog(parent, name, std::move(title), SIZE, Layer::Dialog, 10),
      controls(Kit::Grid(dialog.panel, "controls",
                         {.at = {8, BODY_TOP}, .size = {CONTROLS_WIDTH, BODY_HEIGHT}, .anchor = Anchor::TOP_LEFT,
                          .pivot = Anchor::TOP_LEFT},
                         {.columns = 1, .gap = {0, 4}, .align = Anchor::TOP})),
      log([&]() -> LogView& {
          // The log is 344 - 156 - 24 = 164 wide, where 24 stands for three margins of 8: left,
          // middle and right.
          Shape& pane = Kit::Box(dialog.panel, "log",
                                 {.at = {-8, BODY_TOP}, .size = {SIZE.x - CONTROLS_WIDTH - 24, BODY_HEIGHT},
                                  .anchor = Anchor::TOP_RIGHT, .pivot = Anchor::TOP_RIGHT},
                                 Palette::WHITE, 4);
          pane.border = 0.7f;
          pane.borderColor = Palette::MIST.Darker(0.1f);
          Object& window = pane.object().AddChild("window", {.size = {-8, -6}, .stretch = {1, 1}});
          window.Add<Mask>();
          auto& view = pane.object().Add<LogView>();
          view.text = Kit::Label(window, "", FILL,
                                 {.size = 5.2f, .color = Palette::INK, .align = Align::Left,
                                  .verticalAlign = VerticalAlign::Top, .bold = false, .minScale = 0.8f});
          view.text->isUserInput = true;  // The log holds what came from outside.
          return view;
      }()) {
    // Captures the root object, because the DevScreen is gone by the time the button is pressed.
    dialog.close.onClick.Add([&root = dialog.root] { root.SetActive(false); });
}

Button& DevScreen::AddButton(const std::string& text, std::function<void()> action, const Tracked* owner,
                             Object* group) {
    Button& button = Kit::TextButton(Cell(group), text, text, {.size = CELL});
    if (owner) {
        button.onClick.Add(owner, std::move(action));
    } else {
        button.onClick.Add(std::move(action));
    }
    return button;
}

InputField& DevScreen::AddField(const std::string& name, bool isSecret, Object* group) {
    InputField& field = Kit::Field(Cell(group), name, name, {.size = CELL});
    field.isSecret = isSecret;
    return field;
}

Text& DevScreen::AddNote(std::string text, Object* group) {
    // Goes straight into the column and not into a cell. It also ends a half-filled row, as Cell
    // looks only at the last child.
    Text& note = Kit::Label(group ? *group : controls, std::move(text), {.size = {CONTROLS_WIDTH, CELL.y}},
                            {.size = 6, .color = Palette::SOFT_INK, .bold = false});
    note.isUserInput = true;  // Folders and addresses come from the settings.
    return note;
}

Object& DevScreen::AddGroup(const std::string& name) {
    // The name must not be "row", or Cell would take the group for a row of its own.
    Object& group = controls.AddChild(name, {.size = {CONTROLS_WIDTH, 0}});
    group.Add<Layout>(LayoutStyle{.columns = 1, .gap = {0, 4}, .fitsSize = true});
    return group;
}

// Of three controls, the first makes a row, the second finds it with one child and joins it, and
// the third finds it full and makes another. The caller has to add its control at once: until then
// a second call returns the same row.
Object& DevScreen::Cell(Object* group) {
    Object& column = group ? *group : controls;
    Object* last = column.ChildCount() > 0 ? &column.Child(column.ChildCount() - 1) : nullptr;
    if (last && last->name == "row" && last->ChildCount() < 2) return *last;
    Object& row = column.AddChild("row", {.size = {CONTROLS_WIDTH, CELL.y}});
    row.Add<Layout>(LayoutStyle{.columns = LayoutStyle::ROW, .gap = {4, 0}});
    return row;
}

void DevSlider::SetValue(float newValue) {
    // Handlers get the clamped value, and are called even if it has not changed.
    SetValueWithoutNotify(newValue);
    onValueChanged.Raise(value);
}

void DevSlider::SetValueWithoutNotify(float newValue) {
    value = std::clamp(newValue, min, max);
    PlaceKnob();
}

void DevSlider::Follow(const PointerEvent& event) {
    // Measures the pointer in the track's own space, and a drag past either end counts as the end.
    // On a track 76 wide from 0.5 to 2, a point 19 from the left is a share of 0.25 and gives
    // 0.875.
    const Vec2 local = object().ToWorld().Inverse() * event.position;
    const Rect track = object().LocalRect();
    const float share = std::clamp((local.x - track.min.x) / track.Size().x, 0.0f, 1.0f);
    SetValue(min + share * (max - min));
}

void DevSlider::PlaceKnob() {
    // An empty range puts the knob at the left end instead of dividing by zero. The position
    // counts from the track's middle, so a share of 0.5 is 0.
    const float share = max > min ? (value - min) / (max - min) : 0;
    knob->position.x = (share - 0.5f) * object().size.x;
}

DevSlider& AddDevSlider(Object& parent, const std::string& name, float min, float max,
                        const Placement& placement) {
    Shape& track = Kit::Box(parent, name, placement, Palette::MIST, Shape::ROUND);
    Shape& knob = Kit::Box(track.object(), "knob", {.size = Vec2{placement.size.y + 4}}, Palette::MASCOT,
                           Shape::ROUND);
    knob.lip = 0.8f;
    auto& slider = track.object().Add<DevSlider>();
    slider.padding = 3;
    slider.min = min;
    slider.max = max;
    slider.knob = knob.object();
    // Comes after the range and the knob are set, because it clamps to the one and moves the
    // other.
    slider.SetValueWithoutNotify(min);
    return slider;
}

namespace DevSettings {

bool IsPanelOn() {
    const std::string value = Platform::Current().config.Get("developer.panel");
    // The match is exact, so a value such as "yes" leaves the panel to the edition.
    return value == "on" || value == "true" || value == "1";
}

std::filesystem::path Folder(std::string_view key, std::string_view fallbackName) {
    const std::string folder = Platform::Current().config.Get(key);
    // A folder from the setting is used as it stands; a relative one is not placed under the data
    // folder.
    return folder.empty() ? Platform::Current().dataFolder / fallbackName : std::filesystem::path(folder);
}

std::string Address(std::string_view key, std::string fallback) {
    return Platform::Current().config.Get(key, fallback);
}

}  // namespace DevSettings
