#pragma once

#include <iterator>
#include <stdexcept>
#include <utility>

// The run's one source of chance: the same seed gives the same game. Not for secrets.
namespace Random {

int Range(int min, int end);  // In [min, end); min when the range is empty.
float Range(float min, float max);
bool Chance(float probability);

template <class List>
auto& Pick(List& list) {
    if (std::empty(list)) throw std::out_of_range("picked from an empty list");
    return list[Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::swap(list[Range(0, count)], list[count - 1]);
    }
}

}  // namespace Random
