/*
 * Registers the scripts by name when it is built, and opens an overlay for one when asked. Whether
 * a script was already told is looked up under its name and the current language, both in this
 * run's set and in the game record. The overlay's closing is passed on as the manager's own event,
 * so callers need not know the overlay.
 */
#include "narrator/HelperManager.h"

#include "app/Game.h"
#include "app/Localized.h"
#include "narrator/HelperScript.h"
#include "runtime/scene/World.h"

namespace quillaby {

HelperManager::HelperManager() {
    using Narration::Key;
    Add({"CITY", "CITY",
         GetKeys({"NARRATION_CITY_01", "NARRATION_CITY_02", "NARRATION_CITY_03", "NARRATION_CITY_04",
                  "NARRATION_CITY_05"})});
    AddPalace(1, "T1_0", GetKeys({"NARRATION_T1_00"}));
    AddPalace(2, "T2", GetKeys({"NARRATION_T2_00"}));
    AddPalace(3, "T3", GetKeys({"NARRATION_T3_00", "NARRATION_T3_01", "NARRATION_T3_02", "NARRATION_T3_03"}));
    AddPalace(4, "T4", GetKeys({"NARRATION_T4_00"}));
    AddPalace(5, "T5", GetKeys({"NARRATION_T5_00"}));
    AddPalace(6, "T6", {Key::Of("NARRATION_T6_00")});
    AddPalace(7, "T7", {Key::Of("NARRATION_T7_00")});
    AddPalace(8, "T8", {Key::Of("NARRATION_T8_00")});
    AddBoard();
    for (const char* piece : {"KING", "QUEEN", "ROOK", "BISHOP", "KNIGHT", "PAWN"}) addPiece(piece);
    Add({"T4_ENPASSANT", "T4", {Key::Of("NARRATION_T4_EN_PASSANT")}});
    AddCasle();
}

void HelperManager::Show(std::string_view name, bool forcePlay) {
    const auto entry = items_.find(name);
    const std::string key = fmt::format("{}_{}", name, NameOf(Localized::Instance().getCurrentLanguage()));
    // An unknown name is answered like a script already told, so a caller waiting for the event
    // still goes on. The test for `end()` must stay first, since the second one reads the entry.
    if (entry == items_.end() || (IsAlreadyPlayed(key, entry->second) && !forcePlay)) {
        HelperClosed.Raise();
        return;
    }
    // Marked before the overlay tells anything, so a script that is closed early counts as played
    // too.
    SetPlayed(key);
    auto& helper = World::Instance().Instantiate(HelperScript::TEMPLATE).Get<HelperScript>();
    // The overlay keeps a view of the entry's keys, not a copy. Adding to the map does not move
    // its entries, but erasing this one would leave the view dangling.
    helper.SetScript(entry->second);
    helper.HelpClosed.Subscribe(*this, &HelperManager::OnHelperClosed);
}

bool HelperManager::IsAlreadyPlayed(const std::string& key, const HelperManagerItem& item) const {
    // Such scripts are still marked as played, but the mark is not consulted.
    if (item.IsPlayMultipleTimes) return false;
    return isPlayedMap_.contains(key) || Game::Instance().GetGameData().HelperSettings.IsAlreadyShown(key);
}

void HelperManager::SetPlayed(const std::string& key) {
    isPlayedMap_.insert(key);
    Game::Instance().GetGameData().HelperSettings.MarkShown(key);
}

void HelperManager::Add(HelperManagerItem item) {
    // The name is copied out first, because the item that holds it is moved in the next call.
    std::string name = item.Name;
    // If the name is already taken, the earlier script stays and the new one is dropped.
    items_.emplace(std::move(name), std::move(item));
}

std::vector<Narration::Key> HelperManager::GetKeys(const std::vector<std::string>& texts) {
    std::vector<Narration::Key> keys;
    keys.reserve(texts.size());
    // `keys` is empty only for the first text, so three texts get true, false, false.
    for (const std::string& text : texts) keys.push_back(Narration::Key::Of(text, keys.empty()));
    return keys;
}

void HelperManager::AddPalace(int number, std::string name, const std::vector<Narration::Key>& lesson) {
    using Narration::Key;
    const Key WELCOME = Key{"GENERAL", "NARRATION_WELCOME"}.AdaptToNext().WithAutoPlay();
    const Key HERE_YOU_LEARN = Key{"GENERAL", "NARRATION_HERE_YOU_LEARN"}.WithAutoPlay();

    // Number 3 yields the welcome, "NARRATION_PALACE3", the line that leads over to the lesson,
    // and then its four lessons: seven keys in all, in folder "T3".
    std::vector<Key> keys{WELCOME, Key::Of(fmt::format("NARRATION_PALACE{}", number), true), HERE_YOU_LEARN};
    keys.insert(keys.end(), lesson.begin(), lesson.end());
    Add({std::move(name), fmt::format("T{}", number), std::move(keys)});
}

void HelperManager::AddBoard() {
    using Narration::Key;
    Add({.Name = "T1_BOARD",
         .Folder = "T1",
         .Keys = {Key::Of("NARRATION_T1_BOARD_01"), Key::Of("NARRATION_T1_BOARD_02"), Key::Of("NARRATION_T1_BOARD_03"),
                  Key::Of("NARRATION_T1_BOARD_04"), Key::Of("NARRATION_T1_BOARD_05"), Key::Of("NARRATION_T1_BOARD_06")},
         .IsPlayMultipleTimes = true});
}

void HelperManager::addPiece(const std::string& piece) {
    Add({.Name = "T1_" + piece,
         .Folder = "T1",
         .Keys = GetKeys({"NARRATION_T1_" + piece}),
         .IsPlayMultipleTimes = true});
}

void HelperManager::AddCasle() {
    using Narration::Key;
    Add({"T4_CASTLE",
         "T4",
         {Key::Of("NARRATION_T4_CASTLE_01"), Key::Of("NARRATION_T4_CASTLE_02"), Key::Of("NARRATION_T4_CASTLE_03")}});
}

}  // namespace quillaby
