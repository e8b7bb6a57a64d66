#include "progress/ProgressManager.h"

#include "app/Game.h"
#include "app/SceneChanger.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/host/Host.h"
#include "services/account/LoginManager.h"
#include "services/backend/ErrorFactory.h"
#include "services/backend/Payload.h"
#include "ui/popups/PopupManager.h"

namespace quillaby {

ProgressManager::ProgressManager() {
    CityStagesManager::Instance().PendingUpgradeAdded.Subscribe(*this, &ProgressManager::OnPendingUpgradeAdded);
    LoginManager::Instance().LoginStateChanged.Subscribe(*this, &ProgressManager::OnLoginStateChanged);
    LoadUnsentUpdates();
}

void ProgressManager::OnLoginStateChanged(bool loggedIn) {
    account_ = loggedIn ? LoginManager::Instance().GetUserId() : "";
    adoptWhenSent_ = false;
    if (loggedIn) request_.Claim(account_);
}

void ProgressManager::SaveProgress(bool uploadFull) {
    std::string text = GameProgress().SaveGameData();
    SaveLocally(text);
    if (uploadFull) {
        OweDocument(std::move(text));
    } else {
        UploadPartialProgress();
    }
    Host::Current().preferences.Flush();
}

void ProgressManager::SaveProgress(const ProgressChangedEvent& e) {
    const PuzzleStatus& status = *e.PuzzleStatus;
    Enqueue(ProgressUpdate::Solve(e.LevelSettings->Name, e.SubLevelStatus->SubLevel.Name,
                                  {status.Puzzle.Id, status.bestRate, status.Attempts, status.TimeConsumed},
                                  e.ChangedData.MoneyDelta));
}

void ProgressManager::SaveProgress(const PendingUpgradeAddedEvent& ev) {
    Enqueue(ProgressUpdate::Build(ev.Level, ev.Stage, ev.MoneyDelta));
}

void ProgressManager::Enqueue(ProgressUpdate update) {
    request_.Add(std::move(update), account_);
    ++queued_;
    SaveProgress(false);
}

// The account's copy lacks what the device has not yet sent it, so it waits until the backend has all of that: the
// screen never takes back a success or a purchase that it showed.
void ProgressManager::ProcessProgress(const AuthenticationResponse& response) {
    if (response.progress.empty()) {
        if (const std::string* owed = request_.OwedDocument(account_)) UploadProgress(*owed);
        return;
    }
    GiveOwedDocumentAsUpdates();
    if (!LoginManager::Instance().IsLoggedIn() || !request_.HasUpdatesFor(account_)) return Adopt(response.progress);
    adoptWhenSent_ = true;
    UploadPartialProgress();
}

void ProgressManager::Adopt(std::string_view document) {
    const auto progress = ReadProgress(document);
    if (!progress) return;
    progress->LoadGameData();
    SaveLocally(GameProgress().SaveGameData());
    Host::Current().preferences.Flush();
}

void ProgressManager::LoadProgress() {
    if (LoginManager::Instance().IsLoggedIn()) return FetchProgress();
    auto document = LoadLocally(GetKey());
    // An account's copy from before the device kept one under its name: the device's own is the nearest.
    const std::string anonymous = fmt::format("{}_Anonymous", LOCAL_PROGRESS_KEY);
    if (!document && GetKey() != anonymous) document = LoadLocally(anonymous);
    LoadProgress(document);
}

void ProgressManager::LoadProgress(const std::optional<GameProgress>& gp) {
    if (gp) gp->LoadGameData();
}

void ProgressManager::ResetProgress() {
    const GameProgress empty = GameProgress::GetDefault();
    empty.LoadGameData();
    SaveLocally(Json::ToText(empty));
    Host::Current().preferences.Flush();
}

void ProgressManager::FetchProgress() {
    HttpManager::Instance().Get(
        PROGRESS_PATH,
        [this](const std::string& text) {
            if (const auto response = ReadAnswer(text)) ProcessProgress(*response);
        },
        [](const Error& error) { Log::Warning("Failed to fetch: {}", error.ToString()); });
}

std::optional<GameProgress> ProgressManager::ReadProgress(std::string_view json) {
    try {
        auto document = Json::FromText<GameProgress>(json);
        document.Check();
        return document;
    } catch (const std::exception& exception) {
        Log::Error("Failed to parse json: {}", json);
        Log::Exception(exception);
        return std::nullopt;
    }
}

std::optional<AuthenticationResponse> ProgressManager::ReadAnswer(const std::string& text) {
    try {
        return Json::FromText<AuthenticationResponse>(text);
    } catch (const JsonError& error) {
        Log::Warning("The backend's answer cannot be read: {}", error.what());
        return std::nullopt;
    }
}

// While the backend has not yet answered to the stored token, the child still plays for its account, whose copy the
// device showed last. Without a name, the copy is the one that the next launch reads.
std::string ProgressManager::GetKey() {
    const LoginManager& login = LoginManager::Instance();
    const std::string& username = Game::Instance().GetGameData().UserData.Username;
    const bool forAccount = (login.IsLoggedIn() || login.HasToken()) && !username.empty();
    return fmt::format("{}_{}", LOCAL_PROGRESS_KEY, forAccount ? username : "Anonymous");
}

std::optional<GameProgress> ProgressManager::LoadLocally(const std::string& key) {
    const std::string text = Host::Current().preferences.Get(key).value_or("");
    if (text.empty()) return std::nullopt;
    auto document = ReadProgress(text);
    if (!document) SetAside(key, text);
    return document;
}

void ProgressManager::SaveLocally(std::string_view json) {
    Host::Current().preferences.Set(GetKey(), json);
}

void ProgressManager::LoadUnsentUpdates() {
    const std::string text = Host::Current().preferences.Get(UNSENT_UPDATES_KEY).value_or("");
    if (text.empty()) return;
    try {
        Json::Overwrite(text, request_);
    } catch (const JsonError&) {
        SetAside(UNSENT_UPDATES_KEY, text);
    }
}

void ProgressManager::SaveUnsentUpdates() const {
    Host::Current().preferences.Set(UNSENT_UPDATES_KEY, Json::ToText(request_));
    Host::Current().preferences.Flush();
}

void ProgressManager::SetAside(const std::string& key, std::string_view text) {
    Preferences& preferences = Host::Current().preferences;
    std::string aside = "UNREADABLE_" + key;
    for (int number = 2; preferences.Get(aside); ++number) aside = fmt::format("UNREADABLE_{}_{}", key, number);
    preferences.Set(aside, text);
    preferences.Delete(key);
    preferences.Flush();
    Log::Warning("The stored {} cannot be read. It has been kept as {}.", key, aside);
}

// One that the account was owed already goes first, as the updates queued since build on it; the screen then takes the
// account's copy once the backend has them.
void ProgressManager::OweDocument(std::string document) {
    if (!LoginManager::Instance().IsLoggedIn()) return;
    if (const std::string* owed = request_.OwedDocument(account_)) {
        if (*owed != document) adoptWhenSent_ = true;
    } else {
        request_.OweDocument(account_, std::move(document));
    }
    SaveUnsentUpdates();
    UploadProgress(*request_.OwedDocument(account_));
}

void ProgressManager::UploadProgress(std::string json) {
    if (!LoginManager::Instance().IsLoggedIn()) return;
    documentUnderWay_ = account_;
    HttpManager::Instance().Put(
        PROGRESS_PATH, Json::ToText(Payload{std::move(json)}),
        [this, account = account_](const std::string&) { OnDocumentReceived(account); },
        [this, account = account_](const Error& error) {
            if (documentUnderWay_ == account) documentUnderWay_.clear();
            Log::Error("Failed to upload progress: {}", error.ToString());
            if (error.IsUnauthorized()) AskForLogin();
        });
}

// A second upload could wipe out what another device of the account has sent since, so the backend is asked first
// whether the account has a document: it may have come with an upload whose answer was lost.
void ProgressManager::RetryOwedDocument() {
    if (documentUnderWay_ == account_) return;
    documentUnderWay_ = account_;
    HttpManager::Instance().Get(
        PROGRESS_PATH,
        [this, account = account_](const std::string& text) {
            if (documentUnderWay_ == account) documentUnderWay_.clear();
            const auto response = ReadAnswer(text);
            if (!response || account != account_) return;
            if (response->progress.empty()) {
                if (const std::string* owed = request_.OwedDocument(account)) UploadProgress(*owed);
                return;
            }
            GiveOwedDocumentAsUpdates();
            adoptWhenSent_ = true;
            UploadPartialProgress();
        },
        [this, account = account_](const Error& error) {
            if (documentUnderWay_ == account) documentUnderWay_.clear();
            OnUploadRefused(error);
        });
}

// The account has a document by now, whether from an upload whose answer was lost or from another device, which a
// document of this one would wipe out: what this one owed it goes as updates, which the backend adds to its own.
void ProgressManager::GiveOwedDocumentAsUpdates() {
    const std::string* owed = request_.OwedDocument(account_);
    if (!owed) return;
    if (const auto document = ReadProgress(*owed)) request_.AddFirst(document->AsUpdates(), account_);
    request_.SettleDocument(account_);
    SaveUnsentUpdates();
}

void ProgressManager::OnDocumentReceived(const std::string& account) {
    if (documentUnderWay_ == account) documentUnderWay_.clear();
    request_.SettleDocument(account);
    SaveUnsentUpdates();
    if (account == account_) UploadPartialProgress();
}

void ProgressManager::UploadPartialProgress() {
    // Also while nobody is logged in: the next account to log in takes over what was played meanwhile, which a relaunch
    // before then must not lose.
    SaveUnsentUpdates();
    if (!LoginManager::Instance().IsLoggedIn()) return;
    if (request_.OwedDocument(account_)) return RetryOwedDocument();

    HttpManager::Instance().Put(
        PARTIAL_PROGRESS_PATH, Json::ToText(request_.RequestFor(account_)),
        [this](const std::string& answer) { OnUpdatesReceived(answer); }, OnUploadRefused);
}

void ProgressManager::OnUploadRefused(const Error& error) {
    if (!error.IsAuthenticationError()) return Log::Debug("The updates stay queued: {}", error.ToString());
    PopupManager::Instance().ShowMessage(ErrorFactory::ERROR_AUTHENTICATION, ErrorFactory::ERROR_NEED_RELOGIN,
                                         AskForLogin);
}

void ProgressManager::OnUpdatesReceived(const std::string& answer) {
    try {
        if (!answer.empty()) request_.removeProcessed(Json::FromText<ProgressUpdateResponse>(answer).updatesReceived);
    } catch (const JsonError& error) {
        return Log::Debug("The updates stay queued, as the answer cannot be read: {}", error.what());
    }
    SaveUnsentUpdates();
    TakeAccountCopyOnceSent();
}

void ProgressManager::TakeAccountCopyOnceSent() {
    if (!adoptWhenSent_ || copyUnderWay_ || request_.OwedDocument(account_) || request_.HasUpdatesFor(account_)) return;
    copyUnderWay_ = true;
    HttpManager::Instance().Get(
        PROGRESS_PATH,
        [this, account = account_, queued = queued_](const std::string& text) {
            copyUnderWay_ = false;
            if (account != account_ || !adoptWhenSent_) return;
            // The copy may lack what was queued since it was asked for.
            if (queued != queued_) return TakeAccountCopyOnceSent();
            const auto response = ReadAnswer(text);
            if (!response) return;
            adoptWhenSent_ = false;
            if (!response->progress.empty()) Adopt(response->progress);
        },
        [this](const Error& error) {
            copyUnderWay_ = false;
            Log::Debug("The account's copy waits: {}", error.ToString());
        });
}

void ProgressManager::AskForLogin() {
    LoginManager::Instance().Logout();
    SceneChanger::ShowLoginSPage();
}

Level* ProgressManager::GetNextLevel() const {
    Level* level = &LevelFactory::GetFirstLevel();
    while (level && level->GetCompletedPuzzles() == level->GetTotalPuzzles()) level = level->Next;
    return level;
}

SubLevel* ProgressManager::GetNextSubLevel(const Level& level) const {
    SubLevel* subLevel = LevelFactory::GetFirstSubLevel(level);
    while (subLevel && subLevel->Next && subLevel->Status.GetCompleted() == subLevel->Status.GetPlanned()) {
        subLevel = subLevel->Next;
    }
    return subLevel;
}

SubLevel* ProgressManager::GetNextSubLevel(std::string_view levelName) const {
    const Level* level = LevelFactory::GetLevel(levelName);
    return level ? GetNextSubLevel(*level) : nullptr;
}

}  // namespace quillaby
