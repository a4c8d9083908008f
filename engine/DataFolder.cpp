/*
 * Picks the data folder and replaces files by way of a temporary one. The order of the steps
 * matters: the content is written, flushed and closed before the rename, or a power cut could
 * leave the target's name on content that never reached the disk. Once the rename has succeeded,
 * the call reports success whatever the remaining steps do.
 */
#include "engine/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/DataFolderPersist.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::filesystem::path ChooseDataFolder() {
    // The first variable that is set and not empty wins. This one is used as it stands: /tmp/a
    // gives /tmp/a, while the same value in XDG_DATA_HOME gives /tmp/a/pelloran.
    if (const char* custom = std::getenv("PELLORAN_DATA_DIR"); custom && *custom) return custom;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "pelloran";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "pelloran";
    }
    return std::filesystem::current_path() / "pelloran-data";
}

}  // namespace

std::filesystem::path DataFolder::Path() {
    std::filesystem::path folder = ChooseDataFolder();
    // With an error code, a failure is logged instead of thrown; the path is returned all the
    // same.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) log::Error("Can't create the data folder " + folder.string() + ": " + error.message());
    return folder;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content, std::string& error) {
    // In the same folder as the target, because a rename can't cross file systems.
    const std::filesystem::path temporary = target.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "can't create " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        // A signal arrived before any byte was written, so the same piece is tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = "can't write " + temporary.string() + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        // A write may take less than it was offered: if 60 of 100 bytes went out, the next round
        // starts 60 further on with 40 left.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = "can't flush " + temporary.string() + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = "can't replace " + target.string() + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int folder = ::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that can't be opened is no failure, as the target already has its new content.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    PersistDataFolder();
    return true;
}

}  // namespace engine
