#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace quillaby::backend {

/// Keeps its members in order, and keeps those that this program does not know.
using Document = nlohmann::ordered_json;

/// Refuses a text that is not a JSON object, or is nested so deeply that writing it again would exhaust the stack.
Document ParseObject(std::string_view text);

/// A member that must be a list. Refuses anything else.
const Document& ListIn(const Document& object, const char* key);

/// A member that must be a text which is not empty. Refuses anything else.
std::string TextIn(const Document& object, const char* key);

}  // namespace quillaby::backend
