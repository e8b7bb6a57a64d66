// The backend's answers to a login, to the fetch of the settings and of the progress, and to an upload of updates,
// all given the same status and body.
#include "Harness.h"
#include "progress/ProgressManager.h"
#include "services/account/LoginManager.h"
#include "services/account/UserSettingsManager.h"

namespace {

constexpr std::array STATUSES{200, 201, 204, 400, 401, 403, 404, 500};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillaby;
    if (size == 0) return 0;
    Player& game = fuzz::GameInTheCity();
    const HttpResponse answer =
        HttpResponse::Answer(STATUSES.at(data[0] % STATUSES.size()), std::string(fuzz::TextOf(data + 1, size - 1)));
    game.host.network.server = [&answer](const HttpRequest&) { return Pending<HttpResponse>::Done(answer); };
    game.CurrentRun();
    LoginManager::Instance().Login("kid", "secret");
    UserSettingsManager::Instance().FetchSettings([](const auto&) {}, [](const auto&) {});
    ProgressManager::Instance().FetchProgress();
    ProgressManager::Instance().SaveProgress(false);
    fuzz::Settle(game);
    game.host.network.server = {};
    LoginManager::Instance().ClearLoginData(false);
    fuzz::Settle(game);
    return 0;
}
