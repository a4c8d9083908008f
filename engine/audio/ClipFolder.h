#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct ClipFile {
    // The path inside the folder without the extension, with '/' between folders ("ui/click").
    std::string name;
    std::filesystem::path path;
};

// The .ogg and .wav files under a folder, sorted by name. A missing folder gives none after a warning; of two
// files with the same name (click.ogg and click.wav) the first is kept and the other reported.
std::vector<ClipFile> FindClipFiles(const std::filesystem::path& folder);

}  // namespace engine
