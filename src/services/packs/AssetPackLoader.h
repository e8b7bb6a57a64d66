#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/host/Pending.h"
#include "runtime/media/AudioClip.h"
#include "runtime/scene/Component.h"

namespace quillaby {

class AssetPackManager;
class JsonFields;

/// A set of labels selects the assets that carry all of them.
using AssetLabels = std::vector<std::string>;

/// One asset of a pack, as the packs' manifest describes it.
struct AssetLocation {
    std::string key;
    AssetLabels labels;
    std::int64_t size = 0;
    std::string sha256;

    void Fields(JsonFields& field);
};

/// Fetches the clips of asset packs when the network and the user allow it, and holds them until they are released.
class AssetPackLoader : public Component {
public:
    Ref<AssetPackManager> manager;

    std::vector<const AssetLocation*> GetLocations(const AssetLabels& labels) const;
    void LoadResources(const AssetLabels& labels);
    void ReleaseObjects(const AssetLabels& labels);

    /// Whether any of these assets is on its way.
    bool IsLoading(const AssetLabels& labels) const;

    /// None for a clip that has not arrived.
    AudioClip GetObject(std::string_view primaryKey) const;

    /// Whether its load has ended, and whether it ended well.
    bool IsResourceAvailable(std::string_view primaryKey) const { return FindEnded(primaryKey) != nullptr; }
    bool IsResourceAvailableAndDownloaded(std::string_view primaryKey) const;

    static bool IsCanLoad();
    bool IsLocallyAvailable(const AssetLocation& location) const;

    void OnCreate() override;
    void OnDestroy() override { ReleaseObjects({}); }

private:
    Routine Load(AssetLocation location);
    const Pending<bool>* FindEnded(std::string_view primaryKey) const;

    std::vector<AssetLocation> manifest_;
    std::map<std::string, Pending<bool>, std::less<>> objectHandlesMap_;
};

}  // namespace quillaby
