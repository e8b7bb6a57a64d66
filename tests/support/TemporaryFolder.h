/*
 * Gives a test a uniquely named folder under the system's temporary directory, lets it write files
 * there, and removes the whole tree when the object is destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillaby {

/// A folder of a test's own, which goes with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "quillaby-XXXXXX";
        // mkdtemp fills in the six X's in place, so the path is stored only afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
        path_ = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

    void Write(std::string_view file, std::string_view bytes) const {
        // Makes the missing folders in between, so a name such as "lang/English.txt" works.
        std::filesystem::create_directories((path_ / file).parent_path());
        std::ofstream(path_ / file, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

}  // namespace quillaby
