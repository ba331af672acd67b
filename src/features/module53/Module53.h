// Module53: its notifications, the proxy (23 requests, 27 replies that fill
// Module53Data and become notifications or calls into the panel set), the
// command (36 request notifications), the mediator, the window with its page
// host, tab bar and six pages, and the tab-2 page with its three level
// slots. The shared data is features/module53/Module53Data.h.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/items/ItemNames.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53ListPanel.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53PanelWindows.h"
#include "features/module53/Module53Panels.h"
#include "features/windows/SubView.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
class LoadParam;
class NetPacket;
}  // namespace framework
namespace net {
class MessageBase;
class Msg0099;
class Msg0100;
class Msg0104;
class Msg0106;
class Msg0108;
class Msg0109;
class Msg0120;
class Msg0122;
class Msg0124;
class Msg0129;
class Msg0604;
class Msg0605;
class Msg0840;
class Msg0841;
class Msg0842;
class Msg0844;
class Msg0845;
class Msg0846;
class Msg0847;
class Msg0848;
class Msg0849;
class Msg0850;
class Msg0851;
class Msg0853;
class Msg0953;
class Msg0954;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class CellGroupView;
class GameSprite;
class GroupedToggle;
class IconCell;
class RebuildWidget;
class SpriteButton;
class ValueBar;
class WindowShortcutBar;
}  // namespace ui

