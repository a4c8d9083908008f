/*
 * Walks a folder tree, turns the matching files into clip names, sorts them and drops repeated
 * names.
 */
#include "engine/audio/ClipFolder.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {

bool IsClipExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // Lower case lets "CLICK.OGG" match; the unsigned char parameter matters because tolower is
    // undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".ogg" || extension == ".wav";
}

}  // namespace

std::vector<ClipFile> FindClipFiles(const std::filesystem::path& folder) {
    std::vector<ClipFile> clips;
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(folder, error);
    if (error) {
        log::Warning("[Audio] No sound folder at " + folder.string() + ": " + error.message());
        return clips;
    }
    for (; it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // A walk that fails midway still returns the clips found so far.
        if (error) break;
        if (!it->is_regular_file(error) || !IsClipExtension(it->path())) continue;
        // With the folder "sounds", "sounds/ui/click.ogg" becomes "ui/click.ogg" here and
        // "ui/click" below.
        std::filesystem::path name = it->path().lexically_relative(folder);
        name.replace_extension();
        clips.push_back({name.generic_string(), it->path()});
    }
    // std::unique compares neighbours, so equal names must be adjacent. The path as tie-break
    // makes the kept file independent of directory order.
    std::sort(clips.begin(), clips.end(), [](const ClipFile& a, const ClipFile& b) {
        return a.name != b.name ? a.name < b.name : a.path < b.path;
    });
    const auto duplicate = [](const ClipFile& a, const ClipFile& b) {
        if (a.name != b.name) return false;
        log::Warning("[Audio] Two sounds are named '" + a.name + "'; " + b.path.string() + " is ignored");
        return true;
    };
    clips.erase(std::unique(clips.begin(), clips.end(), duplicate), clips.end());
    return clips;
}

}  // namespace engine
