/*
 * Records drawing calls as commands, replays those that touch an area, and compares two recordings
 * to find what must be drawn again. Each public Add function stores its arguments with a padded
 * pixel area in commands_; polygon corners and characters go to shared buffers, which a command
 * refers to by offset and count. Replay uses the stored areas to skip commands, while AddChanges
 * pairs the commands of two lists and hands the areas of unpaired ones to a DirtyRegion. Both
 * depend on commands staying in the order they were called.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/DirtyRegion.h"

namespace engine {
namespace {

// Every area is grown by this many pixels beyond its whole pixels, for the rounding of the renderers.
constexpr float kMargin = 2;

// Rounds outwards, then adds the margin on each side. The width is measured from the already
// lowered left edge: 10.3 to 20.5 becomes 8 to 23, a width of 15.
Rect PixelArea(float left, float top, float right, float bottom) {
    left = std::floor(left) - kMargin;
    top = std::floor(top) - kMargin;
    return {left, top, std::ceil(right) + kMargin - left, std::ceil(bottom) + kMargin - top};
}

Rect PixelArea(Rect rect) {
    return PixelArea(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
}

// The box around the points, widened by grow before rounding. The empty case is answered first
// because front() needs at least one point.
Rect PointsArea(std::span<const Vec2> points, float grow) {
    if (points.empty()) return {};
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return PixelArea(low.x - grow, low.y - grow, high.x + grow, high.y + grow);
}

// The rectangle turned about its centre, as the rectangle around it.
Rect TurnedArea(Rect rect, float degrees) {
    // An unturned rectangle keeps its own edges, without the float rounding of going through the
    // centre.
    if (degrees == 0) return PixelArea(rect);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::abs(std::cos(radians));
    const float sin = std::abs(std::sin(radians));
    // Each half size sums what both sides contribute along that axis; the absolute values make
    // this hold in every quadrant. A 100 by 20 rectangle turned by 90 degrees gets half sizes of
    // about 10 and 50.
    const float halfWidth = (rect.width * cos + rect.height * sin) / 2;
    const float halfHeight = (rect.width * sin + rect.height * cos) / 2;
    const Vec2 center = rect.Center();
    return PixelArea(center.x - halfWidth, center.y - halfHeight, center.x + halfWidth,
                     center.y + halfHeight);
}

Rect Moved(Rect rect, Vec2 shift) {
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

bool Inside(Rect inner, Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

Rect Intersection(Rect a, Rect b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    // All misses give the same empty rectangle, so two fills that both lie outside the compared
    // part count as equal in SameAfterShift.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

bool OnWholePixels(Rect rect) {
    const auto whole = [](float value) { return std::floor(value) == value; };
    return whole(rect.x) && whole(rect.y) && whole(rect.width) && whole(rect.height);
}

// Rectangles that only touch do not overlap: one ending at x = 10 and one starting there share no
// pixel.
bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// The three buffers are emptied together, since commands hold offsets into the other two.
void DrawList::Reset() {
    commands_.clear();
    points_.clear();
    characters_.clear();
}

// The reference points into commands_ and is good only until the next command is added, so callers
// fill in the remaining fields at once.
DrawList::Command& DrawList::Add(Kind kind, Color color, Rect area) {
    Command& command = commands_.emplace_back();
    command.kind = kind;
    command.color = color;
    command.area = area;
    return command;
}

void DrawList::StoreCharacters(Command& command, std::string_view text) {
    // An offset is kept instead of a view because characters_ may move its memory as it grows. It
    // is read before the append, so it marks the first new character.
    command.first = static_cast<uint32_t>(characters_.size());
    command.count = static_cast<uint32_t>(text.size());
    characters_.append(text);
}

std::string_view DrawList::Characters(const Command& command) const {
    return std::string_view(characters_).substr(command.first, command.count);
}

std::span<const Vec2> DrawList::Points(const Command& command) const {
    return std::span(points_).subspan(command.first, command.count);
}

void DrawList::AddRect(Rect rect, Color color) {
    Add(Kind::Rect, color, PixelArea(rect)).rect = rect;
}

void DrawList::AddRoundedRect(Rect rect, float radius, Color color) {
    Command& command = Add(Kind::RoundedRect, color, PixelArea(rect));
    command.rect = rect;
    command.value = radius;
}

void DrawList::AddCircle(Vec2 center, float radius, Color color) {
    Command& command =
        Add(Kind::Circle, color,
            PixelArea(center.x - radius, center.y - radius, center.x + radius, center.y + radius));
    command.from = center;
    command.value = radius;
}

void DrawList::AddPolygon(std::span<const Vec2> points, Color color) {
    Command& command = Add(Kind::Polygon, color, PointsArea(points, 0));
    // Taken before the insert, so it is the index of this polygon's first corner in points_.
    command.first = static_cast<uint32_t>(points_.size());
    command.count = static_cast<uint32_t>(points.size());
    points_.insert(points_.end(), points.begin(), points.end());
}

void DrawList::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 ends[] = {from, to};
    // Half the width on every side also covers the corners of a slanted band. Lines thinner than a
    // pixel count as one pixel wide here, so a width of 0.2 still grows the area by 0.5, while the
    // command keeps the width as given.
    Command& command = Add(Kind::Line, color, PointsArea(ends, std::max(width, 1.f) / 2));
    command.from = from;
    command.to = to;
    command.value = width;
}

void DrawList::AddText(std::string_view text, Vec2 position, float pixelSize, Color color, TextAlign align,
                       Rect drawn, bool bold) {
    // The area comes from the pixels the text lands on, not from position, which depends on the
    // alignment.
    Command& command = Add(bold ? Kind::BoldText : Kind::Text, color, PixelArea(drawn));
    command.align = align;
    command.rect = {position.x, position.y, pixelSize, 0};
    command.drawn = drawn;
    StoreCharacters(command, text);
}

void DrawList::AddImage(std::string_view name, Rect dest, Color tint, float rotationDegrees, Rect drawn) {
    // The area is that of the drawn pixels after the turn; dest is kept only to repeat the call in
    // Replay.
    Command& command = Add(Kind::Image, tint, TurnedArea(drawn, rotationDegrees));
    command.rect = dest;
    command.drawn = drawn;
    command.value = rotationDegrees;
    StoreCharacters(command, name);
}

// Looks at the first command alone: an opaque fill recorded later gives false even if it covers
// the area. The fill may reach beyond the area but must not fall short of it on any side.
bool DrawList::StartsOpaqueOver(Rect area) const {
    if (commands_.empty()) return false;
    const Command& first = commands_.front();
    const Rect& rect = first.rect;
    // On whole pixels only, where no renderer's rounding can leave an edge uncovered.
    const auto whole = [](float value) { return std::floor(value) == value; };
    return first.kind == Kind::Rect && first.color.a >= 1 && whole(rect.x) && whole(rect.y) &&
           whole(rect.width) && whole(rect.height) && rect.x <= area.x && rect.y <= area.y &&
           rect.x + rect.width >= area.x + area.width && rect.y + rect.height >= area.y + area.height;
}

void DrawList::Replay(Renderer& renderer, Rect area) const {
    for (const Command& command : commands_) {
        // Skipping leaves the order of the remaining calls intact, which matters wherever they
        // overlap or are translucent.
        if (!Overlap(command.area, area)) continue;
        switch (command.kind) {
            case Kind::Rect:
                renderer.FillRect(command.rect, command.color);
                break;
            case Kind::RoundedRect:
                renderer.FillRoundedRect(command.rect, command.value, command.color);
                break;
            case Kind::Circle:
                renderer.FillCircle(command.from, command.value, command.color);
                break;
            case Kind::Polygon:
                renderer.FillPolygon(Points(command), command.color);
                break;
            case Kind::Line:
                renderer.DrawLine(command.from, command.to, command.value, command.color);
                break;
            case Kind::Text:
                renderer.DrawText(Characters(command), {command.rect.x, command.rect.y}, command.rect.width,
                                  command.color, command.align);
                break;
            case Kind::BoldText:
                renderer.DrawBoldText(Characters(command), {command.rect.x, command.rect.y},
                                      command.rect.width, command.color, command.align);
                break;
            case Kind::Image:
                renderer.DrawImage(Characters(command), command.rect, command.color, command.value);
                break;
        }
    }
}

// Whether cb draws what ca drew, moved by shift. Only the fields that its kind uses are compared,
// and corners and characters are read from the list each command belongs to, because equal
// contents can sit at different offsets.
bool DrawList::Same(const DrawList& a, const Command& ca, const DrawList& b, const Command& cb, Vec2 shift) {
    if (ca.kind != cb.kind || ca.color != cb.color) return false;
    switch (ca.kind) {
        case Kind::Rect:
            return Moved(ca.rect, shift) == cb.rect;
        case Kind::RoundedRect:
            return Moved(ca.rect, shift) == cb.rect && ca.value == cb.value;
        case Kind::Circle:
            return ca.from + shift == cb.from && ca.value == cb.value;
        case Kind::Polygon: {
            const std::span<const Vec2> pointsA = a.Points(ca);
            const std::span<const Vec2> pointsB = b.Points(cb);
            // With both ends given, std::equal also returns false for polygons with different
            // numbers of corners.
            return std::equal(pointsA.begin(), pointsA.end(), pointsB.begin(), pointsB.end(),
                              [shift](Vec2 pa, Vec2 pb) { return pa + shift == pb; });
        }
        case Kind::Line:
            return ca.from + shift == cb.from && ca.to + shift == cb.to && ca.value == cb.value;
        case Kind::Text:
        case Kind::BoldText:
            // Position and alignment are left out on purpose: what counts is the pixels covered
            // and the pixel size, which is held in rect.width.
            return Moved(ca.drawn, shift) == cb.drawn && ca.rect.width == cb.rect.width &&
                   a.Characters(ca) == b.Characters(cb);
        case Kind::Image:
            return Moved(ca.drawn, shift) == cb.drawn && ca.value == cb.value &&
                   a.Characters(ca) == b.Characters(cb);
    }
    return false;
}

// Decides whether moving the old pixels by shift already gives what cb would draw. Kinds that pass
// their own test return early; those that break out of the switch must also lie wholly on the
// screen in both lists.
bool DrawList::SameAfterShift(const DrawList& a, const Command& ca, const DrawList& b, const Command& cb,
                              Vec2 shift, Rect screen) {
    if (ca.kind != cb.kind) return false;
    switch (ca.kind) {
        case Kind::Rect:
            if (OnWholePixels(ca.rect) && OnWholePixels(cb.rect) && ca.color == cb.color) {
                // The part the moved picture still shows, which is all a fill over the whole screen keeps.
                const Rect kept = Intersection(screen, Moved(screen, shift));
                // On an 800 by 600 screen moved right by 10, kept runs from x = 10 to 800. A
                // full-screen fill moves to 10 to 810 and is cut to 10 to 800, as is the new fill,
                // so the two match although their uncut rectangles differ.
                return Intersection(Moved(ca.rect, shift), kept) == Intersection(cb.rect, kept);
            }
            break;
        case Kind::RoundedRect:
        case Kind::Circle:
        case Kind::Text:
        case Kind::BoldText:
            return Same(a, ca, b, cb, shift);
        case Kind::Image:
            // A turned picture has to pass the stricter test at the end.
            if (ca.value == 0) return Same(a, ca, b, cb, shift);
            break;
        case Kind::Polygon:
        case Kind::Line:
            // An axis-aligned line is a rectangle between pixels, which is rounded differently off the
            // screen.
            if (ca.kind == Kind::Line && (ca.from.x == ca.to.x || ca.from.y == ca.to.y)) break;
            // The area includes the margin: a line of width 2 from (0, 0) to (250, 100) has an
            // area 256 wide and passes, while one ending at x = 251 does not.
            if (std::max(ca.area.width, ca.area.height) <= kLargestMovedShape)
                return Same(a, ca, b, cb, shift);
            // A larger shape counts as changed even when it lies wholly on the screen.
            return false;
    }
    // The margin counts here too, so a shape starting 1 pixel from the screen's left edge is drawn
    // again.
    return Inside(ca.area, screen) && Inside(cb.area, screen) && Same(a, ca, b, cb, shift);
}

// The lists are walked side by side; where they part, a call that was added or dropped is found by looking
// a few calls ahead in each, so that one new picture does not make every call after it look changed.
void DrawList::AddChanges(const DrawList& before, const DrawList& now, DirtyRegion& region) {
    // A zero shift selects Same, so the empty screen passed here is never read.
    AddChanges(before, now, {}, {}, region);
}

// Only areas of unpaired commands are added. The strips that the shift uncovers are not added for
// their own sake, so a caller that moves the picture has to add them itself.
void DrawList::AddChanges(const DrawList& before, const DrawList& now, Vec2 shift, Rect screen,
                          DirtyRegion& region) {
    const auto& was = before.commands_;
    const auto& is = now.commands_;
    std::size_t i = 0;
    std::size_t j = 0;
    const bool moved = shift != Vec2{};
    const auto same = [&](std::size_t a, std::size_t b) {
        return moved ? SameAfterShift(before, was[a], now, is[b], shift, screen)
                     : Same(before, was[a], now, is[b]);
    };
    while (i < was.size() && j < is.size()) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        // For A, B, C before and A, X, B, C now, the walk stops at B against X. One step ahead in
        // the new list B matches, so added becomes 1, only X's area is added, and B and C pair up
        // again.
        std::size_t added = 0;
        std::size_t dropped = 0;
        // The nearest match wins, and at equal distance an added call is preferred to a dropped
        // one. A mismatch costs at most 16 comparisons.
        for (std::size_t ahead = 1; ahead <= kLookAhead && !added && !dropped; ++ahead) {
            if (j + ahead < is.size() && same(i, j + ahead)) added = ahead;
            if (!added && i + ahead < was.size() && same(i + ahead, j)) dropped = ahead;
        }
        // With no match in reach the call counts as replaced: both areas are added and both lists
        // advance, so the walk always makes progress.
        if (!added && !dropped) added = dropped = 1;
        for (; added > 0; --added) region.Add(is[j++].area);
        // What the call drew was moved with the picture.
        for (; dropped > 0; --dropped) region.Add(Moved(was[i++].area, shift));
    }
    // Leftovers of either list have no partner. If A, B becomes B, A, the new B is added as an
    // extra call, A pairs up, and the old B is added here.
    for (; i < was.size(); ++i) region.Add(Moved(was[i].area, shift));
    for (; j < is.size(); ++j) region.Add(is[j].area);
}

}  // namespace engine
