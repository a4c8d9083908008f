#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

// The parts of the screen that must be drawn again, as a few whole-pixel rectangles: a change next to another
// one joins its rectangle when the joint rectangle adds only a few pixels that did not change, and past a
// handful of rectangles the two that cost the fewest extra pixels together become one. Rectangles may
// overlap where joining them would cost more (the two strips a diagonal pan uncovers, at their corner):
// drawing a pixel twice gives the same picture.
class DirtyRegion {
public:
    // Rectangles closer than this many pixels are joined: drawing the gap costs less than a second pass.
    static constexpr float kJoiningGap = 8;
    // Near rectangles are joined only when that adds at most this many pixels that neither covers.
    static constexpr float kMostJoinedPixels = 32 * 32;
    static constexpr std::size_t kMostRects = 16;

    explicit DirtyRegion(Rect screen = {}) : screen_(screen) {}

    // Starts again, empty, on a screen of this size.
    void Reset(Rect screen);
    // Takes in an area, grown to whole pixels and cut to the screen; an area off the screen adds nothing.
    void Add(Rect area);
    // The whole screen.
    void AddAll();

    bool Empty() const { return rects_.empty(); }
    const std::vector<Rect>& Rects() const { return rects_; }
    // The pixels the rectangles cover, as a share of the screen's (at most 1; overlaps count twice).
    float ShareOfScreen() const;

private:
    void Join(Rect area);
    void JoinCheapestPair();

    Rect screen_;
    std::vector<Rect> rects_;
};

}  // namespace engine
