#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class DirtyRegion;

// One frame's drawing written down as the calls it made, each with the pixels it can touch, so that the
// frame can be compared with the one before and drawn again only where the two differ.
class DrawList {
public:
    // How far ahead the comparison looks for a call that was added or dropped.
    static constexpr std::size_t kLookAhead = 8;
    // The largest polygon or slanted line, with its margin, that the window fills from a whole pixel of its
    // own, so that moved by whole pixels it fills exactly the same pixels moved.
    static constexpr float kLargestMovedShape = 256;

    // Empties the list for the next frame, keeping its memory.
    void Reset();

    void AddRect(Rect rect, Color color);
    void AddRoundedRect(Rect rect, float radius, Color color);
    void AddCircle(Vec2 center, float radius, Color color);
    void AddPolygon(std::span<const Vec2> points, Color color);
    void AddLine(Vec2 from, Vec2 to, float width, Color color);
    // drawn: the pixels the renderer puts the line on. Two texts with the same words, size, colour and
    // pixels draw the same.
    void AddText(std::string_view text, Vec2 position, float pixelSize, Color color, TextAlign align,
                 Rect drawn, bool bold = false);
    // drawn: the pixels the picture is copied to before it turns. Two pictures with the same name, tint,
    // turn and pixels draw the same, whatever rectangle they were asked for.
    void AddImage(std::string_view name, Rect dest, Color tint, float rotationDegrees, Rect drawn);

    std::size_t Size() const { return commands_.size(); }
    // Whether the first call fills all of area with an opaque colour, so nothing beneath it shows there.
    bool StartsOpaqueOver(Rect area) const;
    // Draws again, in order, every call that touches area; the renderer is expected to clip to it.
    void Replay(Renderer& renderer, Rect area) const;
    // Adds to the region every place where the two lists draw differently.
    static void AddChanges(const DrawList& before, const DrawList& now, DirtyRegion& region);
    // The same after the picture of before was moved by shift (whole pixels) on this screen. A call drawn
    // again moved by exactly the shift is unchanged where the moved picture still shows it: anywhere when
    // the window puts it on pixels moved by exactly as many (pictures, texts, rounded shapes, rectangles on
    // whole pixels, polygons and lines up to kLargestMovedShape), the others when they lie wholly on the
    // screen both times.
    static void AddChanges(const DrawList& before, const DrawList& now, Vec2 shift, Rect screen,
                           DirtyRegion& region);

private:
    enum class Kind : uint8_t { Rect, RoundedRect, Circle, Polygon, Line, Text, BoldText, Image };
    // One call's arguments; fields a kind has no use for stay zero, so equal calls compare equal.
    struct Command {
        Kind kind = Kind::Rect;
        TextAlign align = TextAlign::Left;
        Color color;
        // The rectangle asked for (a text's position and pixel size as x, y and width).
        Rect rect;
        // The pixels a text or a picture lands on.
        Rect drawn;
        // A radius, a line's width or a picture's turn.
        float value = 0;
        Vec2 from;
        Vec2 to;
        // Points of a polygon, or characters of a text or a picture's name.
        uint32_t first = 0;
        uint32_t count = 0;
        // Whole pixels the call may change.
        Rect area;
    };

    Command& Add(Kind kind, Color color, Rect area);
    void StoreCharacters(Command& command, std::string_view text);
    std::string_view Characters(const Command& command) const;
    std::span<const Vec2> Points(const Command& command) const;
    static bool Same(const DrawList& a, const Command& ca, const DrawList& b, const Command& cb,
                     Vec2 shift = {});
    static bool SameAfterShift(const DrawList& a, const Command& ca, const DrawList& b, const Command& cb,
                               Vec2 shift, Rect screen);

    std::vector<Command> commands_;
    std::vector<Vec2> points_;
    std::string characters_;
};

}  // namespace engine
