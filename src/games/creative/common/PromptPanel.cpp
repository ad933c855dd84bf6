/*
 * Puts a question over the game and runs the action that belongs to the tapped button. WordingOf
 * turns the question into texts, icons and colours, and Ask builds the contents from them anew
 * each time. Both buttons lead to Answer, which clears the panel before it runs the action, so an
 * action may itself ask the next question.
 */
#include "games/creative/common/PromptPanel.h"

#include "framework/MainSoundManager.h"
#include "games/creative/common/Studio.h"
#include "localization/I18n.h"

namespace {

// A null `textKey` means that the choice is not offered.
struct Choice {
    const char* textKey = nullptr;
    Picture icon = {};
    Color color = Palette::WHITE;
};

// One key picks both the text and the speech; when `isSpoken` is false, the question is only
// shown.
struct Wording {
    const char* key;
    bool isSpoken;
    Choice accept;
    Choice cancel;
};

Wording WordingOf(PromptPanel::Question question) {
    const Choice yes{"studio.yes", Picture("ui/check"), Palette::WORLD};
    const Choice no{"studio.no", Picture("ui/close")};
    const Choice close{"studio.close", Picture("ui/close")};
    switch (question) {
        using enum PromptPanel::Question;
        case Save:
            return {"studio.save.ask", true, yes, no};
        case SaveBeforeLeaving:
            return {"studio.save.leaving", true, yes, no};
        case Saved:
            return {"studio.save.done",
                    true,
                    {"studio.gallery", Picture("studio/gallery"), Palette::LOGIC},
                    close};
        case SaveFailed:
            return {"studio.save.failed", true, {}, close};
        case Delete:
            return {"studio.delete.ask", true, {"studio.yes", Picture("ui/trash"), Palette::CAPE}, no};
        case Export:
            return {"studio.export.ask", false, {"studio.yes", Picture("ui/download"), Palette::WORLD}, no};
        case AllowInSettings:
            return {"studio.export.refused",
                    false,
                    {"studio.settings", Picture("ui/gear"), Palette::NUMBERS},
                    close};
    }
    // Each listed question returns above, so only a value outside the enum gets here.
    throw std::invalid_argument("no such question");
}

Button& AddChoice(Object& panel, std::string name, const Choice& choice, float x) {
    Kit::Label(panel, I18n::GetContentText(choice.textKey), {.at = {x, -70}, .size = {84, 13}}, {.size = 8});
    return Kit::RoundButton(panel, std::move(name), choice.icon, {.at = {x, -44}, .size = Vec2{33}},
                            choice.color);
}

}  // namespace

PromptPanel& PromptPanel::Build(Object& screen) {
    const Kit::Dialog dialog(screen, "Prompt", "", {190, 164}, Studio::SHEET_LAYER, Studio::PROMPT_ORDER);
    // With the dialog's own close button hidden, the child leaves through an answer, and its
    // action is not skipped.
    dialog.close.object().SetActive(false);
    auto& prompt = dialog.root.Add<PromptPanel>();
    // The contents get an object of their own, so that clearing them leaves the dialog itself
    // whole.
    prompt.panel = dialog.panel.AddChild("question");
    return prompt;
}

void PromptPanel::Ask(Question question, Picture subject, Answers answers) {
    // Looked up before anything is cleared, so a throw leaves an open question as it was.
    const Wording wording = WordingOf(question);
    // A question that is replaced goes without either of its actions being run.
    Hide();
    Kit::Label(*panel, I18n::GetContentText(wording.key), {.at = {0, 62}, .size = {174, 28}},
               {.size = 10.5f});
    Studio::Framed(*panel, std::move(subject), {.at = {0, 13}, .size = {93, 62}});

    const bool canAccept = wording.accept.textKey != nullptr;
    if (canAccept) {
        // The handlers copy the answers, because they run after Ask has returned.
        AddChoice(*panel, "Accept", wording.accept, 44).onClick.Add(this, [=, this] {
            Answer(answers.accept);
        });
    }
    // A lone button stands in the middle; a pair stands 44 to either side.
    AddChoice(*panel, "Cancel", wording.cancel, canAccept ? -44 : 0).onClick.Add(this, [=, this] {
        Answer(answers.cancel);
    });

    object().SetActive(true);
    if (wording.isSpoken) MainSoundManager::Get().PlaySpeech(Speech(wording.key));
}

void PromptPanel::Hide() {
    object().SetActive(false);
    panel->DestroyChildren();
}

// The action is taken by value because Hide destroys the button whose handler holds the answers.
// Either action may be empty, and then the panel just closes.
void PromptPanel::Answer(std::function<void()> action) {
    Hide();
    if (action) action();
}
