#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <emscripten/val.h>

namespace quillaby {

/// A value of the page's scripts. The functions that are called through one never throw, and their promises never fail.
using Script = emscripten::val;

/// Is given what a promise comes to, which is always between two frames.
using Continuation = std::function<void(Script)>;

inline void Then(const Script& promise, Continuation continuation) {
    const Script handle(std::move(continuation));
    promise.call<Script>("then", handle["run"].call<Script>("bind", handle))
        .call<void>("finally", handle["delete"].call<Script>("bind", handle));
}

/// A view of the bytes, which the script must not keep. In the other direction, `std::string` takes a byte array.
inline Script BytesFor(std::string_view bytes) {
    return Script(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data())));
}

inline std::optional<std::string> OptionalText(const Script& value) {
    return value.isString() ? std::optional(value.as<std::string>()) : std::nullopt;
}

}  // namespace quillaby
