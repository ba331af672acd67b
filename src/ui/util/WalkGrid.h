// The walkability grid of the current map and the small map and angle
// helpers that scene code, route planning and features share.
//
// WalkGrid reads the map's walk cells (set by map loading): a cell value of
// 5 or more is walkable, anything else, and every cell outside the grid, is
// blocked. Cells are SceneMath::CellWidth x CellHeight world units; world x
// grows with the column, y with the row. The line walks share one stepper,
// so they are not re-entrant. Main thread only.
//
//   if (!WalkGrid::IsLineWalkable(x1, y1, x2, y2)) target = WalkGrid::NearestWalkablePoint(x1, y1, x2, y2);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace ui {

// The walk cells of one map: one row of cell values per y.
struct WalkData {
    static constexpr int32_t kWalkable = 5;  // the first walkable cell kind
    static constexpr int32_t kKindB = 7;
    static constexpr int32_t kKindC = 8;

    int32_t columns = 0;
    int32_t rows = 0;
    std::vector<std::vector<int32_t>> cells;

    // -1 for any cell that cannot be read (outside the grid or negative).
    int32_t GetCell(int32_t x, int32_t y) const;
    bool IsWalkable(int32_t x, int32_t y) const { return GetCell(x, y) >= kWalkable; }
};

// A Bresenham line over cells, start and end included (the start cell
// first). A fresh stepper has no line: HasNext is false, Count 0.
class GridLineStepper {
public:
    void Start(float x0, float y0, float x1, float y1);
    void SetLine(float x0, float y0, float x1, float y1) { Start(x0, y0, x1, y1); }
    bool HasNext() const { return step_ <= major_; }
    // The cells of the line.
    int64_t Count() const { return major_ + 1; }
    // The current cell, then advances by up to n cells, stopping on the end
    // cell; the call that returns the end cell finishes the line (also with
    // n 0, which otherwise never advances).
    engine::Vector2 Next(int32_t n = 1);
    engine::Vector2 Advance(int32_t n) { return Next(n); }

private:
    int32_t x_ = 0, y_ = 0;
    int32_t sx_ = 1, sy_ = 1;
    int64_t major_ = -1, minor_ = 0;
    int64_t error_ = 0;
    int64_t step_ = 0;
    bool xMajor_ = true;
};

class WalkGrid {
public:
    // The current map's walk cells; none before a map is loaded.
    static inline std::shared_ptr<const WalkData> grid;

    static engine::Vector2 CellOf(double x, double y);
    static engine::Vector2 CellCenter(double cx, double cy);
    static engine::Vector2 SnapToCellCenter(float x, float y);
    // -1 without a grid or outside it; a negative cell throws std::out_of_range.
    static int32_t Cell(int32_t x, int32_t y);
    static bool IsLineWalkable(float x1, float y1, float x2, float y2);
    // Walking from cell B toward cell A: the first walkable cell; A when none is.
    static engine::Vector2 FirstWalkableCell(float ax, float ay, float bx, float by);
    static engine::Vector2 NearestWalkablePoint(float ax, float ay, float bx, float by);

private:
    static bool Walkable(const engine::Vector2& cell);
    static GridLineStepper stepper_;
};

class MapKind {
public:
    // Below 20000; 0 stands for the own character's current map (which
    // must be known: std::logic_error before the own character's data).
    static bool IsSmallId(int32_t mapId);
    static bool IsBand200Id(int32_t mapId);
    // Small ids rounded down to a whole hundred; other ids unchanged.
    static int32_t BaseId(int32_t mapId);
};

class AngleMath {
public:
    static constexpr double RadToDegFactor = 57.29577951308232;

    static double Atan2Between(float x1, float y1, float x2, float y2);
    static double Atan2BetweenInt(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    static double RadToDeg(double radians) { return radians * RadToDegFactor; }
    static float Distance(float x1, float y1, float x2, float y2);
};

}  // namespace ui
