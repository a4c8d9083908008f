#pragma once

#include <filesystem>

namespace engine {

// The per-application data folder: $PELLORAN_DATA_DIR when set (every test sets it), otherwise
// $XDG_DATA_HOME/pelloran or ~/.local/share/pelloran. Created on first use.
class DataFolder {
public:
    static std::filesystem::path Path();
};

// Replaces a file's content so that a crash or a full disk leaves either the old or the new content:
// writes a temporary file beside it, flushes it to disk and renames it over the target.
// Returns false (and leaves the target as it was) when any step fails; the reason goes to error.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content, std::string& error);

}  // namespace engine
