/*
 * Supplies the questions for the four chest games from fixed tables, one row for each of four
 * levels. A request picks the row, turns each entry into a question and tracks the highest answer
 * on the way. Clips are loaded afterwards for the questions that name one, and the highest answer
 * then decides how far the number wheels run.
 */
#include "games/math/chests/ChestQuestions.h"

#include <algorithm>
#include <array>

namespace {

using Question = TreasureCountingManager::CountableObject;
using Pair = std::pair<int, int>;

// What lies in a treasure chest, counted in turn.
const std::array TREASURE{"coin", "gem-stone", "crown",   "key",     "spiral-shell", "ring",
                          "crab", "anchor",    "octopus", "compass", "parrot",       "money-bag"};

Picture Treasure(std::size_t i) {
    // The index wraps around, so a list longer than the twelve treasures would begin again with
    // the coin.
    return Picture(std::string("emoji/") + TREASURE[i % TREASURE.size()]);
}

// clang-format off
// Each number to count, with two things to count where the list would be short.
const std::array<std::vector<int>, 4> COUNTS{{
    {1, 2, 3, 4, 5, 1, 2, 3, 4, 5},
    {2, 3, 4, 5, 6, 7, 8, 9, 3, 5, 6},
    {3, 4, 5, 6, 7, 8, 9, 4, 6, 7, 8},
    {4, 5, 6, 7, 8, 9, 5, 6, 7, 8, 9},
}};

// At most six of a thing in a group: two rows of three.
const std::array<std::vector<Pair>, 4> PICTURE_SUMS{{
    {{1, 1}, {1, 2}, {2, 1}, {1, 3}, {3, 1}, {2, 2}},
    {{1, 2}, {2, 1}, {2, 2}, {1, 4}, {4, 1}, {2, 3}, {3, 2}, {3, 3}, {2, 4}, {4, 2}},
    {{2, 3}, {3, 2}, {4, 1}, {1, 4}, {3, 3}, {4, 2}, {2, 4}, {5, 1}, {4, 3}, {3, 4}, {5, 3}, {4, 5}},
    {{3, 3}, {4, 2}, {2, 5}, {5, 3}, {3, 6}, {6, 2}, {4, 4}, {5, 4}, {6, 3}, {4, 6}, {5, 5}, {6, 6}},
}};

// The first level stays within 5, the next two within 10, and the last goes up to 14 + 5 = 19.
const std::array<std::vector<Pair>, 4> SUMS{{
    {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 1}, {1, 3}, {3, 2}, {2, 3}, {4, 1}, {1, 4}},
    {{3, 4}, {5, 2}, {2, 6}, {4, 4}, {6, 3}, {5, 5}, {7, 2}, {3, 6}, {8, 1}, {4, 5}, {6, 4}, {2, 7}},
    {{5, 4}, {6, 3}, {7, 3}, {4, 6}, {8, 2}, {5, 5}, {3, 7}, {6, 4}, {9, 1}, {2, 8}, {7, 2}, {4, 5}},
    {{8, 5}, {7, 6}, {9, 4}, {6, 8}, {12, 3}, {11, 5}, {9, 9}, {7, 7}, {13, 4}, {10, 6}, {8, 8}, {14, 5}},
}};

// None leaves nothing: a wheel that stands at nought is no answer yet.
const std::array<std::vector<Pair>, 4> DIFFERENCES{{
    {{2, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {4, 3}, {5, 1}, {5, 2}, {5, 3}, {5, 4}},
    {{6, 2}, {7, 3}, {8, 4}, {9, 5}, {10, 3}, {6, 4}, {7, 5}, {8, 2}, {9, 6}, {10, 7}, {6, 1}, {8, 1}},
    {{10, 4}, {9, 3}, {10, 6}, {8, 5}, {9, 7}, {7, 4}, {10, 2}, {8, 6}, {9, 4}, {7, 2}, {10, 8}, {6, 3}},
    {{12, 5}, {15, 7}, {14, 6}, {18, 9}, {13, 4}, {16, 8}, {11, 3}, {17, 9}, {20, 10}, {19, 6}, {15, 9}, {12, 7}},
}};

// clang-format on

// The wheels run from nought up to the next five or ten above every answer.
int WheelTop(int highestAnswer) {
    const int step = highestAnswer > 10 ? 10 : 5;
    // Rounds up to a multiple of the step, and a number already on one stays: 7 gives 10, 10 gives
    // 10 and 13 gives 20. The max keeps the wheel at 5 even for a highest answer of 0.
    return std::max(step, (highestAnswer + step - 1) / step * step);
}

}  // namespace

ChestQuestions QuestionsFor(ChestGame game, int level) {
    // Levels outside 0 to 3 use the nearest row, so the table lookups below stay in range.
    const auto at = static_cast<std::size_t>(std::clamp(level, 0, 3));
    ChestQuestions questions;
    int highest = 0;
    switch (game) {
        case ChestGame::Counting:
            for (std::size_t i = 0; i < COUNTS[at].size(); ++i) {
                const int count = COUNTS[at][i];
                // A number that comes twice shares its clip but gets another picture: on the first
                // level 1 is asked with coins at index 0 and with rings at index 5.
                questions.objects.push_back(
                    {fmt::format("chests.number.{}", count), count, 0, Treasure(i), {}});
                highest = std::max(highest, count);
            }
            break;
        case ChestGame::PictureAddition:
            for (std::size_t i = 0; i < PICTURE_SUMS[at].size(); ++i) {
                const auto [a, b] = PICTURE_SUMS[at][i];
                // The clip name keeps the order of the two numbers, so 1 + 2 and 2 + 1 need a
                // recording each.
                questions.objects.push_back({fmt::format("chests.sum.{}.{}", a, b), a, b, Treasure(i), {}});
                highest = std::max(highest, a + b);
            }
            break;
        case ChestGame::Addition:
            for (const auto [a, b] : SUMS[at]) {
                // Without a clip name or picture, the question consists of its two numbers alone.
                questions.objects.push_back({"", a, b, {}, {}});
                highest = std::max(highest, a + b);
            }
            break;
        case ChestGame::Subtraction:
            for (const auto [a, b] : DIFFERENCES[at]) {
                // The larger number comes first in each pair, so the answer a - b is never
                // negative.
                questions.objects.push_back({"", a, b, {}, {}});
                highest = std::max(highest, a - b);
            }
            break;
    }
    for (Question& question : questions.objects) {
        // An empty name marks a question without speech, as in the plain sums and differences.
        if (!question.clipName.empty()) question.clip = Speech(question.clipName);
    }
    // Counting does not round up: a highest count of 9 gives a wheel to 9, where the other games
    // would go to 10.
    questions.wheelTop = game == ChestGame::Counting ? std::max(highest, 5) : WheelTop(highest);
    return questions;
}
