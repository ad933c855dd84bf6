#pragma once

#include <cstdint>
#include <string>

namespace Kuvo::Utils {

// An object that SaveDataManager keeps in a file of the object's own naming.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    virtual std::string ToJson() const = 0;
    // Throws for a text that is not such an object.
    virtual void LoadFromJson(const std::string& json) = 0;
    // Relative to the data folder.
    virtual std::string FileNameToUseForData() const = 0;
    // A secret is stored encrypted, which takes an unlocked key store.
    virtual bool IsSecret() const { return false; }
    // The most that a file of this kind can rightly hold; a larger one is not read.
    virtual std::uintmax_t LargestFileSize() const = 0;
};

}  // namespace Kuvo::Utils
