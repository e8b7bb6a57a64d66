#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "narrator/HelperManagerItem.h"
#include "runtime/base/Event.h"
#include "runtime/base/PerRun.h"

namespace quillaby {

/// Holds the narrators' scripts, and has each told once in each language.
class HelperManager : public Tracked {
public:
    using Items = std::map<std::string, HelperManagerItem, std::less<>>;

    /// Answers every `Show`: when its overlay is gone, or at once when there is nothing to show.
    Event<> HelperClosed;

    HelperManager();
    static HelperManager& Instance() { return PerRun<HelperManager>(); }

    /// A script counts as played from the moment it is shown.
    void Show(std::string_view name, bool forcePlay = false);

    /// `key` is the script's name joined to a language's, such as "CITY_English".
    bool IsAlreadyPlayed(const std::string& key, const HelperManagerItem& item) const;
    void SetPlayed(const std::string& key);

    void Add(HelperManagerItem item);
    Items& GetItems() { return items_; }

    /// Lines of which all but the first wait for a tap.
    static std::vector<Narration::Key> GetKeys(const std::vector<std::string>& texts);

private:
    void AddPalace(int number, std::string name, const std::vector<Narration::Key>& lesson);
    void AddBoard();
    void addPiece(const std::string& piece);
    void AddCasle();
    void OnHelperClosed() { HelperClosed.Raise(); }

    Items items_;

    /// What this run has played, which stays so when a login replaces the settings.
    std::set<std::string> isPlayedMap_;
};

}  // namespace quillaby
