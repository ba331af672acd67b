// The server selection window of the login front end, its server cells and
// the notice board it opens.
//
// The window downloads the server-list document (session text 28, the login
// query, plus a tick count), reads each server record into a ServerRecord
// (a record whose numbers do not read, or whose port is no port, is left
// out, logged without the list's address), groups the records into zones,
// shows the zone tabs and the selected zone's cells, pre-selects a server
// and, on enter, checks the server's state, resolves its host name off the
// frame, stores the session values and asks the login flow to connect. Its
// scene references (the screens it returns to, the popup's buttons) come
// from the LoginSceneRefs beside it; it draws with the login atlas.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/login/LoginNames.h"
#include "boot/login/LoginWidgets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/resources/Json.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UILabel.h"

namespace framework {
class LoadParam;
class LoadRequest;
}  // namespace framework

namespace boot {

// One server of the list, its values read and checked.
struct ServerRecord {
    int32_t index = 0;  // position in the document's servers array
    std::string zone;   // the zone id as the record gives it
    bool recommended = false;
    int32_t status = 0;  // -1 not open, 0 closed (closedText), 1 open, others as 1
    std::string openTime;
    std::optional<int64_t> openTicks;  // openTime read as "yyyy-MM-dd HH:mm:ss"
    std::string id;
    int32_t capacity = 0;  // 0: no limit
    int32_t load = 0;
    int32_t preselect = 0;
    std::string closedText;
    std::string host;
    std::string address;
    int32_t port = 0;
    std::string sessionText19;
    std::string sessionText20;
    int32_t number = 0;
    std::string name;
};
using ServerRecordRef = std::shared_ptr<const ServerRecord>;

// The record at node; none (why says which value) when a number does not
// read or the port is not 1..65535.
std::optional<ServerRecord> ReadServerRecord(const framework::JsonValue& node, int32_t index, std::string* why);
// "yyyy-MM-dd HH:mm:ss" exactly, as seconds of a proleptic calendar.
std::optional<int64_t> ParseOpenTime(std::string_view text);

// The document read into zones, with the default choice made.
struct ServerList {
    std::optional<bool> updateSwitch;
    std::vector<int32_t> zoneIds;              // tab order: 0, then the ids descending
    std::map<int32_t, std::string> zoneNames;  // zone 0: the recommended zone's name
    std::map<int32_t, std::vector<ServerRecordRef>> zones;
    std::string userId;
    int32_t selectedZoneIndex = 1;  // stays 1 when no tab is selected
    bool tabSelected = false;
    ServerRecordRef defaultServer;  // none when the shown zone is empty
    int32_t skippedRecords = 0;

    const std::vector<ServerRecordRef>* ShownZone() const;
};

// Reads a document; none when it is not an object or its zones entry is
// not. lastServer and lastZoneTab are the remembered preferences.
std::optional<ServerList> ReadServerList(const framework::JsonValue& document, const std::string& lastServer,
                                         const std::string& lastZoneTab);
// The default server of a zone's list (the five steps of the choice).
ServerRecordRef ChooseDefaultServer(const std::vector<ServerRecordRef>& servers, const std::string& lastServer);
// The built-in status name of status + 1, or the empty text when the status
// lies outside the list.
std::string StatusText(int32_t status);

class ServerSelectWindow;

// A server cell (ServerListCell): name, status icon, selected look and the
// selection marker; a tap makes its record the window's choice.
class ServerListItem : public ui::ListItemView {
public:
    // The selection marker's place in the cell.
    static constexpr float kMarkerX = -84;
    static inline engine::Handle<ServerListItem> selectedItem;
    bool evenPosition = false;

    const ServerRecordRef& Record() const { return record_; }
    std::string GetStatusText() const { return record_ ? StatusText(record_->status) : std::string(); }
    void SetSelected(bool selected);
    void OnClicked(engine::GameObject* sender);
    uikit::UIAtlasSprite* Button() const { return button_.get(); }
    engine::GameObject* Marker() const { return marker_.get(); }

    // ServerListItem.Build and ServerListItem.Refresh.
    void OnBuild() override { Build(); }
    void HookB(const engine::Value& data) override { Refresh(data); }

private:
    void Build();
    void Refresh(const engine::Value& data);
    engine::Handle<uikit::UIAtlasSprite> button_;
    engine::Handle<uikit::UIAtlasSprite> statusIcon_;
    engine::Handle<uikit::UILabel> nameLabel_;
    engine::Handle<engine::GameObject> marker_;
    ServerRecordRef record_;
};

// The server window's scene references: the screens shown again when it
// closes (the login panel, and the still start screen the list request
// hides), the popup's enter and back buttons and the account. Enabled by
// the login panel when it finds the window.
class LoginSceneRefs : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> returnObjectA;
    engine::Handle<engine::GameObject> returnObjectB;
    engine::Handle<engine::GameObject> enterButton;
    engine::Handle<engine::GameObject> backButton;
    std::string account;
};

