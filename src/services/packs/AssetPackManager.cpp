/*
 * Turns language changes into releases and loads of narration. The lower-case language name serves
 * as the asset label, and every change goes through OnChange, which refreshes the table of sizes
 * and then has the loader swap the clips. The loader reads that table back through TryGetSize and
 * sets entries to 0 with SetDownloaded.
 */
#include "services/packs/AssetPackManager.h"

#include "app/Localized.h"
#include "runtime/base/Text.h"
#include "runtime/host/Host.h"
#include "runtime/scene/World.h"

namespace quillaby {

AssetPackManager& AssetPackManager::Instance() {
    return PersistentComponent<AssetPackManager>("AssetPackManager");
}

std::optional<std::int64_t> AssetPackManager::TryGetSize(std::string_view key) const {
    const auto entry = resourceSizesMap_.find(key);
    return entry == resourceSizesMap_.end() ? std::nullopt : std::optional(entry->second);
}

std::string AssetPackManager::Normalize(LanguageId language) {
    return Text::Lower(NameOf(language));
}

void AssetPackManager::OnCreate() {
    loader_ = Object().GetOrAdd<AssetPackLoader>();
    // The loader asks its manager for sizes during a load, so this link must be set before any
    // load.
    loader_->manager = this;
    Localized::Instance().LanguageChanged.Subscribe(*this, &AssetPackManager::OnLanguageChanged);
}

void AssetPackManager::OnStart() {
    // The empty name stands for no previous language, so the first load releases nothing.
    OnChange("", Normalize(Localized::Instance().getCurrentLanguage()));
}

void AssetPackManager::OnLanguageChanged(LanguageId previous, LanguageId current) {
    OnChange(Normalize(previous), Normalize(current));
}

void AssetPackManager::OnChange(const std::string& previous, const std::string& current) {
    if (previous == current) return;
    // The sizes come first because LoadResources consults them; with a stale table, clips on the
    // device would be refused when there is no network.
    PopulateSizes(current);
    PreloadNarration(previous, current);
}

void AssetPackManager::PopulateSizes(const std::string& language) {
    resourceSizesMap_.clear();
    for (const AssetLocation* location : loader_->GetLocations({language})) {
        // Zero means nothing is left to download.
        const std::int64_t size = Host::Current().assets.IsOnDevice(location->key) ? 0 : location->size;
        resourceSizesMap_[location->key] = size;
        Log::Debug("PopulateSizes: {} -> {}", location->key, size);
    }
}

void AssetPackManager::PreloadNarration(const std::string& previous, const std::string& current) {
    Log::Debug("HandleNarration: {} -> {}", previous, current);
    // Releasing comes before loading, so an asset that carries both labels is dropped and then
    // requested anew.
    if (!previous.empty()) loader_->ReleaseObjects({previous});
    loader_->LoadResources({current});
}

}  // namespace quillaby
