#pragma once

#include <map>
#include <string>

#include "localcloud/Tokens.h"

namespace StandIn {

// Slows down guessing. After a few failures under one key, the next attempt waits, twice as long after
// each further failure, up to a bound. A quiet hour forgets a key, and only so many keys are held.
class Throttle {
public:
    struct Rule {
        int freeFailures;
        int64_t firstWait;    // Seconds.
        int64_t longestWait;  // Seconds.
    };
    static constexpr int64_t FORGET_AFTER = Tokens::HOUR;
    static constexpr size_t MAX_KEYS = 10'000;

    Throttle(Rule rule, Clock clock) : rule(rule), clock(std::move(clock)) {}

    // Refuses with TooManyRequestsException while the key must wait.
    void Check(const std::string& key);
    void Fail(const std::string& key);
    void Forget(const std::string& key) { entries.erase(key); }
    // For what is asked for rather than guessed: every request counts as a failure would.
    void Count(const std::string& key) {
        Check(key);
        Fail(key);
    }

private:
    struct Entry {
        int failures = 0;
        int64_t lastFailure = 0;
        int64_t waitUntil = 0;
    };

    void MakeRoom(int64_t now);

    Rule rule;
    Clock clock;
    std::map<std::string, Entry> entries;
};

// The throttles of the passwords and codes: one for each account, known or not, and one for each
// client, which spans the accounts that it tries.
struct Guessing {
    static constexpr Throttle::Rule ACCOUNT{.freeFailures = 3, .firstWait = 1, .longestWait = 5 * 60};
    static constexpr Throttle::Rule CLIENT{.freeFailures = 20, .firstWait = 1, .longestWait = 60};

    explicit Guessing(const Clock& clock) : byAccount(ACCOUNT, clock), byClient(CLIENT, clock) {}

    // Accounts are named by their e-mail or id, whatever its case.
    void Check(std::string_view account, const std::string& client);
    void Fail(std::string_view account, const std::string& client);
    void Succeed(std::string_view account);
    void Count(std::string_view account, const std::string& client);

    Throttle byAccount, byClient;
};

}  // namespace StandIn
