#include "photometry/formats/photometric_file.h"

#include "photometry/formats/ies_reader.h"
#include "photometry/formats/ldt_reader.h"
#include "photometry/formats/photometry_error.h"
#include "photometry/formats/reader_limits.h"
#include "photometry/formats/text_lines.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>

namespace zorvel::photometry {

namespace {

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The whole file, refusing one above MaxFileBytes before reading it (and while reading, should
// it grow in between). Read with the C library's plain calls: a stream's set-up would cost more
// than reading a typical file.
std::string ReadBounded(const std::filesystem::path& path, const std::string& name) {
#ifdef _WIN32
    std::FILE* opened = _wfopen(path.c_str(), L"rb");
#else
    std::FILE* opened = std::fopen(path.c_str(), "rb");
#endif
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(opened, &std::fclose);
    if (!in) {
        throw PhotometryError(name, 0, {"cannot open the file", "файл не открывается"});
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, in.get());
        bytes.append(buffer, got);
        if (bytes.size() > MaxFileBytes) {
            throw PhotometryError(name, 0, FileTooLarge());
        }
        if (got < sizeof buffer) {
            break;
        }
    }
    if (std::ferror(in.get()) != 0) {
        throw PhotometryError(name, 0, {"cannot read the file", "файл не читается"});
    }
    return bytes;
}

} // namespace

PhotometricData ReadPhotometricFile(const std::filesystem::path& path, std::string* fileBytes) {
    const std::string name = path.string();
    const std::string extension = LowerCase(path.extension().string());
    if (extension != ".ldt" && extension != ".ies") {
        throw PhotometryError(name, 0,
                              {"not a photometric file: the name must end in .ldt or .ies",
                               "это не фотометрический файл: имя должно оканчиваться на .ldt "
                               "или .ies"});
    }
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw PhotometryError(name, 0, {"is a folder, not a file", "это папка, а не файл"});
    }
    std::string bytes = ReadBounded(path, name);
    PhotometricData data = extension == ".ldt" ? ReadLdt(bytes, name) : ReadIes(bytes, name);
    if (fileBytes != nullptr) {
        *fileBytes = std::move(bytes);
    }
    return data;
}

} // namespace zorvel::photometry
