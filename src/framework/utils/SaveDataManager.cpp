/*
 * Joins the prefix to the object's own file name and moves its JSON through FileManager. The key
 * store encrypts a secret object on the way out and decrypts it on the way in.
 */
#include "framework/utils/SaveDataManager.h"

#include "engine/core/Log.h"
#include "framework/utils/FileManager.h"
#include "platform/Platform.h"

namespace Kuvo::Utils::SaveDataManager {

bool SaveJsonData(const ISaveable& saveable, const std::filesystem::path& pathPrefix) {
    const auto path = pathPrefix / saveable.FileNameToUseForData();
    if (!saveable.IsSecret()) return FileManager::WriteToFile(path, saveable.ToJson());
    const KeyStore& keyStore = Platform::Current().keyStore;
    // The lock is checked before any writing, so a refused save leaves the old file alone.
    if (keyStore.IsUnlocked()) return FileManager::WriteToFile(path, keyStore.Protect(saveable.ToJson()));
    Log::Error("SaveDataManager: Cannot save {} while the key store is locked.", path.string());
    return false;
}

bool LoadJsonData(ISaveable& saveable, const std::filesystem::path& pathPrefix) {
    std::string stored;
    const auto path = pathPrefix / saveable.FileNameToUseForData();
    if (!FileManager::LoadFromFile(path, stored, saveable.LargestFileSize())) return false;
    const auto json = saveable.IsSecret() ? Platform::Current().keyStore.Unprotect(stored) : stored;
    // When Unprotect gives no value, LoadFromJson is not called, which is what leaves the object
    // as it was.
    if (json) saveable.LoadFromJson(*json);
    return json.has_value();
}

}  // namespace Kuvo::Utils::SaveDataManager
