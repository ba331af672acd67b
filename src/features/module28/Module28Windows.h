// Module28's first collection: the main window (level and progress, a paged
// grid of six-tile pages, the detail area with the entry's prefab replayed
// every 1.5 s), its tiles, the full-screen preview drawn by a camera of its
// own, and the stats window of the collection's level. Paths and names are
// in features/names/FeatureNames.h (kModule28...).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/WindowBase.h"

namespace engine {
class Camera;
}
namespace net {
class Msg0960;
class Msg1149;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ScrollGrid;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

// One entry of the first collection as the tiles show it (a Msg1149).
struct Module28Entry {
    int32_t entryId = 0;
    int64_t secondsLeft = 0;  // 0: no time limit
    bool flag = false;
    bool operator==(const Module28Entry&) const = default;
};
// A page of the grid: up to six entries.
using Module28Page = std::vector<Module28Entry>;

// Seconds before the first replay of a shown prefab and between replays.
inline constexpr float kModule28ReplaySeconds = 1.5f;

// The remaining-time text of an entry (days, hours and minutes of text 110752).
std::string Module28TimeLeft(int64_t seconds);
// Prefab bundle name and path of an entry under a configuration prefix.
std::string Module28PrefabBundle(const std::string& prefix, int32_t id);
std::string Module28PrefabPath(const std::string& bundle);
// A picture of the module's atlas.
std::string Module28Picture(const std::string& sprite);
// The text at a path of the module's configuration ("" when missing).
std::string Module28Text(const std::string& path);

class Module28EntryView : public engine::MonoBehaviour {
public:
    // The frame all tiles share; a destroyed one counts as absent.
    static inline engine::Handle<uikit::UIAtlasSprite> SelectionFrame;

    std::string stateText;
    engine::Handle<uikit::UILabel> nameLabel, stateLabel;
    engine::Handle<ui::GameSprite> picture, marker;
    std::optional<Module28Entry> entry;
    bool autoSelectPending = true;
    bool built = false;

    void SetData(const Module28Entry& e);
    void Build();
    void OnClick(engine::GameObject* clicked);
    void ReleaseSprites();
    // Owned, no time limit and no flag.
    bool MarkerShown() const;

protected:
    void Start() override { Build(); }
    void OnDestroy() override { ReleaseSprites(); }
};

class Module28EntryPageCell : public ui::ListCell {
public:
    std::vector<engine::Handle<Module28EntryView>> tiles;
    bool built = false;

    void BuildTiles();
    void HookB(const engine::Value& data) override { Refresh(data); }
    void Refresh(const engine::Value& data);
    Module28EntryPageCell* Self() { return this; }
};

class Module28MainWindow : public ui::WindowBase {
public:
    static constexpr int32_t kPageWidth = 451;

    // Widgets.
    engine::Handle<uikit::UILabel> nameLabel, detailLabel, levelLabel, topLevelLabel;
    engine::Handle<ui::SpriteButton> useButton, prevButton, nextButton;
    engine::Handle<ui::ValueBar> progressBar;
    // The detail area's picture, under the shown entry's prefab.
    engine::Handle<ui::GameSprite> mainPicture;
    std::unique_ptr<ui::ScrollGrid> grid;
    std::vector<std::string> loadedPaths;
    engine::Handle<engine::GameObject> shownInstance;
    std::vector<engine::Handle<engine::GameObject>> instances;
    int32_t pageCount = 10;
    int32_t currentPage = 0;

    Module28MainWindow();
    ~Module28MainWindow() override;

    void OnFirstList(const std::shared_ptr<net::Msg0960>& m);
    void BuildPages();
    void Select(int32_t id);
    void ShowEntry(int32_t id);
    void OnPrefabLoaded(framework::LoadParam& loaded);
    void Replay();
    void OnFirstChoice(int32_t id);
    void OnButtonClick(engine::GameObject* clicked);
    void GoToPage(int32_t page);
    void OnGridMoved(int32_t index);
    // The end of a drag on the grid, reported with the grid's page.
    void OnGridDragEnded();
    void UpdatePageButtons();
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;

private:
    void Build();
    const framework::JsonValue* config_ = nullptr;
};

class Module28PreviewView : public ui::RegisteredView {
public:
    static inline engine::Handle<Module28PreviewView> instance;
    static Module28PreviewView* Instance();

    int32_t entryId = 0;
    engine::Handle<ui::GameSprite> picture;
    engine::Handle<uikit::UILabel> titleLabel, nameLabel;
    engine::Handle<ui::SpriteButton> closeButton;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::GameObject> prefabInstance;
    std::vector<std::string> loadedPaths;
    bool built = false;

    void Open(int32_t id) override;
    void Close() override;
    void Build();
    void Refresh();
    void LoadPrefab();
    void OnPrefabLoaded(framework::LoadParam& loaded);
    void Replay();
    void OnCloseClick(engine::GameObject*) { Close(); }

protected:
    void Start() override;
};

class Module28StatsWindow : public ui::WindowBase {
public:
    static inline engine::Handle<Module28StatsWindow> instance;
    static Module28StatsWindow* Instance();
    // Row order of the stats (texts 110714 + row).
    static const std::vector<std::string>& StatKeys();

    int32_t level = 0;
    std::vector<engine::Handle<uikit::UILabel>> nameLabels, nextLabels;
    std::vector<engine::Handle<ui::GameSprite>> pictures;
    engine::Handle<uikit::UILabel> topLevelLabel;
    bool filled = false;

    void Open(int32_t value) override;
    void Close() override;
    void Fill();

protected:
    void Start() override;
    void OnBuilt() override;
};

void RegisterModule28Windows();

}  // namespace features
