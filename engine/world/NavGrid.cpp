/*
 * Samples a walkability test into a grid of cells once, then answers questions about points and
 * walks from that grid alone. FindPath runs A* from cell centre to cell centre, and Straighten
 * then uses IsClearLine to drop the centres a walker needn't turn at. Both the search and the line
 * test refuse to pass diagonally between cells unless the two cells beside the step are free.
 * Nothing changes the grid after construction.
 */
#include "engine/world/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace engine {
namespace {

// Length of a diagonal step in cells, the square root of 2; a straight step costs 1.
constexpr float kDiagonalCost = 1.41421356f;

float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

}  // namespace

// Rounds the cell counts up, so a width of 10 with cells of 3 gives 4 columns and the last one
// reaches past max. cellSize_ must be declared before columns_ and rows_, which are computed from
// its clamped value. An empty isWalkable leaves every cell blocked.
NavGrid::NavGrid(Vec2 min, Vec2 max, float cellSize, const std::function<bool(Vec2)>& isWalkable)
    : min_(min),
      cellSize_(std::max(cellSize, 0.01f)),
      columns_(std::max(1, static_cast<int>(std::ceil((max.x - min.x) / cellSize_)))),
      rows_(std::max(1, static_cast<int>(std::ceil((max.y - min.y) / cellSize_)))),
      walkable_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), false) {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const Cell cell{column, row};
            walkable_[IndexOf(cell)] = isWalkable && isWalkable(CentreOf(cell));
        }
    }
}

std::optional<NavGrid::Cell> NavGrid::CellAt(Vec2 point) const {
    // Floor rather than a plain cast, which would turn -0.4 into column 0 and accept a point just
    // outside the grid.
    const float column = std::floor((point.x - min_.x) / cellSize_);
    const float row = std::floor((point.y - min_.y) / cellSize_);
    // Written as a negated test so that NaN coordinates are refused too, and done on floats so
    // that only values in range are cast to int.
    if (!(column >= 0 && row >= 0 && column < static_cast<float>(columns_) &&
          row < static_cast<float>(rows_)))
        return std::nullopt;
    return Cell{static_cast<int>(column), static_cast<int>(row)};
}

std::size_t NavGrid::IndexOf(Cell cell) const {
    return static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(cell.column);
}

Vec2 NavGrid::CentreOf(Cell cell) const {
    return {min_.x + (static_cast<float>(cell.column) + 0.5f) * cellSize_,
            min_.y + (static_cast<float>(cell.row) + 0.5f) * cellSize_};
}

bool NavGrid::IsWalkable(Cell cell) const {
    return cell.column >= 0 && cell.row >= 0 && cell.column < columns_ && cell.row < rows_ &&
           walkable_[IndexOf(cell)];
}

bool NavGrid::IsWalkable(Vec2 point) const {
    const std::optional<Cell> cell = CellAt(point);
    return cell && IsWalkable(*cell);
}

// Scans the whole grid, so its cost grows with the cell count, and the point itself may lie
// outside the grid. Of equally near cells the first in row order wins.
std::optional<Vec2> NavGrid::NearestWalkable(Vec2 point) const {
    std::optional<Vec2> nearest;
    float best = std::numeric_limits<float>::max();
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const Cell cell{column, row};
            if (!IsWalkable(cell)) continue;
            const float distance = Distance(CentreOf(cell), point);
            if (distance < best) {
                best = distance;
                nearest = CentreOf(cell);
            }
        }
    }
    return nearest;
}

// Visits every cell the segment touches, in order (a walk along the grid lines from cell to cell), so that
// not even the corner of a blocked cell is cut.
bool NavGrid::IsClearLine(Vec2 from, Vec2 to) const {
    std::optional<Cell> cell = CellAt(from);
    const std::optional<Cell> last = CellAt(to);
    if (!cell || !last || !IsWalkable(*cell) || !IsWalkable(*last)) return false;
    const Vec2 delta = to - from;
    const int stepX = delta.x > 0 ? 1 : -1;
    const int stepY = delta.y > 0 ? 1 : -1;
    // Gives the fraction of the segment, 0 at from and 1 at to, at which it first meets a grid
    // line on one axis; infinity when it never moves along that axis, so the other axis always
    // comes first.
    const auto firstCrossing = [this](float start, float direction, int cellIndex, float origin) {
        if (direction == 0) return std::numeric_limits<float>::infinity();
        const float edge = origin + (static_cast<float>(cellIndex) + (direction > 0 ? 1.f : 0.f)) * cellSize_;
        return (edge - start) / direction;
    };
    float nextX = firstCrossing(from.x, delta.x, cell->column, min_.x);
    float nextY = firstCrossing(from.y, delta.y, cell->row, min_.y);
    const float spanX = delta.x == 0 ? std::numeric_limits<float>::infinity() : cellSize_ / std::abs(delta.x);
    const float spanY = delta.y == 0 ? std::numeric_limits<float>::infinity() : cellSize_ / std::abs(delta.y);
    // One step per grid line between the two cells. With cells of 1 and min at 0, going from (0.5,
    // 0.5) to (2.5, 1.5) takes 3 steps: x at 0.25, y at 0.5, x at 0.75, visiting columns and rows
    // (1, 0), (1, 1) and (2, 1).
    const int steps = std::abs(last->column - cell->column) + std::abs(last->row - cell->row);
    for (int i = 0; i < steps; ++i) {
        if (std::abs(nextX - nextY) < 1e-6f) {
            // Through a corner: both cells beside it must be free as well.
            if (!IsWalkable(Cell{cell->column + stepX, cell->row}) ||
                !IsWalkable(Cell{cell->column, cell->row + stepY}))
                return false;
            cell->column += stepX;
            cell->row += stepY;
            nextX += spanX;
            nextY += spanY;
            // A corner crosses two grid lines at once, so it uses up two steps.
            ++i;
        } else if (nextX < nextY) {
            cell->column += stepX;
            nextX += spanX;
        } else {
            cell->row += stepY;
            nextY += spanY;
        }
        if (!IsWalkable(*cell)) return false;
    }
    return true;
}

