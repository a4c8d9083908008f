#pragma once

// When PELLORAN_SCREENSHOT_WINDOW names a window (its WindowID number), opens that window a little before the
// run's last frame, so that the frame the window saves shows it. Does nothing otherwise.
void InstallScreenshotMode();
