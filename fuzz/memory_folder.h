#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace zorvel::fuzz {

// A folder of the fuzzing process's own that lives in memory (the system's shared-memory file
// system, /dev/shm, where it exists; the temporary folder elsewhere), created once and emptied
// for each input: writes, renames and flushes to the disk there cost no disk traffic, so that a
// target that changes a database reaches thousands of inputs a second.
class MemoryFolder {
public:
    MemoryFolder() {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error)) {
            base = std::filesystem::temp_directory_path();
        }
        std::random_device random;
        for (;;) {
            path_ =
                base / ("zorvel-fuzz-" + std::to_string(random()) + "-" + std::to_string(random()));
            if (std::filesystem::create_directory(path_, error)) {
                break; // created now, by this process: nobody else's folder
            }
            if (error) {
                std::abort();
            }
        }
    }
    ~MemoryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Removes everything in the folder, keeping the folder.
    void Clear() const {
        std::error_code error;
        for (auto entry = std::filesystem::directory_iterator(path_, error);
             !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
            std::filesystem::remove_all(entry->path(), error);
            if (error) {
                std::abort();
            }
        }
        if (error) {
            std::abort();
        }
    }

    // Writes `bytes` to `name` (which may hold sub-folders) and returns the file's path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
            std::fclose(out) != 0) {
            std::abort();
        }
        return file;
    }

private:
    std::filesystem::path path_;
};

} // namespace zorvel::fuzz
