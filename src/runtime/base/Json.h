#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quillaby {

/// A text is not JSON, or one of its values does not fit the field that it is meant for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Carries values between a record and a JSON document, in either direction. A record lists its fields once:
///
///     void Fields(JsonFields& field) { field("Name", Name); field("Username", Username); }
///
/// Keys are written in that order. On reading, a key that is missing or null leaves its field as it was, and unknown
/// keys are ignored. Enumerations travel as their numbers.
class JsonFields {
public:
    template <class T>
    void operator()(std::string_view key, T& value) {
        if (auto member = Member(key)) member->Map(value);
    }

    static std::string Write(const std::function<void(JsonFields&)>& map);
    static void Read(std::string_view text, const std::function<void(JsonFields&)>& map);

    void Map(bool& value);
    void Map(int& value);
    void Map(std::int64_t& value);
    void Map(float& value);
    void Map(double& value);
    void Map(std::string& value);

    template <class T>
    void Map(std::optional<T>& value) {
        if (source_ && !value) value.emplace();
        if (value) Map(*value);
    }

    template <class T>
    void Map(std::vector<T>& list) {
        const std::size_t size = BeginList(list.size());
        if (source_) list = std::vector<T>(size);
        for (std::size_t index = 0; index < size; ++index) Element(index).Map(list[index]);
    }

    template <class T>
    void Map(std::map<std::string, T, std::less<>>& table) {
        for (const std::string& key : BeginRecord(true)) table[key];
        for (auto& entry : table) (*this)(entry.first, entry.second);
    }

    template <class T>
    void Map(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Map(number);
            if (source_) value = static_cast<T>(number);
        } else {
            BeginRecord(false);
            value.Fields(*this);
        }
    }

private:
    JsonFields(const nlohmann::json* source, nlohmann::ordered_json* target, std::string_view key)
        : source_(source), target_(target), key_(key) {}

    std::optional<JsonFields> Member(std::string_view key);
    JsonFields Element(std::size_t index);
    std::size_t BeginList(std::size_t size);
    std::vector<std::string> BeginRecord(bool listKeys);
    void Expect(bool fits, std::string_view kind) const;

    const nlohmann::json* source_;    ///< Set while reading.
    nlohmann::ordered_json* target_;  ///< Set while writing.
    std::string_view key_;
};

namespace Json {

template <class Record>
std::string ToText(Record record) {
    return JsonFields::Write([&](JsonFields& fields) { fields.Map(record); });
}

/// `record` with the text's values in it. Throws `JsonError`.
template <class Record>
Record FromText(std::string_view text, Record record = {}) {
    JsonFields::Read(text, [&](JsonFields& fields) { fields.Map(record); });
    return record;
}

/// Puts the text's values into an existing record: all of them, or none and throws `JsonError`.
template <class Record>
void Overwrite(std::string_view text, Record& record) {
    record = FromText(text, record);
}

}  // namespace Json
}  // namespace quillaby
