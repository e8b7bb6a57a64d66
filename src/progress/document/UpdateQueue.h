#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "progress/document/ProgressUpdate.h"

namespace quillaby {

/// The updates that the backend has not acknowledged, of every account that has played on this device, and the
/// documents that accounts are still owed.
///
/// Accounts go by their profile ids. An update without one was queued while nobody was logged in.
class UpdateQueue {
public:
    void Add(ProgressUpdate update, const std::string& account);
    /// Puts updates before all that are queued, as they come before those in time.
    void AddFirst(std::vector<ProgressUpdate> updates, const std::string& account);
    /// Gives the updates that belong to nobody to an account that has logged in.
    void Claim(const std::string& account);
    void removeProcessed(const std::vector<std::string>& ids);

    /// The body of an account's upload, which says nothing of accounts.
    ProgressUpdateRequest RequestFor(const std::string& account) const;
    /// Whether an upload for the account would carry any update.
    bool HasUpdatesFor(const std::string& account) const { return !RequestFor(account).updates.empty(); }

    /// An account that had no document on the backend is owed the device's, as it was when the account took it
    /// over. Its updates come after that document, so none of them may go before the backend has it.
    void OweDocument(const std::string& account, std::string document);
    /// The document still owed to the account, or null.
    const std::string* OwedDocument(std::string_view account) const;
    void SettleDocument(std::string_view account);

    void Fields(JsonFields& field);

private:
    ProgressUpdateRequest all_;
    std::map<std::string, std::string, std::less<>> accountOfUpdate_;
    std::map<std::string, std::string, std::less<>> owedDocuments_;
};

}  // namespace quillaby
