#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {

// The walkable ground of a stretch of the world plane as a grid of square cells, and the shortest walks
// across it: a walk never crosses a cell the ground's test called blocked, nor cuts the corner of one.
class NavGrid {
public:
    // Cells of `cellSize` cover the rectangle from `min` to `max`; a cell is walkable when its centre is.
    NavGrid(Vec2 min, Vec2 max, float cellSize, const std::function<bool(Vec2)>& isWalkable);

    bool IsWalkable(Vec2 point) const;
    // The centre of the walkable cell nearest to the point; nothing when no cell is walkable.
    std::optional<Vec2> NearestWalkable(Vec2 point) const;
    // The corners of a walk from `from` to `to`, without the start and ending at `to`; nothing when `to`
    // can't be reached from `from` or either lies off the walkable ground.
    std::optional<std::vector<Vec2>> FindPath(Vec2 from, Vec2 to) const;
    // Whether the straight line between the two points stays on walkable ground.
    bool IsClearLine(Vec2 from, Vec2 to) const;

private:
    struct Cell {
        int column = 0;
        int row = 0;
    };

    std::optional<Cell> CellAt(Vec2 point) const;
    std::size_t IndexOf(Cell cell) const;
    Vec2 CentreOf(Cell cell) const;
    bool IsWalkable(Cell cell) const;
    std::vector<Vec2> Straighten(Vec2 from, const std::vector<Vec2>& centres, Vec2 to) const;

    Vec2 min_;
    float cellSize_;
    int columns_;
    int rows_;
    std::vector<bool> walkable_;
};

}  // namespace engine
