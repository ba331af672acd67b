/*
 * Answers the entity layer's shared questions: whether the own character may act, what an entity's
 * key is, which object it hangs under, which walk cell a point lies in and how to walk between two
 * points. The parent lookups each keep a static handle, and EntityContainer builds on one of them.
 * WalkCellAt and FindPath both turn map points into cells through the walk grid, but only
 * WalkCellAt catches std::out_of_range; from FindPath it reaches the caller.
 */
#include "scene/entity/SceneLookups.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <stdexcept>

#include "engine/core/OutsideNumbers.h"
#include "scene/SceneNames.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/state/SceneState.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/WalkGrid.h"
#include "uikit/panel/UIRenderPanel.h"

namespace scene {

bool SceneLookups::SceneHolds() {
    return leaping || StoryLock || SceneState::InputBlocked || ui::EntityRegistry::actionBlock;
}

bool SceneLookups::CanPlayerAct() {
    LocalPlayer* player = LocalPlayer::Instance();
    return player && player->CanPlayerAct();
}

// The separator keeps pairs apart whose digits would otherwise run together: category 1 with id 23
// and category 12 with id 3 would both give 123.
std::string SceneLookups::EntityKey(int32_t category, int64_t id) {
    return std::to_string(category) + entity_names::kServerSeparator + std::to_string(id);
}

std::string SceneLookups::Concat(int32_t value) { return entity_names::kNumberPrefix + std::to_string(value); }

namespace {

// The slot is the caller's static, taken by reference so that a hit is remembered. An empty slot
// is searched again on each call, so an object made later is still found.
engine::Handle<engine::GameObject> FindCached(engine::Handle<engine::GameObject>& slot, const char* name) {
    if (!slot) slot = engine::GameObject::Find(name);
    return slot;
}

}  // namespace

engine::Handle<engine::GameObject> SceneLookups::FindEffectParent() {
    static engine::Handle<engine::GameObject> slot;
    return FindCached(slot, entity_names::kScreenEffectParent);
}

engine::Handle<engine::GameObject> SceneLookups::FindEntityParent() {
    static engine::Handle<engine::GameObject> slot;
    return FindCached(slot, names::kEntityParent);
}

engine::Handle<engine::GameObject> SceneLookups::EntityContainer() {
    engine::Handle<engine::GameObject> container = FindEntityParent();
    // The new container goes into the local handle only; the next FindEntityParent call looks it
    // up by name.
    if (!container) container = engine::GameObject::Create(names::kEntityParent);
    if (!container->GetComponent<uikit::UIRenderPanel>()) container->AddComponent<uikit::UIRenderPanel>();
    return container;
}

int32_t SceneLookups::WalkCellAt(float x, float y, const char* who) {
    const engine::Vector2 c = ui::WalkGrid::CellOf(x, y);
    // The try covers both the conversions and the grid lookup, so an out_of_range from either
    // becomes -1.
    try {
        const int32_t cx = engine::CheckedInt<int32_t>(c.x, who, "walk cell x");
        const int32_t cy = engine::CheckedInt<int32_t>(c.y, who, "walk cell y");
        // A point left of or above the map has no cell; asked without the
        // grid's throw, which costs more than a whole step where walks
        // cross the map's edge.
        return cx < 0 || cy < 0 ? -1 : ui::WalkGrid::Cell(cx, cy);
    } catch (const std::out_of_range&) {
        return -1;
    }
}

std::optional<std::vector<engine::Vector2>> SceneLookups::FindPath(float fx, float fy, float tx, float ty) {
    // Only identical points stop here. Two different points in one cell go on, and the result is
    // just the start and the target.
    if (fx == tx && fy == ty) return std::nullopt;
    const auto& grid = ui::WalkGrid::grid;
    if (!grid || grid->columns <= 0 || grid->rows <= 0) return std::nullopt;
    const engine::Vector2 startCell = ui::WalkGrid::CellOf(fx, fy);
    engine::Vector2 target(tx, ty);
    engine::Vector2 targetCell = ui::WalkGrid::CellOf(tx, ty);
    auto whole = [](float v, const char* field) { return engine::CheckedInt<int32_t>(v, "path search", field); };
    if (!grid->IsWalkable(whole(targetCell.x, "goal cell x"), whole(targetCell.y, "goal cell y"))) {
        targetCell = ui::WalkGrid::FirstWalkableCell(startCell.x, startCell.y, targetCell.x, targetCell.y);
        // The target moves together with its cell, because it is appended as the last point of the
        // path.
        target = ui::WalkGrid::CellCenter(targetCell.x, targetCell.y);
        if (!grid->IsWalkable(whole(targetCell.x, "goal cell x"), whole(targetCell.y, "goal cell y")))
            return std::nullopt;
    }
    const int32_t w = grid->columns, h = grid->rows;
    const int32_t sx = whole(startCell.x, "start cell x"), sy = whole(startCell.y, "start cell y");
    const int32_t gx = whole(targetCell.x, "goal cell x"), gy = whole(targetCell.y, "goal cell y");
    // The start must lie on the grid, as it indexes the arrays below. Whether it is walkable is
    // not tested, so a path can lead out of a blocked cell.
    if (sx < 0 || sy < 0 || sx >= w || sy >= h) return std::nullopt;
    // A* over the cells, eight neighbours, diagonal steps not across corners.
    std::vector<float> cost(std::size_t(w) * h, -1);
    // In both arrays -1 means not reached; the start keeps -1 here because nothing leads to it.
    std::vector<int32_t> from(std::size_t(w) * h, -1);
    using Entry = std::pair<float, int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // Row by row: with 10 columns, cell (3, 2) is 23, and 23 % 10 and 23 / 10 give 3 and 2 back.
    auto index = [w](int32_t x, int32_t y) { return y * w + x; };
    // The straight distance never exceeds the cost of the steps left, so the first time the goal
    // is taken from the queue its route is a shortest one, rounding aside.
    auto guess = [&](int32_t x, int32_t y) { return std::hypot(float(x - gx), float(y - gy)); };
    cost[index(sx, sy)] = 0;
    open.emplace(guess(sx, sy), index(sx, sy));
    bool found = false;
    while (!open.empty()) {
        const int32_t at = open.top().second;
        open.pop();
        const int32_t x = at % w, y = at / w;
        if (x == gx && y == gy) {
            found = true;
            break;
        }
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const int32_t nx = x + dx, ny = y + dy;
                if (!grid->IsWalkable(nx, ny)) continue;
                if (dx != 0 && dy != 0 && (!grid->IsWalkable(x + dx, y) || !grid->IsWalkable(x, y + dy))) continue;
                const float c = cost[at] + (dx != 0 && dy != 0 ? 1.41421356f : 1.0f);
                const int32_t n = index(nx, ny);
                // A cheaper route adds a second queue entry instead of changing the first. The
                // outdated one does no harm when taken later: its neighbours already have costs as
                // low and are skipped here.
                if (cost[n] >= 0 && cost[n] <= c) continue;
                cost[n] = c;
                from[n] = at;
                open.emplace(c + guess(nx, ny), n);
            }
    }
    if (!found) return std::nullopt;
    std::vector<engine::Vector2> points;
    // Walks back from the goal's predecessor and stops before the start, so neither end cell adds
    // its centre. For cells A, B, C the path is the exact start, the centre of B and the target.
    for (int32_t at = from[index(gx, gy)]; at >= 0 && at != index(sx, sy); at = from[at])
        points.push_back(ui::WalkGrid::CellCenter(at % w, at / w));
    std::reverse(points.begin(), points.end());
    points.insert(points.begin(), engine::Vector2(fx, fy));
    points.push_back(target);
    return points;
}

}  // namespace scene
