#pragma once

#include "engine/Game.h"

// Asks one question at a time over the whole game: aloud, in words and with a picture.
class PromptPanel final : public Component {
public:
    enum class Question { Save, SaveBeforeLeaving, Saved, SaveFailed, Delete, Export, AllowInSettings };

    // Either answer hides the panel and then runs its action.
    struct Answers {
        std::function<void()> accept = {};
        std::function<void()> cancel = {};
    };

    static PromptPanel& Build(Object& screen);

    // Takes the place of a question that is still open. `subject` is the picture that it is about.
    void Ask(Question question, Picture subject, Answers answers);
    void Hide();
    bool IsShown() const { return object().IsActive(); }

private:
    void Answer(std::function<void()> action);

    Ref<Object> panel;
};
