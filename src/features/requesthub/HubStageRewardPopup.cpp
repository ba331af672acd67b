/*
 * Runs a reward popup from its creation to its one exit. Create makes an empty object, OpenGuide
 * hands the guide window a callback, and that callback runs Build, which adds the layers, the
 * claim button and the item cells. Stage, reward id and item rows are looked up by the stage's
 * index in kRewardStages, so the config lists must keep that order. The done_ flag is shared by
 * claiming and dismissing: whichever comes first wins, and later clicks do nothing.
 */
#include "features/requesthub/HubStageRewardPopup.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0857.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

namespace {

namespace n = names;
using framework::JsonValue;

// Layout, in the content layer's coordinates.
constexpr int32_t kClaimX = 409, kClaimY = -253, kClaimW = 125, kClaimH = 60, kClaimFont = 24;
// Cell i is placed at x = -24 + 100 * i, so the third cell (i = 2) is at 176.
constexpr float kFirstCellX = -24, kCellStep = 100, kCellY = -252;

// Holds the live popup. The constructor fills it, and the destructor and OnDestroy empty it if it
// still points at the popup going away.
engine::Handle<HubStageRewardPopup>& RewardPopupSlot() {
    static engine::Handle<HubStageRewardPopup> slot;
    return slot;
}

// Config values may be written as strings or as whole numbers; both come out as text. A missing
// node or another type gives empty text, which callers treat as no value.
std::string TextOf(const JsonValue* v) {
    if (!v) return "";
    if (v->IsString()) return v->AsString();
    if (v->IsInt()) return std::to_string(v->AsInt());
    return "";
}

// A value that is no whole number counts 0.
int32_t IntOf(const JsonValue* v) {
    if (v && v->IsInt()) return int32_t(v->AsInt());
    const std::string text = TextOf(v);
    int32_t out = 0;
    // from_chars does not throw and leaves out at 0 when the text is empty, does not start with a
    // number or is too large for 32 bits.
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

// Turns a node of the wrong type into null, so callers handle it like a missing one.
const JsonValue* ListOrNull(const JsonValue* v) { return v && v->IsArray() ? v : nullptr; }

// The nodes read from the table are plain pointers into it, so a caller must hold this shared
// pointer for as long as it uses them.
std::shared_ptr<const JsonValue> RewardTable() {
    return framework::ConfigTables::Instance().Get(n::kHubStageRewardTable);
}

// Goes through the general window command, with -1 as the argument and mode 2, after raising the
// GuideReady flag. Both ways out of the popup call it before destroying the popup.
void CloseGuideWindow() {
    GuideFlags::Instance().GuideReady = true;
    framework::WindowOpenRequest request;
    request.windowName = n::kGuideWindowName;
    request.openArgument = -1;
    request.mode = 2;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

}  // namespace

int32_t HubStageRewardPopup::CurrentStage() { return HubViewState::RewardPopupValue; }

bool HubStageRewardPopup::IsRewardStage() {
    for (const int32_t stage : kRewardStages)
        if (stage == CurrentStage()) return true;
    return false;
}

// Stage 20303 gives 2. Because 0 also stands for a stage outside the list, a caller that must tell
// the two apart has to ask IsRewardStage first, as GetRewardId does.
int32_t HubStageRewardPopup::IndexOfCurrent() {
    for (size_t i = 0; i < kRewardStages.size(); ++i)
        if (kRewardStages[i] == CurrentStage()) return int32_t(i);
    return 0;
}

// Stage 20302 has index 1, so entry "1" of the id list is read. The stage is read at the time of
// the call, not when the popup was built.
std::string HubStageRewardPopup::GetRewardId() {
    if (!IsRewardStage()) return n::kHubStageRewardFallbackId;
    auto table = RewardTable();
    const JsonValue* ids = ListOrNull(config::NodeAt(table.get(), n::kHubStageRewardIdsPath));
    // A list shorter than the reward stages has no id for this one.
    const JsonValue* entry = config::NodeAt(ids, std::to_string(IndexOfCurrent()));
    const std::string text = TextOf(entry);
    return text.empty() ? std::string(n::kHubStageRewardFallbackId) : text;
}

HubStageRewardPopup* HubStageRewardPopup::Instance() { return RewardPopupSlot().get(); }

// The new popup has no content until Build runs. Without a UI root the result is null, so callers
// must check it.
HubStageRewardPopup* HubStageRewardPopup::Create() {
    if (HubStageRewardPopup* live = Instance()) return live;
    engine::GameObject* root = ui::UIRoots::UIRoot();
    if (!root) return nullptr;
    auto popup = ui::UIFactory::AddChildComponent<HubStageRewardPopup>(root, 0, 0, 0);
    if (!popup) return nullptr;
    popup->gameObject()->SetName(n::kHubStageRewardPopupName);
    RewardPopupSlot() = popup;
    return popup.get();
}

HubStageRewardPopup::HubStageRewardPopup() { RewardPopupSlot() = engine::Handle<HubStageRewardPopup>(this); }

HubStageRewardPopup::~HubStageRewardPopup() {
    if (RewardPopupSlot().get() == this) RewardPopupSlot() = {};
}

// The callback holds a handle and not a bare pointer, because the popup may be destroyed while the
// guide window is still open; it then builds nothing.
void HubStageRewardPopup::OpenGuide() {
    GuideActions::OpenGuideWindow(n::kHubStageRewardGuideKey);
    if (!GuideWindowArgs::Instance) return;
    engine::Handle<HubStageRewardPopup> self(this);
    GuideWindowArgs::Instance->OnClose = [self](engine::GameObject*) {
        if (HubStageRewardPopup* popup = self.get()) popup->Build();
    };
}

// contentLayer marks a finished build, so a repeated callback adds no second set of widgets.
// Depths count up from the parent panel: with a parent at 10 the popup is at 11, the blocker at 12
// and the content at 13, which keeps the claim button above the blocker.
void HubStageRewardPopup::Build() {
    if (contentLayer) return;  // built already
    engine::GameObject* go = gameObject();
    engine::GameObject* parent = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    auto parentPanel = parent ? parent->GetComponent<uikit::UIRenderPanel>() : nullptr;
    depthBase = parentPanel ? parentPanel->GetDepth() : 0;
    auto ownPanel = go->GetComponent<uikit::UIRenderPanel>();
    if (!ownPanel) ownPanel = go->AddComponent<uikit::UIRenderPanel>();
    ownPanel->SetDepth(depthBase + 1);

    blockerLayer = ui::UIFactory::AddChildAt(go, 0, 0, 0);
    blockerLayer->AddComponent<uikit::UIRenderPanel>()->SetDepth(depthBase + 2);
    // The collider covers the whole HUD, so taps beside the content land on the blocker and
    // dismiss the popup.
    blockerLayer->AddComponent<engine::BoxCollider>()->SetSize(
        engine::Vector3(framework::SceneContext::HudWidth, framework::SceneContext::HudHeight, 0));
    uikit::UIEventRelay::Get(blockerLayer.get())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &HubStageRewardPopup::OnBlockerClicked);

    contentLayer = ui::UIFactory::AddChildAt(go, 0, 0, 0);
    contentLayer->AddComponent<uikit::UIRenderPanel>()->SetDepth(depthBase + 3);

    const std::string caption = framework::TextTable::GetText(n::kHubStageRewardClaimText);
    claimButton =
        ui::UIFactory::CreateWidget(contentLayer.get(), caption, kClaimX, kClaimY, kClaimW, kClaimH, kClaimFont);
    claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &HubStageRewardPopup::OnClaimClicked);