// What the window needs from the login flow on its parent.
class IServerConnector {
public:
    virtual ~IServerConnector() = default;
    virtual void Connect(const std::string& host, int32_t port) = 0;
};

class ServerSelectWindow : public engine::MonoBehaviour {
public:
    static constexpr float kEnterInterval = 3.0f;
    static constexpr int32_t kRequestTimeout = 100;
    static constexpr int32_t kNormalTimeout = 300;
    // Fetches of the list in a row before the player is asked; a list is
    // taken up to the size a network text may have (kMaxNetworkText).
    static constexpr int32_t kListAttempts = 3;
    static constexpr float kListRetryDelay = 1.0f;
    // The two scroll areas of the popup: the zone column and the server grid.
    static constexpr int32_t kZoneScrollWidth = 286, kZoneScrollHeight = 433;
    static constexpr float kZoneScrollX = -407, kZoneScrollY = 215;
    static constexpr int32_t kServerScrollWidth = 560, kServerScrollHeight = 380;
    static constexpr float kServerScrollX = 122, kServerScrollY = 186;
    // From this many zones (the recommended one counted), or servers of the
    // shown zone, the column or grid lies in its scroll area.
    static constexpr std::size_t kZonesToScroll = 9;
    static constexpr std::size_t kServersToScroll = 11;
    static constexpr float kZoneCellHeight = 52;
    // Tabs above the one shown first when the zone list is scrolled to it.
    static constexpr int32_t kZonesAboveSelection = 7;
    // The server scroll area takes drags again this long after the list is shown.
    static constexpr float kEnableScrollFirst = 0.1f, kEnableScrollAgain = 0.5f;
    static constexpr const char* kEnableScrollMethod = "EnableServerScroll";
    // The window's picture: 1140 units wide at the design height of 640.
    static constexpr float kBackgroundWidth = 1140;
    // The seven decorations of the main layer: bundle and place.
    struct Decoration {
        const char* bundle;
        float x, y;
    };
    static constexpr Decoration kDecorations[7] = {
        {login::kDecorationEffect1, 0, -48},   {login::kDecorationEffect2, 0, -154},
        {login::kDecorationEffect3, 410, -25}, {login::kDecorationEffect4, -462, 66},
        {login::kDecorationEffect5, 339, 195}, {login::kDecorationEffect6, 250, -59},
        {login::kDecorationEffect3, 397, -5}};

    static inline engine::Handle<ServerSelectWindow> current;
    static inline bool accountChanged = false;

    // From the scene's references (LoginSceneRefs), copied at the start.
    engine::Handle<engine::GameObject> returnObjectA;
    engine::Handle<engine::GameObject> returnObjectB;
    engine::Handle<engine::GameObject> enterButton;
    engine::Handle<engine::GameObject> backButton;
    std::string account;
    IServerConnector* connector = nullptr;

    // ServerSelectWindow.RequestServerList: downloads the list again.
    void RequestServerList();
    // The list text as it arrives (also for tests).
    void ParseServerList(const std::string& text);
    void Enter(engine::GameObject* sender = nullptr);
    void Back(engine::GameObject* sender = nullptr);
    void OpenServerPopup(engine::GameObject* sender = nullptr);
    void OpenNoticeBoard(engine::GameObject* sender = nullptr);
    void OnZoneClicked(engine::GameObject* tab);
    void OnCellChosen(const ServerRecordRef& record);
    // The update question's two buttons: download now, or not now.
    void StartUpdate();
    void SkipUpdate();
    // The server scroll area takes drags (switched off until the content is shown).
    void EnableServerScroll();

