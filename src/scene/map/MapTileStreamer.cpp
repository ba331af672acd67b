/*
 * Turns the view position into a range of tile indices and keeps the ground tiles around it
 * requested, placed and shown. SetViewPosition runs UpdateRange and, when the visible range
 * changes, Stream, which fills the load, show and hide queues and evicts far tiles. ProcessQueues
 * works those queues off in small steps, and OnTileLoaded feeds it textures through loadedQueue.
 * tileTable ties this together: a key is absent, marked true without a tile, or holds its placed
 * tile. SetMapId has to come before streaming, because the tile set id is part of the file names
 * and of the check in KeyOfPath.
 */
#include "scene/map/MapTileStreamer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Service.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "scene/SceneChannel.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "scene/map/ScenePrimitives.h"
#include "ui/util/ConfigPath.h"

namespace scene {

namespace {

// Looks the service up on each call, so a host installed later takes effect at once. Without one,
// queries get the answers of a default-constructed host.
const IMapTileHost& Host() {
    static const IMapTileHost fallback;
    const IMapTileHost* host = engine::Service<IMapTileHost>::Find();
    return host ? *host : fallback;
}

// Null when no host is installed. Callers check for that, so state changes are dropped instead of
// reaching the read-only fallback.
IMapTileHost* MutableHost() { return engine::Service<IMapTileHost>::Find(); }

// The answer depends on current free memory and can change between calls: Create asks once for the
// timer, Stream asks again on each pass.
bool SmallDevice() {
    return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ||
           Host().FreeMemoryMB() <= MapTileStreamer::kPoolMemoryMB;
}

template <class T>
bool Queued(const std::vector<T>& q, const T& v) {
    return std::find(q.begin(), q.end(), v) != q.end();
}

template <class T>
void Erase(std::vector<T>& q, const T& v) {
    if (auto it = std::find(q.begin(), q.end(), v); it != q.end()) q.erase(it);
}

// The whole text must be one number that fits: "12" gives 12, while "", "12a" and an overflowing
// value give none.
std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// The caller's flag works as a one-time latch. It is cleared before the flow is called, and it
// stays set while EntryFlag is false, so a later call can still advance the flow.
void TryAdvanceUpdateFlow(bool& advance) {
    if (!Host().EntryFlag() || !advance) return;
    advance = false;
    if (auto* flow = engine::Service<framework::IUpdateFlow>::Find()) flow->TryAdvance(true);
}

}  // namespace

MapTileStreamer::MapTileStreamer() : prefix(names::kTilePrefix) {}

std::shared_ptr<MapTileStreamer> MapTileStreamer::Create() {
    std::shared_ptr<MapTileStreamer> s(new MapTileStreamer());
    SceneChannel()->AddListener(1, 0, framework::ChannelListener(s.get(), &MapTileStreamer::ProcessQueues), nullptr,
                                -1);
    if (SmallDevice()) SceneTimer()->Add(5, 0, framework::ChannelListener(s.get(), &MapTileStreamer::UnloadUnused));
    TryAdvanceUpdateFlow(s->advanceUpdateFlow);
    return s;
}

// The listeners hold this object's address, so each one that may be registered is removed here by
// the same object and method pair. Placed tiles are not destroyed here; Clear does that.
MapTileStreamer::~MapTileStreamer() {
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &MapTileStreamer::ProcessQueues));
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &MapTileStreamer::ShowRetryPrompt));
    SceneTimer()->Remove(framework::ChannelListener(this, &MapTileStreamer::UnloadUnused));
}

bool MapTileStreamer::WholeMap() const { return Host().WholeMapPicture(); }

// CreateTile splits this text back into row and column, and KeyOfPath cuts it out of a file name,
// so the three must keep the same order and underscore.
std::string MapTileStreamer::TileKey(int32_t x, int32_t y) const { return std::to_string(y) + "_" + std::to_string(x); }

std::string MapTileStreamer::TileFileName(int32_t x, int32_t y) const {
    return TileFolder() + "_" + std::to_string(y) + "_" + std::to_string(x) + names::kTileExtension;
}

std::string MapTileStreamer::TileFolder() const { return prefix + std::to_string(tileSetId); }

