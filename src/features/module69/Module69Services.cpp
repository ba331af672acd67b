// What Module69 installs: the main scene as its map uses it (the configured
// objects, the walk data, the own character and the markers it walks to,
// the own party), its pages, panels and rows in Module65's window and lists,
// and its counter for Module82's map panels.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/module42/Module42Data.h"
#include "features/module65/Module65PagedListWindow.h"
#include "features/module65/Module65Records.h"
#include "features/module69/Module69.h"
#include "features/module69/Module69Data.h"
#include "features/module69/Module69Views.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/Map30201Handler.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/map/MapData.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/EntityRegistry.h"

namespace features {

namespace {

class Module69Scene final : public IModule69Scene {
public:
    void SpawnConfiguredObjects() override {
        if (auto spawner = scene::MapObjectSpawner::Current())
            spawner->SpawnConfiguredObjects();
        else
            engine::Debug::LogWarning("no map object spawner: the configured objects are not rebuilt");
    }
    // The file arrives later; a broken one is logged and leaves the grid in
    // place.
    void LoadWalkData(int32_t mapId, const std::string& path) override {
        framework::ResourceLoader::Instance().LoadData(
            path, framework::LoadCallback([mapId](framework::LoadParam& loaded) {
                if (!loaded.bytes) {
                    engine::Debug::Log("Module69's walk data did not load: " + loaded.path);
                    return;
                }
                auto helper = std::make_shared<scene::SceneSetupHelper>();
                helper->mapId = mapId;
                const bool parsed = helper->TryParse(*loaded.bytes, true);
                framework::ResourceLoader::Instance().Release(loaded.path);
                if (!parsed) return;
                scene::MapDataCache::Instance().Add(helper);
                helper->MakeCurrentWalkGrid();
            }));
    }
    bool LocalPlayerDead() const override {
        const scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        return player && player->IsDead();
    }
    std::optional<engine::Vector2> LocalPlayerPosition() const override {
        const scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        if (!player) return std::nullopt;
        return player->GetPosition();
    }
    std::optional<engine::Vector2> EntityPosition(int64_t id) const override {
        auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(id));
        if (!entity) return std::nullopt;
        return entity->GetPosition();
    }
    void MoveTo(int64_t entityId, int32_t action) override {
        scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(entityId));
        if (!player || !entity) return;
        player->MoveTo(scene::LocalPlayer::Target(std::weak_ptr<scene::SceneEntity>(entity)), action);
    }
    bool PartyActive() const override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        return own && own->TeamActive;
    }
    bool PartyHasMember(int64_t entityId) const override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        if (!own) return false;
        return std::find(own->TeamMembers.begin(), own->TeamMembers.end(), entityId) != own->TeamMembers.end();
    }
};

// Module65's window and pages show Module69's puzzle, lists, action menu and
// shortcut cells.
struct PageViews final : IModule69PageViews {
    void OpenPuzzle(const Module65Body& body) override { Module69OpenPuzzle(body); }
    void SetEntryListData(engine::GameObject* page, const Module65Body* body) override {
        Module69SetEntryListData(page, body);
    }
    void SetRecordListData(engine::GameObject* page, const Module65Body* body) override {
        Module69SetRecordListData(page, body);
    }
    void ShowEntryList(engine::GameObject* page) override { Module69ShowEntryList(page); }
    void ShowRecordList(engine::GameObject* page) override { Module69ShowRecordList(page); }
    void ReleaseList(engine::GameObject* page) override { Module69ReleaseList(page); }
    void ShowDetailEntry(engine::GameObject* view, const Module69Entry* entry, int32_t depth) override {
        Module69ShowDetailEntry(view, entry, depth);
    }
    void AttachShortcut(engine::GameObject* entry, const framework::JsonValue& data) override {
        Module69AttachShortcut(entry, data);
    }
    void SetShortcutMark(engine::GameObject* entry, bool marked) override { Module69SetShortcutMark(entry, marked); }
    void ReleaseShortcut(engine::GameObject* entry) override { Module69ReleaseShortcut(entry); }
};

