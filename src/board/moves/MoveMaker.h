#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/Event.h"

namespace quillaby {

class BoardManager;

/// Plays a move to its end: on the drawn board, then in the rules, then whatever else the rules say that it changed.
class MoveMaker {
public:
    explicit MoveMaker(BoardManager& manager) : manager_(manager) {}

    /// A pawn that reaches the last rank without a promotion letter waits there for the child's choice. With `reply`
    /// the move is judged once a check has been shown; `completion` does not wait for that.
    void MakeMove(std::string_view move, bool reply, Action completion);

    void MoveRegister(std::string_view move);
    /// Draws the side effect of the move that was registered last.
    void DoPostMove();

    bool IsAwaitingPromotion() const { return promotion_.has_value(); }
    /// On a rebuilt board, puts the waiting pawn back on the last rank and asks again.
    void ResumePromotion();
    void Cancel() { promotion_.reset(); }

private:
    struct Request {
        std::string move;
        bool reply = false;
        Action completion;
    };

    void OnLanded(Request request);
    void ShowPromotion();
    void Complete(const Request& request);
    void OnMovePlayed(const std::string& move, bool reply);
    void MoveCastlingRook(std::string_view move);
    void Promote(std::string_view squareAndTag);

    BoardManager& manager_;
    std::optional<Request> promotion_;
};

}  // namespace quillaby