namespace features {

class Module53Window;
struct TouchRegion;

using Module53KeyTable = std::map<std::string, engine::Value>;

// The key texts of the key-table requests.
struct Module53Keys {
    static constexpr const char* points = "points";
    static constexpr const char* amount = "amount";
    static constexpr const char* kind = "kind";
    static constexpr const char* firstId = "firstId";
    static constexpr const char* secondId = "secondId";
};

// The module's confirmation dialog, 400 x 250 of the confirm-and-cancel
// kind: the message, what confirming runs, the title text and the dialog's flag.
void ShowModule53Confirm(std::string message, framework::DialogCallback confirm, std::string title = {},
                         bool flag = false);

struct Module53Notes {
    template <class T = void>
    using Def = framework::NotificationDef<T>;
    // Requests (the command's 36 names).
    static constexpr Def<> RequestMsg0098{"Module53Notes.RequestMsg0098"};
    static constexpr Def<> RequestCommand02{"Module53Notes.RequestCommand02"};
    static constexpr Def<std::string> RequestMsg0101{"Module53Notes.RequestMsg0101"};
    static constexpr Def<> RequestMsg0102{"Module53Notes.RequestMsg0102"};
    static constexpr Def<> RequestMsg0107{"Module53Notes.RequestMsg0107"};
    static constexpr Def<int32_t> RequestMsg0105{"Module53Notes.RequestMsg0105"};
    static constexpr Def<> RequestMsg0119{"Module53Notes.RequestMsg0119"};
    static constexpr Def<int32_t> RequestMsg0121{"Module53Notes.RequestMsg0121"};
    static constexpr Def<> RequestMsg0103{"Module53Notes.RequestMsg0103"};
    static constexpr Def<> Ignored01{"Module53Notes.Ignored01"};
    static constexpr Def<int32_t> Ignored02{"Module53Notes.Ignored02"};
    static constexpr Def<> RequestCommand17{"Module53Notes.RequestCommand17"};
    static constexpr Def<int32_t> Ignored03{"Module53Notes.Ignored03"};
    static constexpr Def<int32_t> Ignored04{"Module53Notes.Ignored04"};
    static constexpr Def<> Ignored05{"Module53Notes.Ignored05"};
    static constexpr Def<> Ignored06{"Module53Notes.Ignored06"};
    static constexpr Def<> Ignored07{"Module53Notes.Ignored07"};
    static constexpr Def<> Ignored08{"Module53Notes.Ignored08"};
    static constexpr Def<> Ignored12{"Module53Notes.Ignored12"};
    static constexpr Def<> Ignored09{"Module53Notes.Ignored09"};
    static constexpr Def<> Ignored10{"Module53Notes.Ignored10"};
    static constexpr Def<Module53KeyTable> RequestMsg0123{"Module53Notes.RequestMsg0123"};
    static constexpr Def<> Ignored11{"Module53Notes.Ignored11"};
    static constexpr Def<Module53KeyTable> RequestMsg0242{"Module53Notes.RequestMsg0242"};
    static constexpr Def<Module53KeyTable> Ignored13{"Module53Notes.Ignored13"};
    static constexpr Def<std::shared_ptr<net::Msg0604>> RequestMsg0604 = PriceQueryNote::PriceQueryRequest;
    static constexpr Def<int64_t> RequestMsg0843{"Module53Notes.RequestMsg0843"};
    static constexpr Def<std::shared_ptr<net::Msg0840>> RequestMsg0840{"Module53Notes.RequestMsg0840"};
    static constexpr Def<std::shared_ptr<net::Msg0842>> RequestMsg0842{"Module53Notes.RequestMsg0842"};
    static constexpr Def<std::shared_ptr<net::Msg0845>> RequestMsg0845{names::kModule53AnswerNote};
    static constexpr Def<std::shared_ptr<net::Msg0844>> RequestMsg0844{"Module53Notes.RequestMsg0844"};
    static constexpr Def<> RequestCommand13{names::kModule53NoteChoiceOpen};
    static constexpr Def<std::shared_ptr<net::Msg0846>> RequestMsg0846{"Module53Notes.RequestMsg0846"};
    static constexpr Def<std::shared_ptr<net::Msg0848>> RequestMsg0848{"Module53Notes.RequestMsg0848"};
    static constexpr Def<std::shared_ptr<net::Msg0849>> RequestMsg0849{"Module53Notes.RequestMsg0849"};
    static constexpr Def<std::shared_ptr<net::Msg0953>> RequestMsg0953 = item_names::UseOnTargetNote;
    // Replies.
    static constexpr Def<std::shared_ptr<Module53Detail>> DetailReceived{"Module53Notes.DetailReceived"};
    static constexpr Def<std::vector<Module53Row>> RowsReceived{"Module53Notes.RowsReceived"};
    static constexpr Def<> ReplyANotice{"Module53Notes.ReplyANotice"};
    static constexpr Def<Module53ReplyA> Msg0106Received{"Module53Notes.Msg0106Received"};
    static constexpr Def<Module53ReplyA> Msg0108Received{"Module53Notes.Msg0108Received"};
    static constexpr Def<> ReplyCFailed{"Module53Notes.ReplyCFailed"};
    static constexpr Def<> Msg0109Received{"Module53Notes.Msg0109Received"};
    static constexpr Def<Module53ReplyB> Msg0120Received{"Module53Notes.Msg0120Received"};
    static constexpr Def<Module53ReplyB> Msg0122Received{"Module53Notes.Msg0122Received"};
    static constexpr Def<std::shared_ptr<Module53Detail>> OtherDetailReceived{"Module53Notes.OtherDetailReceived"};
    static constexpr Def<> ShowOtherDetail{"Module53Notes.ShowOtherDetail"};
    static constexpr Def<> ReplyIDone{"Module53Notes.ReplyIDone"};
    static constexpr Def<Module53Record> Msg0129Received{"Module53Notes.Msg0129Received"};
    static constexpr Def<std::shared_ptr<net::Msg0605>> Msg0605Received{"Module53Notes.Msg0605Received"};
    static constexpr Def<> ViewRefreshA{"Module53Notes.ViewRefreshA"};
    // The main screen's feature-id request (the Module82 command's).
    static constexpr Def<int32_t> FeatureIdRequest{ui::globals_names::kSendFeatureIdNote};
    // The page notifications: selection, deploy, slot open, slot action.
    static constexpr Def<int32_t> PageSelection{names::kModule53NoteSelection};
    static constexpr Def<> PageDeploy{names::kModule53NoteDeploy};
    static constexpr Def<int32_t> PageSlotOpen{names::kModule53NoteSlotOpen};
    static constexpr Def<int32_t> PageSlotAction{names::kModule53NoteSlotAction};
};

// The panel-set views that Module53's replies call when they are open. The
// fallback (none installed) has none open.
class IModule53PanelSet {
public:
    static constexpr const char* kServiceName = "features::IModule53PanelSet";
    virtual ~IModule53PanelSet() = default;
    virtual void HidePanelA() {}
    virtual void HidePanelB() {}
    virtual void ShowPanelBValue(int32_t) {}
    virtual void ShowRowList(const std::vector<Module53Row>&) {}
    // The pair page: open, its detail view, the values of a Msg0841 and a
    // Msg0954, a record value of its two record views.
    virtual bool PairPageOpen() const { return false; }
    virtual bool PairDetailViewOpen() const { return false; }
    virtual void PairApplyValues(int32_t, int32_t) {}
    virtual void PairShowRowValue(int64_t /*recordId*/, int64_t /*value*/) {}
    virtual void PairApplyMsg0954(const net::Msg0954&) {}
    virtual void OfferApplyMsg0841(const net::Msg0841&) {}
    virtual void ItemWindowRefresh() {}
    virtual bool ChoiceWindowOpen() const { return false; }
    virtual void ChoiceApplyMsg0851(const net::Msg0851&) {}
    virtual void ChoiceApplyMsg0847(const net::Msg0847&) {}
    virtual void ChoiceSetState(bool /*busy*/, bool /*waiting*/, int32_t /*lastValue*/, bool /*busyOnly*/) {}
    virtual void CombineReload() {}
    virtual void CombineSetReady() {}
    virtual void ResultWindowShow(int32_t /*value*/) {}
    virtual void CombineModelRebuild() {}
    // The record slot panel: its slot records, one record (the answer of
    // its action or a slot's update), the cost record's amount, and a
    // refused action, which lets the panel act again.
    virtual void SlotPanelRecords(const std::vector<Module53Record>&) {}
    virtual void SlotPanelRecord(const Module53Record&) {}
    virtual void SlotPanelCost(int32_t /*amount*/) {}
    virtual void SlotPanelActionRefused() {}
};

class Module53Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule53ProxyName;
    int32_t pendingValue = 0;

