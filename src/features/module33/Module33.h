// Module33, the contest between two sides: its notifications, its proxy
// (the open, page, support, ranking and join requests; eight replies), its
// command, the main window with its paged summary cell, the ranking window
// with its rank cells, the member panel of the main screen and the start
// banner. The shared state is features/module33/Module33State.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/items/ItemRecords.h"
#include "features/module33/Module33Names.h"
#include "features/module33/Module33State.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "scene/state/TextItem.h"
#include "ui/grid/ListItemView.h"
#include "ui/popup/PlayerRef.h"
#include "ui/widgets/WidgetServices.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0575;
class Msg0578;
class Msg0584;
class Msg0585;
class Msg0589;
class Msg0591;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class ModelPreview;
class ValueSelector;
class Module33Window;
class Module33SecondWindow;

struct Module33Note {
    // ---- the command's requests
    static constexpr framework::NotificationDef<> Open{names::kModule33OpenNote};
    // Page id and mode (0 show, 1 leave) under the id and mode keys.
    static constexpr framework::NotificationDef<BodyTable> RequestPage{"Module33Note.RequestPage"};
    // Summary id, side (1 or 2) and amount under the id, side and amount keys.
    static constexpr framework::NotificationDef<BodyTable> Support{"Module33Note.Support"};
    static constexpr framework::NotificationDef<> RequestRanking{"Module33Note.RequestRanking"};
    // Summary id and 1 under the id and join keys.
    static constexpr framework::NotificationDef<BodyTable> Join{"Module33Note.Join"};
    // ---- the proxy's
    static constexpr framework::NotificationDef<> SummaryChanged{"Module33Note.SummaryChanged"};
    static constexpr framework::NotificationDef<> RankingChanged{"Module33Note.RankingChanged"};
    static constexpr framework::NotificationDef<scene::TextItem> StateChanged{"Module33Note.StateChanged"};
    static constexpr framework::NotificationDef<> PairChanged{"Module33Note.PairChanged"};
    static constexpr framework::NotificationDef<> Event{"Module33Note.Event"};
};

// A page request's body.
BodyTable Module33PageRequest(int64_t pageId, int32_t mode);

class Module33Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule33ProxyName;

    Module33Proxy();

    void SendOpenRequest();
    // False (nothing sent) when an entry is missing or of another type.
    bool RequestPage(const BodyTable& body);
    void SendSupport(const BodyTable& body);
    void RequestRanking();
    bool SendJoin(const BodyTable& body);

    void HandleModule42Close(const framework::NetPacket&);
    void HandleSummary(const net::Msg0578& m, const framework::NetPacket& packet);
    void HandleRanking(const net::Msg0584& m);
    void HandleMembers(const net::Msg0575& m);
    void HandleState(const net::Msg0585& m);
    void HandleAck(const framework::NetPacket&) {}
    void HandlePair(const net::Msg0589& m);
    void HandleEvent(const net::Msg0591& m);

    std::vector<int64_t> MemberIds;
    std::vector<int64_t> ListedIds;

private:
    void SendOn(net::MessageBase& message);
    void SendCommand(int32_t commandId);
    std::shared_ptr<framework::IConnection> connection_;
};

class Module33Command : public framework::Command {
public:
    static std::vector<std::string> Names();
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module33Proxy> proxy;
};

