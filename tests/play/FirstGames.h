// How a child who knows the answers plays the tap and the pairs games, by what is seen and heard.
#pragma once

#include "games/logic/pairs/MemoryManager.h"
#include "support/PlayTest.h"

class FirstGames : public PlayTest {
protected:
    void AwaitTurn() {
        Await("a turn", [this] { return Running().canPlay; });
    }

    // The letter or number that Kuvo last named, as it is written on the cards.
    std::string Asked() const {
        const auto& heard = driver->HeardSoFar();
        const auto last = std::find_if(heard.rbegin(), heard.rend(), [](const Heard& h) {
            return h.clip.starts_with("letter.") || h.clip.starts_with("number.");
        });
        const std::string name = last->clip.substr(last->clip.find('.') + 1);
        return last->clip[0] == 'l'
                   ? name
                   : Shell().appSettings->currentLanguageSettings->numbers.at(std::stoi(name));
    }

    void Answer(bool rightly) {
        AwaitTurn();
        for (const Seen& text : Sight::Take().texts) {
            const bool isCard = text.object->Parent()->name.starts_with("answer");
            if (isCard && (text.name == Asked()) == rightly) return driver->Tap(text.Center());
        }
        throw std::runtime_error("no such card when asked for " + Asked());
    }

    void AnswerEveryRound() {
        for (int round = Running().SESSION_COUNT; round > 0; --round) Answer(true);
    }

    // Turns a face-down card and then its partner, or a card that is not.
    void TurnTwo(bool matching) {
        const auto& cards = Running<MemoryManager>().cards;
        const auto first = *std::ranges::find_if(cards, [](const auto& card) { return !card->IsOpen(); });
        const auto second = *std::ranges::find_if(cards, [&](const auto& card) {
            return card != first && !card->IsOpen() &&
                   (card->Set().setIdx == first->Set().setIdx) == matching;
        });
        Tap(first->object());
        Wait(0.3f);
        Tap(second->object());
        Wait(1.1f);
    }
};