    Module53Proxy();
    ~Module53Proxy() override;

    void SendMsg0098();
    void SendMsg0242(const Module53KeyTable& table);
    void SendCommand02();
    void SendMsg0101(const std::string& text);
    void SendMsg0102();
    void SendMsg0103();
    void SendMsg0105(int32_t value);
    void SendMsg0107();
    void SendCommand17();
    void SendMsg0119();
    void SendMsg0121(int32_t slot);
    void SendMsg0123(const Module53KeyTable& table);
    void SendMsg0604(const std::shared_ptr<net::Msg0604>& m);
    void SendMsg0843(int64_t value);
    void SendMsg0840(const std::shared_ptr<net::Msg0840>& m);
    void SendMsg0842(const std::shared_ptr<net::Msg0842>& m);
    void SendMsg0845(const std::shared_ptr<net::Msg0845>& m);
    void SendMsg0844(const std::shared_ptr<net::Msg0844>& m);
    void SendCommand13();
    void SendMsg0846(const std::shared_ptr<net::Msg0846>& m);
    void SendMsg0848(const std::shared_ptr<net::Msg0848>& m);
    void SendMsg0849(const std::shared_ptr<net::Msg0849>& m);
    void SendMsg0953(const std::shared_ptr<net::Msg0953>& m);

    void OnMsg0099(const net::Msg0099& m);
    void OnMsg0100(const net::Msg0100& m);
    void OnReplyA(const framework::NetPacket& packet);
    void OnReplyB(const framework::NetPacket& packet);
    void OnMsg0104(const net::Msg0104& m);
    void OnMsg0106(const net::Msg0106& m);
    void OnMsg0108(const net::Msg0108& m);
    void OnReplyC(const framework::NetPacket& packet);
    void OnResultOnly(const framework::NetPacket& packet);
    void OnMsg0109(const net::Msg0109& m);
    // The hand-over of the pick window is done (a payload-less reply).
    void OnPickDone(const framework::NetPacket& packet);
    void OnMsg0120(const net::Msg0120& m);
    void OnMsg0122(const net::Msg0122& m);
    void OnMsg0124(const net::Msg0124& m);
    void OnReplyI(const framework::NetPacket& packet);
    void OnMsg0129(const net::Msg0129& m);
    void OnMsg0605(const net::Msg0605& m, const framework::NetPacket& packet);
    void OnMsg0841(const net::Msg0841& m, const framework::NetPacket& packet);
    void OnMsg0847(const framework::NetPacket& packet);
    void OnMsg0851(const net::Msg0851& m, const framework::NetPacket& packet);
    void OnMsg0850(const net::Msg0850& m, const framework::NetPacket& packet);
    void OnMsg0853(const net::Msg0853& m, const framework::NetPacket& packet);
    void OnMsg0954(const net::Msg0954& m, const framework::NetPacket& packet);
    // A refused answer of an action (an upgrade, its record, a slot level):
    // nothing waits for it any more.
    void OnActionRefused(const framework::NetPacket& packet);
    static void AfterMsg0850();

private:
    void Send(net::MessageBase& m);
    void SendCommand(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
    static inline Module53Proxy* current_ = nullptr;
};

class Module53Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module53Proxy> proxy;
};