std::optional<std::vector<Vec2>> NavGrid::FindPath(Vec2 from, Vec2 to) const {
    const std::optional<Cell> start = CellAt(from);
    const std::optional<Cell> goal = CellAt(to);
    if (!start || !goal || !IsWalkable(*start) || !IsWalkable(*goal)) return std::nullopt;

    // A* over the cells, eight neighbours each; a diagonal step needs both cells beside it free.
    const std::size_t count = walkable_.size();
    std::vector<float> cost(count, std::numeric_limits<float>::max());
    // The value count is no valid index and marks cells not reached yet.
    std::vector<std::size_t> cameFrom(count, count);
    using Entry = std::pair<float, std::size_t>;
    // std::greater puts the entry with the lowest estimated total on top.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const Vec2 goalCentre = CentreOf(*goal);
    cost[IndexOf(*start)] = 0;
    open.emplace(Distance(CentreOf(*start), goalCentre), IndexOf(*start));
    const std::size_t goalIndex = IndexOf(*goal);
    while (!open.empty()) {
        const std::size_t index = open.top().second;
        open.pop();
        if (index == goalIndex) break;
        const Cell cell{static_cast<int>(index % static_cast<std::size_t>(columns_)),
                        static_cast<int>(index / static_cast<std::size_t>(columns_))};
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const Cell next{cell.column + dx, cell.row + dy};
                if (!IsWalkable(next)) continue;
                const bool diagonal = dx != 0 && dy != 0;
                if (diagonal && (!IsWalkable(Cell{cell.column + dx, cell.row}) ||
                                 !IsWalkable(Cell{cell.column, cell.row + dy})))
                    continue;
                const float step = cost[index] + (diagonal ? kDiagonalCost : 1.f);
                const std::size_t nextIndex = IndexOf(next);
                // A cell may be queued again when a cheaper way to it turns up. Its older entries
                // stay in the queue and do no harm: when popped they use the current cost and
                // improve nothing.
                if (step >= cost[nextIndex]) continue;
                cost[nextIndex] = step;
                cameFrom[nextIndex] = index;
                // Costs count cells, so the remaining distance is divided by the cell size to
                // match. The straight line is never longer than the walk, which keeps the estimate
                // from hiding a shorter way.
                open.emplace(step + Distance(CentreOf(next), goalCentre) / cellSize_, nextIndex);
            }
        }
    }
    // The search emptied the queue without ever reaching the goal.
    if (cost[goalIndex] == std::numeric_limits<float>::max()) return std::nullopt;

    std::vector<Vec2> centres;
    // Follows the links back from the goal and leaves out the start cell, so the list is empty
    // when both points share a cell.
    for (std::size_t index = goalIndex; index != IndexOf(*start); index = cameFrom[index]) {
        centres.push_back(CentreOf(Cell{static_cast<int>(index % static_cast<std::size_t>(columns_)),
                                        static_cast<int>(index / static_cast<std::size_t>(columns_))}));
    }
    std::reverse(centres.begin(), centres.end());
    return Straighten(from, centres, to);
}

// Keeps only the corners a walker must turn at: from each corner it goes straight to the farthest cell it can
// see along the way.
std::vector<Vec2> NavGrid::Straighten(Vec2 from, const std::vector<Vec2>& centres, Vec2 to) const {
    std::vector<Vec2> way = centres;
    // The walk ends at the exact point asked for, not at its cell's centre; a point already on the
    // centre isn't added twice.
    if (way.empty() || !(way.back() == to)) way.push_back(to);
    std::vector<Vec2> corners;
    Vec2 at = from;
    std::size_t next = 0;
    while (next < way.size()) {
        std::size_t farthest = next;
        // Tries the farthest point first and stops before next itself: with 4 points and next at 0
        // it tests 3, 2 and 1. If none is in clear view, farthest stays at next, so the loop still
        // moves on by at least one point.
        for (std::size_t i = way.size(); i-- > next + 1;) {
            if (IsClearLine(at, way[i])) {
                farthest = i;
                break;
            }
        }
        at = way[farthest];
        corners.push_back(at);
        next = farthest + 1;
    }
    return corners;
}

}  // namespace engine
