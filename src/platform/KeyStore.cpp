/*
 * Obtains one random key and seals and opens secrets with it. Unlock takes the key from the key
 * file if there is one, otherwise from the desktop's keyring, and falls back to a new file when
 * the keyring fails. The key is stored before it is used, as data sealed with an unsaved key would
 * be lost at the next start. An empty key means locked.
 */
#include "platform/KeyStore.h"

#include <libsecret/secret.h>

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"
#include "platform/BlockingCalls.h"
#include "platform/Crypto.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* KEY_FILE = "storage.key";

struct Keyring {
    SharedLibrary library{"libsecret-1.so.0"};
    SHARED_FUNCTION(secret_password_lookup_sync);
    SHARED_FUNCTION(secret_password_store_sync);
    SHARED_FUNCTION(secret_password_free);
};

// Only a value of exactly the key's size counts as a key.
std::optional<std::string> AsKey(const std::optional<std::string>& bytes) {
    return bytes && bytes->size() == Crypto::KEY_SIZE ? bytes : std::nullopt;
}

// Throws when there is no keyring, or it stays locked.
std::string KeyFromKeyring(const fs::path& dataFolder, const std::stop_token& stop) {
    static const SecretSchema SCHEMA{.name = "app.kuvo.StorageKey",
                                     .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    const Keyring keyring;
    const std::unique_ptr<GCancellable, void (*)(gpointer)> cancel(g_cancellable_new(), g_object_unref);
    // Cancels the keyring call, which may be waiting for the user. Declared after `cancel`, so it
    // is destroyed before the object it uses.
    const std::stop_callback onStop(stop, [&] { g_cancellable_cancel(cancel.get()); });

    g_autoptr(GError) error = nullptr;
    const char* folder = dataFolder.c_str();
    if (gchar* hex =
            keyring.secret_password_lookup_sync(&SCHEMA, cancel.get(), &error, "folder", folder, nullptr)) {
        const auto stored = AsKey(Encoding::FromHex(hex));
        keyring.secret_password_free(hex);
        if (stored) return *stored;
    }
    const std::string key = Crypto::RandomBytes(Crypto::KEY_SIZE);
    // A failed lookup does not prove that no key is stored, so nothing is written then: a new key
    // could replace the one that existing data needs.
    if (error ||
        !keyring.secret_password_store_sync(&SCHEMA, nullptr, "Kuvo sign-in", Encoding::ToHex(key).c_str(),
                                            cancel.get(), &error, "folder", folder, nullptr)) {
        throw std::runtime_error(error ? error->message : "The keyring refused the key");
    }
    return key;
}

// A damaged key file is set aside, for what it protected can no longer be opened.
std::string KeyFromFile(const fs::path& file) {
    std::optional<std::string> stored;
    try {
        stored = Files::Read(file, Crypto::KEY_SIZE);
    } catch (const Files::TooLarge&) {
        // An empty text is no valid key but still marks the file as present, so it takes the path
        // of a damaged one. No value at all means that there is no file.
        stored.emplace();
    }
    if (const auto key = AsKey(stored)) return *key;
    if (stored) {
        Log::Error("KeyStore: {} is damaged and was set aside; what it protected cannot be opened.",
                   file.string());
        Files::SetAside(file);
    }
    const std::string key = Crypto::RandomBytes(Crypto::KEY_SIZE);
    Files::WriteAtomically(file, key, Files::Access::OwnerOnly);
    return key;
}

std::string KeyFromKeyringOrFile(const fs::path& dataFolder, const std::stop_token& stop) {
    try {
        return KeyFromKeyring(dataFolder, stop);
    } catch (const std::exception& error) {
        // A cancelled call must not create the key file, because Unlock would from then on prefer
        // it to the keyring. The empty key leaves the store locked.
        if (stop.stop_requested()) return {};
        Log::Info("KeyStore: Keeping the key in a file. {}", error.what());
        return KeyFromFile(dataFolder / KEY_FILE);
    }
}

}  // namespace

KeyStore::KeyStore(fs::path dataFolder, bool usesKeyring)
    : dataFolder(std::move(dataFolder)), usesKeyring(usesKeyring), calls(std::make_unique<BlockingCalls>()) {}

KeyStore::~KeyStore() = default;

Task<> KeyStore::Unlock() {
    // One caller at a time fetches the key. Those who waited look again, and try for themselves if
    // the first one failed.
    co_await Until{[this] { return !isUnlocking; }};
    if (IsUnlocked()) co_return;
    isUnlocking = true;
    try {
        // An existing key file wins even where a keyring is wanted, since earlier data may be
        // sealed with its key.
        if (usesKeyring && !fs::exists(dataFolder / KEY_FILE)) {
            key = co_await calls->Run(std::bind_front(KeyFromKeyringOrFile, dataFolder));
        } else {
            key = KeyFromFile(dataFolder / KEY_FILE);
        }
    } catch (const std::exception& error) {
        Log::Error("KeyStore: No key is available. {}", error.what());
    }
    // Reached after a failure too, or later callers would wait forever.
    isUnlocking = false;
}

std::string KeyStore::Protect(std::string_view plain) const {
    if (!IsUnlocked()) throw std::runtime_error("The key store is locked");
    return Crypto::Seal(key, plain);
}

std::optional<std::string> KeyStore::Unprotect(std::string_view stored) const {
    return IsUnlocked() ? Crypto::Open(key, stored) : std::nullopt;
}
