#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Functions on lists of assets: anything with a Name().
namespace Kuvo::Utils::IListExtensions {

// A content pack that lacks an asset a game needs, or names two alike. A game that meets one while its
// pack is read gives up on loading (BaseSessionedGameManager::FailLoading) instead of playing half-dressed.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws when two assets share a name.
template <class Asset>
std::map<std::string, Asset> ToNameDictionary(const std::vector<Asset>& list) {
    std::map<std::string, Asset> byName;
    for (const Asset& asset : list) {
        if (!byName.emplace(asset.Name(), asset).second) throw AssetError("duplicate key " + asset.Name());
    }
    return byName;
}

// The asset of that name; throws when there is none.
template <class Asset>
const Asset& Named(const std::map<std::string, Asset>& byName, const std::string& name) {
    const auto found = byName.find(name);
    if (found == byName.end()) throw AssetError("no asset is named " + name);
    return found->second;
}

// Throws when no name matches.
template <class Asset>
const Asset& GetNameContaining(const std::vector<Asset>& list, const std::string& containsText) {
    for (const Asset& asset : list) {
        if (asset.Name().find(containsText) != std::string::npos) return asset;
    }
    throw AssetError("no asset's name contains " + containsText);
}

template <class List, class Less = std::ranges::less>
bool IsOrdered(const List& list, Less comparer = {}) {
    return std::ranges::is_sorted(list, comparer);
}

}  // namespace Kuvo::Utils::IListExtensions
