#pragma once

#include "games/creative/storydice/ConsentForm.h"
#include "games/creative/storydice/RecordingConsent.h"

// The consent question in the settings, where a disagreement also says which recordings it covers.
// It shows the stored answer each time it opens.
class DiceGameTermsAgreementPopup final : public Component {
public:
    // Answers the hidden popup, which closes itself.
    static Object& Build(Object& parent, Layer layer, int order);

    explicit DiceGameTermsAgreementPopup(const ConsentForm& form) : form(form) {}

private:
    void OnEnabled() override { InitializeToggleState(); }
    void InitializeToggleState();
    void ShowChoice(bool canSave);
    void SaveTermsAgreement();
    DiceGameAgreementState ChosenState() const;

    ConsentForm form;
    Ref<Object> termsOptions;
    std::vector<Ref<Toggle>> options;  // By the number of their DiceGameAgreementState.
    Ref<Text> consequence;
};