class Module53Mediator : public WindowMediator<Module53Window> {
public:
    static constexpr const char* NAME = names::kModule53MediatorName;
    explicit Module53Mediator(Module53Window* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// ---------------------------------------------------------------- pages

// A page of the page host; it keeps what the host hands it.
class Module53PageBase : public engine::MonoBehaviour, public ui::ITabPage {
public:
    engine::Handle<uikit::UILabel> caption;
    engine::Handle<uikit::UILabel> info;
    int32_t selections = 0;
    int32_t refreshes = 0;

    void OnShow() override;
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    virtual int32_t CaptionKey() const = 0;
};

// One level of the selected member on the upgrade page: its tier-coloured
// name, icon, level caption and three stats of the level table.
class Module53SlotView : public SubView {
public:
    engine::Handle<uikit::UIAtlasSprite> frame, iconFrame, namePlate;
    engine::Handle<uikit::UILabel> nameLabel, levelLabel, statLabelA, statLabelB, statLabelC;
    engine::Handle<ui::GameSprite> icon;
    std::string iconPath;
    // A detail given before the panel was built, applied by its build.
    std::shared_ptr<Module53ReplyA> early;
    std::string earlyKind;

    void OnInit() override;
    // kind: names::kModule53SlotKindCurrent or kModule53SlotKindNext.
    void SetData(const Module53ReplyA& detail, const std::string& kind);
    void SetData(const engine::Value& value) override;
    void Clear(const std::string& kind);
    // The tier 0-5 whose threshold the value reaches, -1 below all.
    static int32_t TierOf(int32_t value);
    void OnClose() override;

private:
    void SetIcon(const std::string& path);
};

// One of the four stages on the upgrade page's strip: its picture, tinted
// while the member is below the stage, and its threshold text.
class Module53StageCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> caption;
    engine::Handle<ui::GameSprite> stagePicture;
    engine::Handle<uikit::UIAtlasSprite> background;
    int32_t stageIndex = 0;
    bool pending = false;
    Module53ReplyA entry;
    bool reached = false;

    // Built when the cell starts, unless its holder built it already.
    void OnBuild() override;
    void Build() override;
    void HookB(const engine::Value& data) override;
    void Fill(const Module53ReplyA& value);

protected:
    void OnDestroy() override;
};

// The page of tab 1: levels up the selected member. The bar of its
// experience, the price of the next level with the auto option and its
// extra price, two stat panels, the strip of four stages and the upgrade
// button; a level-up onto a stage threshold plays the stage-change show.
class Module53View : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static inline engine::Handle<Module53View> instance;
    // The clip x and the content x of the stage strip for stages 0-3.
    static constexpr float kStageClipX[4] = {144, 144, 434, 434};
    static constexpr float kStageContentX[4] = {0, 0, -290, -290};
    static constexpr float kStripClipWidth = 575, kStripClipHeight = 100, kStagePage = 290;
    // Where the strip's content stands on the page at stage 0.
    static constexpr int32_t kStripX = 198, kStripY = -377, kStripZ = -1;

