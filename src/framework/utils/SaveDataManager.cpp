#include "framework/utils/SaveDataManager.h"

#include "engine/core/Log.h"
#include "framework/utils/FileManager.h"
#include "platform/Platform.h"

namespace Kuvo::Utils::SaveDataManager {

void SaveJsonData(const ISaveable& saveable, const std::filesystem::path& pathPrefix) {
    const auto path = pathPrefix / saveable.FileNameToUseForData();
    const KeyStore& keyStore = Platform::Current().keyStore;
    if (!saveable.IsSecret()) {
        FileManager::WriteToFile(path, saveable.ToJson());
    } else if (keyStore.IsUnlocked()) {
        FileManager::WriteToFile(path, keyStore.Protect(saveable.ToJson()));
    } else {
        Log::Error("SaveDataManager: Cannot save {} while the key store is locked.", path.string());
    }
}

bool LoadJsonData(ISaveable& saveable, const std::filesystem::path& pathPrefix) {
    std::string stored;
    if (!FileManager::LoadFromFile(pathPrefix / saveable.FileNameToUseForData(), stored)) return false;
    const auto json = saveable.IsSecret() ? Platform::Current().keyStore.Unprotect(stored) : stored;
    if (json) saveable.LoadFromJson(*json);
    return json.has_value();
}

}  // namespace Kuvo::Utils::SaveDataManager
