#pragma once

#include <string_view>

// The two small scenes loaded before the gameplay scene, which stay for the whole run: "Loading" holds the
// shield that takes the fingers while the world changes, "CoverScene" the cover that shuts while a mini-game
// scene comes or goes. Their canvases, like the loading screen's, draw over the gameplay scene's interface by
// their sorting order.
namespace startup_scenes {

inline constexpr std::string_view kLoading = "Loading";
inline constexpr std::string_view kCover = "CoverScene";

// Sorting orders of the canvases drawn over the gameplay scene (whose canvases keep 0).
inline constexpr int kShieldOrder = 10;
inline constexpr int kCoverOrder = 20;
inline constexpr int kLoadingScreenOrder = 30;

// Registers both builders once; a second call does nothing.
void Register();
// Loads at once those of the two that are registered and not loaded yet (a gameplay scene started without
// the loading screen).
void LoadMissing();

}  // namespace startup_scenes
