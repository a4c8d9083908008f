/*
 * Averages the time between frames and draws it as text on a rounded background. Update measures
 * every frame but rewrites the text only once kRefreshSeconds have passed; Draw just reads that
 * text and draws nothing until the first Update has filled it.
 */
#include "presentation/island/FrameTimeReadout.h"

#include <cstdio>

#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"
#include "presentation/island/IslandPalette.h"

void FrameTimeReadout::Update() {
    const float milliseconds = engine::Time::UnscaledDeltaTime() * 1000;
    // The first frame is taken whole so the average need not climb from 0; later, an average of 16
    // ms and a frame of 26 ms give 17 ms.
    smoothedMilliseconds_ =
        measured_ ? engine::Lerp(smoothedMilliseconds_, milliseconds, kSmoothing) : milliseconds;
    measured_ = true;
    sinceRefresh_ += engine::Time::UnscaledDeltaTime();
    if (!shown_.empty() && sinceRefresh_ < kRefreshSeconds) return;
    sinceRefresh_ = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", static_cast<double>(smoothedMilliseconds_));
    shown_ = text;
}

void FrameTimeReadout::Draw(engine::Renderer& renderer) const {
    if (shown_.empty()) return;
    const engine::Vec2 screen = renderer.ScreenSize();
    const float textSize = screen.y / 48;
    const float margin = textSize * 0.6f;
    const engine::Vec2 measured = renderer.MeasureText(shown_, textSize);
    const float padding = textSize * 0.35f;
    renderer.FillRoundedRect({margin, margin, measured.x + 2 * padding, measured.y + padding}, padding,
                             island_palette::kReadoutBackground);
    renderer.DrawText(shown_, {margin + padding, margin + padding / 2}, textSize,
                      island_palette::kReadoutText);
}
