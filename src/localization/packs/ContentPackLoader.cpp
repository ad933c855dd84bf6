/*
 * Turns a set of labels into loaded assets: ContentPacks locates the packs, each is loaded through
 * a handle, and the results are joined in the order of the packs. Speech in the current language
 * is mounted before onFinished runs, so the callback can already play it. One failed pack fails
 * the whole load, but the rest are still waited for.
 */
#include "localization/packs/ContentPackLoader.h"

#include <fmt/format.h>

#include "localization/LocalizationService.h"
#include "localization/packs/ContentPacks.h"
#include "platform/CoroutineController.h"
#include "platform/NetworkUtils.h"

namespace Kuvo::Localization::AWS::ContentPackLoader {
namespace {

constexpr float PROGRESS_INTERVAL = 0.1f;

using Handles = std::vector<std::shared_ptr<const PackLoad>>;

// A plain mean that ignores the packs' sizes: one finished pack and one at 0.5 give 0.75. The list
// must not be empty; LoadAll ensures this by starting progress only when there are bytes to fetch.
float GetTotalCompletionPercentage(const Handles& handles) {
    float sum = 0;
    for (const auto& handle : handles) sum += handle->PercentComplete();
    return sum / static_cast<float>(handles.size());
}

// Has no end of its own, so LoadAll must stop it. It holds its own copy of the handles.
Routine UpdateLoadProgress(Handles handles) {
    while (true) {
        LoadProgress.Raise(GetTotalCompletionPercentage(handles));
        co_await Seconds{PROGRESS_INTERVAL};
    }
}

Task<std::optional<ContentAssets>> LoadAll(std::vector<PackLocation> packs, bool showProgress) {
    // Measured before the loads start, since a pack that arrives no longer counts. Zero means that
    // all is on the device, and then no progress is raised.
    const std::int64_t size = ContentPacks::Instance().BytesToFetch(packs);
    Log::Info("LOCALIZATION AWS Found asset locations count: {}", packs.size());
    Log::Info("LOCALIZATION AWS Found asset locations download size: {}", size);
    Handles handles;
    for (const PackLocation& pack : packs) {
        Log::Info("LOCALIZATION AWS Asset location {}", pack.file);
        // Every load is started before the first is awaited, so that the packs need not come one
        // after another.
        handles.push_back(ContentPacks::Instance().Load(pack));
    }
    const RoutineHandle progress =
        showProgress && size > 0 ? CoroutineController::Start(UpdateLoadProgress(handles)) : RoutineHandle();

    ContentAssets assets;
    bool failed = false;
    for (const auto& handle : handles) {
        co_await Until{[&handle] { return handle->isDone; }};
        failed |= !handle->assets;
        // Copied, not moved, because another caller may share this handle.
        if (handle->assets) assets.insert(assets.end(), handle->assets->begin(), handle->assets->end());
    }
    Log::Info("LOCALIZATION AWS Loaded assets count: {}", assets.size());
    CoroutineController::Stop(progress);
    co_return failed ? std::nullopt : std::optional(std::move(assets));
}

// Has no owner of its own, so that the progress view is closed even when the caller is gone.
Task<> Load(Lifetime owner, Labels labels, OnFinished onFinished, std::function<void()> onFailed,
            bool showProgress) {
    if (showProgress) LoadStarted.Raise();
    Log::Info("LOCALIZATION AWS Loading assets with labels: {}", fmt::join(labels, ", "));
    const auto packs = co_await ContentPacks::Instance().Locate(labels);
    std::optional<ContentAssets> assets;
    if (packs) assets = co_await LoadAll(*packs, showProgress);
    if (showProgress) LoadFinished.Raise();
    // The owner may have died during the waits above. Nothing is awaited after this check, so it
    // covers both callbacks.
    if (!owner.IsAlive()) co_return;
    if (!assets) co_return onFailed();

    for (const ContentAsset& asset : *assets) {
        // The speech language is read now, not when the load began. If it changed meanwhile, clips
        // in the old language are not mounted, though onFinished still receives them.
        if (asset.language == Assets::SpeechLanguage()) Assets::MountSpeech(asset.name, asset.source);
    }
    onFinished(*assets);
}

}  // namespace

Task<> LoadAssetList(const Tracked& owner, Labels labels, OnFinished onFinished,
                     std::function<void()> onFailed, bool showProgress) {
    // Only the owner's Lifetime is passed on, so no reference to the owner is held during the
    // load.
    return Load(owner.GetLifetime(), std::move(labels), std::move(onFinished), std::move(onFailed),
                showProgress);
}

Task<> LoadAssetList(const Tracked& owner, Labels labels, OnFinished onFinished, bool showProgress) {
    const auto explainFailure = [showProgress] {
        if (!showProgress) return;
        CoroutineController::Start(Utils::NetworkUtils::CheckInternetConnection(
            [] { LoadFailed.Raise(); }, [] { LoadFailedNoInternet.Raise(); }));
    };
    return LoadAssetList(owner, std::move(labels), std::move(onFinished), explainFailure, showProgress);
}

Task<> CheckDownloadSize(const Tracked& /*owner*/, Labels labels,
                         std::function<void(std::int64_t)> onCompletedAction) {
    if (labels.empty())
        co_return Log::Error("LOCALIZATION AWS Checking download size... no asset labels provided!");
    const auto packs = co_await ContentPacks::Instance().Locate(std::move(labels));
    Log::Info("LOCALIZATION AWS Asset bundle get download size status is:{}", packs ? "Succeeded" : "Failed");
    // Zero can mean that all is on the device or that the labels matched nothing; -1 means that
    // there was no catalogue.
    onCompletedAction(packs ? ContentPacks::Instance().BytesToFetch(*packs) : -1);
}

Labels InCurrentLanguage(Labels labels) {
    // Adds the name, not the code, so a pack has to be labelled "Marathi" rather than "mr" to be
    // found.
    labels.push_back(LocalizationService::Instance().Current().name);
    return labels;
}

}  // namespace Kuvo::Localization::AWS::ContentPackLoader
