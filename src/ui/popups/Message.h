/*
 * Bundles a kind with two text keys, so that a caller can hand over a pop-up as one value; the
 * factories move the strings they receive into it.
 */
#pragma once

#include <string>
#include <utility>

namespace quillaby {

enum class MessageType { Success, Error, Info, Warning };

/// The keys of a pop-up's title and text.
struct Message {
    // The factories fill the three fields by position, so their order must stay.
    MessageType Type = MessageType::Info;
    std::string Title;
    std::string Text;

    static Message Info(std::string title, std::string text) {
        return {MessageType::Info, std::move(title), std::move(text)};
    }
    static Message Error(std::string title, std::string text) {
        return {MessageType::Error, std::move(title), std::move(text)};
    }
    static Message Warning(std::string title, std::string text) {
        return {MessageType::Warning, std::move(title), std::move(text)};
    }
};

}  // namespace quillaby
