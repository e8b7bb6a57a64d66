/*
 * Reads a manifest of clips, selects from it by label, and keeps one fetch handle per key in a
 * map. LoadResources starts a routine that adds the handle and waits for it, the queries read its
 * state, and ReleaseObjects takes it out again. The manager supplies the sizes that tell whether a
 * clip is already on the device.
 */
#include "services/packs/AssetPackLoader.h"

#include <algorithm>

#include "app/Game.h"
#include "runtime/base/Json.h"
#include "runtime/base/Text.h"
#include "runtime/host/Host.h"
#include "runtime/scene/Resources.h"
#include "services/packs/AssetPackManager.h"

namespace quillaby {

void AssetLocation::Fields(JsonFields& field) {
    field("key", key);
    field("labels", labels);
    field("size", size);
    field("sha256", sha256);
}

void AssetPackLoader::OnCreate() {
    // GetLocations hands out pointers into this vector, so it must not change once they are in
    // use.
    manifest_ = Json::FromText<std::vector<AssetLocation>>(Resources::RequireText("sound/packs.json"));
    // A key becomes a path, so only those of the game's own clips are let through.
    std::erase_if(manifest_, [](const AssetLocation& location) { return !AudioClip::Find(location.key); });
}

std::vector<const AssetLocation*> AssetPackLoader::GetLocations(const AssetLabels& labels) const {
    std::vector<const AssetLocation*> locations;
    for (const AssetLocation& location : manifest_) {
        const auto carries = [&location](const std::string& label) {
            return std::find(location.labels.begin(), location.labels.end(), label) != location.labels.end();
        };
        // An asset has to carry every label asked for. No labels at all match the whole manifest,
        // which is how OnDestroy releases everything.
        if (std::all_of(labels.begin(), labels.end(), carries)) locations.push_back(&location);
    }
    return locations;
}

void AssetPackLoader::LoadResources(const AssetLabels& labels) {
    const auto locations = GetLocations(labels);
    Log::Debug("Found: {}", locations.size());
    // Asked once, so the whole batch is judged by the same network state and settings.
    const bool allowed = IsCanLoad();
    for (const AssetLocation* location : locations) {
        // A clip that is already on the device needs no network, so it loads even when downloads
        // are not allowed.
        if (!allowed && !IsLocallyAvailable(*location)) {
            Log::Debug("Asset not available for: {}", location->key);
        } else if (!objectHandlesMap_.contains(location->key)) {
            Start(Load(*location));
        }
    }
}

void AssetPackLoader::ReleaseObjects(const AssetLabels& labels) {
    Log::Debug("Release Objects for labels: {}", Text::Join(labels, ", "));
    for (const AssetLocation* location : GetLocations(labels)) {
        // Only clips that hold a handle are released in the host, so releasing twice does nothing
        // the second time.
        if (objectHandlesMap_.erase(location->key) == 0) continue;
        Log::Debug("Release Object with key: {}", location->key);
        Host::Current().assets.Release(location->key);
    }
}

bool AssetPackLoader::IsLoading(const AssetLabels& labels) const {
    const auto locations = GetLocations(labels);
    return std::any_of(locations.begin(), locations.end(), [this](const AssetLocation* location) {
        // A handle that has not ended means the clip is on its way; a clip never requested does
        // not count.
        return objectHandlesMap_.contains(location->key) && !IsResourceAvailable(location->key);
    });
}

AudioClip AssetPackLoader::GetObject(std::string_view primaryKey) const {
    return IsResourceAvailableAndDownloaded(primaryKey) ? AudioClip::Find(primaryKey) : AudioClip();
}

bool AssetPackLoader::IsResourceAvailableAndDownloaded(std::string_view primaryKey) const {
    // The result is read only from a load that has ended. A failed load gives false here, though
    // IsResourceAvailable gives true for it.
    const Pending<bool>* handle = FindEnded(primaryKey);
    return handle && handle->Result();
}

bool AssetPackLoader::IsCanLoad() {
    const NetworkUsageSettings& settings = Game::Instance().GetGameData().NetworkSettings;
    switch (Host::Current().network.CurrentReachability()) {
        case Reachability::CarrierData: return settings.useCellular;
        case Reachability::LocalNetwork: return settings.useWifi;
        case Reachability::None: break;
    }
    return false;
}

bool AssetPackLoader::IsLocallyAvailable(const AssetLocation& location) const {
    // An unknown size is an empty optional, which never equals 0, so such a clip counts as not on
    // the device.
    return manager->TryGetSize(location.key) == 0;
}

// The location is taken by value because the routine lives on across frames, after the caller's
// reference may be gone.
Routine AssetPackLoader::Load(AssetLocation location) {
    const Pending<bool> handle = Host::Current().assets.Fetch(location.key, location.sha256);
    // The handle is stored before the first wait, so a later request for the same key finds it.
    // The routine waits on its own copy, which outlasts a release.
    objectHandlesMap_.emplace(location.key, handle);
    while (!handle.IsDone()) co_await NextFrame{};
    Log::Debug("Loaded Object with key: {}, DownloadedBytes: {}", location.key, location.size);
    manager->SetDownloaded(location.key);
}

const Pending<bool>* AssetPackLoader::FindEnded(std::string_view primaryKey) const {
    // The pointer returned is good only until the key is erased from the map.
    const auto entry = objectHandlesMap_.find(primaryKey);
    return entry != objectHandlesMap_.end() && entry->second.IsDone() ? &entry->second : nullptr;
}

}  // namespace quillaby
