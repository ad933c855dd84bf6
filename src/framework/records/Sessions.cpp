/*
 * Reduces a list of answers to its distinct entries, ranked by count.
 */
#include "framework/records/Sessions.h"

#include <algorithm>
#include <map>

namespace Kuvo::Profile {

std::vector<std::string> ByFrequency(const std::vector<std::string>& answers) {
    std::map<std::string, int> counts;
    std::vector<std::string> distinct;
    for (const std::string& answer : answers) {
        if (++counts[answer] == 1) distinct.push_back(answer);
    }
    // Stability keeps ties in order: b, a, c, a gives a, b, c.
    std::ranges::stable_sort(distinct, std::greater(),
                             [&](const std::string& answer) { return counts[answer]; });
    return distinct;
}

}  // namespace Kuvo::Profile