// Module65's state lists show Module69's rows.
struct StateCells final : IModule65StateCells {
    void SetupRankCells(ui::ScrollGrid& grid, int32_t height, int32_t width, int32_t offsetX) override {
        grid.SetupCells<Module69StateRow>(height, width, 1, 1, 0, offsetX);
    }
    void SetupEntryCells(ui::ScrollGrid& grid, int32_t height, int32_t width, int32_t offsetX) override {
        grid.SetupCells<Module69StateToggleRow>(height, width, 1, 1, 0, offsetX);
    }
    bool IsSelected(ui::ListItemView& cell) override {
        auto* row = dynamic_cast<Module69StateToggleRow*>(&cell);
        return row && row->IsButtonEnabled();
    }
    void MarkDone(ui::ListItemView& cell) override {
        if (auto* row = dynamic_cast<Module69StateToggleRow*>(&cell)) row->MarkOn();
    }
    void MarkPending(ui::ListItemView& cell) override {
        if (auto* row = dynamic_cast<Module69StateToggleRow*>(&cell)) row->MarkOff();
    }
};

// Module82's map panels: arriving on the map sets the ranking's page to 1;
// hiding the info panel takes the ranking panel and the countdown label off
// the screen.
struct MapCounter final : IModule69MapCounter {
    std::optional<int32_t> AdjustModule69Counter() override { return Module69Data::StepRankPage(0); }
    void CloseModule69Pickers() override {
        if (Module69RankPanel::Current) Module69RankPanel::Current->Close();
        if (Module69CountdownLabel::Current) Module69CountdownLabel::Current->Close();
    }
};

}  // namespace

namespace {
// The automatic play walks to the nearest marker while the map's walk data
// is loaded.
struct MarkerWalk final : ui::IModule69Walk {
    bool Module69Walking() const override { return Module69Data::VariantLoaded; }
    void RunModule69Walk() override { Module69Data::WalkToNearestMarker(); }
};

// Map 30201 is Module69's map: the own character's landing and its death
// there spawn the map's configured objects and load its variant walk data;
// entering the map loads its plain walk data; the players' names there take
// the colour of their groups.
struct Map30201Handler final : scene::IMap30201Handler {
    void Run() override { Module69Data::EnterMap(); }
    void SetUp() override { Module69Data::LoadSceneData(false); }
    engine::Color NameColour(int64_t groupId) const override { return Module69Data::GroupColour(groupId); }
};

// Module42's activity code 1: the prompt before the match.
struct EnterPrompt final : IModule42Module69Prompt {
    void AskEnter() override { Module69Data::AskEnter(); }
};
}  // namespace

void InstallModule69Walk() {
    static MarkerWalk walk;
    if (!engine::Service<ui::IModule69Walk>::Installed()) engine::Service<ui::IModule69Walk>::Install(&walk);
}

void InstallModule69Services() {
    InstallModule69Walk();
    static Module69Scene scene;
    if (!engine::Service<IModule69Scene>::Installed()) engine::Service<IModule69Scene>::Install(&scene);
    static PageViews pages;
    if (!engine::Service<IModule69PageViews>::Installed()) engine::Service<IModule69PageViews>::Install(&pages);
    static StateCells stateCells;
    if (!engine::Service<IModule65StateCells>::Installed()) engine::Service<IModule65StateCells>::Install(&stateCells);
    static MapCounter counter;
    if (!engine::Service<IModule69MapCounter>::Installed()) engine::Service<IModule69MapCounter>::Install(&counter);
    static Map30201Handler map30201;
    if (!engine::Service<scene::IMap30201Handler>::Installed())
        engine::Service<scene::IMap30201Handler>::Install(&map30201);
    static EnterPrompt prompt;
    if (!engine::Service<IModule42Module69Prompt>::Installed())
        engine::Service<IModule42Module69Prompt>::Install(&prompt);
}

}  // namespace features