// Tiles and the whole-map picture are downloaded files: they lie in the
// tile folder under the download sub-folder root.
std::string MapTileStreamer::TilePath(const std::string& folder, const std::string& file) {
    return framework::AssetPaths::SubFolderPath(folder, file);
}

// For tile set 1001, a name of "1001_3_12" followed by the extension mark gives "3_12". The name
// starts two characters after the last separator's start, and the part before its first underscore
// must equal the current tile set id. A texture that arrives after a map change therefore yields
// no key.
std::optional<std::string> MapTileStreamer::KeyOfPath(const std::string& path) const {
    const std::size_t sep = path.rfind(names::kTileSeparator);
    if (sep == std::string::npos || sep + 2 > path.size()) return std::nullopt;
    const std::string name = path.substr(sep + 2);
    const std::size_t underscore = name.find('_');
    if (underscore == std::string::npos || name.substr(0, underscore) != std::to_string(tileSetId)) return std::nullopt;
    const std::size_t mark = name.rfind(names::kTileExtensionMark);
    if (mark == std::string::npos || mark <= underscore) return std::nullopt;
    return name.substr(underscore + 1, mark - underscore - 1);
}

// Gives none both for an unknown key and for one that is only marked true; callers that need to
// tell these apart look in tileTable themselves.
engine::Handle<engine::GameObject> MapTileStreamer::TileAt(const std::string& key) const {
    auto it = tileTable.find(key);
    if (it == tileTable.end()) return nullptr;
    if (auto* go = std::get_if<engine::Handle<engine::GameObject>>(&it->second)) return *go;
    return nullptr;
}

// Text that is not a whole number selects map 0. The tile set id comes from the host, so several
// maps can use one set of pictures.
void MapTileStreamer::SetMapId(const std::string& text) {
    mapId = ParseInt(text).value_or(0);
    tileSetId = Host().TileSetId(mapId);
}

void MapTileStreamer::ResetForCurrentMap() {
    // Stored positions are clamped to zero or more, so -1 matches no ordinary view position and
    // the next SetViewPosition gets past its equality check.
    viewPos = engine::Vector2(-1, -1);
    visibleRange = {};
    const auto* player = engine::Service<ILocalPlayerView>::Find();
    SetMapId(std::to_string(player ? player->MapId() : 0));
}

// Objects are destroyed before the containers that refer to them are emptied. With the tile set id
// at 0, textures still on their way for another set fail the test in KeyOfPath and are ignored;
// SetMapId must set the id again before new tiles are requested.
void MapTileStreamer::Clear() {
    tileSetId = 0;
    if (wholeMapQuad) engine::Object::Destroy(wholeMapQuad.get());
    wholeMapQuad = nullptr;
    for (auto& [key, value] : tileTable)
        if (auto* go = std::get_if<engine::Handle<engine::GameObject>>(&value); go && *go)
            engine::Object::Destroy(go->get());
    for (auto& tile : pool)
        if (tile) engine::Object::Destroy(tile.get());
    pool.clear();
    loadedAssets.clear();
    excludedNames.clear();
    tileTable.clear();
    viewPos = engine::Vector2(-1, -1);
    visibleRange = {};
    loadQueue.clear();
    hideQueue.clear();
    showQueue.clear();
    requestedColumns.clear();
    requestedRows.clear();
    loadedQueue.clear();
}

// The names are compared with whole entries of loadQueue, so they must be full tile file names,
// extension included. Only the key counts; the stored 1 is not read. Entries are added to those
// already there until Clear empties the map.
void MapTileStreamer::LoadExclusions() {
    auto table = framework::ConfigTables::Instance().Get(names::kTileExclusionTable);
    const framework::JsonValue* node = ui::ConfigPath::GetNode(table.get(), TileFolder());
    if (!node || !node->IsArray()) return;
    for (const auto& item : node->AsArray()) excludedNames[ui::ConfigPath::TextOf(item)] = 1;
}

void MapTileStreamer::SetViewPosition(float x, float y) {
    if (viewPos.x == x && viewPos.y == y) return;
    viewPos = engine::Vector2(std::max(0.0f, x - float(margin)), std::max(0.0f, y - float(margin)));
    if (WholeMap()) return;
    // Moves that stay within the same tiles end here, which keeps Stream from walking the grid on
    // every small scroll.
    if (!UpdateRange(false)) return;
    Stream();
}

