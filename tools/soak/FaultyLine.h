#pragma once

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "hosts/desktop/services/CurlNetwork.h"
#include "hosts/headless/HeadlessNetwork.h"

namespace quillaby {

/// Stands between one device and the backend, as a bad network would. While it is faulty it refuses connections,
/// answers in the backend's place with 500, cuts answers short, loses them after the backend has acted, keeps them
/// back for a while or for ever, and sends requests a second time later on. Each request meets one fault or none.
class FaultyLine {
public:
    enum class Fault { None, Refused, ServerError, CutBody, AnswerLost, NoAnswer, Late, Repeated };
    static constexpr std::array FAULTS{Fault::Refused,  Fault::ServerError, Fault::CutBody, Fault::AnswerLost,
                                       Fault::NoAnswer, Fault::Late,        Fault::Repeated};

    bool isFaulty = true;

    explicit FaultyLine(std::mt19937& random) : random_(random) {}

    /// The backend as the device's network sees it.
    HeadlessNetwork::Server Server();

    /// Delivers the late answers and sends the repeated requests that are due. Call it before each of the device's
    /// frames.
    void EachFrame();

    /// How often each fault was met.
    long Count(Fault fault) const { return counts_.at(static_cast<std::size_t>(fault)); }
    static std::string_view Name(Fault fault);

private:
    struct Later {
        int frames = 0;
        HttpRequest request;
        /// None for a request that is only sent again.
        std::optional<Pending<HttpResponse>> answer;
        HttpResponse response;
    };

    Pending<HttpResponse> Pass(const HttpRequest& request);
    HttpResponse Forward(const HttpRequest& request);
    Fault Choose();
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    std::mt19937& random_;
    std::shared_ptr<CurlNetwork> network_ = std::make_shared<CurlNetwork>();
    std::vector<Later> later_;
    std::array<long, FAULTS.size() + 1> counts_{};
};

}  // namespace quillaby
