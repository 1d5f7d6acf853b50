#include "db/change/file_writing.h"

#include "db/change/file_steps.h"
#include "db/files/database_error.h"
#include "text/path_text.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zorvel {

namespace {

// What failed, with the system's cause when it gave one (`error` 0: none).
text::Bilingual WithCause(const text::Bilingual& what, int error) {
    if (error == 0) {
        return what;
    }
    const text::Bilingual cause = text::SystemErrorText({error, std::generic_category()});
    return {what.english + " (" + cause.english + ")", what.russian + ": " + cause.russian};
}

[[noreturn]] void Fail(const text::Bilingual& what, const std::filesystem::path& file, int error) {
    throw DatabaseError(text::PathText(file), 0, WithCause(what, error));
}

} // namespace

void WriteNewFile(const std::filesystem::path& file, std::string_view bytes) {
    errno = 0;
#ifdef _WIN32
    std::FILE* out = _wfopen(file.c_str(), L"wbx");
#else
    std::FILE* out = std::fopen(file.c_str(), "wbx"); // x: create, never open an existing file
#endif
    if (out == nullptr) {
        Fail({"the file cannot be created", "файл не удаётся создать"}, file, errno);
    }
    int error = 0;
    try {
        PassFileStep(file);
        if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
            std::fflush(out) != 0) {
            error = errno != 0 ? errno : EIO;
        }
#ifndef _WIN32
        PassFileStep(file);
        if (error == 0 && fsync(fileno(out)) != 0) {
            error = errno;
        }
#endif
    } catch (const DatabaseError&) { // the step trap: the disk is full
        error = ENOSPC;
    }
    if (std::fclose(out) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        Fail({"the file cannot be written", "файл не удаётся записать"}, file, error);
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    PassFileStep(folder);
#ifndef _WIN32
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        Fail({"the folder cannot be opened", "папка не открывается"}, folder, errno);
    }
    const bool synced = fsync(descriptor) == 0;
    const int error = errno;
    close(descriptor);
    // Some file systems cannot flush a folder and say so: nothing more can be done there.
    if (!synced && error != EINVAL && error != ENOTSUP) {
        Fail({"the folder cannot be flushed to the disk", "папку не удаётся сохранить на диск"},
             folder, error);
    }
#else
    (void)folder;
#endif
}

void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    PassFileStep(from);
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        const text::Bilingual cause = text::SystemErrorText(error);
        throw DatabaseError(text::Bilingual{text::PathText(from) + " cannot be renamed to " +
                                                text::PathText(to) + " (" + cause.english + ")",
                                            "«" + text::PathText(from) +
                                                "» не удаётся переименовать в «" +
                                                text::PathText(to) + "»: " + cause.russian});
    }
}

void CreateSymbolicLink(const std::filesystem::path& target, const std::filesystem::path& link) {
    PassFileStep(link);
    std::error_code error;
    std::filesystem::create_symlink(target, link, error);
    if (error) {
        Fail({"the link to " + text::PathText(target) + " cannot be made",
              "ссылку на «" + text::PathText(target) + "» не удаётся создать"},
             link, error.value());
    }
}

void RemoveFile(const std::filesystem::path& file) {
    PassFileStep(file);
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) {
        Fail({"the file cannot be removed", "файл не удаётся удалить"}, file, error.value());
    }
}

void CreateFolders(const std::filesystem::path& folder) {
    PassFileStep(folder);
    try {
        std::filesystem::create_directories(folder);
    } catch (const std::filesystem::filesystem_error& error) {
        throw DatabaseError(text::Bilingual{
            error.what(), "папку «" + text::PathText(folder) + "» не удаётся создать: " +
                              text::SystemErrorText(error.code()).russian});
    }
}

void RemoveFolder(const std::filesystem::path& folder) {
    PassFileStep(folder);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) {
        Fail({"the folder cannot be removed", "папку не удаётся удалить"}, folder, error.value());
    }
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail({"the file cannot be opened", "файл не открывается"}, file, 0);
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Fail({"the file cannot be read", "файл не читается"}, file, 0);
    }
    return bytes;
}

} // namespace zorvel