bool MapTileStreamer::UpdateRange(bool force) {
    using framework::SceneMath;
    const float vx = viewPos.x, vy = viewPos.y, m = float(margin);
    const float tw = SceneMath::TileWidth, th = SceneMath::TileHeight;
    const int32_t columns = SceneMath::MapTileColumns, rowCount = SceneMath::MapTileRows;
    // Example with tile size 100, view 250, margin 0, ten tiles and v = 130: first is floor(1.3) =
    // 1 and last is floor(3.8) = 3, and the extended range is 0 to 4. With only four tiles the
    // extended end is cut to 3. Near an edge the border tile falls away, so no index below 0 or
    // past the end is requested.
    auto axis = [](float v, float view, float m, float tile, int32_t count, int32_t& first, int32_t& last,
                   int32_t& extFirst, int32_t& extLast) {
        first = engine::CheckedInt<int32_t>(std::floor((v - m) / tile), "map tiles", "first tile");
        extFirst = first - 1;
        if (first <= 0) first = extFirst = 0;
        if (extFirst <= 0) extFirst = 0;
        last = engine::CheckedInt<int32_t>(std::floor((v + view + m) / tile), "map tiles", "last tile");
        extLast = last + 1;
        if (last >= count) last = extLast = count - 1;
        if (extLast >= count) extLast = count - 1;
    };
    TileRange visible, extended;
    axis(vx, float(SceneMath::ViewWidth), m, tw, columns, visible.x, visible.xMax, extended.x, extended.xMax);
    axis(vy, float(SceneMath::ViewHeight), m, th, rowCount, visible.y, visible.yMax, extended.y, extended.yMax);
    // Stored even when the result is false, so extendedRange always matches the latest
    // calculation.
    extendedRange = extended;
    if (visible != visibleRange || force) {
        visibleRange = visible;
        return true;
    }
    return false;
}

// A tile is queued only when its active state differs from what its position asks for, and not
// twice. The tile must not be null, since its state is read directly.
void MapTileStreamer::QueueByRange(const std::string& key, int32_t x, int32_t y,
                                   const engine::Handle<engine::GameObject>& tile) {
    if (visibleRange.Contains(x, y)) {
        if (!Queued(showQueue, key) && !tile->activeSelf()) showQueue.push_back(key);
    } else if (!Queued(hideQueue, key) && tile->activeSelf()) {
        hideQueue.push_back(key);
    }
}

void MapTileStreamer::Stream() {
    // Both maxima at zero is also the state after a reset, before a view position has set the
    // ranges, so nothing is streamed then.
    if (visibleRange.yMax == 0 && visibleRange.xMax == 0) return;
    if (WholeMap()) return;
    // Both ends are included, hence the + 1: rows 0 to 1 and columns 1 to 3 make 2 * 3 = 6 tiles.
    // The count of loaded tiles starts over and is rebuilt from the tiles already placed.
    totalInRange = (visibleRange.yMax + 1 - visibleRange.y) * (visibleRange.xMax + 1 - visibleRange.x);
    loadedInRange = 0;
    for (int32_t y = extendedRange.y; y <= extendedRange.yMax; ++y) {
        for (int32_t x = extendedRange.x; x <= extendedRange.xMax; ++x) {
            const std::string key = TileKey(x, y);
            auto it = tileTable.find(key);
            if (it != tileTable.end()) {
                if (auto tile = TileAt(key)) {
                    QueueByRange(key, x, y, tile);
                    if (visibleRange.Contains(x, y)) {
                        ++loadedInRange;
                        CheckLoadDone();
                        // The tile may have come back into view before its queued hide was carried
                        // out; left in the queue, that entry would switch off a visible tile.
                        Erase(hideQueue, key);
                    }
                } else if (auto asset = loadedAssets.find(key); asset != loadedAssets.end()) {
                    CreateTile(*asset->second, key);
                }
                continue;
            }
            // Marked before the request goes out, so the next pass does not queue the same file
            // again.
            tileTable[key] = true;
            requestedColumns.push_back(x);
            requestedRows.push_back(y);
            const std::string file = TileFileName(x, y);
            // Visible tiles go to the front, ahead of the hidden border. Among them the last one
            // inserted loads first.
            if (visibleRange.Contains(x, y))
                loadQueue.insert(loadQueue.begin(), file);
            else
                loadQueue.push_back(file);
        }
    }
    // Eviction of what lies outside the extended range.
    std::vector<std::string> evicted;
    // Keys are gathered first and released afterwards. The requested lists keep old positions, so
    // a key may already be without a tile; the loop below skips those.
    for (std::size_t i = 0; i < requestedColumns.size() && i < requestedRows.size(); ++i) {
        if (!extendedRange.Contains(requestedColumns[i], requestedRows[i]))
            evicted.push_back(TileKey(requestedColumns[i], requestedRows[i]));
    }
    const bool poolTiles = !SmallDevice();
    for (const auto& key : evicted) {
        auto tile = TileAt(key);
        if (!tile) continue;
        if (poolTiles) {
            ReleaseTile(key, tile);
        } else {
            // Texture entry and table entry go together, so the tile counts as unknown and is
            // requested afresh when it comes back into range.
            loadedAssets.erase(key);
            engine::Object::Destroy(tile.get());
            tileTable.erase(key);
            Erase(hideQueue, key);
        }
    }
}

