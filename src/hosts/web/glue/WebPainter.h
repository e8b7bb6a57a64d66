#pragma once

#include "hosts/web/glue/Script.h"
#include "runtime/host/Frame.h"

namespace quillaby {

/// Hands frames to the page's painter, draw by draw, or as runs of draws just like those in their places last time.
class WebPainter {
public:
    explicit WebPainter(const Script& page) : painter_(page["painter"]) {}

    /// False when a picture of the frame has yet to arrive. The canvas then keeps what it shows.
    bool Paint(Frame frame, Vec2 size);

    const Frame& Shown() const { return shown_; }

private:
    void Add(const SpriteDraw& draw);
    void Add(const TextDraw& draw);
    void Add(const BoxDraw& draw);
    void Add(const VideoDraw& draw);

    Script painter_;
    Frame shown_;
};

}  // namespace quillaby
