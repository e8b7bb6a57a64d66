/*
 * Keeps the updates of several accounts in one ordered list and notes beside it, by update id,
 * which account each belongs to. A request is cut from a copy of the list, so the queue itself
 * stays whole. Removing processed updates has to clear both records.
 */
#include "progress/document/UpdateQueue.h"

namespace quillaby {

void UpdateQueue::Add(ProgressUpdate update, const std::string& account) {
    // The id is read here because the next step moves the update away.
    if (!account.empty()) accountOfUpdate_[update.id] = account;
    all_.updates.push_back(std::move(update));
}

void UpdateQueue::AddFirst(std::vector<ProgressUpdate> updates, const std::string& account) {
    for (const ProgressUpdate& update : updates) {
        if (!account.empty()) accountOfUpdate_[update.id] = account;
    }
    all_.updates.insert(all_.updates.begin(), std::make_move_iterator(updates.begin()),
                        std::make_move_iterator(updates.end()));
}

void UpdateQueue::Claim(const std::string& account) {
    // An owner that is already noted stays, so only unowned updates change hands.
    for (const ProgressUpdate& update : all_.updates) accountOfUpdate_.try_emplace(update.id, account);
}

void UpdateQueue::removeProcessed(const std::vector<std::string>& ids) {
    all_.removeProcessed(ids);
    for (const std::string& id : ids) accountOfUpdate_.erase(id);
}

ProgressUpdateRequest UpdateQueue::RequestFor(const std::string& account) const {
    ProgressUpdateRequest request = all_;
    std::erase_if(request.updates, [&](const ProgressUpdate& update) {
        const auto owner = accountOfUpdate_.find(update.id);
        // An update without a noted owner goes into any account's request: with updates of X, of
        // nobody and of Y queued, a request for X holds the first two.
        return owner != accountOfUpdate_.end() && owner->second != account;
    });
    return request;
}

void UpdateQueue::OweDocument(const std::string& account, std::string document) {
    owedDocuments_[account] = std::move(document);
}

const std::string* UpdateQueue::OwedDocument(std::string_view account) const {
    const auto owed = owedDocuments_.find(account);
    return owed == owedDocuments_.end() ? nullptr : &owed->second;
}

void UpdateQueue::SettleDocument(std::string_view account) {
    if (const auto owed = owedDocuments_.find(account); owed != owedDocuments_.end()) owedDocuments_.erase(owed);
}

void UpdateQueue::Fields(JsonFields& field) {
    all_.Fields(field);
    field("accounts", accountOfUpdate_);
    field("owedDocuments", owedDocuments_);
}

}  // namespace quillaby
