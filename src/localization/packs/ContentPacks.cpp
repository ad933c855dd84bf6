/*
 * Holds the run's catalogue and its running loads, and looks in the disk cache before asking the
 * store. Locate starts a catalogue refresh until one has succeeded, but answers from the saved
 * catalogue when every matching pack is already on the device. Load returns a handle at once and
 * Run fills it in; callers wait for isDone and then read assets.
 */
#include "localization/packs/ContentPacks.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "platform/Platform.h"

namespace Kuvo::Localization::AWS {

float PackLoad::PercentComplete() const {
    // isDone goes first, so a failed load and one from the cache, which receives no bytes, both
    // count as complete. Otherwise 300 of 1200 bytes give 0.25.
    return isDone ? 1 : Clamp01(static_cast<float>(*bytesReceived) / static_cast<float>(pack.size));
}

// The catalogue is read through the cache, so cache must stay declared before it.
ContentPacks::ContentPacks()
    : cache(Platform::Current().dataFolder / "ContentCache"), catalogue(cache.OpenCatalogue()) {}

ContentPacks& ContentPacks::Instance() {
    return PerRun<ContentPacks>();
}

Task<HttpResponse> ContentPacks::Fetch(const std::string& file,
                                       std::shared_ptr<std::atomic<std::int64_t>> progress) {
    HttpRequest request{.url = Platform::Current().cloud.contentUrl + "/" + Url::Encode(file),
                        .bytesReceived = std::move(progress)};
    if (requestHook) requestHook(request);
    return Platform::Current().http.Send(std::move(request));
}

Task<> ContentPacks::RefreshCatalogue() {
    // Set before the first wait, so that a Locate in the meantime waits for this refresh instead
    // of starting another.
    isRefreshing = true;
    const HttpResponse response = co_await Fetch("catalogue.json");
    isRefreshing = false;
    auto fetched = response.Succeeded() ? PackCatalogue::Parse(response.body) : std::nullopt;
    // After a failure the earlier catalogue stays in use and is not marked fresh, so the next
    // Locate tries again.
    if (!fetched) {
        Log::Error("LOCALIZATION AWS No catalogue: {}",
                   response.Succeeded() ? "it is malformed" : response.Error());
        co_return;
    }
    catalogue = std::move(fetched);
    isCatalogueFresh = true;
    InBackground([cache = cache, text = response.body] { cache.KeepCatalogue(text); });
}

Task<std::optional<std::vector<PackLocation>>> ContentPacks::Locate(Labels labels) {
    if (!isCatalogueFresh && !isRefreshing) RefreshCatalogue();
    const std::vector<PackLocation> known = catalogue ? catalogue->Find(labels) : std::vector<PackLocation>();
    // No match in a saved catalogue may only mean that it is old, so an empty result waits for the
    // refresh as well.
    if (!known.empty() && BytesToFetch(known) == 0) co_return known;
    co_await Until{[this] { return !isRefreshing; }};
    co_return catalogue ? std::optional(catalogue->Find(labels)) : std::nullopt;
}

std::int64_t ContentPacks::BytesToFetch(const std::vector<PackLocation>& packs) const {
    std::int64_t bytes = 0;
    for (const PackLocation& pack : packs) bytes += cache.Holds(pack) ? 0 : pack.size;
    return bytes;
}

std::shared_ptr<const PackLoad> ContentPacks::Load(const PackLocation& pack) {
    if (underWay.contains(pack.file)) return underWay[pack.file];
    // Entered in the map before Run starts, because Run erases the entry when it ends.
    const auto load = underWay[pack.file] = std::make_shared<PackLoad>(PackLoad{pack});
    Run(load);
    return load;
}

Task<> ContentPacks::Run(std::shared_ptr<PackLoad> load) {
    // The load is held by value, so this reference stays good after the map has dropped its
    // pointer.
    const PackLocation& pack = load->pack;
    try {
        load->assets = co_await InBackground([cache = cache, pack] { return cache.Open(pack); });
        if (!load->assets) {
            HttpResponse response = co_await Fetch(pack.file, load->bytesReceived);
            if (!response.Succeeded()) throw std::runtime_error(response.Error());
            load->assets = co_await InBackground(
                [cache = cache, pack, bytes = std::move(response.body)] { return cache.Keep(pack, bytes); });
        }
    } catch (const std::exception& error) {
        Log::Error("LOCALIZATION AWS Assets loading failed for {}: {}", pack.file, error.what());
    }
    // Reached after a failure too, or those waiting on the handle would never go on. It follows
    // the assets, which are read as soon as it is true.
    load->isDone = true;
    underWay.erase(pack.file);
}

}  // namespace Kuvo::Localization::AWS
