/*
 * Parses request bodies and reads the members they must have, refusing the request as malformed
 * when the shape is wrong.
 */
#include "backend/server/Document.h"

#include <algorithm>

#include "backend/server/Refusal.h"

namespace quillaby::backend {
namespace {

// Counts without recursion, before the parser sees the text. Brackets inside strings do not count,
// and a backslash skips the next character, so an escaped quote ends no string: {"a":[1]} gives 2,
// {"a":"[["} gives 1.
int DeepestNesting(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool quoted = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '\\') ++index;
        if (character == '"') quoted = !quoted;
        if (quoted) continue;
        if (character == '{' || character == '[') deepest = std::max(deepest, ++depth);
        if (character == '}' || character == ']') --depth;
    }
    return deepest;
}

}  // namespace

Document ParseObject(std::string_view text) {
    constexpr int DEEPEST = 32;
    Demand(DeepestNesting(text) <= DEEPEST, "the JSON is nested too deeply");
    // With exceptions off, malformed text gives a discarded value, which is no object and is
    // refused below.
    Document document = Document::parse(text, nullptr, false);
    Demand(document.is_object(), "a JSON object was expected");
    return document;
}

// Returns a reference into the object, which must outlive its use.
const Document& ListIn(const Document& object, const char* key) {
    Demand(object.contains(key) && object.at(key).is_array(), std::string(key) + " should be a list");
    return object.at(key);
}

std::string TextIn(const Document& object, const char* key) {
    Demand(object.contains(key) && object.at(key).is_string() && !object.at(key).get_ref<const std::string&>().empty(),
           std::string(key) + " should be a text that is not empty");
    return object.at(key);
}

}  // namespace quillaby::backend