    std::string costItemId = names::kModule53UpgradeNoCost;
    int32_t costItemCount = 0;
    engine::Handle<Module53SlotView> currentSlot, nextSlot;
    engine::Handle<ui::ValueBar> expBar;
    int64_t barValue = 0, barMaximum = 0;
    std::string barText;
    engine::Handle<ui::SpriteButton> upgradeButton;
    std::shared_ptr<Module53ReplyA> detail;
    bool built = false;
    engine::Handle<engine::GameObject> frontRoot, backRoot;
    engine::Handle<uikit::UILabel> costLabel, extraLabel, noExtraLabel;
    engine::Handle<ui::RebuildWidget> costWidget, extraCostWidget;
    engine::Handle<ui::GroupedToggle> autoToggle;
    engine::Handle<ui::IconCell> prevArrow, nextArrow;
    std::unique_ptr<Module53Panel> stagePanel;
    // Handed to the stage strip's drag switch with each fill.
    bool scrollEnabled = false;
    engine::Handle<uikit::UIAtlasSprite> stageButton, rightEdge, leftEdge, stripBackground;
    engine::Handle<Module53LinkLabel> linkLabel;
    bool ready = true;
    int32_t currentExp = 0;
    float stageX = 200;
    std::string stageModelName, modelName;
    std::vector<std::string> stageModelNames, stageBaseNames, loadedModelNames;
    engine::Handle<engine::GameObject> stageModel, stageBase, memberModel, swapEffect, resultEffectA, resultEffectB;
    engine::Handle<engine::GameObject> buttonEffect, clickEffect, barMarker, barEffect;
    engine::Handle<ui::CellGroupView> stageBanner;
    bool pendingBarEffect = false;
    std::vector<Module53ReplyA> stageEntries;
    std::shared_ptr<net::Msg0605> extraPrice;
    bool firstFill = true;
    int32_t reachedStages = 0;
    int32_t stageIndex = -1;
    // The stage strip's clip x and content x (kept for the arrows).
    float stripClipX = 144, stripContentX = 0;
    int32_t stripFills = 0;

    Module53View();
    void OnShow() override;
    void OnHide() override;
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kModule53PageUpgrade; }

    void OnMemberDetail(const Module53ReplyA& body);
    void OnUpgradeResult(const Module53ReplyA& body);
    void RefreshCosts();
    void RefreshCounter() { RefreshCosts(); }
    void SetExtraPrice(const std::shared_ptr<net::Msg0605>& m);
    void OnMsg0605(const std::shared_ptr<net::Msg0605>& m) { SetExtraPrice(m); }
    void RefreshExtraCost();
    void ClearSlots();
    void ScrollToStage(int32_t stage);
    void ScrollBack(int32_t pages);
    void ScrollForward(int32_t pages);
    // The strip's clip x with its offset, as a whole number.
    int32_t StripX() const;
    void PlaceStrip();

    void OnUpgradeClick(engine::GameObject* = nullptr);
    void SendUpgradeExtra();
    void OnAutoToggled(bool state);
    void OnPrevClick(engine::GameObject*) { ScrollBack(1); }
    void OnNextClick(engine::GameObject*) { ScrollForward(1); }
    void OnStageTick();
    void OnResultTick();
    void RefreshStage(bool reload);
    void StopShow();
    void StartSwap();
    void EndSwap();
    void FinishSwap();
    void HideClickEffect();
    void HideBarEffect();

    void OnButtonEffectLoaded(framework::LoadParam& loaded);
    void OnClickEffectLoaded(framework::LoadParam& loaded);
    void OnMarkerLoaded(framework::LoadParam& loaded);
    void OnBarEffectLoaded(framework::LoadParam& loaded);
    void OnResultEffectLoaded(framework::LoadParam& loaded);
    void OnResultEffectBLoaded(framework::LoadParam& loaded);
    void OnModelLoaded(framework::LoadParam& loaded);
    void OnSwapEffectLoaded(framework::LoadParam& loaded);
    void OnStageBaseLoaded(framework::LoadParam& loaded);
    void OnStageModelLoaded(framework::LoadParam& loaded);

protected:
    void Awake() override;

private:
    void Build();
    bool AutoOn() const;
    void ShowBar(int64_t value, int64_t maximum);
    void MoveMarker();
    void RestartResultEffects();
    void DestroyShowObjects();
};

// One of the tab-2 page's three level slots: a title and icon, a model on
// the action button, a row of eight pips (the level), the progress against
// the configured maximum with its indicator, and the timed effects of a new
// level or progress (loaded from the effect folder's bundles).
class Module53LevelSlotView : public SubView {
public:
    engine::Handle<ui::GameSprite> frame, icon;
    engine::Handle<uikit::UIAtlasSprite> slotButton;
    engine::Handle<engine::GameObject> inner;
    std::string iconSprite = names::kModule53SlotIconSpriteA;
    std::string actionText;
    engine::Handle<uikit::UILabel> titleLabel, progressLabel, ratioLabel;
    engine::Handle<ui::SpriteButton> actionButton;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> pips;
    std::vector<int32_t> pipTiers = std::vector<int32_t>(8, 0);
    engine::Handle<engine::GameObject> pipRow, indicator, model, levelEffect, progressEffect, tierEffect, tierMark;
    std::vector<std::string> effectBundles;
    std::string title;
    std::string levelBundle = names::kModule53LevelBundle;
    std::string progressBundle;
    std::string modelBundle = names::kModule53SlotModelBundle;
    int32_t level = -1;
    int32_t progress = -1;
    int32_t slotIndex = 0;
    // Where Apply put the indicator (its y), whether or not it exists yet.
    float indicatorY = -110;

