/*
 * Takes each request of a device, draws a fault for it and decides from that whether the backend
 * sees the request and what the device hears. Late answers and repeated requests wait in a list
 * that EachFrame counts down. The draws come from a generator that the caller owns and may share,
 * so one more or one fewer changes all that follow.
 */
#include "FaultyLine.h"

#include <chrono>

namespace quillaby {

HeadlessNetwork::Server FaultyLine::Server() {
    // The closure points to this line, which must therefore stay in place for as long as the
    // device uses it.
    return [this](const HttpRequest& request) { return Pass(request); };
}

std::string_view FaultyLine::Name(Fault fault) {
    switch (fault) {
        case Fault::None: return "none";
        case Fault::Refused: return "refused";
        case Fault::ServerError: return "500";
        case Fault::CutBody: return "cut body";
        case Fault::AnswerLost: return "answer lost";
        case Fault::NoAnswer: return "no answer";
        case Fault::Late: return "late";
        case Fault::Repeated: return "repeated";
    }
    return "";
}

FaultyLine::Fault FaultyLine::Choose() {
    // Half of the requests pass unharmed, and each of the seven faults meets one in fourteen.
    if (!isFaulty || Between(0, 1) == 0) return Fault::None;
    return FAULTS.at(static_cast<std::size_t>(Between(0, FAULTS.size() - 1)));
}

Pending<HttpResponse> FaultyLine::Pass(const HttpRequest& request) {
    const Fault fault = Choose();
    ++counts_.at(static_cast<std::size_t>(fault));
    switch (fault) {
        case Fault::None: return Pending<HttpResponse>::Done(Forward(request));
        case Fault::Refused: return Pending<HttpResponse>::Done(HttpResponse::NoAnswer("Connection refused"));
        case Fault::ServerError:
            return Pending<HttpResponse>::Done(HttpResponse::Answer(500, R"({"error":"the host is overloaded"})"));
        case Fault::CutBody: {
            HttpResponse response = Forward(request);
            // Only the body is cut, to half its length rounded down: 101 bytes become 50. The
            // status stays, so the answer can still look like a success.
            response.body.resize(response.body.size() / 2);
            return Pending<HttpResponse>::Done(response);
        }
        case Fault::AnswerLost:
            // The backend acts on the request, though the device is told that the connection
            // failed.
            Forward(request);
            return Pending<HttpResponse>::Done(HttpResponse::NoAnswer("Connection reset by peer"));
        case Fault::NoAnswer:
            // Half of the time the backend has acted, and the device can't tell which. Nothing
            // keeps the returned answer, so it never completes.
            if (Between(0, 1) == 0) Forward(request);
            return {};
        case Fault::Late: {
            Pending<HttpResponse> answer;
            // The backend acts at once and only its answer is held back, so it may be older than
            // the answers to requests sent since.
            later_.push_back({Between(30, 1200), request, answer, Forward(request)});
            return answer;
        }
        // Goes on to the normal exchange below; the second sending comes later and its answer is
        // dropped.
        case Fault::Repeated: later_.push_back({Between(30, 1200), request, std::nullopt, {}}); break;
    }
    return Pending<HttpResponse>::Done(Forward(request));
}

void FaultyLine::EachFrame() {
    // Due entries are moved out first, because completing an answer may make the game send a
    // request, and that may add to the list.
    std::vector<Later> due;
    std::erase_if(later_, [&](Later& later) {
        if (--later.frames > 0) return false;
        due.push_back(std::move(later));
        return true;
    });
    for (Later& later : due) {
        if (later.answer) {
            later.answer->Complete(later.response);
        } else {
            Forward(later.request);
        }
    }
}

HttpResponse FaultyLine::Forward(const HttpRequest& request) {
    using namespace std::chrono_literals;
    const auto exchange = network_->Send(request);
    // Blocks until the exchange is over or a minute has passed, so the backend is done with one
    // request before the next is sent.
    network_->Drain(60s);
    return exchange.IsDone() ? exchange.Result() : HttpResponse::NoAnswer("Timed out");
}

}  // namespace quillaby