// Keeps the entry in loadedAssets and leaves the key marked true, the pair from which Stream
// rebuilds the tile. The queue entries go too, since the pooled object may next serve another key.
void MapTileStreamer::ReleaseTile(const std::string& key, const engine::Handle<engine::GameObject>& tile) {
    tile->SetActive(false);
    pool.push_back(tile);
    tileTable[key] = true;
    Erase(showQueue, key);
    Erase(hideQueue, key);
}

// Loading, placing and showing run in this order, so a visible tile placed in this step can also
// be shown in it if nothing was waiting ahead. Hiding waits until no tile is left to show.
void MapTileStreamer::ProcessQueues() {
    if (WholeMap()) return;
    while (!loadQueue.empty() && excludedNames.count(loadQueue.front())) loadQueue.erase(loadQueue.begin());
    if (!loadQueue.empty()) {
        const std::string file = loadQueue.front();
        loadQueue.erase(loadQueue.begin());
        framework::ResourceLoader::Instance().LoadTexture(
            TilePath(TileFolder(), file), framework::LoadCallback(this, &MapTileStreamer::OnTileLoaded), {},
            framework::LoadStatusCallback(this, &MapTileStreamer::OnTileFailed), {}, 2);
    }
    if (!loadedQueue.empty()) {
        auto asset = loadedQueue.front();
        loadedQueue.erase(loadedQueue.begin());
        HandleLoadedTile(asset);
    }
    if (!showQueue.empty()) {
        // A copy, because Erase removes the element it would otherwise refer to. The key leaves
        // the queue even if its tile has gone meanwhile, so a stale key cannot block the queue.
        const std::string key = showQueue.front();
        if (auto tile = TileAt(key)) tile->SetActive(true);
        Erase(showQueue, key);
    } else if (!hideQueue.empty()) {
        const std::string key = hideQueue.front();
        if (auto tile = TileAt(key)) tile->SetActive(false);
        Erase(hideQueue, key);
    }
}

void MapTileStreamer::OnTileLoaded(framework::LoadParam& asset) {
    if (!KeyOfPath(asset.path)) return;
    // Copied because the entry waits in the queue for ProcessQueues, after this callback has
    // returned.
    loadedQueue.push_back(std::make_shared<framework::LoadParam>(asset));
}

void MapTileStreamer::HandleLoadedTile(const std::shared_ptr<framework::LoadParam>& asset) {
    // Checked again, since the tile set may have changed while the texture waited in the queue.
    const auto key = KeyOfPath(asset->path);
    if (!key) return;
    loadedAssets[*key] = asset;
    CreateTile(*asset, *key);
    ++loadedInRange;
    CheckLoadDone();
    if (Host().MapLoadShown() && root) {
        // With 7 tiles in range and 3 counted, 3 / 6 gives 50 percent. Border and failed tiles are
        // counted as well, so the ratio can exceed 1 and is capped at 100.
        int32_t p = 100;
        // A range of one tile has nothing left to wait for.
        if (totalInRange - 1 > 0)
            p = std::min(100, int32_t(std::ceil(double(loadedInRange) / double(totalInRange - 1) * 100.0)));
        if (auto* host = MutableHost())
            host->SetLoadProgress(names::kTileProgressPrefix + std::to_string(p) + names::kTileProgressSuffix, p);
    }
}