    void OnInit() override { Build(); }
    void Build();
    // Loads the indicator bundle of that name and the model bundle.
    void LoadBundles(const std::string& bundle);
    void SetTitle(const std::string& text);
    void Apply(int32_t level, int32_t progress, int32_t slot);
    void SetLevel(int32_t level);
    // The pip tiers of a level: pip i is level / 8 + 1 when i < level % 8,
    // else level / 8.
    static std::vector<int32_t> TiersOf(int32_t level);
    // The pip the level-up's tier effect flies to: the level's last one.
    static int32_t MarkPipOf(int32_t level);
    // The bundle path of a name of this slot's bundles (the effect folder).
    static std::string EffectPath(const std::string& bundle);
    void OnActionClick(engine::GameObject*);
    void ResetEffects();
    void ClearBusy();
    void FinishEffects();
    void StepA();
    void StepB();
    void ClearLevelEffect();
    void ClearProgressEffect();
    void ClearIndicator();
    void ClearContent();
    void HideEffects();
    void StopTierEffects();
    void OnIndicatorLoaded(framework::LoadParam& loaded);
    void OnModelLoaded(framework::LoadParam& loaded);
    void OnProgressEffectLoaded(framework::LoadParam& loaded);
    void OnLevelEffectLoaded(framework::LoadParam& loaded);
    void OnTierEffectLoaded(framework::LoadParam& loaded);
    void OnTierMarkLoaded(framework::LoadParam& loaded);
    void OnClose() override;

private:
    void Load(const std::string& bundle, engine::Value userData,
              void (Module53LevelSlotView::*callback)(framework::LoadParam&));
    // Loads still waiting for their bundle (path, callback), each dropped by
    // its callback or by the close.
    std::vector<std::pair<std::string, framework::LoadCallback>> pendingLoads;
    // The model bundle's load arrived: the close releases it.
    bool modelHeld = false;
    void Settle(const std::string& path, void (Module53LevelSlotView::*callback)(framework::LoadParam&));
    engine::Vector3 PipPosition(int32_t k) const;
};

// The page of tab 2: the three level slots with their cost line and the
// option toggle; its action sends Msg0121 for a slot.
class Module53Tab2Page : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static inline engine::Handle<Module53Tab2Page> instance;

    std::string costItemKey = names::kModule53CostItemDefault;
    int32_t costItemCount = 0;
    engine::Handle<ui::GroupedToggle> optionToggle;
    engine::Handle<Module53LevelSlotView> slotA, slotB, slotC;
    engine::Handle<engine::GameObject> content;
    bool built = false;
    Module53ReplyB lastValues;
    engine::Handle<uikit::UILabel> costLabel, ownedLabel, hintLabel;
    engine::Handle<ui::RebuildWidget> costView, ownedView;
    engine::Handle<Module53LinkLabel> attachment;
    std::vector<engine::Handle<ui::GameSprite>> frames;
    std::shared_ptr<net::Msg0605> ownedAmount;
    // The slot whose action waits for the player's confirmation.
    int32_t confirmSlot = 0;

    static Module53Tab2Page* Instance() { return instance.get(); }

    void OnShow() override;
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kModule53PageTab2; }
    // The panel set shows this page alone.
    bool IsSingle() const { return true; }

    void Build();
    void ShowMsg0120(const Module53ReplyB& body);
    void ShowMsg0122(const Module53ReplyB& body);
    void SetOwnedAmount(const std::shared_ptr<net::Msg0605>& m);
    void RefreshOwned();
    void RefreshCost();
    void Refresh();
    // The cost line: the item's description and the currency cost beside it.
    void WriteCost();
    void OnToggle(bool state);
    // The action of a slot's button (the slot index 1-3).
    void StartAction(int32_t slot, ui::SpriteButton* button = nullptr);
    void ConfirmAction();
    bool ToggleOn() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

