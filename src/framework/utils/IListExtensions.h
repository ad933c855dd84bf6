#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Functions on lists of assets: anything with a Name().
namespace Kuvo::Utils::IListExtensions {

// Throws when two assets share a name.
template <class Asset>
std::map<std::string, Asset> ToNameDictionary(const std::vector<Asset>& list) {
    std::map<std::string, Asset> byName;
    for (const Asset& asset : list) {
        if (!byName.emplace(asset.Name(), asset).second)
            throw std::invalid_argument("duplicate key " + asset.Name());
    }
    return byName;
}

// Throws when no name matches.
template <class Asset>
const Asset& GetNameContaining(const std::vector<Asset>& list, const std::string& containsText) {
    for (const Asset& asset : list) {
        if (asset.Name().find(containsText) != std::string::npos) return asset;
    }
    throw std::out_of_range("no asset's name contains " + containsText);
}

template <class List, class Less = std::ranges::less>
bool IsOrdered(const List& list, Less comparer = {}) {
    return std::ranges::is_sorted(list, comparer);
}

}  // namespace Kuvo::Utils::IListExtensions
