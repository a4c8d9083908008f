/*
 * Gathers changed areas into a short list of rectangles, all cut to the screen given to the
 * constructor or Reset. Add rounds and clips an area, and Join merges it with near neighbours
 * before storing it. When the list grows past kMostRects, JoinCheapestPair takes out two entries
 * and sends their union through Join again, so one merge can set off others.
 */
#include "engine/render/DirtyRegion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

Rect Union(Rect a, Rect b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

float Area(Rect rect) {
    return rect.width * rect.height;
}

float OverlapArea(Rect a, Rect b) {
    const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

// The pixels of the joint rectangle that neither rectangle covers.
float JoiningCost(Rect a, Rect b) {
    // The overlap is added back because both areas contain it. Two 10 by 10 squares 4 pixels apart
    // in a row cost 240 - 100 - 100 + 0 = 40, exactly the gap.
    return Area(Union(a, b)) - Area(a) - Area(b) + OverlapArea(a, b);
}

// Both axes must be closer than gap, and strictly so: with a gap of 8, rectangles 7 pixels apart
// are near and 8 apart are not.
bool Near(Rect a, Rect b, float gap) {
    return a.x - gap < b.x + b.width && b.x - gap < a.x + a.width && a.y - gap < b.y + b.height &&
           b.y - gap < a.y + a.height;
}

}  // namespace

void DirtyRegion::Reset(Rect screen) {
    screen_ = screen;
    rects_.clear();
}

void DirtyRegion::Add(Rect area) {
    // Written as negated comparisons so that a NaN size is turned away too.
    if (!(area.width > 0) || !(area.height > 0)) return;
    const float left = std::max(std::floor(area.x), screen_.x);
    const float top = std::max(std::floor(area.y), screen_.y);
    const float right = std::min(std::ceil(area.x + area.width), screen_.x + screen_.width);
    const float bottom = std::min(std::ceil(area.y + area.height), screen_.y + screen_.height);
    if (right <= left || bottom <= top) return;
    Join({left, top, right - left, bottom - top});
    while (rects_.size() > kMostRects) JoinCheapestPair();
}

void DirtyRegion::Join(Rect joined) {
    // Each join can bring the rectangle near others that were apart before, so the search starts over.
    for (auto near = rects_.begin(); near != rects_.end();) {
        if (Near(*near, joined, kJoiningGap) && JoiningCost(*near, joined) <= kMostJoinedPixels) {
            // The union is taken before the erase, which invalidates near.
            joined = Union(joined, *near);
            rects_.erase(near);
            near = rects_.begin();
        } else {
            ++near;
        }
    }
    rects_.push_back(joined);
}

// The two rectangles whose joint rectangle adds the fewest pixels become that one.
void DirtyRegion::JoinCheapestPair() {
    std::size_t first = 0;
    std::size_t second = 1;
    float cheapest = std::numeric_limits<float>::infinity();
    for (std::size_t a = 0; a < rects_.size(); ++a) {
        for (std::size_t b = a + 1; b < rects_.size(); ++b) {
            const float added = JoiningCost(rects_[a], rects_[b]);
            if (added < cheapest) {
                cheapest = added;
                first = a;
                second = b;
            }
        }
    }
    const Rect joined = Union(rects_[first], rects_[second]);
    // second is always the larger index, so erasing it first leaves first pointing at the right
    // entry.
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
    // The larger rectangle may now be near others, so it goes through Join.
    Join(joined);
}

void DirtyRegion::AddAll() {
    rects_.clear();
    Add(screen_);
}

float DirtyRegion::ShareOfScreen() const {
    const float screen = screen_.width * screen_.height;
    if (screen <= 0) return 0;
    float covered = 0;
    for (const Rect& rect : rects_) covered += Area(rect);
    return std::min(covered / screen, 1.f);
}

}  // namespace engine
