#pragma once

#include "scales/box/ScalesBoxCase.h"

namespace quillaby {

/// The box that holds the child's pieces. Its animator opens and closes it, and reports the end of either.
class PieceBox : public Component {
public:
    static constexpr const char* OPEN_CASE = "OpenCase";

    Ref<ScalesBoxCase> boxCase;

    Event<> BoxStartOpen;
    Event<> BoxStartClose;
    Event<> BoxOpened;
    Event<> BoxClosed;

    /// From the end of opening to the end of closing, so toggling cannot turn a moving lid round.
    bool IsOpen() const { return isOpen_; }

    void Open();
    void Close();
    void Toggle() { isOpen_ ? Close() : Open(); }

    void OnBoxOpened();
    void OnBoxClosed();

private:
    bool isOpen_ = false;
};

}  // namespace quillaby