    // Kept in a member because rows_ points into this table and FillItems reads it through rows_.
    table_ = RewardTable();
    rows_ = ListOrNull(config::NodeAt(table_.get(), n::kHubStageRewardRowPrefix + std::to_string(IndexOfCurrent())));
    // With no row list for the stage the popup still opens, with its claim button and no cells.
    const size_t count = rows_ && rows_->TryArray() ? rows_->TryArray()->size() : 0;
    for (size_t i = 0; i < count; ++i) {
        auto cell = ui::UIFactory::AddChildComponent<ui::ItemIconCell>(contentLayer.get(),
                                                                       kFirstCellX + kCellStep * float(i), kCellY, 0);
        cell->ShowCountLabel(true);
        cell->ShowStateMark(true);
        cell->SetContextKind(12);
        cell->SetShowMode(5);
        itemCells.push_back(cell);
    }
    // A delayed call by method name; OnDestroy cancels it if the popup goes within the half
    // second.
    Invoke(n::kHubStageRewardTouchMethod, kTouchDelay);
    FillItems();
}

// Cell i belongs to row i. A row is itself a list of item id, count and state: 1001, 5, 1 shows
// item 1001 with count 5 and state 1. A row that is not a list is skipped and its cell stays
// empty.
void HubStageRewardPopup::FillItems() {
    for (size_t i = 0; i < itemCells.size(); ++i) {
        const JsonValue* row = ListOrNull(config::NodeAt(rows_, std::to_string(i)));
        if (!row || !itemCells[i]) continue;
        auto item = ui::ItemUtil::GetItemDataFor(TextOf(config::NodeAt(row, "0")));
        if (!item) continue;  // an unknown item leaves its cell empty
        item->State = IntOf(config::NodeAt(row, "2"));
        item->count = IntOf(config::NodeAt(row, "1"));
        itemCells[i]->SetData(item);
    }
}

void HubStageRewardPopup::AddTouchSprite() {
    if (!blockerLayer) return;
    auto sprite = ui::UIFactory::CreateButton(blockerLayer.get(), n::kHubStageRewardTouchSprite, 0, 0);
    // Alpha 0 keeps the sprite invisible.
    if (sprite) sprite->SetColor(engine::Color{1, 1, 1, 0});
}

// done_ is set before anything is sent, so a second click cannot send a second request. An id text
// that is not a number leaves rewardId at 0.
void HubStageRewardPopup::OnClaimClicked(engine::GameObject*) {
    if (done_) return;
    auto request = std::make_shared<net::Msg0857>();
    request->rewardId = 0;
    {
        const std::string id = GetRewardId();
        std::from_chars(id.data(), id.data() + id.size(), request->rewardId);
    }
    done_ = true;
    CloseGuideWindow();
    framework::Send(framework::AppFacade::Instance(), HubNote::Msg0857, std::shared_ptr<const net::Msg0857>(request));
    engine::Object::Destroy(gameObject());
}

void HubStageRewardPopup::OnBlockerClicked(engine::GameObject*) { Dismiss(); }

// Shares done_ with the claim, so a tap on the blocker after claiming does not close the guide
// window again.
void HubStageRewardPopup::Dismiss() {
    if (done_) return;
    done_ = true;
    CloseGuideWindow();
    engine::Object::Destroy(gameObject());
}

// Drops the pending delayed call, then frees the slot unless a newer popup has taken it.
void HubStageRewardPopup::OnDestroy() {
    CancelInvoke();
    if (RewardPopupSlot().get() == this) RewardPopupSlot() = {};
}

}  // namespace features
