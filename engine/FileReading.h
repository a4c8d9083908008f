#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// What became of reading a file.
enum class FileReadStatus {
    Read,
    // Nothing is at the path, not even a link.
    Missing,
    // Something is at the path but can't be opened: no permission, or a link that leads nowhere.
    CannotOpen,
    // It opens but isn't a regular file (a pipe, a device, a folder): reading it could hang or never end.
    NotRegularFile,
    // More than the reader agreed to take: too large, or (a JSON file) nested too deep.
    Refused,
    // Opened, then reading failed.
    ReadFailed,
};

struct FileText {
    FileReadStatus status = FileReadStatus::Missing;
    std::string text;
    // Why the text isn't there, for the log; empty when read.
    std::string error;

    bool Ok() const { return status == FileReadStatus::Read; }
};

// Reads a whole regular file of at most maxBytes. Never blocks on a pipe and never reads a device, so a file
// put in the game's way can't hang it or exhaust its memory.
FileText ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes = 16u << 20);

}  // namespace engine
