/*
 * Builds a hidden dialog with one button per language and a separate Hindi converter. A language
 * button goes through DemoLanguage, which fills the sample label and then tells the
 * LanguageReplacer on that label's object which language to use. The Hindi button converts its own
 * caption and has the result copied beside it.
 */
#include "devtools/ScriptDemo.h"

#include "framework/kit/Dialog.h"
#include "localization/scripts/CharReplacerHindi.h"
#include "localization/scripts/LanguageReplacer.h"

using namespace Kuvo::Localization;

namespace {

// Puts the sample of the chosen language into a text.
class DemoLanguage final : public Component {
public:
    Ref<Text> sample;

    void Show(AppLocaleLanguage language, const std::string& name) {
        sample->text =
            Assets::TryReadText("data/scripts/JsonTexts/" + name + "Lang.txt").value_or("Hi, How are you?");
        // Looks the replacer up on the label's own object, so AddScriptDemo has to add it there
        // before a button can be clicked.
        sample->object().Get<LanguageReplacer>().ChangeLanguage(language);
    }
};

// Shows a CharReplacerHindi at work, and a copy of its result.
void AddDemoHindi(Object& panel) {
    Button& convert = Kit::TextButton(panel, "convert", "हिन्दी", {.at = {-40, -58}, .size = {60, 20}});
    auto& copier = panel.Add<DropDownHindi>();
    copier._HindiDropdown = convert.object().FindChild("label")->Add<CharReplacerHindi>();
    copier.Hinditext = Kit::Label(panel, "", {.at = {40, -58}}, {.size = 14});
    convert.onClick.Add(&copier, [&copier] {
        copier._HindiDropdown->UpdateTextRuntime("भक्त");
        copier.GetHindiText();
    });
}

}  // namespace

Object& AddScriptDemo(Object& parent) {
    const Kit::Dialog dialog(parent, "Scripts", "Scripts", {330, 170}, Layer::Dialog, 5);
    // Binds to the object behind dialog.root, because dialog itself is a local that is gone when
    // the click comes.
    dialog.close.onClick.Add([&root = dialog.root] { root.SetActive(false); });
    auto& demo = dialog.panel.Add<DemoLanguage>();
    demo.sample = Kit::Label(dialog.panel, "", {.at = {0, -6}, .size = {300, 70}}, {.size = 18});
    demo.sample->object().Add<LanguageReplacer>();

    Object& choices =
        Kit::Grid(dialog.panel, "choices", {.at = {0, 42}}, {.columns = LayoutStyle::ROW, .gap = {3, 0}});
    using enum AppLocaleLanguage;
    // Each name serves as button name, caption and file stem: "Tamil" reads
    // data/scripts/JsonTexts/TamilLang.txt, and a file that cannot be read gives the English
    // greeting.
    for (const auto& [language, name] : {std::pair{English, "English"},
                                         {Hindi, "Hindi"},
                                         {Tamil, "Tamil"},
                                         {Kannada, "Kannada"},
                                         {Punjabi, "Punjabi"},
                                         {Gujarati, "Gujarati"}}) {
        Kit::TextButton(choices, name, name, {.size = {48, 18}}).onClick.Add(&demo, [&demo, language, name] {
            demo.Show(language, name);
        });
    }
    AddDemoHindi(dialog.panel);
    return dialog.root;
}
