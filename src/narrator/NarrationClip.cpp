/*
 * Pairs script lines with recordings, working from the last line to the first because a line may
 * borrow the voice of the one after it. Each lookup tries the wanted voice, then Male and Female,
 * and then the same again in English. The voice that was really found is passed back to the line
 * before.
 */
#include "narrator/NarrationClip.h"

#include "app/Game.h"
#include "runtime/base/Text.h"
#include "runtime/host/Host.h"
#include "services/packs/AssetPackManager.h"

namespace quillaby {
namespace {

constexpr LanguageId DEFAULT_NARRATION_LANG = LanguageId::English;

AudioClip GetClip(std::string_view path, Narrator voice, std::string_view value) {
    if (voice != Narrator::Male && voice != Narrator::Female) return {};
    const std::string key = fmt::format("{}{}/{}", path, voice == Narrator::Male ? "Male" : "Female", value);
    if (const AudioClip loaded = AssetPackManager::Instance().GetObject(key)) return loaded;
    const AudioClip builtIn = AudioClip::Find(key);
    // A clip that is found but not on the device counts as missing, so the search goes on to
    // another voice or to English.
    return builtIn && Host::Current().assets.IsOnDevice(key) ? builtIn : AudioClip();
}

NarrationClip GetClip(std::string_view folder, const Narration::Key& key, LanguageId language) {
    const std::string path =
        fmt::format("Sounds/Narration/{}/{}/", key.Folder.empty() ? folder : key.Folder, NameOf(language));
    const std::string value = Text::Replace(key.Value, "NARRATION_", "");
    // `Any` matches no folder by itself, so such a line gets Male if there is one, else Female.
    for (const Narrator voice : {key.Narrator, Narrator::Male, Narrator::Female}) {
        if (const AudioClip clip = GetClip(path, voice, value)) return {clip, voice, key.Value, key.AutoPlay};
    }
    if (language != DEFAULT_NARRATION_LANG) return GetClip(folder, key, DEFAULT_NARRATION_LANG);
    return {{}, Narrator::None, key.Value, key.AutoPlay};
}

void SetNarrator(Narration::Key& key, Narrator next) {
    // This changes the caller's key. Before a line without a recording, or at the end, it becomes
    // `Any`.
    if (key.Narrator == Narrator::AdaptToNext) key.Narrator = next == Narrator::None ? Narrator::Any : next;
}

}  // namespace

std::vector<NarrationClip> BuildClips(std::string_view folder, std::span<Narration::Key> keys) {
    std::vector<NarrationClip> clips(keys.size());
    Narrator next = Narrator::None;
    for (std::size_t index = keys.size(); index-- > 0;) {
        SetNarrator(keys[index], next);
        clips[index] = GetClip(folder, keys[index], Game::Instance().GetGameData().Language);
        next = clips[index].Narrator;
    }
    return clips;
}

}  // namespace quillaby
