/*
 * Runs HTTP requests side by side on one libcurl multi handle, without threads of its own. Sending
 * checks a request and adds it to the pool; the transfers then move on during polling, which
 * completes the response of each one that ended and drops its exchange. Draining repeats the
 * polling with short naps until nothing is left or the time is up. An exchange takes itself out of
 * the pool when it dies, so the pool must outlive the exchanges.
 */
#include "hosts/desktop/services/CurlNetwork.h"

#include <algorithm>

#include <curl/curl.h>

#include "hosts/desktop/Handle.h"

namespace quillaby {
namespace {

/// A line break in a header would start a header, or a request, of somebody else's choosing.
bool IsWellFormed(const HttpRequest& request) {
    const auto isOneLine = [](std::string_view text) {
        // The explicit length keeps the NUL in the set. A NUL matters because libcurl gets these
        // texts as C strings, which would end there.
        return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
    };
    return isOneLine(request.method) && isOneLine(request.url) &&
           std::all_of(request.headers.begin(), request.headers.end(),
                       [&](const auto& header) { return isOneLine(header.first) && isOneLine(header.second); });
}

}  // namespace

struct CurlNetwork::Pool {
    Handle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

/// One request, which is in the pool for as long as it lives.
class CurlNetwork::Exchange {
public:
    Exchange(CURLM* multi, const HttpRequest& request) : multi_(multi) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name server at quit.
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request.body || request.method == "POST" || request.method == "PUT") SetBody(request.body.value_or(""));
        SetHeaders(request);
        curl_multi_add_handle(multi_, easy_.get());
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    // This body runs before the members are destroyed, so the handle leaves the pool before it is
    // cleaned up.
    ~Exchange() { curl_multi_remove_handle(multi_, easy_.get()); }

    bool Is(const CURL* easy) const { return easy == easy_.get(); }
    const Pending<HttpResponse>& Response() const { return response_; }

    void End(CURLcode outcome) {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // Any status counts as an answer once the transfer itself succeeded, so a 404 or an
        // unfollowed 302 arrives here too.
        if (outcome == CURLE_OK) {
            response_.Complete(HttpResponse::Answer(static_cast<int>(status), std::move(body_)));
        } else if (outcome == CURLE_WRITE_ERROR || outcome == CURLE_BAD_CONTENT_ENCODING) {
            response_.Complete(
                {HttpResult::DataProcessingError, static_cast<int>(status), {}, curl_easy_strerror(outcome)});
        } else {
            response_.Complete(HttpResponse::NoAnswer(curl_easy_strerror(outcome)));
        }
    }

private:
    static constexpr std::size_t LONGEST_ANSWER = 16 << 20;

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* exchange) {
        std::string& body = static_cast<Exchange*>(exchange)->body_;
        // Taking fewer bytes than offered makes libcurl end the transfer with CURLE_WRITE_ERROR,
        // which End reports as a data processing error. A body of exactly 16,777,216 bytes still
        // passes.
        if (body.size() + count > LONGEST_ANSWER) return 0;
        body.append(bytes, count);
        return count;
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    void SetBody(const std::string& body) {
        // The size must be set before the copy is made. Otherwise libcurl would measure the body
        // as a C string and cut it at the first NUL.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, body.data());
    }

    /// To libcurl "Name;" is an empty header, and "Name:" removes one of its own.
    void SetHeaders(const HttpRequest& request) {
        const auto append = [this](const std::string& line) {
            headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        };
        for (const auto& [name, value] : request.headers) append(name + (value.empty() ? ";" : ": " + value));
        // Removes the header with which libcurl would ask leave to send a larger body, and then
        // wait for the reply.
        append("Expect:");
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    CURLM* multi_;
    // Declared before the easy handle and so freed after it, since libcurl uses the list without
    // copying it.
    Handle<curl_slist, curl_slist_free_all> headers_;
    Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    std::string body_;
    Pending<HttpResponse> response_;
};

CurlNetwork::CurlNetwork() = default;
// Defined here because Pool and Exchange are complete only in this file. The exchanges are
// destroyed before the pool, in reverse order of declaration.
CurlNetwork::~CurlNetwork() = default;

Pending<HttpResponse> CurlNetwork::Send(HttpRequest request) {
    if (!IsWellFormed(request)) return Pending<HttpResponse>::Done(HttpResponse::NoAnswer("Malformed request"));
    if (!pool_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        pool_ = std::make_unique<Pool>();
    }
    return exchanges_.emplace_back(std::make_unique<Exchange>(pool_->multi.get(), request))->Response();
}

void CurlNetwork::Poll() {
    // Also guards the pool, which does not exist before the first request.
    if (exchanges_.empty()) return;
    int remaining = 0;
    curl_multi_perform(pool_->multi.get(), &remaining);
    // A message is valid only until its handle is removed, so the result goes to End before the
    // exchange is erased.
    while (const CURLMsg* ended = curl_multi_info_read(pool_->multi.get(), &remaining)) {
        const auto exchange = std::find_if(exchanges_.begin(), exchanges_.end(),
                                           [ended](const auto& each) { return each->Is(ended->easy_handle); });
        (*exchange)->End(ended->data.result);
        exchanges_.erase(exchange);
    }
}

void CurlNetwork::Drain(std::chrono::milliseconds patience) {
    constexpr int NAP_MILLISECONDS = 20;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Polls once even when there is no patience at all. The nap ends early when a socket has
    // something to do, and otherwise may overrun the deadline by about 20 milliseconds.
    for (Poll(); !exchanges_.empty() && std::chrono::steady_clock::now() < deadline; Poll()) {
        curl_multi_poll(pool_->multi.get(), nullptr, 0, NAP_MILLISECONDS, nullptr);
    }
}

}  // namespace quillaby