class Module33Mediator : public WindowMediator<Module33Window> {
public:
    static constexpr const char* NAME = names::kModule33MediatorName;
    explicit Module33Mediator(Module33Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The ranking window's mediator, under a name of its own: the facade keeps
// one mediator a name, so sharing the main window's would replace it.
class Module33SecondMediator : public WindowMediator<Module33SecondWindow> {
public:
    static constexpr const char* NAME = names::kModule33SecondMediatorName;
    explicit Module33SecondMediator(Module33SecondWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// ---------------------------------------------------------------- main window

class Module33SummaryCell : public ui::ListCell {
public:
    static void RegisterType();

    std::shared_ptr<const framework::JsonValue> table;
    std::string titleFormat;
    engine::Handle<uikit::UILabel> title, nameLabel, numberLabel, totalLabelA, totalLabelB;
    engine::Handle<uikit::UIAtlasSprite> leftPanel, rightPanel, nameBar, marker, cover;
    // The module's art: the badge, the emblem and the cover's picture.
    engine::Handle<ui::GameSprite> badge, emblem, coverSprite;
    engine::Handle<ui::SpriteButton> joinButton, rankingButton, supportButtonA, supportButtonB;
    engine::Handle<ValueSelector> selectorA, selectorB;
    engine::Handle<engine::GameObject> nameGrid;
    std::unique_ptr<ModelPreview> preview;
    std::shared_ptr<const Module33Summary> summary;
    std::vector<engine::Handle<uikit::UILabel>> nameLabels, levelLabels;
    // The player menu's record of each listed player (id, name, popup number).
    std::vector<std::shared_ptr<ui::PlayerRef>> popupRecords;
    std::vector<std::string> amounts;
    std::string titleName, namePart, suffix;
    int32_t remaining = 0;
    BodyTable request;

    Module33SummaryCell();
    ~Module33SummaryCell() override;
    void OnBuild() override { Build(); }
    void Build() override;
    void BuildParts();
    void HookB(const engine::Value& data) override { SetData(data); }
    void HookC() override { Cleanup(); }
    void SetData(const engine::Value& data);
    void Tick();
    void BuildNameList();
    void ClearNameList();
    void OnNameClicked(engine::GameObject*);
    void OnListNameClicked(engine::GameObject* clicked);
    void OnSupportClicked(engine::GameObject* clicked);
    void OnJoinClicked(engine::GameObject*);
    void OnRankingClicked(engine::GameObject*);
    void Cleanup();
};

class Module33Window : public ui::WindowBase {
public:
    static inline engine::Handle<Module33Window> Instance;

    // The page automatic paging moves to after page `page` of `count`
    // pages, or none: it stops at the last page and at page 2.
    static std::optional<int32_t> NextAutoPage(int32_t page, int32_t count);

    engine::Handle<uikit::UIAtlasSprite> frame;
    engine::Handle<ui::IconCell> prevArrow, nextArrow;
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<engine::GameObject> dotContainer;
    std::vector<engine::Handle<engine::GameObject>> dots;
    engine::Handle<uikit::UILabel> footer;
    int32_t pageCount = 0;
    int32_t page = 0;
    bool userPaged = false;
    // Page requests sent (for the tests: automatic paging's steps).
    int32_t pageRequests = 0;

    Module33Window();
    ~Module33Window() override;
    void Build();
    void OnArrowClicked(engine::GameObject* clicked);
    void ShowPage(int32_t value);
    void UpdateDots();
    void BuildDots();
    void ShowSummary();
    void Close() override;

protected:
    void OnBuilt() override;
};

// ---------------------------------------------------------------- ranking

class Module33RankCell : public ui::ListCell {
public:
    static void RegisterType();

    std::optional<Module33RankEntry> entry;
    engine::Handle<ui::GameSprite> medal;
    engine::Handle<uikit::UILabel> rankLabel, nameLabel, scoreLabel, timeLabel;
    engine::Handle<uikit::UIAtlasSprite> separator;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void HookC() override { Cleanup(); }
    void SetData(const engine::Value& data);
    void SetOwnEntry(const std::optional<Module33RankEntry>& own);
    void Cleanup();

private:
    void ShowMedal(int32_t rank);
    void ShowTexts(const Module33RankEntry& e);
};

class Module33SecondWindow : public ui::WindowBase {
public:
    engine::Handle<uikit::UILabel> titleLabel, headerLabel;
    engine::Handle<uikit::UIAtlasSprite> titleBar, listBack, headerBar, footerBar;
    engine::Handle<ui::SpriteButton> backButton;
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<Module33RankCell> ownRow;

    Module33SecondWindow();
    ~Module33SecondWindow() override;
    void Build();
    void Refresh();
    void OnBackClicked(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;
};

// ---------------------------------------------------------------- main screen

// The member panel of the main screen: up to three members with a status
// text each, and the title.
class Module33Hud : public engine::MonoBehaviour {
public:
    static constexpr int32_t kColumns = 3;
    static inline engine::Handle<Module33Hud> Instance;
    static void RegisterType();

    engine::Handle<uikit::UIAtlasSprite> back, titleBack;
    engine::Handle<uikit::UILabel> title;
    std::vector<engine::Handle<uikit::UILabel>> nameLabels, statusLabels;
    std::vector<std::string> statusTexts;

    Module33Hud();
    void Build();
    void Refresh();
    void SetVisible(bool visible);

protected:
    void Start() override;
};

class Module33BannerWindow : public ui::WindowBase {
public:
    static constexpr int32_t kCountdownStart = 7;
    static Module33BannerWindow* Instance();
    static void RegisterType();

    int32_t countdown = kCountdownStart;
    engine::Handle<ui::SpriteButton> closeWidget;
    engine::Handle<ui::GameSprite> banner;
    engine::Handle<uikit::UIAtlasSprite> rankingButton;

    void Build();
    void Tick();
    void OnCloseClicked(engine::GameObject*) override { Close(); }
    void OnRankingClicked(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;
};

void RegisterModule33();
// Registers its test scenes (client --scene list names them).
void RegisterModule33Scenes();
// The remaining seconds from which the timed feature's icon cell shows its
// short count-down: the count-down value of the module's table (0 without it).
class Module33CountdownThreshold final : public ui::IIconCountdownThreshold {
public:
    int32_t Threshold() const override;
};

// The main screen's member panel (IModule33Hud) and the icon cells'
// count-down threshold (IIconCountdownThreshold).
void InstallModule33Services();

}  // namespace features
