/*
 * Moves values between records and JSON text, with one `JsonFields` per value that holds either a
 * source to read or a target to fill. `Write` and `Read` make the outermost one and hand it to the
 * caller's mapping, which reaches nested values through `Member` and `Element`. While reading,
 * each `Map` checks the JSON type through `Expect` before it converts, so a mismatch throws and
 * names the key.
 */
#include "runtime/base/Json.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace quillaby {

std::string JsonFields::Write(const std::function<void(JsonFields&)>& map) {
    nlohmann::ordered_json document;
    JsonFields fields(nullptr, &document, {});
    map(fields);
    // Malformed UTF-8 in a text is replaced here; the default handler would throw.
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonFields::Read(std::string_view text, const std::function<void(JsonFields&)>& map) {
    // The parser's own message quotes the text, which may hold a secret.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) throw JsonError("the text is not JSON");
    JsonFields fields(&document, nullptr, "the document");
    map(fields);
}

void JsonFields::Map(bool& value) {
    if (target_) {
        *target_ = value;
        return;
    }
    Expect(source_->is_boolean(), "true or false");
    value = source_->get<bool>();
}

void JsonFields::Map(int& value) {
    // Serves both directions: when writing, the value passes the check and is assigned back to
    // itself.
    std::int64_t wide = value;
    Map(wide);
    Expect(wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max(), "a smaller number");
    value = static_cast<int>(wide);
}

void JsonFields::Map(std::int64_t& value) {
    constexpr double LARGEST_EXACT = 1LL << 53;
    if (target_) {
        *target_ = value;
        return;
    }
    double number = 0;
    Map(number);
    // Numbers are read as doubles, so 5.0 passes as 5 while 2.5 is refused.
    Expect(std::abs(number) <= LARGEST_EXACT && number == std::trunc(number), "a whole number");
    value = static_cast<std::int64_t>(number);
}

void JsonFields::Map(float& value) {
    if (target_) {
        // By way of its shortest decimal form, or 0.3 would be written as 0.30000001192092896.
        *target_ = std::isfinite(value) ? nlohmann::json::parse(fmt::format("{}", value)).get<double>() : 0.0;
        return;
    }
    double wide = 0;
    Map(wide);
    // Checked before narrowing, because converting a double beyond the range of float is
    // undefined.
    Expect(std::abs(wide) <= std::numeric_limits<float>::max(), "a smaller number");
    value = static_cast<float>(wide);
}

void JsonFields::Map(double& value) {
    if (target_) {
        *target_ = value;
        return;
    }
    Expect(source_->is_number(), "a number");
    value = source_->get<double>();
}

void JsonFields::Map(std::string& value) {
    if (target_) {
        *target_ = value;
        return;
    }
    Expect(source_->is_string(), "a text");
    value = source_->get<std::string>();
}

std::optional<JsonFields> JsonFields::Member(std::string_view key) {
    // Adds the key with null, which an empty optional leaves in place. The pointer holds until the
    // next key is added, since ordered_json keeps members in a vector, so map each member before
    // asking for another.
    if (target_) return JsonFields(nullptr, &(*target_)[std::string(key)], key);
    const auto member = source_->find(key);
    if (member == source_->end() || member->is_null()) return std::nullopt;
    return JsonFields(&*member, nullptr, key);
}

JsonFields JsonFields::Element(std::size_t index) {
    // Elements keep the list's key, so an error names the list and not the index.
    return {source_ ? &(*source_)[index] : nullptr, target_ ? &(*target_)[index] : nullptr, key_};
}

std::size_t JsonFields::BeginList(std::size_t size) {
    if (target_) {
        *target_ = nlohmann::ordered_json::array_t(size);
        return size;
    }
    Expect(source_->is_array(), "a list");
    return source_->size();
}

std::vector<std::string> JsonFields::BeginRecord(bool listKeys) {
    std::vector<std::string> keys;
    if (target_) {
        *target_ = nlohmann::ordered_json::object();
        return keys;
    }
    Expect(source_->is_object(), "a record");
    if (listKeys) {
        for (const auto& member : source_->items()) keys.push_back(member.key());
    }
    return keys;
}

void JsonFields::Expect(bool fits, std::string_view kind) const {
    if (!fits) throw JsonError(fmt::format("{} should be {}", key_, kind));
}

}  // namespace quillaby
