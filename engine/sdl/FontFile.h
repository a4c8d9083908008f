#pragma once

#include <string>
#include <string_view>

namespace engine::sdl {

// The file of the installed font that best matches a family name, as fontconfig chooses it; empty when
// fontconfig knows no font at all.
std::string FindFontFile(std::string_view family);

}  // namespace engine::sdl
