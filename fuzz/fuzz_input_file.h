#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h> // mkdtemp

namespace zorvel::fuzz {

// A folder of its own for one fuzzing process, holding the file that each input is written
// to, so that the readers see the input exactly as a database file on disk. The same file is
// rewritten for every input; the folder goes when the process ends.
class InputFolder {
public:
    InputFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorvel-fuzz-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder_ = pattern;
    }
    ~InputFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    InputFolder(const InputFolder&) = delete;
    InputFolder& operator=(const InputFolder&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    // Writes the input to `name` inside the folder and returns its path.
    std::filesystem::path write(const std::filesystem::path& name, const std::uint8_t* data,
                                std::size_t size) const {
        const std::filesystem::path path = folder_ / name;
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr) {
            std::abort();
        }
        if (size > 0 && std::fwrite(data, 1, size, file) != size) {
            std::abort();
        }
        std::fclose(file);
        return path;
    }

private:
    std::filesystem::path folder_;
};

} // namespace zorvel::fuzz
