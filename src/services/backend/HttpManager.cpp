#include "services/backend/HttpManager.h"

#include "core/BuildInfo.h"
#include "core/PlatformUtils.h"
#include "core/settings/Deployment.h"
#include "runtime/host/Host.h"
#include "runtime/scene/World.h"
#include "services/account/LoginManager.h"
#include "services/backend/DeviceManager.h"
#include "services/backend/ErrorFactory.h"
#include "services/backend/SecurityUtils.h"
#include "services/backend/Url.h"

namespace quillaby {
namespace {

constexpr const char* JSON_TYPE = "application/json";

/// What the backend calls the platforms. To it, every desktop build is a developer's.
const char* BackendNameOf(Platform platform) {
    switch (platform) {
        case Platform::Android: return "Android";
        case Platform::IPhone: return "IPhonePlayer";
        case Platform::Web: return "WebGLPlayer";
        default: return "WindowsEditor";
    }
}

}  // namespace

HttpManager& HttpManager::Instance() {
    return PersistentComponent<HttpManager>("HttpManager");
}

void HttpManager::Get(std::string_view path, OnSuccess onSuccess, OnError onError) {
    Start(SendRequest(CreateWebRequest(path, "GET", std::nullopt), std::move(onSuccess), std::move(onError)));
}

void HttpManager::Post(std::string_view path, std::string payload, OnSuccess onSuccess, OnError onError) {
    Start(SendRequest(CreateWebRequest(path, "POST", std::move(payload)), std::move(onSuccess), std::move(onError)));
}

void HttpManager::Put(std::string_view path, std::string payload, OnSuccess onSuccess, OnError onError) {
    Start(SendRequest(CreateWebRequest(path, "PUT", std::move(payload)), std::move(onSuccess), std::move(onError)));
}

std::string HttpManager::GetURL(std::string_view path) {
    const Deployment& deployment = Deployment::Instance();
    const std::string page = Url::HostName(Host::Current().device.Info().pageAddress);
    if (PlatformUtils::IsEditor() || page == Url::HostName(deployment.localHost)) {
        return fmt::format("{}{}{}", PROTOCOL_LOCAL, deployment.localHost, path);
    }
    const bool sandbox = page == Url::HostName(deployment.sandboxHost);
    return fmt::format("{}{}{}", PROTOCOL, sandbox ? deployment.sandboxHost : deployment.productionHost, path);
}

HttpRequest HttpManager::CreateWebRequest(std::string_view path, std::string method,
                                          std::optional<std::string> payload) {
    HttpRequest request{.method = std::move(method), .url = GetURL(path), .body = std::move(payload)};
    if (request.body) {
        SignRequest(request, *request.body);
        request.headers.emplace_back("Content-Type", JSON_TYPE);
    }
    SetDefaultHeaders(request);
    // This makes the nonce, so the first request of a run has been enciphered without it. The backend expects that.
    LoginManager::Instance().SetHeaders(request);
    return request;
}

void HttpManager::SignRequest(HttpRequest& request, std::string_view payload) {
    const std::string ts = GetTimestampHeaderValue();
    request.headers.emplace_back("ts", ts);
    request.headers.emplace_back("signature", SecurityUtils::Encrypt(SecurityUtils::GetHash(payload, ts)));
}

void HttpManager::SetDefaultHeaders(HttpRequest& request) {
    const DeviceInfo& device = Host::Current().device.Info();
    request.headers.emplace_back("Accept", JSON_TYPE);
    request.headers.emplace_back(APP_VERSION_HEADER, device.appVersion + '_' + BuildInfo::GetBuildNumber());
    request.headers.emplace_back(APP_PLATFORM_HEADER, BackendNameOf(device.platform));
    request.headers.emplace_back("Device-Id", DeviceManager::Instance().GetDeviceInfo());
    if (request.Header("ts").empty()) request.headers.emplace_back("ts", GetTimestampHeaderValue());
}

std::string HttpManager::GetTimestampHeaderValue() {
    return SecurityUtils::Encrypt(std::to_string(Host::Current().device.UnixMilliseconds()));
}

Routine HttpManager::SendRequest(HttpRequest request, OnSuccess onSuccess, OnError onError) {
    const Pending<HttpResponse> exchange = Host::Current().network.Send(std::move(request));
    do {
        co_await NextFrame{};
    } while (!exchange.IsDone());

    const HttpResponse& response = exchange.Result();
    if (response.result == HttpResult::Success) {
        if (onSuccess) onSuccess(response.body);
    } else if (onError) {
        onError(ErrorFactory::GetError(response.result, response.error, response.status));
    }
}

}  // namespace quillaby