// A pooled tile keeps its parent, rotation, scale and layer, so CreateTile only sets position and
// texture. Pool entries whose object is gone are dropped on the way.
engine::Handle<engine::GameObject> MapTileStreamer::GetTileObject() {
    while (!pool.empty()) {
        auto tile = pool.front();
        pool.erase(pool.begin());
        if (tile) return tile;
    }
    using framework::SceneMath;
    auto tile = ScenePrimitives::CreateQuad("tile", names::kTileShader);
    // Starts hidden, so it appears only through showQueue, once it has its place and picture.
    tile->SetActive(false);
    if (root) tile->transform()->SetParent(root->transform(), false);
    // The quad stands in its x-y plane, and this lays it flat in x-z. Scale applies to the quad's
    // own axes, so the tile height goes into y.
    tile->transform()->Rotate(-90, 0, 0);
    tile->transform()->SetLocalScale(
        engine::Vector3(SceneMath::TileWidth, SceneMath::TileHeight, SceneMath::TileWidth));
    tile->SetLayer(kTileLayer);
    return tile;
}

// The key "3_12" means row 3, column 12. The quad is centred on its origin, so half a tile is
// added: with a width of 100, x is 12 * 100 + 50 = 1250. A key that already has a tile keeps its
// picture and is only queued by range.
void MapTileStreamer::CreateTile(const framework::LoadParam& asset, const std::string& key) {
    const std::size_t underscore = key.find('_');
    const auto y = ParseInt(std::string_view(key).substr(0, underscore));
    const auto x =
        underscore == std::string::npos ? std::nullopt : ParseInt(std::string_view(key).substr(underscore + 1));
    if (!x || !y) {
        engine::Debug::LogWarning("map tiles: '" + asset.path + "' names no tile");
        return;
    }
    auto tile = TileAt(key);
    if (!tile) {
        using framework::SceneMath;
        tile = GetTileObject();
        const float tw = SceneMath::TileWidth, th = SceneMath::TileHeight;
        tile->transform()->SetLocalPosition(engine::Vector3(float(*x) * tw + tw / 2, 0, float(*y) * th + th / 2));
        if (auto renderer = tile->GetComponent<engine::MeshRenderer>()) {
            if (asset.texture) asset.texture->SetWrapMode(engine::TextureWrapMode::Clamp);
            renderer->material()->SetMainTexture(asset.texture);
        }
        tileTable[key] = tile;
    }
    QueueByRange(key, *x, *y, tile);
}

void MapTileStreamer::CheckLoadDone() {
    // With 6 tiles in range, 5 are enough. A total of 0 or 1 passes at once, which leaves the
    // decision to MapLoadShown.
    if (loadedInRange < totalInRange - 1) return;
    if (!Host().MapLoadShown()) return;
    totalInRange = loadedInRange = 0;
    if (auto* host = MutableHost()) {
        host->ClearMapLoadShown();
        host->FinishLoading();
    }
    TryAdvanceUpdateFlow(advanceUpdateFlow);
}

// A failed tile counts as arrived; otherwise one broken download could hold the loading overlay
// open.
void MapTileStreamer::OnTileFailed(framework::LoadRequest&) {
    ++loadedInRange;
    CheckLoadDone();
    const IMapTileHost& host = Host();
    if (host.MatchesFixedValue() || !mayPrompt) return;
    if (host.FrontEndReady() && !host.UpdateFinished() && !host.Downloading() && !host.DownloadConfirmed() &&
        !host.StartupBoxOpen()) {
        const framework::ChannelListener prompt(this, &MapTileStreamer::ShowRetryPrompt);
        // Removed before it is added, so a burst of failing tiles leaves a single pending prompt.
        SceneChannel()->RemoveListener(prompt);
        SceneChannel()->AddListener(60, 1, prompt);
    }
}

