#pragma once

#include <optional>

#include "core/settings/LanguageId.h"
#include "services/packs/AssetPackLoader.h"

namespace quillaby {

/// Keeps the current language's narration at hand, and lets go of the previous language's.
class AssetPackManager : public Component {
public:
    static AssetPackManager& Instance();

    void LoadResources(const AssetLabels& labels) { loader_->LoadResources(labels); }
    void ReleaseObjects(const AssetLabels& labels) { loader_->ReleaseObjects(labels); }
    bool IsLoading(const AssetLabels& labels) const { return loader_->IsLoading(labels); }
    AudioClip GetObject(std::string_view key) const { return loader_->GetObject(key); }
    bool IsObjectAvailable(std::string_view key) const { return loader_->IsResourceAvailable(key); }
    bool IsObjectAvailableAndDownloaded(std::string_view key) const {
        return loader_->IsResourceAvailableAndDownloaded(key);
    }

    /// How many bytes an asset of the current language has yet to download.
    std::optional<std::int64_t> TryGetSize(std::string_view key) const;
    void SetDownloaded(const std::string& primaryKey) { resourceSizesMap_[primaryKey] = 0; }

    /// A language's label.
    static std::string Normalize(LanguageId language);

    void OnCreate() override;
    void OnStart() override;

private:
    void OnLanguageChanged(LanguageId previous, LanguageId current);
    void OnChange(const std::string& previous, const std::string& current);
    void PopulateSizes(const std::string& language);
    void PreloadNarration(const std::string& previous, const std::string& current);

    Ref<AssetPackLoader> loader_;
    std::map<std::string, std::int64_t, std::less<>> resourceSizesMap_;
};

}  // namespace quillaby
