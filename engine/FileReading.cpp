/*
 * Turns a path into either its whole text or a status with a reason, narrowing down in order:
 * lstat tells an absent entry from an unusable one, open and fstat settle what was really opened,
 * and only then is content read. Type and size are judged on the open descriptor, so they describe
 * the very file being read even if the path is replaced meanwhile. A failure never carries partial
 * text.
 */
#include "engine/FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

FileText Failure(FileReadStatus status, const std::filesystem::path& file, const std::string& why) {
    return {status, {}, file.string() + ": " + why};
}

// Closes the descriptor on every return path; the negative value of a failed open is left alone.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

FileText ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    struct stat entry {};
    // lstat doesn't follow links, so a link to nothing passes here and ends as CannotOpen, not
    // Missing.
    if (::lstat(file.c_str(), &entry) != 0) {
        // ENOTDIR means a parent in the path isn't a folder, so nothing can exist there.
        if (errno == ENOENT || errno == ENOTDIR)
            return Failure(FileReadStatus::Missing, file, "there is no file");
        return Failure(FileReadStatus::CannotOpen, file, std::strerror(errno));
    }
    // Non-blocking, so that opening a pipe with no writer returns at once instead of waiting for one.
    const Descriptor opened{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (opened.fd < 0) {
        const bool dangling = errno == ENOENT && S_ISLNK(entry.st_mode);
        return Failure(
            FileReadStatus::CannotOpen, file,
            dangling ? "it is a link to nothing" : std::string("can't be opened: ") + std::strerror(errno));
    }
    struct stat openedEntry {};
    if (::fstat(opened.fd, &openedEntry) != 0)
        return Failure(FileReadStatus::ReadFailed, file, std::strerror(errno));
    if (!S_ISREG(openedEntry.st_mode))
        return Failure(FileReadStatus::NotRegularFile, file, "not a regular file");
    // Refuses by the reported size before reserving memory; a file of exactly maxBytes passes.
    if (static_cast<std::size_t>(openedEntry.st_size) > maxBytes) {
        return Failure(FileReadStatus::Refused, file,
                       std::to_string(openedEntry.st_size) + " bytes, more than the " +
                           std::to_string(maxBytes) + " allowed");
    }

    FileText result{FileReadStatus::Read, {}, {}};
    result.text.reserve(static_cast<std::size_t>(openedEntry.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(opened.fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived, so it is simply tried again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Failure(FileReadStatus::ReadFailed, file, std::strerror(errno));
        if (count == 0) break;
        // A file that grows while it is read is still held to the limit.
        if (result.text.size() + static_cast<std::size_t>(count) > maxBytes) {
            return Failure(FileReadStatus::Refused, file,
                           "more than the " + std::to_string(maxBytes) + " bytes allowed");
        }
        result.text.append(buffer, static_cast<std::size_t>(count));
    }
    return result;
}

}  // namespace engine