    // Built and its scrolling list made: a list may come.
    bool IsBuilt() const { return built_ && serverScrollList_; }
    const std::optional<ServerList>& List() const { return list_; }
    const ServerRecordRef& SelectedServer() const { return selected_; }
    int32_t SelectedZoneIndex() const { return selectedZoneIndex_; }
    const std::vector<engine::Handle<uikit::UIAtlasSprite>>& ZoneTabs() const { return zoneTabs_; }
    std::vector<engine::Handle<ServerListItem>> Cells() const;
    uikit::UILabel* SelectedServerLabel() const { return selectedServerLabel_.get(); }
    engine::GameObject* MainLayer() const { return mainLayer_.get(); }
    engine::GameObject* Popup() const { return serverPopup_.get(); }
    bool EnterPending() const { return enterPending_; }
    int32_t ListRequests() const { return listRequests_; }
    ui::ScrollBox* ZoneScroll() const { return zoneScroll_.get(); }
    ui::ScrollBox* ServerScroll() const { return serverScroll_.get(); }
    engine::GameObject* ZoneGrid() const { return zoneGrid_.get(); }
    engine::GameObject* ServerGrid() const { return serverGrid_.get(); }
    const std::vector<engine::Handle<ui::ScalableView>>& Decorations() const { return decorations_; }
    uikit::UISpriteAtlas* Atlas() const { return atlas_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateBackground();
    void Build();
    void OnBackgroundShown(const std::string& path);
    void OnBackgroundFailed(const std::string& path);
    void OnServerListLoaded(framework::LoadParam& result);
    void OnServerListFailed(framework::LoadRequest& request);
    // A list that did not come or does not read: asked for again 1 s later,
    // kListAttempts times in a row at most; then the retry box, whose
    // button asks once more.
    void ServerListFailed(const std::string& why);
    void CreateServerList(engine::GameObject* area);
    void AskAboutTheUpdate();
    void RebuildZoneGrid();
    void RebuildServerGrid(int32_t zoneId);
    void ScrollZonesToSelection();
    void ResetServerScroll();
    void SetServerScrollCollider(bool on);
    void RefreshSelectedLabel();
    void FinishEnter(const ServerRecordRef& record, const std::string& host);

    bool built_ = false;
    bool atlasApplied_ = false;
    engine::Handle<uikit::UISpriteAtlas> atlas_;
    engine::Handle<ui::TextureView> background_;
    std::vector<engine::Handle<ui::ScalableView>> decorations_;
    engine::Handle<engine::GameObject> serverPopup_;
    engine::Handle<engine::GameObject> mainLayer_;
    engine::Handle<ui::ScrollBox> zoneScroll_;
    engine::Handle<ui::ScrollBox> serverScroll_;
    engine::Handle<ui::ItemListView> serverScrollList_;
    engine::Handle<engine::GameObject> zoneGrid_;
    engine::Handle<engine::GameObject> serverGrid_;
    engine::Handle<uikit::UILabel> selectedServerLabel_;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> zoneTabs_;
    std::optional<ServerList> list_;
    ServerRecordRef selected_;
    int32_t selectedZoneIndex_ = 1;
    bool enterPending_ = false;
    float lastEnterTime_ = -10.0f;
    bool lookingUp_ = false;
    int32_t listRequests_ = 0;
    int32_t listFailures_ = 0;
    float retryAt_ = -1.0f;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The announcement window: hides the screen it covers, downloads the notice
// document and shows its text.
class NoticeBoard : public engine::MonoBehaviour {
public:
    static constexpr float kDragHeight = 450.0f;
    // The scroll area (its clipped panel holds the notice label) and where
    // its scroll bar goes once the notice is shown.
    static constexpr float kAreaX = -190, kAreaY = 205;
    static constexpr int32_t kAreaWidth = 393, kAreaHeight = 460;
    static constexpr int32_t kAreaDepth = 5;
    static constexpr float kBarX = 383, kBarY = -229;
    static constexpr int32_t kLabelWidth = 380;
    // The covered screen: the board's sibling of this name.
    std::string coveredName = login::objects::kServerWindow;
    void Close(engine::GameObject* sender = nullptr);
    // The scroll area's ready callback: the notice's download.
    void RequestNotice(engine::GameObject* sender = nullptr);
    void ShowNotice(const std::string& text);
    uikit::UILabel* NoticeLabel() const { return noticeLabel_.get(); }
    ui::ScrollBox* ScrollArea() const { return scrollArea_.get(); }
    // Whether the notice can be dragged: the clipped panel's collider.
    bool Draggable() const;
    static std::string NoticeAddress();

protected:
    void Start() override;

private:
    void OnNoticeLoaded(framework::LoadParam& result);
    void OnNoticeFailed(framework::LoadRequest& request);
    engine::Handle<ui::ScrollBox> scrollArea_;
    engine::Handle<uikit::UILabel> noticeLabel_;
};

}  // namespace boot
