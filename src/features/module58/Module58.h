// Module58 sets gems into the sockets of a worn item, takes them out and
// exchanges them: its notifications, its proxy (the one socket request for
// the three operations and its reply), its command, its mediator, its
// window (the item's sockets, eight to a page on two pages, above the list
// of carried gems, five to a page) and the cell both areas use.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "features/items/DraggableItemCell.h"
#include "features/items/ItemFeatureLinks.h"
#include "features/items/ItemRecords.h"
#include "features/module58/Module58Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class JsonValue;
class NetPacket;
}  // namespace framework
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class ScrollGrid;
class WindowShortcutBar;
}  // namespace ui

namespace features {

class Module58Window;

// The operations of the socket request (its body's operation key).
inline constexpr int32_t kModule58Insert = 1, kModule58Remove = 2, kModule58Replace = 3;

struct Module58Note {
    // Bodies: the request's keys (names::kModule58...Key) with int32 values; a
    // key that is not there sends 0.
    static constexpr framework::NotificationDef<BodyTable> Replace{"Module58Note.Replace"};
    // The id of the item the reply names; 0 after a failed reply.
    static constexpr framework::NotificationDef<int32_t> Result{"Module58Note.Result"};
    // Gem icons' own taps on or off.
    static constexpr framework::NotificationDef<bool> ListTapEnable{"Module58Note.ListTapEnable"};
};

class Module58Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule58ProxyName;

    Module58Proxy();
    void SendRequest(const BodyTable& body);
    void OnReply(const framework::NetPacket& packet);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module58Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;

    std::shared_ptr<Module58Proxy> proxy;
};

// A socket of the current item (kind 1) or a gem of the list (kind 2).
struct Module58Entry {
    ItemFeatureItem item;
    int32_t kind = 0;
    int32_t requirement = 0;
    bool unlocked = false;
    engine::Handle<engine::Transform> dragParent;
};

// The gem icon: a draggable item cell that knows which area it came from.
class Module58GemIcon : public DraggableItemCell {
public:
    int32_t kind = 0;
};

class Module58Cell : public ui::ListCell {
public:
    engine::Handle<Module58GemIcon> icon;
    engine::Handle<ui::GameSprite> frame;
    engine::Handle<ui::IconCell> addMark;
    engine::Handle<uikit::UILabel> lockLabel, nameLabel, specialLabel;
    std::shared_ptr<Module58Entry> entry;
    bool built = false;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { Refresh(data); }
    void Refresh(const engine::Value& data);
    void SetSpecial(bool special);
    // The frame's sprite path: a special socket's frame, or the plain one.
    static std::string FramePath(bool special);
    void OnIconTap(engine::GameObject* clicked);
    void OnAddClick(engine::GameObject* clicked);
    void HookC() override { Release(); }
    void Release();
    // The cell's icon is away (being dragged).
    bool IconAway() const;
    // The locked socket's text by socket index and requirement.
    static std::string LockText(int32_t index, int32_t requirement);
};

class Module58Window : public ui::WindowBase {
public:
    static constexpr int32_t kSocketsPerPage = 8;
    static constexpr int32_t kGemsPerPage = 5;
    // The page step of the socket cells' layout and of the gem list; the
    // socket panel's spring moves by the page offset, so the second page's
    // sockets show 25 to the right of the first page's, and a drop measures
    // from where each socket shows with its own page shown.
    static constexpr float kSocketPageStep = 540, kGemPageStep = 528;
    static constexpr float kSocketPageOffset = 515;
    static constexpr float kDropLine = -290;

    // The open window; empty once it closed.
    static inline engine::Handle<Module58Window> Instance;
    // The item whose sockets are shown; kept after close (the item detail view reads it).
    static inline std::shared_ptr<framework::GeneralItemData> currentItem;
    static inline bool addPending = false;
    static inline int32_t specialSocket = 0;

    engine::Handle<engine::Component> itemPanel;
    const framework::JsonValue* socketConfig = nullptr;
    const framework::JsonValue* socketLevels = nullptr;
    engine::Handle<uikit::UIAtlasSprite> background, lowerBackground;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    engine::Handle<uikit::UILabel> helpLabel, tipLabel, pageLabel, captionLabel;
    std::vector<engine::Handle<Module58Cell>> socketCells;
    engine::Handle<uikit::UIRenderPanel> socketPanel;
    std::unique_ptr<ui::ScrollGrid> gemGrid;
    std::vector<engine::Handle<ui::IconCell>> arrows;
    int32_t gemPage = 0, gemPageCount = 0, socketPage = 0;

    Module58Window() = default;
    ~Module58Window() override;

    void Build();
    bool FillSockets(const std::shared_ptr<framework::GeneralItemData>& item, bool check);
    bool HasFreeSocket(const std::shared_ptr<framework::GeneralItemData>& item) { return FillSockets(item, true); }
    bool FirstFreeSocketIsSpecial() const;
    void OnResult(int32_t value);
    void RefreshGemList();
    void GuideToGemList();
    void FillGemList(std::vector<ItemFeatureItem> gems);
    void SetListTapEnabled(bool flag);
    void OnIconDropped(const BodyTable& body);
    bool NearestSocketIsFree(const Module58GemIcon& icon);
    void ReturnIcon(Module58GemIcon* icon);
    void OnArrowClick(engine::GameObject* clicked);
    void ShowPage(bool sockets);
    void OnTipClick(engine::GameObject* clicked);
    void Close() override;

    int32_t SocketCount() const { return int32_t(socketCells.size()); }
    bool IsSpecial(int32_t i) const { return i >= SocketCount() - 3; }
    // Where socket i shows while its page is shown (the drops measure from it).
    static engine::Vector3 SocketPoint(int32_t i);
    // A socket cell's place in the socket panel.
    static engine::Vector3 SocketPlace(int32_t i);
    static bool CompareGems(const framework::ItemData& a, const framework::ItemData& b);

protected:
    void Start() override;
    void OnBuilt() override;

private:
    void SendBody(const framework::NotificationDef<BodyTable>& note, BodyTable body);
    std::vector<Module58Cell*> GemCells() const;
    void WritePageLabel();
    bool Unlocked(const framework::GeneralItemData& item, int32_t i) const;
    int32_t Requirement(int32_t i) const;
};

class Module58Mediator : public WindowMediator<Module58Window> {
public:
    static constexpr const char* NAME = names::kModule58MediatorName;

    explicit Module58Mediator(Module58Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterModule58();
// Registers its test scenes (client --scene list names them).
void RegisterModule58Scenes();

}  // namespace features
