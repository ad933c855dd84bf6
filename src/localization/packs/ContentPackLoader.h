#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "localization/packs/ContentAsset.h"
#include "localization/packs/PackCatalogue.h"

// Loads what carries all of a set of labels, downloading it if need be. Spoken clips in the current
// language can be played by their keys from then on. A callback is dropped if its owner has died.
namespace Kuvo::Localization::AWS::ContentPackLoader {

// Raised only by loads that show progress.
inline Event<> LoadStarted;
inline Event<float> LoadProgress;  // Ten times a second, while there are bytes to fetch.
inline Event<> LoadFinished;       // Before the callbacks.
inline Event<> LoadFailed;
inline Event<> LoadFailedNoInternet;

using OnFinished = std::function<void(const ContentAssets&)>;

// Labels that match nothing finish with an empty list; a store that cannot be asked is a failure.
Task<> LoadAssetList(const Tracked& owner, Labels labels, OnFinished onFinished,
                     std::function<void()> onFailed, bool showProgress);
// On failure this one raises LoadFailed or LoadFailedNoInternet, if it shows progress.
Task<> LoadAssetList(const Tracked& owner, Labels labels, OnFinished onFinished, bool showProgress);

// Answers the bytes still to be fetched, or -1 when that cannot be told. Never answers for no labels.
Task<> CheckDownloadSize(const Tracked& owner, Labels labels,
                         std::function<void(std::int64_t)> onCompletedAction);

// The labels, and the current language's name after them.
Labels InCurrentLanguage(Labels labels);

}  // namespace Kuvo::Localization::AWS::ContentPackLoader

namespace ContentPackLoader = Kuvo::Localization::AWS::ContentPackLoader;
