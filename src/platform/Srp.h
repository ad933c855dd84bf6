#pragma once

#include <string>

// The user pool's secure-remote-password exchange, by which a password is proved without being sent.
// Numbers are hexadecimal text; a bad or unsafe one from the peer throws std::invalid_argument.
namespace Srp {

struct Account {
    std::string userPoolId;
    std::string userName;  // As the pool names the user in its challenge.
    std::string salt;
};

// One side's secret, and the value it sends.
struct KeyPair {
    std::string secret;
    std::string publicValue;
};

// What the pool keeps in place of the password.
std::string Verifier(const Account& account, const std::string& password);

KeyPair StartClient();
KeyPair StartServer(const std::string& verifier);

// Both sides reach the same key exactly when the password is the one behind the verifier.
std::string ClientKey(const KeyPair& client, const std::string& serverValue, const Account& account,
                      const std::string& password);
std::string ServerKey(const KeyPair& server, const std::string& clientValue, const std::string& verifier);

// The Base64 signature by which the client shows that it holds the key.
std::string Claim(const std::string& key, const Account& account, const std::string& secretBlock,
                  const std::string& timestamp);

}  // namespace Srp
