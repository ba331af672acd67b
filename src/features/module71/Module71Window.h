// Module71's views: its main window (a turnable model of a player, two info
// texts, a two-state button and four image buttons), the ranking list
// window it opens, the rank board fed by the request hub on two maps, and
// the invitation panel shown over the guide window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "features/module65/Module65PagedListWindow.h"
#include "features/module71/Module71Names.h"
#include "framework/mvc/Facade.h"
#include "ui/window/WindowBase.h"

namespace framework {
class LoadParam;
class PlayerData;
}  // namespace framework
namespace net {
class Msg0666;
class Msg0716;
class Msg0717;
class Msg0719;
class Msg0779;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit
namespace ui {
class SpriteButton;
}

namespace features {

class ModelPreview;
class Module71Mediator;

class Module71PopupListWindow : public Module65PagedListWindow {
public:
    engine::Handle<uikit::UIAtlasSprite> contentSprite, listSprite, headerBar;
    engine::Handle<uikit::UILabel> headerLabel;

    // The single window: made (and its list asked for) when there is none.
    static Module71PopupListWindow* ShowList();
    static bool Exists();
    void Layout() override;
    void Close() override;

protected:
    void OnBuilt() override;

private:
    static inline engine::Handle<Module71PopupListWindow> instance_;
};

class Module71Window : public ui::WindowBase {
public:
    engine::Handle<engine::GameObject> background;
    engine::Handle<uikit::UIAtlasSprite> helpButton, rankingButton, toggleButton, shopButton;
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UILabel> infoLabel1, infoLabel2;
    std::shared_ptr<const net::Msg0716> info;
    std::shared_ptr<Module71Mediator> mediator;
    std::unique_ptr<ModelPreview> preview;
    std::shared_ptr<framework::PlayerData> playerData;

    Module71Window();
    ~Module71Window() override;
    // The last window made; null once destroyed.
    static Module71Window* Instance();

    void Layout() override;
    // Builds the widgets once the window's bundle has loaded.
    void OnAssetsLoaded(framework::LoadParam& loaded);
    void ShowInfo(const std::shared_ptr<const net::Msg0716>& record);
    void SetToggleState(bool on);
    void ShowRanking(const net::Msg0717& record);
    void ShowModel(const net::Msg0779& record);
    // The player of a model record (field 1 not 0), or none.
    // The window bundle's load path: the plain bundle path that Close releases.
    static std::string BundleLoadPath();
    static std::shared_ptr<framework::PlayerData> ModelData(const net::Msg0779& record);
    void PlaceModel(std::shared_ptr<framework::PlayerData> data);
    void SetModelVisible(bool visible);
    void OnButtonClick(engine::GameObject* clicked);
    // The cost confirmation's icon, cost sprite, cost text and yellow note on
    // the dialog's object; kept until the dialog or this window closes.
    void AddCostParts(engine::GameObject* dialog);
    const std::vector<engine::Handle<engine::GameObject>>& DialogParts() const { return dialogParts_; }
    void OnCostConfirmed();
    void ShowCurrencyConfirm();
    void OnCurrencyConfirmed();
    void Close() override;

protected:
    void OnBuilt() override;

private:
    // The parts the cost confirmation added to the shared dialog.
    std::vector<engine::Handle<engine::GameObject>> dialogParts_;
    void RemoveDialogParts();
    static inline engine::Handle<Module71Window> instance_;
};

// What the board keeps of a Msg0666: the map, the seconds left and the
// entries' row keys and values.
struct Module71BoardData {
    int32_t mapId = 0;
    int32_t secondsLeft = 0;
    std::vector<std::pair<int32_t, int32_t>> entries;
};

class Module71RankBoard : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> headerLabel, emptyLabel;
    std::vector<engine::Handle<uikit::UILabel>> lines;
    engine::Handle<uikit::UIAtlasSprite> background, divider;
    std::optional<Module71BoardData> lastMessage;

    static Module71RankBoard* Instance() { return instance_.get(); }
    // No message clears the kept one and changes nothing on screen.
    void SetData(const net::Msg0666* message);
    void SetData(std::optional<Module71BoardData> data);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowEmpty();
    static inline engine::Handle<Module71RankBoard> instance_;
};

// Places the rank board on the HUD when the own character arrives on one of
// its two maps, and takes it away on any other map (the board's own object,
// under the top-left anchor).
class Module71BoardPlacer : public framework::Mediator {
public:
    static constexpr const char* NAME = names::kModule71BoardPlacerName;
    Module71BoardPlacer() : framework::Mediator(std::string(NAME)) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
    static void PlaceFor(int32_t mapId);
};

class Module71InvitePanel : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> line1, line2;
    engine::Handle<ui::SpriteButton> acceptButton, refuseButton;

    static inline std::shared_ptr<const net::Msg0719> pendingInvitation;
    static inline std::shared_ptr<const net::Msg0719> lastRecord;
    static Module71InvitePanel* Instance() { return instance_.get(); }

    // Keeps the record and places the invitation's actor; a record without
    // an invitation only becomes the last record.
    static void OnMsg0719(const std::shared_ptr<const net::Msg0719>& record);
    // The panel, made when there is none.
    static void Open();
    // The guide text key of an invitation kind.
    static const char* GuideTextOf(int32_t kind);
    void OnGuideWindowReady(engine::GameObject*);
    void ShowMarker();
    void OnButtonClick(engine::GameObject* clicked);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<Module71InvitePanel> instance_;
};

// The request hub's rank board hook.
bool Module71RankBoardAlive();
void Module71RankBoardApply(const net::Msg0666& message);
// The local player's navigation routine, for its three invitation targets:
// true when the target was one of them (and the panel opened).
bool Module71OnNavigationTarget(int32_t targetId);

void RegisterModule71Views();

}  // namespace features
