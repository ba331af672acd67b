// Module83's travel window: two tabs over the map panel (the minimap of one
// map with the own character, the players the server reports, the map's
// configured points and exits, three category tabs filling a list of
// points) and the world map (a picture with a button per region). A chosen
// marker or region shows the travel prompt, whose buttons walk there, ask
// the server to carry the character there or open the region's map.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "features/module83/Module83Names.h"
#include "features/module84/Module84Names.h"
#include "features/windows/SubView.h"
#include "features/windows/WindowMediator.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"
#include "ui/travel/AutoTravel.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}
namespace framework {
class PlayerData;
class LoadParam;
}  // namespace framework
namespace scene {
class SceneSetupHelper;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class CellGroupView;
class GroupedToggle;
class IconCell;
class GameSprite;
class ScrollGrid;
class SpriteButton;
class SwitchView;
}  // namespace ui

namespace features {

// The ring of buttons at a chosen point: walk there, travel there through
// the server and (world map only) open the point's map.
class Module83TravelPrompt : public engine::MonoBehaviour {
public:
    static constexpr int32_t kThreeButtons = 0, kTwoButtons = 1;
    static constexpr int32_t kWalkTextId = 110339, kMapTextId = 110340, kTravelTextId = 110341;
    // The travel tip's check-box caption; the tip has no title.
    static constexpr int32_t kTipToggleTextId = 100205;

    // Keeps the target and the layout and makes what is missing; the caller
    // activates and places the prompt.
    void Show(const ui::TravelTarget& target, const std::string& objectName, int32_t layout);
    void OnWalkClick(engine::GameObject*);
    void OnTravelClick(engine::GameObject*);
    void OnViewMapClick(engine::GameObject*);
    void TravelNow();
    void Hide();
    void HideButtons();
    void SetPosition(int32_t x, int32_t y, int32_t z);
    void ReleaseButtons();
    // The point a travel request for the target goes to: the target map's
    // arrival point for a region or an exit, the target itself otherwise.
    static ui::TravelTarget TravelPoint(const ui::TravelTarget& target, const framework::JsonValue* mapTable);

    engine::Handle<ui::GameSprite> ring;
    engine::Handle<ui::IconCell> first, second, third;
    ui::TravelTarget target;
    int32_t layout = kTwoButtons;
    std::shared_ptr<const framework::JsonValue> mapTable;
    ui::TravelTarget travelTarget;

private:
    engine::Handle<ui::IconCell> MakeButton(const char* name, const char* extra, int32_t textId, float x, float y,
                                            void (Module83TravelPrompt::*click)(engine::GameObject*));
};

// One row of the point list: the target's name; a tap walks there.
class Module83PointCell : public ui::ListCell {
public:
    static inline engine::Handle<engine::GameObject> selectedHighlight;

    Module83PointCell();

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { Refresh(item); }
    void Refresh(const engine::Value& item);
    void OnClick(engine::GameObject*);

    engine::Color32 highlightColour{0, 0, 0, 0};
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<ui::GameSprite> background;
    engine::Handle<uikit::UIAtlasSprite> highlight;
    std::optional<ui::TravelTarget> target;
};

// A point, exit or player marker on the minimap: an icon of the module's
// atlas named after its category (or the player's entity id).
struct Module83Marker {
    engine::Handle<ui::IconCell> icon;
    engine::Handle<uikit::UILabel> label;
    ui::TravelTarget target;
};

class Module83ListPanel : public SubView {
public:
    static constexpr engine::Vector3 kMapRootOrigin{286, -285, 0};
    static constexpr float kClipWidth = names::kModule83ViewportWidth, kClipHeight = names::kModule83ViewportHeight;
    static constexpr int32_t kBlockedMap = 30201;
    static constexpr int32_t kNoticeMap = 10300;
    static constexpr int32_t kLabelTextId = 105469;

    void OnInit() override;
    void HookA() override;
    void OnClose() override;
    bool IsAvailable() const;

