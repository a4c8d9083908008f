#pragma once

// When PELLORAN_SCENARIO names a scenario file (scripts/scenarios/*.txt), plays it in the running game: its
// shots are written where PELLORAN_SCREENSHOT says (engine/sdl/FrameCapture.h), and the game quits after
// its last step. A scenario that can't be read is reported and the game plays on without it.
void InstallScreenshotMode();
