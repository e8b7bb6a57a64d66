#pragma once

#include <array>
#include <fstream>
#include <string>
#include <vector>

namespace quillaby {

/// A language file line by line, with the duplicates and stray equals signs that the game's dictionary would hide.
struct LanguageFile {
    static constexpr std::array NAMES{"English", "Hebrew", "Arabic", "Russian", "Ukrainian"};

    std::vector<std::string> keys;
    std::vector<std::string> texts;

    explicit LanguageFile(const std::string& language) {
        std::ifstream file(QUILLABY_SOURCE_DIR "/assets/lang/" + language + ".txt");
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line.starts_with('#')) continue;
            const auto equals = line.find('=');
            keys.push_back(line.substr(0, equals));
            texts.push_back(equals == std::string::npos ? "" : line.substr(equals + 1));
        }
    }
};

}  // namespace quillaby
