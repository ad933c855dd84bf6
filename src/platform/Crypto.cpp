/*
 * Wraps OpenSSL and the system's random source, and turns their failures into exceptions through
 * Require. Seal and Open take the same path: StartCipher sets the key and nonce, Transform runs
 * the data through, and Finish closes the cipher. They differ in the tag, which Seal fetches after
 * Finish and Open must set before it.
 */
#include "platform/Crypto.h"

#include "platform/Encoding.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>
#include <sys/random.h>
#include <memory>
#include <stdexcept>

namespace Crypto {
namespace {

// Sealed data is the nonce, the cipher text and the tag.
constexpr size_t NONCE_SIZE = 12;
constexpr size_t TAG_SIZE = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A cryptographic operation failed");
}

Cipher StartCipher(Direction direction, std::string_view key, std::string_view nonce) {
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The cipher reads its key through a bare pointer with no length, so a key of another size has
    // to be refused before the call.
    Require(cipher && key.size() == KEY_SIZE);
    // The nonce length is not set because NONCE_SIZE equals the 12 bytes that GCM takes by
    // default.
    Require(
        EVP_CipherInit(cipher.get(), EVP_aes_256_gcm(), In(key), In(nonce), direction == Direction::Encrypt));
    return cipher;
}

std::string Transform(const Cipher& cipher, std::string_view input) {
    // GCM works like a stream, so the output is exactly as long as the input and needs no room for
    // a padded block.
    std::string output(input.size(), '\0');
    int length = 0;
    Require(EVP_CipherUpdate(cipher.get(), Out(output), &length, In(input), static_cast<int>(input.size())));
    return output;
}

// Under GCM this adds no bytes to the output. When decrypting, its result tells whether the tag
// matches the data.
bool Finish(const Cipher& cipher) {
    unsigned char rest[EVP_MAX_BLOCK_LENGTH];
    int length = 0;
    return EVP_CipherFinal(cipher.get(), rest, &length) == 1;
}

}  // namespace

std::string Sha256(std::string_view data) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Require(SHA256(In(data), data.size(), Out(digest)));
    return digest;
}

std::string Sha256Hex(std::string_view data) {
    return Encoding::ToHex(Sha256(data));
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Require(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), In(data), data.size(), Out(digest),
                 nullptr));
    return digest;
}

bool AreEqual(std::string_view first, std::string_view second) {
    // The sizes must agree first, since the comparison reads that many bytes from both sides.
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    for (size_t filled = 0; filled < count;) {
        // The system may give fewer bytes than asked, or be interrupted by a signal and give none,
        // so the loop goes on from what is filled.
        const ssize_t added = getrandom(bytes.data() + filled, count - filled, 0);
        Require(added >= 0 || errno == EINTR);
        filled += added > 0 ? static_cast<size_t>(added) : 0;
    }
    return bytes;
}

std::string RandomHex(size_t byteCount) {
    return Encoding::ToHex(RandomBytes(byteCount));
}

std::string RandomUuid() {
    std::string bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    std::string uuid = Encoding::ToHex(bytes);
    // The positions count in the growing text, so they must rise: 32 digits become 36 characters
    // in groups of 8-4-4-4-12.
    for (const size_t position : {8u, 13u, 18u, 23u}) uuid.insert(position, 1, '-');
    return uuid;
}

std::string Seal(std::string_view key, std::string_view plain) {
    // GCM loses its protection when a nonce repeats under one key, so each call draws a new one.
    // It is not secret and travels in front of the cipher text.
    const std::string nonce = RandomBytes(NONCE_SIZE);
    const Cipher cipher = StartCipher(Direction::Encrypt, key, nonce);
    const std::string secret = Transform(cipher, plain);
    std::string tag(TAG_SIZE, '\0');
    Require(Finish(cipher) && EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_GET_TAG, TAG_SIZE, tag.data()));
    return nonce + secret + tag;
}

std::optional<std::string> Open(std::string_view key, std::string_view sealed) {
    // Keeps the subtraction below from wrapping round. An empty text seals to exactly 28 bytes and
    // still opens.
    if (sealed.size() < NONCE_SIZE + TAG_SIZE) return std::nullopt;
    const Cipher cipher = StartCipher(Direction::Decrypt, key, sealed.substr(0, NONCE_SIZE));
    // This text is not yet proven genuine, so it is handed out only after Finish has accepted the
    // tag.
    std::string plain = Transform(cipher, sealed.substr(NONCE_SIZE, sealed.size() - NONCE_SIZE - TAG_SIZE));
    std::string tag(sealed.substr(sealed.size() - TAG_SIZE));
    Require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_SET_TAG, TAG_SIZE, tag.data()));
    return Finish(cipher) ? std::optional(std::move(plain)) : std::nullopt;
}

}  // namespace Crypto
