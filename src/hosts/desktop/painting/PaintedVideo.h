#pragma once

#include <memory>

#include "hosts/desktop/painting/Bitmap.h"
#include "runtime/host/Media.h"

namespace quillaby {

/// A video that has pixels to show. The painter leaves the place of any other black.
class PaintedVideo : public Video {
public:
    /// The current picture at this size, or null while there is none.
    virtual std::shared_ptr<const Bitmap> Picture(int width, int height) = 0;
};

}  // namespace quillaby
