#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "progress/document/GameProgress.h"
#include "progress/document/UpdateQueue.h"
#include "progress/stages/CityStagesManager.h"
#include "puzzles/levels/Level.h"
#include "runtime/base/PerRun.h"
#include "services/account/ProgressStore.h"
#include "services/backend/Error.h"

namespace quillaby {

/// Keeps the live progress, the device and the account in step.
///
/// Every change is stored on the device as a whole document, and queued for the account as a small update that is sent
/// again and again until the backend acknowledges it. The account's own copy takes the place of the live model only
/// once it holds all of that.
class ProgressManager : public ProgressStore {
public:
    static constexpr const char* PROGRESS_PATH = "/api/progress";
    static constexpr const char* PARTIAL_PROGRESS_PATH = "/api/progress/partial";
    static constexpr const char* LOCAL_PROGRESS_KEY = "PROGRESS";
    static constexpr const char* UNSENT_UPDATES_KEY = "UNSENT_UPDATES";

    ProgressManager();
    static ProgressManager& Instance() { return PerRun<ProgressManager>(); }

    void SaveProgress(bool uploadFull) override;
    void SaveProgress() { SaveProgress(true); }
    /// These two queue an update and then save.
    void SaveProgress(const ProgressChangedEvent& e);
    void SaveProgress(const PendingUpgradeAddedEvent& ev);

    void ProcessProgress(const AuthenticationResponse& response) override;
    void LoadProgress() override;
    static void LoadProgress(const std::optional<GameProgress>& gp);
    void ResetProgress() override;
    void FetchProgress();

    /// Logs a text that is not a document which can be applied whole, and gives nothing for it.
    static std::optional<GameProgress> ReadProgress(std::string_view json);

    /// The preference under which the document is stored. Only the anonymous one is ever read back.
    static std::string GetKey();

    /// The first level of the course with a puzzle that was never solved, or null.
    Level* GetNextLevel() const;
    /// The level's first lesson with such a puzzle, or else its last; null for a level without lessons.
    SubLevel* GetNextSubLevel(const Level& level) const;
    SubLevel* GetNextSubLevel(std::string_view levelName) const;

    static void SetPuzzle(Puzzle& p, double Percentage) { p.Status.SetSuccessRate(Percentage); }

private:
    void OnPendingUpgradeAdded(const PendingUpgradeAddedEvent& e) { SaveProgress(e); }
    void OnLoginStateChanged(bool loggedIn);
    void Enqueue(ProgressUpdate update);
    /// Replaces the live model with the account's copy, and keeps that on the device as well.
    void Adopt(std::string_view document);

    static std::optional<GameProgress> LoadLocally(const std::string& key);
    static void SaveLocally(std::string_view json);
    void LoadUnsentUpdates();
    void SaveUnsentUpdates() const;
    /// Moves a preference that cannot be read to a key of its own, where no save reaches it.
    static void SetAside(const std::string& key, std::string_view text);
    /// Logs an answer that cannot be read, and gives nothing for it.
    static std::optional<AuthenticationResponse> ReadAnswer(const std::string& text);

    void OweDocument(std::string document);
    void UploadProgress(std::string json);
    void RetryOwedDocument();
    void GiveOwedDocumentAsUpdates();
    void OnDocumentReceived(const std::string& account);
    void UploadPartialProgress();
    void OnUpdatesReceived(const std::string& answer);
    void TakeAccountCopyOnceSent();
    static void OnUploadRefused(const Error& error);
    static void AskForLogin();

    UpdateQueue request_;
    /// The profile id of the login. It outlasts a failed attempt at another, which leaves the user logged in.
    std::string account_;
    /// How many updates this run has queued, so that a copy of the account asked for before the last of them is
    /// known to lack it.
    std::uint64_t queued_ = 0;
    /// The account whose owed document is on its way, or being looked for on the backend.
    std::string documentUnderWay_;
    /// The account's copy waits until the backend has everything that the screen shows.
    bool adoptWhenSent_ = false;
    bool copyUnderWay_ = false;
};

}  // namespace quillaby
