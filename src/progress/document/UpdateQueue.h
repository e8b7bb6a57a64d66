#pragma once

#include <map>
#include <string>
#include <vector>

#include "progress/document/ProgressUpdate.h"

namespace quillaby {

/// The updates that the backend has not acknowledged, of every account that has played on this device.
///
/// Accounts go by their profile ids. An update without one was queued while nobody was logged in.
class UpdateQueue {
public:
    void Add(ProgressUpdate update, const std::string& account);
    /// Gives the updates that belong to nobody to an account that has logged in.
    void Claim(const std::string& account);
    void removeProcessed(const std::vector<std::string>& ids);

    /// The body of an account's upload, which says nothing of accounts.
    ProgressUpdateRequest RequestFor(const std::string& account) const;

    void Fields(JsonFields& field);

private:
    ProgressUpdateRequest all_;
    std::map<std::string, std::string, std::less<>> accountOfUpdate_;
};

}  // namespace quillaby
