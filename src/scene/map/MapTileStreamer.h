// The map's ground: a grid of picture tiles, each its own texture file,
// kept loaded and shown around the visible area. Tiles one tile beyond the
// visible range are loaded and kept hidden; tiles further away are released
// into a pool (or destroyed on small devices). The work is spread over the
// scene channel's ticks: per tick at most one load request, one placed tile,
// and one tile shown or, when none waits to be shown, one hidden. While a
// map change is on screen it reports the tiles' progress on the loading
// overlay and ends the overlay once all tiles of the visible range but one
// are in. The whole-map option replaces the tiles by one picture.
//
//   auto streamer = MapTileStreamer::Create();
//   streamer->root = groundObject;
//   streamer->SetMapId("1001");
//   streamer->SetViewPosition(offset.x, offset.y);   // on every view change
//
// Tile key: row "_" column ("3_12"); tile file: prefix, tile set id, "_",
// row, "_", column, extension (scene/SceneNames.h). Tile (x, y) covers map
// x from x * tile width and map y from y * tile height; the ground lies in
// the x-z plane of root. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/resources/ResourceLoader.h"

namespace scene {

// A range of tile indices, both ends included.
struct TileRange {
    int32_t x = 0, xMax = 0, y = 0, yMax = 0;
    bool Contains(int32_t cx, int32_t cy) const { return cx >= x && cx <= xMax && cy >= y && cy <= yMax; }
    friend bool operator==(const TileRange&, const TileRange&) = default;
};

class MapTileStreamer : public std::enable_shared_from_this<MapTileStreamer> {
public:
    // Free memory (MB) above which released tiles are pooled, not destroyed.
    static constexpr int32_t kPoolMemoryMB = 299;
    static constexpr int32_t kTileLayer = 2;

    // Listens on the scene channel (and, on small devices, on its timer).
    static std::shared_ptr<MapTileStreamer> Create();
    ~MapTileStreamer();
    MapTileStreamer(const MapTileStreamer&) = delete;
    MapTileStreamer& operator=(const MapTileStreamer&) = delete;

    int32_t margin = 0;
    engine::Vector2 viewPos{1000, 1000};
    TileRange visibleRange;
    TileRange extendedRange;
    // A key's placed tile, or true while its texture is requested.
    std::unordered_map<std::string, std::variant<bool, engine::Handle<engine::GameObject>>> tileTable;
    std::unordered_map<std::string, std::shared_ptr<framework::LoadParam>> loadedAssets;
    std::vector<int32_t> requestedColumns, requestedRows;
    int32_t mapId = 0;
    int32_t tileSetId = 0;
    const std::string prefix;
    engine::Handle<engine::GameObject> root;
    std::vector<std::string> loadQueue;
    std::vector<std::string> hideQueue, showQueue;
    std::vector<std::shared_ptr<framework::LoadParam>> loadedQueue;
    engine::Handle<engine::GameObject> wholeMapQuad;
    std::unordered_map<std::string, int32_t> excludedNames;
    int32_t totalInRange = 0;
    int32_t loadedInRange = 0;
    bool advanceUpdateFlow = true;
    std::vector<engine::Handle<engine::GameObject>> pool;
    bool mayPrompt = true;

    void SetMapId(const std::string& text);
    void ResetForCurrentMap();
    void Clear();
    void LoadExclusions();
    void LoadWholeMapTexture();
    void SetViewPosition(float x, float y);
    void ShowAllTiles();
    void ApplyDisplayMode();

    // The scene-channel step (every tick).
    void ProcessQueues();
    // The ranges at the current view position; true when the visible one changed (or force).
    bool UpdateRange(bool force);
    void Stream();

    // Loader callbacks.
    void OnTileLoaded(framework::LoadParam& asset);
    void OnTileFailed(framework::LoadRequest& request);
    void OnWholeMapTexture(framework::LoadParam& asset);
    void ShowRetryPrompt();
    void OnRetryConfirmed();
    void OnRetryDeclined();
    void UnloadUnused();

    // Names and paths.
    std::string TileKey(int32_t x, int32_t y) const;
    std::string TileFileName(int32_t x, int32_t y) const;
    std::string TileFolder() const;
    static std::string TilePath(const std::string& folder, const std::string& file);
    // The tile key of a loaded path, or none when it belongs to another tile set.
    std::optional<std::string> KeyOfPath(const std::string& path) const;

private:
    MapTileStreamer();
    void HandleLoadedTile(const std::shared_ptr<framework::LoadParam>& asset);
    void CreateTile(const framework::LoadParam& asset, const std::string& key);
    engine::Handle<engine::GameObject> GetTileObject();
    void ReleaseTile(const std::string& key, const engine::Handle<engine::GameObject>& tile);
    void CheckLoadDone();
    void QueueByRange(const std::string& key, int32_t x, int32_t y, const engine::Handle<engine::GameObject>& tile);
    engine::Handle<engine::GameObject> TileAt(const std::string& key) const;
    bool WholeMap() const;
};

}  // namespace scene
