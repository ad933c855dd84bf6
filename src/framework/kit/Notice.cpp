/*
 * Adds ready-wired popups on top of Dialog. Popup makes the close button play the click sound and
 * hide the root, and AddNotice fills such a popup with a picture, a sentence and one or two
 * answers that close it by way of that same button.
 */
#include "framework/kit/Notice.h"

#include "framework/MainSoundManager.h"
#include "localization/I18n.h"

namespace Kit {
namespace {

constexpr int POPUP_ORDER = 10;
constexpr Vec2 NOTICE_SIZE{216, 140};

Button& AddAnswer(Object& panel, std::string name, const char* key, float x, Color color) {
    return TextButton(panel, std::move(name), I18n::GetText(key), {.at = {x, -48}, .size = {88, 21}}, color);
}

}  // namespace

Dialog Popup(Object& parent, const std::string& name, std::string title, Vec2 size) {
    const Dialog dialog(parent, name, std::move(title), size, Layer::Popup, POPUP_ORDER);
    // Captures the root object and not the local dialog, which ends with this function.
    dialog.close.onClick.Add([&root = dialog.root] {
        MainSoundManager::Get().BtnClickSound();
        root.SetActive(false);
    });
    return dialog;
}

Notice AddNotice(Object& parent, const std::string& name, Picture picture, const char* textKey,
                 const char* confirmKey, Color confirmColor) {
    const Dialog dialog = Popup(parent, name, "", NOTICE_SIZE);
    Object& panel = dialog.panel;
    Image(panel, std::move(picture), {.at = {0, 39}, .size = Vec2{44}});
    Label(panel, I18n::GetText(textKey), {.at = {0, -8}, .size = {192, 46}}, {.size = 9.5f, .bold = false});
    // Raises the close button's click instead of hiding the root, so the sound and whatever else
    // listens there run as well.
    const auto close = [&button = dialog.close] { button.onClick.Raise(); };
    // Without a key the single button is already wired, so the caller gets a null confirm and has
    // to test it.
    if (!confirmKey) {
        AddAnswer(panel, name + "Confirm", "ProfileContinue", 0, Palette::MASCOT).onClick.Add(close);
        return {dialog.root, panel, nullptr};
    }
    AddAnswer(panel, name + "Cancel", "ProfileCancel", -48, Palette::WHITE).onClick.Add(close);
    return {dialog.root, panel, AddAnswer(panel, name + "Confirm", confirmKey, 48, confirmColor)};
}

}  // namespace Kit
