#pragma once

#include <string>

#include "runtime/base/Json.h"

namespace quillaby {

/// The body of an upload: a JSON document carried as text.
struct Payload {
    std::string data;

    void Fields(JsonFields& field) { field("data", data); }
};

}  // namespace quillaby