void MapTileStreamer::ShowRetryPrompt() {
    if (Host().StartupBoxOpen()) return;
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &MapTileStreamer::ShowRetryPrompt));
    framework::MessageBoxRequest request;
    request.message = names::kTileRetryMessage;
    request.confirm = framework::GameDelegate(this, &MapTileStreamer::OnRetryConfirmed);
    request.cancel = framework::GameDelegate(this, &MapTileStreamer::OnRetryDeclined);
    request.confirmText = names::kTileRetryOk;
    request.secondText = names::kTileRetryCancel;
    request.kind = 2;
    request.option1 = 1;
    if (auto* box = engine::Service<framework::IMessageBox>::Get())
        box->Show(request);
    else
        engine::Debug::Log(std::string("message box: ") + request.message);
}

// Either answer clears mayPrompt, so later failures no longer schedule a prompt.
void MapTileStreamer::OnRetryConfirmed() {
    if (auto* host = MutableHost()) {
        host->SetDownloadConfirmed(true);
        host->StartDownloads();
    }
    mayPrompt = false;
}

void MapTileStreamer::OnRetryDeclined() {
    if (auto* host = MutableHost()) host->SetDownloadConfirmed(false);
    mayPrompt = false;
}

void MapTileStreamer::UnloadUnused() { engine::Resources::UnloadUnusedAssets(); }

// In whole-map mode the picture is always requested. In tile mode it is requested only while the
// update is unfinished and the set is not one of the two listed here.
void MapTileStreamer::LoadWholeMapTexture() {
    const bool fixedSet = tileSetId == 10100 || tileSetId == 60100;
    if ((fixedSet || Host().UpdateFinished()) && !WholeMap()) return;
    framework::ResourceLoader::Instance().LoadTexture(
        TilePath(TileFolder(), TileFolder() + names::kWholeMapSuffix),
        framework::LoadCallback(this, &MapTileStreamer::OnWholeMapTexture), {}, {}, {}, 2);
}

void MapTileStreamer::OnWholeMapTexture(framework::LoadParam& asset) {
    using framework::SceneMath;
    // A repeated load replaces the earlier quad instead of stacking a second one on it.
    if (wholeMapQuad) engine::Object::Destroy(wholeMapQuad.get());
    wholeMapQuad = ScenePrimitives::CreateQuad("wholeMap", names::kTileShader);
    if (root) wholeMapQuad->transform()->SetParent(root->transform(), false);
    wholeMapQuad->transform()->Rotate(-90, 0, 0);
    const int32_t mw = SceneMath::MapWidth, mh = SceneMath::MapHeight;
    wholeMapQuad->transform()->SetLocalScale(engine::Vector3(float(mw), float(mh), 1));
    // Centred over the map and raised by 0.1, so it does not share a plane with the tiles at
    // height 0.
    wholeMapQuad->transform()->SetLocalPosition(engine::Vector3(float(mw / 2), 0.1f, float(mh / 2)));
    wholeMapQuad->SetLayer(kTileLayer);
    if (asset.texture) asset.texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    wholeMapQuad->GetComponent<engine::MeshRenderer>()->material()->SetMainTexture(asset.texture);
    // In tile mode the tiles decide through CheckLoadDone when loading ends, so the picture alone
    // must not finish it.
    if (WholeMap())
        if (auto* host = MutableHost()) host->FinishLoading();
}

// Bypasses the queues and also shows the hidden border tiles; the next Stream pass queues those
// outside the visible range for hiding again.
void MapTileStreamer::ShowAllTiles() {
    for (auto& [key, value] : tileTable)
        if (auto* go = std::get_if<engine::Handle<engine::GameObject>>(&value); go && *go) (*go)->SetActive(true);
}

void MapTileStreamer::ApplyDisplayMode() {
    if (!WholeMap()) {
        // Forced, and its result ignored, because Stream must run even if the view has not moved
        // since the mode changed.
        UpdateRange(true);
        Stream();
        if (Host().UpdateFinished() && wholeMapQuad) {
            engine::Object::Destroy(wholeMapQuad.get());
            wholeMapQuad = nullptr;
        }
        return;
    }
    LoadWholeMapTexture();
    for (auto& [key, value] : tileTable)
        if (auto* go = std::get_if<engine::Handle<engine::GameObject>>(&value); go && *go)
            engine::Object::Destroy(go->get());
    // With the table empty, a return to tile mode finds no known keys and requests the tiles
    // again.
    tileTable.clear();
    loadQueue.clear();
    showQueue.clear();
    loadedQueue.clear();
}

}  // namespace scene