    void ShowMap(int32_t mapId);
    void OnMapImageLoaded(engine::GameObject*);
    void ClearMarkers();
    void AddPointMarkers(const char* category);
    void AddExitMarkers();
    void ShowCategory(engine::GameObject* tab);
    void ShowCategory(const std::string& category);
    // The point list back to its start (clip offset 0, the clip region kept).
    void ResetListScroll();
    void ShowPlayerMarker(const framework::PlayerData& player, const std::string& sprite, bool own);
    void AddPlayer(const framework::PlayerData& player);
    void AddEnteredPlayer(const framework::PlayerData& player);
    void RemovePlayer(int64_t id);
    void RefreshOwnMarker();
    void OnMarkerClick(engine::GameObject* marker);
    // A tap on the picture at the UI point (relative to the screen centre).
    void OnMapTap(engine::GameObject*);
    void TapAt(engine::Vector2 uiPoint);
    void OnGridLoaded(framework::LoadParam& loaded);
    void OnPress(engine::GameObject*, bool pressed);
    void ApplyScroll();

    // Picture units per map unit (0 for a map without a size).
    float ScaleX() const;
    float ScaleY() const;
    float OriginX() const;
    float OriginY() const;
    engine::Vector2 MinimapPoint(int32_t x, int32_t y) const;
    // The scroll offset clamped to the picture (W x H) in the viewport.
    static engine::Vector2 ClampScroll(engine::Vector2 offset, engine::Vector2 picture);
    engine::Vector2 PictureSize() const;
    const Module83Marker* MarkerOf(engine::GameObject* object) const;

    // The picture's download path of a map's picture number.
    static std::string PicturePath(int32_t number);

    engine::Handle<ui::CellGroupView> mapImage, viewportFrame;
    engine::Handle<ui::IconCell> ownMarker;
    engine::Handle<engine::GameObject> mapRoot, playerRoot;
    // The window's panel depth, which the window hands the panel before its
    // build: the map, the frame and the prompt draw above it.
    int32_t baseDepth = 0;
    engine::Handle<uikit::UIRenderPanel> clipPanel;
    engine::Handle<Module83TravelPrompt> prompt;
    engine::Handle<uikit::UIAtlasSprite> titleBar;
    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<ui::GroupedToggle> tabs[3];
    std::unique_ptr<ui::ScrollGrid> pointList;
    std::vector<Module83Marker> markers;
    std::map<std::string, Module83Marker> playerMarkers;
    std::shared_ptr<const framework::JsonValue> mapTable;
    std::shared_ptr<scene::SceneSetupHelper> gridLoader;
    int32_t shownMapId = 0;
    std::string shownCategory;
    engine::Vector2 scroll{0, 0};
    bool pressed = false;
    engine::Vector3 lastDrag{0, 0, 0};
    engine::Vector2 pendingTap{0, 0};
    bool imageLoaded = false;
};

class Module83SecondPanel : public SubView {
public:
    struct Region {
        int32_t mapId;
        float x, y;
    };
    static constexpr Region kRegions[5] = {{names::kModule83RegionMap1, 597, -261},
                                           {names::kModule83RegionMap2, 288, -396},
                                           {names::kModule83RegionMap3, 168, -312},
                                           {names::kModule83RegionMap4, 302, -182},
                                           {names::kModule83RegionMap5, 413, -312}};

    void OnInit() override;
    void OnMapButtonClick(engine::GameObject* clicked);

    engine::Handle<Module83TravelPrompt> prompt;
    engine::Handle<ui::CellGroupView> picture;
    std::vector<engine::Handle<ui::IconCell>> buttons;
    std::map<std::string, int32_t> regionByName;
};

class Module83Window;

class Module83Mediator : public WindowMediator<Module83Window> {
public:
    static constexpr const char* NAME = names::kModule83MediatorName;
    explicit Module83Mediator(Module83Window* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class Module83Window : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 772, kHeight = 602;
    static constexpr int32_t kTabOneTextId = 110342, kTabTwoTextId = 110343;
    static constexpr float kReadySeconds = 1.0f;

    void OnTabClick(engine::GameObject* clicked);
    void ShowMap(int32_t mapId);
    void AddPlayer(const std::shared_ptr<framework::PlayerData>& player);
    void AddEnteredPlayer(const std::shared_ptr<framework::PlayerData>& player);
    void RemovePlayer(int64_t id);
    void NotifyReady();
    void Close() override;

    std::shared_ptr<Module83Mediator> mediator;
    engine::Handle<Module83ListPanel> listPanel;
    engine::Handle<Module83SecondPanel> secondPanel;
    engine::Handle<ui::SwitchView> tabOne, tabTwo;

protected:
    void OnBuilt() override;
};

void RegisterModule83Window();

}  // namespace features
