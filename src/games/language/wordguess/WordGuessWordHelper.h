#pragma once

#include <string>
#include <vector>

// The word lists of the word-guessing game, for each of the five languages that have their own: the
// answers that a hidden word is drawn from, and the words that a guess may be. Every entry is four upper
// case letters as that language's keys type them, and every answer is also a word. The scene fills them
// from the content; the game only reads them. The editions without lists of their own play the Estonian.
struct WordGuessWordHelper {
    std::vector<std::string> answerList, wordList;  // Estonian.
    std::vector<std::string> answerListSweden, wordListSweden;
    std::vector<std::string> answerListDenmark, wordListDenmark;
    std::vector<std::string> answerListPoland, wordListPoland;
    std::vector<std::string> answerListUK, wordListUK;
    // Stands before the hidden word on the panel that shows it after a lost game.
    std::string correctAnswerText = "Õige vastus: ";
};
