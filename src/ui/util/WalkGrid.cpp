/*
 * Answers walkability questions on a grid of cells and holds small map id and angle helpers. Scene
 * points are first turned into cells; a stepper then visits the cells between two of them, and the
 * line queries test these against the current grid. The queries share one stepper that keeps its
 * state between calls, so one walk must be over before another starts. Without a grid no cell
 * counts as walkable.
 */
#include "ui/util/WalkGrid.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/OutsideNumbers.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"

namespace ui {

GridLineStepper WalkGrid::stepper_;

int32_t WalkData::GetCell(int32_t x, int32_t y) const {
    // Rows are indexed by y and may differ in length, so x is checked against its own row.
    if (x < 0 || y < 0 || y >= int32_t(cells.size())) return -1;
    const std::vector<int32_t>& row = cells[std::size_t(y)];
    if (x >= int32_t(row.size())) return -1;
    return row[std::size_t(x)];
}

// Bresenham's line: from (0,0) to (3,1) major_ is 3, minor_ 1 and error_ starts at -1; single
// steps then give (0,0), (1,0), (2,1), (3,1).
void GridLineStepper::Start(float x0, float y0, float x1, float y1) {
    x_ = engine::CheckedInt<int32_t>(x0, "grid line", "start x");
    y_ = engine::CheckedInt<int32_t>(y0, "grid line", "start y");
    const int32_t ex = engine::CheckedInt<int32_t>(x1, "grid line", "end x");
    const int32_t ey = engine::CheckedInt<int32_t>(y1, "grid line", "end y");
    // The spans of two int32 ends need 33 bits.
    const int64_t dx = std::llabs(int64_t(ex) - x_), dy = std::llabs(int64_t(ey) - y_);
    // Equal ends give -1, which does no harm: an axis with span 0 is never stepped.
    sx_ = ex > x_ ? 1 : -1;
    sy_ = ey > y_ ? 1 : -1;
    xMajor_ = dy <= dx;
    major_ = xMajor_ ? dx : dy;
    minor_ = xMajor_ ? dy : dx;
    error_ = 2 * minor_ - major_;
    step_ = 0;
}

// Returns the cell held before advancing, so the first call gives the start; a larger n skips
// cells but stops at the end cell.
engine::Vector2 GridLineStepper::Next(int32_t n) {
    engine::Vector2 cell{float(x_), float(y_)};
    // The end cell was reached by an earlier call: returning it ends the line.
    if (step_ == major_) {
        ++step_;
        return cell;
    }
    for (int32_t i = 0; i < n && step_ < major_; ++i) {
        while (error_ >= 0) {  // a tie steps the minor axis first
            if (xMajor_)
                y_ += sy_;
            else
                x_ += sx_;
            error_ -= 2 * major_;
        }
        error_ += 2 * minor_;
        if (xMajor_)
            x_ += sx_;
        else
            y_ += sy_;
        ++step_;
    }
    return cell;
}

engine::Vector2 WalkGrid::CellOf(double x, double y) {
    const double w = framework::SceneMath::CellWidth, h = framework::SceneMath::CellHeight;
    // Truncation goes toward zero, so a point less than one cell below 0 still lands in cell 0.
    return engine::Vector2(float(std::trunc(x / w)), float(std::trunc(y / h)));
}

engine::Vector2 WalkGrid::CellCenter(double cx, double cy) {
    const double w = framework::SceneMath::CellWidth, h = framework::SceneMath::CellHeight;
    return engine::Vector2(float(std::trunc(w * cx + w * 0.5)), float(std::trunc(h * cy + h * 0.5)));
}

engine::Vector2 WalkGrid::SnapToCellCenter(float x, float y) {
    engine::Vector2 cell = CellOf(x, y);
    return CellCenter(cell.x, cell.y);
}

int32_t WalkGrid::Cell(int32_t x, int32_t y) {
    // Negative indices throw, while those past the far edges give -1.
    if (x < 0 || y < 0) throw std::out_of_range("walk cell outside the grid");
    if (!grid) return -1;
    return grid->GetCell(x, y);
}

bool WalkGrid::Walkable(const engine::Vector2& cell) {
    return grid && grid->IsWalkable(engine::CheckedInt<int32_t>(cell.x, "walk grid", "cell x"),
                                    engine::CheckedInt<int32_t>(cell.y, "walk grid", "cell y"));
}

bool WalkGrid::IsLineWalkable(float x1, float y1, float x2, float y2) {
    const engine::Vector2 a = CellOf(x1, y1), b = CellOf(x2, y2);
    stepper_.Start(a.x, a.y, b.x, b.y);
    while (stepper_.HasNext())
        if (!Walkable(stepper_.Next())) return false;
    return true;
}

// Takes cells, not scene points, and walks from b back toward a; if none is walkable, the result
// is a's cell.
engine::Vector2 WalkGrid::FirstWalkableCell(float ax, float ay, float bx, float by) {
    engine::Vector2 result(bx, by);
    stepper_.Start(bx, by, ax, ay);
    while (stepper_.HasNext()) {
        result = stepper_.Next();
        if (Walkable(result)) break;
    }
    return result;
}

engine::Vector2 WalkGrid::NearestWalkablePoint(float ax, float ay, float bx, float by) {
    const engine::Vector2 a = CellOf(ax, ay), b = CellOf(bx, by);
    const engine::Vector2 cell = FirstWalkableCell(a.x, a.y, b.x, b.y);
    return CellCenter(cell.x, cell.y);
}

bool MapKind::IsSmallId(int32_t mapId) {
    // Id 0 stands for the own character's current map.
    if (mapId != 0) return mapId < 20000;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::logic_error("the current map is not known before the own character's data");
    return own->MapId < 20000;
}

// True for 20000 to 29999: 19999 gives -1, which wraps to a huge unsigned value and fails the
// comparison.
bool MapKind::IsBand200Id(int32_t mapId) { return uint32_t(int64_t(mapId) - 20000) < 10000u; }

// Small ids drop their last two digits, 12345 becoming 12300; others return unchanged.
int32_t MapKind::BaseId(int32_t mapId) {
    if (!IsSmallId(mapId)) return mapId;
    return int32_t(std::trunc(double(mapId) * 0.01)) * 100;
}

double AngleMath::Atan2Between(float x1, float y1, float x2, float y2) {
    const float dy = y2 - y1, dx = x2 - x1;
    return std::atan2(double(dy), double(dx));
}

double AngleMath::Atan2BetweenInt(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return std::atan2(double(y2 - y1), double(x2 - x1));
}

float AngleMath::Distance(float x1, float y1, float x2, float y2) {
    const float dy = y2 - y1, dx = x2 - x1;
    return std::sqrt(dy * dy + dx * dx);
}

}  // namespace ui
