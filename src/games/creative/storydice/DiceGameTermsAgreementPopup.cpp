/*
 * Extends the compact consent form with three ways to disagree and a sentence that spells out what
 * the choice means for new and old recordings. Opening loads the stored answer into the toggles
 * silently; a change by the user then refreshes the sentence and unlocks saving. The toggles alone
 * hold the pending answer, and it reaches RecordingConsent only through the save button.
 */
#include "games/creative/storydice/DiceGameTermsAgreementPopup.h"

#include "localization/I18n.h"

namespace {

using enum DiceGameAgreementState;

// Must follow the numbers of DiceGameAgreementState, since a position here becomes the saved
// state. The names also end the text keys, as in consent.KeepExisting.
constexpr std::array OPTION_NAMES = {"DeleteAll", "KeepExisting", "DeleteExisting"};

}  // namespace

Object& DiceGameTermsAgreementPopup::Build(Object& parent, Layer layer, int order) {
    const ConsentForm form(parent, I18n::GetText, layer, order, true);
    // The popup keeps a copy of the form that refers to the same objects. It must not be enabled
    // before Build ends, because OnEnabled indexes the options added below.
    auto& popup = form.dialog.root.Add<DiceGameTermsAgreementPopup>(form);

    popup.termsOptions = Kit::Grid(form.dialog.panel, "options", {.at = {0, -26}},
                                   {.columns = LayoutStyle::ROW, .gap = {3, 0}});
    popup.consequence = Kit::Label(form.dialog.panel, "", {.at = {0, -50}, .size = {256, 22}},
                                   {.size = 7, .color = Palette::SOFT_INK});
    // A group of its own, so picking an option does not switch off the disagreement above it.
    const auto group = std::make_shared<ToggleGroup>();
    for (const std::string name : OPTION_NAMES) {
        popup.options.emplace_back(ConsentForm::Radio(
            *popup.termsOptions, name, I18n::GetText("consent." + name), {.size = {83.5f, 22}}, group));
    }

    // Runs after the options are made, so it reaches them as well as the two main choices.
    for (Toggle* toggle : form.dialog.panel.AllBelow<Toggle>()) {
        toggle->onValueChanged.Add([&popup](bool) { popup.ShowChoice(true); });
    }
    form.saveButton.onClick.Add(&popup, &DiceGameTermsAgreementPopup::SaveTermsAgreement);
    // Closing drops unsaved changes, as the next opening loads the stored answer again. The
    // capture is of the root itself, since the local form ends with Build.
    form.dialog.close.onClick.Add([&root = form.dialog.root] { root.SetActive(false); });
    return form.dialog.root;
}

void DiceGameTermsAgreementPopup::InitializeToggleState() {
    const DiceGameAgreementState state = RecordingConsent::State().value_or(DeleteAll);
    // Two comparisons instead of one and its opposite, so that a missing answer can leave both
    // toggles off.
    form.agreeToggle.SetOnSilently(RecordingConsent::IsAgreed() == true);
    form.disagreeToggle.SetOnSilently(RecordingConsent::IsAgreed() == false);
    // KeepAll has no option; max lifts it to DeleteAll, the first one.
    options[static_cast<int>(std::max(state, DeleteAll))]->SetOnSilently(true);
    ShowChoice(false);
}

void DiceGameTermsAgreementPopup::ShowChoice(bool canSave) {
    const bool isAnswered = form.agreeToggle.IsOn() || form.disagreeToggle.IsOn();
    form.saveButton.interactable = canSave && isAnswered;
    form.saveButton.object().grey = !form.saveButton.interactable;
    termsOptions->SetActive(form.disagreeToggle.IsOn());

    const DiceGameAgreementState state = ChosenState();
    // DeleteExisting saves new recordings and deletes old ones, KeepExisting does the reverse,
    // KeepAll keeps both and DeleteAll neither.
    const bool savesNew = state == KeepAll || state == DeleteExisting;
    const bool keepsOld = state == KeepAll || state == KeepExisting;
    // Hidden until there is an answer, because ChosenState falls back to DeleteAll.
    consequence->object().SetActive(isAnswered);
    consequence->text =
        (savesNew ? I18n::GetText("consent.new.saved") : I18n::GetText("consent.new.unsaved")) + " " +
        (keepsOld ? I18n::GetText("consent.old.kept") : I18n::GetText("consent.old.deleted"));
}

DiceGameAgreementState DiceGameTermsAgreementPopup::ChosenState() const {
    // Comes first because the hidden options keep their pick while the user agrees.
    if (form.agreeToggle.IsOn()) return KeepAll;
    const auto chosen =
        std::ranges::find_if(options, [](const Ref<Toggle>& option) { return option->IsOn(); });
    return chosen == options.end() ? DeleteAll
                                   : static_cast<DiceGameAgreementState>(chosen - options.begin());
}

void DiceGameTermsAgreementPopup::SaveTermsAgreement() {
    const DiceGameAgreementState state = ChosenState();
    RecordingConsent::Save(state);
    if (state == KeepAll) {
        Log::Info("User has agreed to the terms.");
    } else {
        Log::Info("Saved terms agreement with disagree option: {}", OPTION_NAMES[static_cast<int>(state)]);
    }
    object().SetActive(false);
}
