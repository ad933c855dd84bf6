/*
 * Computes both sides of a password proof over a 3072-bit group. Once the public values are
 * exchanged, ClientKey and ServerKey each hash the pair into a scrambler, raise a base to a secret
 * exponent and derive a short key, with which Claim signs. Numbers enter and leave as hex text and
 * are OpenSSL numbers in between. No state outlasts a call; every public function but Claim builds
 * its own Group.
 */
#include "platform/Srp.h"

#include <openssl/bn.h>

#include <memory>
#include <stdexcept>

#include "platform/Crypto.h"
#include "platform/Encoding.h"

namespace Srp {
namespace {

constexpr size_t SECRET_BYTES = 32;
constexpr size_t KEY_BYTES = 16;
constexpr size_t MAX_HEX_DIGITS = 1024;

using Number = std::shared_ptr<BIGNUM>;

// Null from OpenSSL means failure. BN_clear_free wipes the digits on release, which matters for
// secrets.
Number Own(BIGNUM* number) {
    if (!number) throw std::bad_alloc();
    return {number, BN_clear_free};
}

Number FromBytes(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    return Own(BN_bin2bn(data, static_cast<int>(bytes.size()), nullptr));
}

// An odd digit count gets a leading zero: "abc" reads as the bytes 0A BC.
Number FromHex(const std::string& hex) {
    const auto bytes = Encoding::FromHex(hex.size() % 2 == 0 ? hex : "0" + hex);
    if (!bytes || hex.empty() || hex.size() > MAX_HEX_DIGITS)
        throw std::invalid_argument("Not an SRP number");
    return FromBytes(*bytes);
}

// Numbers are hashed in their shortest signed form: with a zero byte before a set top bit.
std::string ToBytes(const Number& number) {
    // The extra byte makes room for the sign: 0x7F has 7 bits and takes one byte, 0x80 has 8 and
    // takes two, 00 80.
    std::string bytes(static_cast<size_t>(BN_num_bits(number.get()) / 8 + 1), '\0');
    BN_bn2binpad(number.get(), reinterpret_cast<unsigned char*>(bytes.data()),
                 static_cast<int>(bytes.size()));
    return bytes;
}

std::string ToHex(const Number& number) {
    return Encoding::ToHex(ToBytes(number));
}

Number Hash(const Number& first, const Number& second) {
    return FromBytes(Crypto::Sha256(ToBytes(first) + ToBytes(second)));
}

// Arithmetic in the 3072-bit group of RFC 3526.
struct Group {
    Number Add(const Number& a, const Number& b) const { return Apply(BN_mod_add, a, b); }
    Number Subtract(const Number& a, const Number& b) const { return Apply(BN_mod_sub, a, b); }
    Number Multiply(const Number& a, const Number& b) const { return Apply(BN_mod_mul, a, b); }
    Number Power(const Number& base, const Number& exponent) const {
        // Exponents can be secret, hence OpenSSL's constant-time path. The flag stays on the
        // shared number after the call.
        BN_set_flags(exponent.get(), BN_FLG_CONSTTIME);
        return Apply(BN_mod_exp, base, exponent);
    }

    // A multiple of the prime would fix the key whatever the password.
    Number FromPeer(const std::string& hex) const {
        Number value = FromHex(hex);
        // The prime is odd, so doubling gives zero only for its multiples, zero included.
        if (BN_is_zero(Multiply(value, generator).get())) throw std::invalid_argument("Unsafe SRP value");
        return value;
    }

    template <class Operation>
    Number Apply(Operation operation, const Number& a, const Number& b) const {
        Number result = Own(BN_new());
        if (!operation(result.get(), a.get(), b.get(), prime.get(), scratch.get())) throw std::bad_alloc();
        return result;
    }

    Number prime = Own(BN_get_rfc3526_prime_3072(nullptr));
    Number generator = FromHex("2");
    Number multiplier = Hash(prime, generator);
    // The const methods write to this, so threads must not share a Group.
    std::shared_ptr<BN_CTX> scratch{BN_CTX_new(), BN_CTX_free};
};

std::string PoolAndUser(const Account& account) {
    // "eu-west-1_Ab12" and "sam" give "Ab12sam". Without an underscore, npos + 1 wraps to 0 and
    // the whole id stays.
    return account.userPoolId.substr(account.userPoolId.find('_') + 1) + account.userName;
}

Number PasswordNumber(const Account& account, const std::string& password) {
    const std::string identity = Crypto::Sha256(PoolAndUser(account) + ":" + password);
    return FromBytes(Crypto::Sha256(ToBytes(FromHex(account.salt)) + identity));
}

// HKDF with the label that the protocol fixes.
std::string DeriveKey(const Number& shared, const Number& scrambler) {
    // The scrambler is the salt of the extract step; the label's last byte, 01, numbers the first
    // output block.
    const std::string extracted = Crypto::HmacSha256(ToBytes(scrambler), ToBytes(shared));
    return Crypto::HmacSha256(extracted, "Caldera Derived Key\x01").substr(0, KEY_BYTES);
}

}  // namespace

std::string Verifier(const Account& account, const std::string& password) {
    const Group group;
    return ToHex(group.Power(group.generator, PasswordNumber(account, password)));
}

KeyPair StartClient() {
    const Group group;
    const std::string secret = Crypto::RandomHex(SECRET_BYTES);
    return {secret, ToHex(group.Power(group.generator, FromHex(secret)))};
}

KeyPair StartServer(const std::string& verifier) {
    const Group group;
    const KeyPair plain = StartClient();
    const Number mask = group.Multiply(group.multiplier, FromHex(verifier));
    return {plain.secret, ToHex(group.Add(mask, FromHex(plain.publicValue)))};
}

std::string ClientKey(const KeyPair& client, const std::string& serverValue, const Account& account,
                      const std::string& password) {
    const Group group;
    const Number server = group.FromPeer(serverValue);
    // Both sides must hash the client's value first, or their keys differ.
    const Number scrambler = Hash(FromHex(client.publicValue), server);
    const Number x = PasswordNumber(account, password);
    // Taking off multiplier * g^x, which StartServer added by way of the verifier, leaves g^b.
    // Raised to a + u*x, this equals the server's (g^a * g^(x*u))^b, with a and b the secrets and
    // u the scrambler.
    const Number base =
        group.Subtract(server, group.Multiply(group.multiplier, group.Power(group.generator, x)));
    // The exponent is far smaller than the prime, so the group's arithmetic leaves it whole.
    const Number exponent = group.Add(FromHex(client.secret), group.Multiply(scrambler, x));
    return DeriveKey(group.Power(base, exponent), scrambler);
}

std::string ServerKey(const KeyPair& server, const std::string& clientValue, const std::string& verifier) {
    const Group group;
    const Number client = group.FromPeer(clientValue);
    const Number scrambler = Hash(client, FromHex(server.publicValue));
    const Number base = group.Multiply(client, group.Power(FromHex(verifier), scrambler));
    return DeriveKey(group.Power(base, FromHex(server.secret)), scrambler);
}

std::string Claim(const std::string& key, const Account& account, const std::string& secretBlock,
                  const std::string& timestamp) {
    const auto block = Encoding::FromBase64(secretBlock);
    if (!block) throw std::invalid_argument("Not an SRP secret block");
    // The signature covers the block's decoded bytes and the timestamp as passed, so the caller
    // must send that same text.
    return Encoding::ToBase64(Crypto::HmacSha256(key, PoolAndUser(account) + *block + timestamp));
}

}  // namespace Srp