// The tab strip of the page host: a tab whose feature is closed is locked
// and shows the closed-feature tip instead of its page.
class Module53TabBar : public ui::TabBar {
public:
    Module53TabBar();
    using ui::TabBar::SelectTab;
    // The click handler of every tab.
    void SelectTab(engine::GameObject* clicked) { Select(clicked); }
    // False when the tab's feature is closed (its tip is shown).
    bool Select(engine::GameObject* clicked);

protected:
    void Start() override;
    void Update() override;
};

// The body of Module53's window; a tab strip could carry it as a page.
class Module53PageHost : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static inline engine::Handle<Module53PageHost> instance;
    static inline bool badgeFlag1 = false, badgeFlag2 = false, badgeFlag3 = false;
    // Set once the member page asked for its record.
    static inline bool pageRequested = false;
    static void MarkRequested() { pageRequested = true; }

    engine::Handle<Module53TabBar> tabBar;
    engine::Handle<Module53MemberPage> page0;
    engine::Handle<Module53View> page1;
    engine::Handle<Module53Tab2Page> page2;
    engine::Handle<Module53PairPage> page3;
    engine::Handle<Module53DetailPage> page4;
    engine::Handle<Module53EquipPage> page5;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> badges;
    std::vector<Module53Row> slotList;
    engine::Handle<Module53SlotListView> slotListView;
    // The member whose cell shows the selection marker.
    int64_t markedId = 0;

    void Build();
    void CachePages();
    void OnListReceived(const std::vector<Module53Row>& list);
    void RefreshCurrentPage();
    void OnRecordReceived(const std::shared_ptr<Module53Detail>& record);
    void OnCurrencyChanged();
    void OnMsg0605(const std::shared_ptr<net::Msg0605>& m);
    void UpdateList(const std::vector<Module53Row>& list);
    void RefreshTabBadges();
    void RequestList();
    void MarkSelected(int64_t id) { markedId = id; }
    // Set by the main screen's badge states: one of the three badge keys
    // and its state (1 on, anything else off).
    static void SetBadge(const std::string& key, int32_t state);
    // The badge of the Module53 button of the window shortcut bar.
    static void RefreshShortcutBadge();
    // A guide step naming one of the tabs' pages marks that tab.
    void ShowGuideRegion();
    std::shared_ptr<TouchRegion> BuildTabRegion(int32_t index) const;
    void OnShow() override { RequestList(); }
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kModule53ViewObjectName; }
    // The view's close hook: the pages' teardown, run once, by the window's
    // close before it gives its bundles back (or by the destruction of a
    // view that no window closed).
    void OnWindowClose();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool closed_ = false;
};

class Module53Window : public ui::WindowBase {
public:
    static inline engine::Handle<engine::GameObject> blockerObject;
    static inline int32_t blockerDepthBase = 0;
    static inline bool blockerVisible = false;
    // The layer the slot panel's model stage draws its parts on, and its
    // panel depth.
    static inline engine::Handle<engine::GameObject> modelLayer;
    static inline int32_t modelLayerDepth = 0;

    engine::Handle<Module53PageHost> view;
    engine::Handle<ui::WindowShortcutBar> shortcutBar;
    std::shared_ptr<Module53Mediator> mediator;
    int32_t buildStep = 0;

    static void SetBlockerVisible();
    bool IsViewMissing() const { return !view; }
    void RefreshBlockerDepth();
    void RefreshRowsView(const std::vector<Module53Row>& rows);
    void ShowDetail(const std::shared_ptr<Module53Detail>& detail);
    void OnOwnCharacterUpdated();
    void ShowMsg0605(const std::shared_ptr<net::Msg0605>& m);
    void OnBlockerClick(engine::GameObject*) {}
    void Close() override;

protected:
    void OnBuilt() override;
    void OnUpdate() override;

private:
    void BuildRest();
    // The shortcut bar's entries are built: the guide's start points.
    void OnShortcutsBuilt();
};

void RegisterModule53();
// Registers its test scenes (client --scene list names them).
void RegisterModule53Scenes();
// The action lock's switches, the panel set's views and replies and the
// member cells' views.
void InstallModule53Services();
// The member pages' and windows' types, window names and timed methods.
void RegisterModule53Panels();
void RegisterModule53PickWindow();

}  // namespace features
