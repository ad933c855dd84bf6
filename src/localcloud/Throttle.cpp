/*
 * Counts failures for each key and turns them into a time before which Check throws. Check does
 * not record an attempt; callers report failures through Fail. Guessing applies both to an account
 * and to a client, with the account in lower case.
 */
#include "localcloud/Throttle.h"

#include <algorithm>

#include "localcloud/Call.h"
#include "platform/Encoding.h"

namespace StandIn {

void Throttle::Check(const std::string& key) {
    const auto entry = entries.find(key);
    if (entry == entries.end()) return;
    const int64_t now = clock();
    if (now - entry->second.lastFailure > FORGET_AFTER) {
        entries.erase(entry);
        return;
    }
    if (now < entry->second.waitUntil) throw Refusal{400, "TooManyRequestsException"};
}

void Throttle::Fail(const std::string& key) {
    const int64_t now = clock();
    if (!entries.contains(key)) MakeRoom(now);
    Entry& entry = entries[key];
    if (now - entry.lastFailure > FORGET_AFTER) entry = {};
    entry.lastFailure = now;
    // With 3 free failures and a first wait of 1, the fourth failure waits 1 second, the fifth 2
    // and the sixth 4. From the thirteenth on, 512 is cut to 300. The loop stops at the bound, so
    // doubling cannot overflow.
    const int beyond = ++entry.failures - rule.freeFailures;
    if (beyond <= 0) return;
    int64_t wait = rule.firstWait;
    for (int doubling = 1; doubling < beyond && wait < rule.longestWait; ++doubling) wait *= 2;
    entry.waitUntil = now + std::min(wait, rule.longestWait);
}

// Drops what is forgotten anyway, and then, if need be, the key that failed longest ago.
void Throttle::MakeRoom(int64_t now) {
    if (entries.size() < MAX_KEYS) return;
    std::erase_if(entries, [&](const auto& entry) { return now - entry.second.lastFailure > FORGET_AFTER; });
    if (entries.size() < MAX_KEYS) return;
    entries.erase(
        std::ranges::min_element(entries, {}, [](const auto& entry) { return entry.second.lastFailure; }));
}

void Guessing::Check(std::string_view account, const std::string& client) {
    byAccount.Check(Encoding::AsciiLower(account));
    byClient.Check(client);
}

void Guessing::Fail(std::string_view account, const std::string& client) {
    byAccount.Fail(Encoding::AsciiLower(account));
    byClient.Fail(client);
}

void Guessing::Count(std::string_view account, const std::string& client) {
    // Throws while a wait is on, so a refused request is not counted and does not lengthen the
    // wait.
    Check(account, client);
    Fail(account, client);
}

void Guessing::Succeed(std::string_view account) {
    // The client's failures stay, so logging in to one account does not clear its guesses at
    // others.
    byAccount.Forget(Encoding::AsciiLower(account));
}

}  // namespace StandIn
