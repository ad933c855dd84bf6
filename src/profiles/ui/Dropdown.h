#pragma once

#include "engine/Game.h"

namespace Kuvo::Profile {

// A field that shows one of a few options; a tap lays them all out on a sheet, large enough for a finger.
class Dropdown final : public Component {
public:
    static constexpr int NO_CHOICE = -1;

    Event<> onValueChanged;

    // The sheet goes into `screen`. The options' buttons are named "<name>0", "<name>1" and so on.
    static Dropdown& Build(Object& parent, Object& screen, const std::string& name, const std::string& title,
                           const std::vector<std::string>& options, const Placement& placement);

    int Value() const { return value; }
    bool HasChoice() const { return value != NO_CHOICE; }
    // An index that names no option is no choice.
    void SetValue(int index);

private:
    void AddOption(Object& grid, const std::string& name, const std::string& text);

    Ref<Text> caption;
    Ref<Object> placeholder;
    Ref<Object> sheet;
    std::vector<Ref<Object>> optionButtons;
    int value = NO_CHOICE;
};

}  // namespace Kuvo::Profile
