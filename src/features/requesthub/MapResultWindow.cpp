/*
 * Runs a result window from its first request to the window that follows it. Show registers the
 * mediator and asks for the record; the reply comes back through HandleNotification to SetResult,
 * which only stores it until Build has made the controls. SetResult then starts two independent
 * animations: the totals count on the main event channel (CountStep, CountDone), and the icons
 * fade in from OnUpdate through RevealStep, which also makes further cells as it goes. Close takes
 * the mediator off and opens the next window, and OnDestroy takes the listener off the channel.
 */
#include "features/requesthub/MapResultWindow.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0383.h"
#include "net/messages/Msg1013.h"
#include "net/messages/Msg1014.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using ui::UIFactory;

// ---- the scroll area
constexpr int32_t kScrollW = 600, kScrollH = 160;
// Used for both the scroll area and the item root of a short record, which sits outside that area.
constexpr float kGridX = 81, kGridY = -190;
// ---- the frames, icons and heading
struct Frame {
    const char* sprite;
    float x, y;
    int32_t w, h;
};
constexpr Frame kFrames[] = {{n::kHubMapResultFrameA, 265, -37, 395, 43},
                             {n::kHubMapResultFrameA, 262, -99, 475, 50},
                             {n::kHubMapResultFrameB, 263, -230, 473, 182}};
constexpr float kIconAX = 56, kIconBX = 223, kIconY = -95;
constexpr float kIconCX = 370;
constexpr int32_t kIconCW = 38, kIconCH = 33;
constexpr float kHeadingX = 255, kHeadingY = 46;
// ---- the labels
constexpr int kTitleX = 177, kTitleY = -38, kTitleFont = 22;
// Entry i places the label for entry i of Totals, so the two orders must agree.
constexpr int kTotalX[3] = {87, 248, 393};
constexpr int kTotalY = -100, kTotalFont = 24;
// Colour channels on a 0 to 255 scale; Build divides them by 255 for engine::Color.
constexpr float kEffectR = 67, kEffectG = 9, kEffectB = 139;
constexpr float kEffectDistX = 2, kEffectDistY = 1;
// ---- the buttons
constexpr int kCloseX = 151, kRequestX = 377, kButtonY = -365, kButtonW = 135, kButtonH = 60, kButtonFont = 24;
// The context kind the item cells are given.
constexpr int32_t kItemContext = 12;

framework::AppFacade& Facade() { return framework::AppFacade::Instance(); }

std::string BundlePath() { return framework::AssetPaths::BundlePath(n::kHubMapResultBundle, n::kHubMapResultFolder); }

std::string ImagePath(const char* image) {
    return framework::AssetPaths::BundlePathMapped(n::kHubMapResultBundle, image, n::kHubMapResultFolder);
}

// A failed open is logged and goes no further, so Close, which calls this last, still returns
// normally.
void OpenWindow(const char* name, int32_t mode) {
    framework::WindowOpenRequest request;
    request.windowName = name;
    request.openArgument = 0;
    request.mode = mode;
    try {
        framework::Send(Facade(), framework::kWindowOpen, request);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("map result: window ") + name + " not opened: " + e.what());
    }
}

}  // namespace

// ---------------------------------------------------------------- mediator

Module76SecondMediator::Module76SecondMediator(MapResultWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module76SecondMediator::ListNotificationInterests() {
    return {HubReplyNote::MapResultMsg0383.Name()};
}

void Module76SecondMediator::HandleNotification(framework::INotification& notification) {
    MapResultWindow* window = GetWindow();
    if (!window || !HubReplyNote::MapResultMsg0383.Matches(notification)) return;
    // A notification without a body becomes a null record, which SetResult ignores, so the last
    // result stays on show.
    const auto* body = framework::BodyOf(HubReplyNote::MapResultMsg0383, notification);
    window->SetResult(body ? *body : nullptr);
}

// ---------------------------------------------------------------- rules

std::array<int32_t, 3> MapResultWindow::Totals(const net::Msg0383& m) {
    // The middle total sits in a sub-record that may be null; it then counts as 0.
    return {m.firstTotal, m.totals ? m.totals->amountD : 0, m.thirdTotal};
}

std::string MapResultWindow::RunningText(float value) {
    std::ostringstream out;
    // Seven significant digits let whole values up to 9999999 print as plain digits, and the
    // default format adds no trailing zeros: 120.0f gives 120.
    out.precision(7);
    out << value;
    return out.str();
}

engine::Vector3 MapResultWindow::ItemPosition(int32_t index) {
    // Index 7 is column 7 % 5 = 2 of row 7 / 5 = 1, so it sits at x 180, y -82.
    return {kItemStepX * float(index % kItemsPerRow), kItemStepY * float(index / kItemsPerRow), 0};
}

// ---------------------------------------------------------------- window

void MapResultWindow::OnBuilt() {
    WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    scrollArea = UIFactory::CreatePartPlacer(contentRoot.get());
    scrollArea->colliderEnabled = true;
    scrollArea->SetSize(kScrollW, kScrollH);
    scrollArea->SetPosition(kGridX, kGridY, 0);
    scrollArea->SetDepth(GetPanelDepth() + 1);
    // The other controls are made only when the scroll area reports that it is built, so a record
    // can arrive before they exist.
    scrollArea->onBuilt = uikit::UIObjectEventHandler::Callback(this, &MapResultWindow::Build);
}

void MapResultWindow::Build(engine::GameObject*) {
    engine::GameObject* root = contentRoot.get();
    if (!root) return;
    for (const Frame& f : kFrames) UIFactory::CreateButton(root, f.sprite, f.x, f.y)->SetDimensions(f.w, f.h);
    UIFactory::CreateSprite(root, ImagePath(n::kHubMapResultIconA), kIconAX, kIconY, 0, 1, 1)->SetDepth(1);
    UIFactory::CreateSprite(root, ImagePath(n::kHubMapResultIconB), kIconBX, kIconY, 0, 1, 1)->SetDepth(1);
    UIFactory::CreateButton(root, n::kHubMapResultIconC, kIconCX, kIconY)->SetDimensions(kIconCW, kIconCH);
    UIFactory::CreateSprite(root, ImagePath(n::kHubMapResultHeading), kHeadingX, kHeadingY, 0, 1, 1);
    UIFactory::CreateLabel(root, framework::TextTable::GetText(n::kHubMapResultTitleKey), kTitleX, kTitleY, 100, 30,
                           kTitleFont);
    for (size_t i = 0; i < totalLabels.size(); ++i) {
        auto label =
            UIFactory::CreateLabel(root, n::kHubMapResultInitialText, kTotalX[i], kTotalY, 100, 30, kTotalFont);
        label->SetColor(engine::Color(1, 1, 1, 1));
        label->SetEffectStyle(2);
        label->SetEffectColor(engine::Color(kEffectR / 255, kEffectG / 255, kEffectB / 255, 1));
        label->SetEffectDistance(engine::Vector2(kEffectDistX, kEffectDistY));
        label->SetFontSize(kTotalFont);
        totalLabels[i] = label;
    }
    closeButton = UIFactory::CreateWidget(root, framework::TextTable::GetText(n::kHubMapResultCloseKey), kCloseX,
                                          kButtonY, kButtonW, kButtonH, kButtonFont);
    closeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &MapResultWindow::OnCloseButton);
    requestButton = UIFactory::CreateWidget(root, framework::TextTable::GetText(n::kHubMapResultRequestKey), kRequestX,
                                            kButtonY, kButtonW, kButtonH, kButtonFont);
    requestButton->onClick = uikit::UIObjectEventHandler::Callback(this, &MapResultWindow::OnRequestButton);
    // Must be set before the call below, which would otherwise return early and leave a record
    // that came before the controls unshown.
    built = true;
    if (record) SetResult(record);
}

void MapResultWindow::SetResult(const std::shared_ptr<const net::Msg0383>& m) {
    if (!m) return;
    record = m;
    if (!built) return;
    const std::array<int32_t, 3> totals = Totals(*m);
    for (size_t i = 0; i < steps.size(); ++i) {
        // Integer division keeps each step a whole number, so a positive total is not overshot:
        // 130 / 60 gives 2, the count ends at 120 and CountDone writes 130. A total below 60 has
        // step 0 and shows 0 until then.
        steps[i] = float(totals[i] / kCountTicks);
        running[i] = 0;
    }
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(1, kCountTicks, framework::ChannelListener(this, &MapResultWindow::CountStep),
                      framework::ActionCallback(this, &MapResultWindow::CountDone), -1);
    // The cells of the previous record hang under the old root and go with it; refilling
    // itemPanels below drops the handles to them.
    if (itemRoot) engine::Object::Destroy(itemRoot.get());
    const int32_t count = int32_t(m->items.size());
    // Up to ten items, two rows of five, hang straight on the content root; with an eleventh all
    // of them go into the clip panel. A missing clip panel also takes the direct route, so the
    // cells still have a parent.
    if (count <= kDirectItems || !scrollArea || !scrollArea->clipPanel) {
        itemRoot = UIFactory::AddChildAt(contentRoot.get(), kGridX, kGridY, 0);
    } else {
        itemRoot = UIFactory::AddChildAt(scrollArea->clipPanel->gameObject(), 0, 0, 0);
        // Called by name, so it depends on RegisterMapResultWindow registering ResetScroll under
        // the same name.
        Invoke(n::kHubMapResultResetMethod, kResetScrollDelay);
    }
    // Each item has its slot from the start, even while its cell is not made: RevealStep takes the
    // size as the end of the reveal, and BuildItemsUpTo as its upper bound.
    itemPanels.assign(size_t(count), {});
    revealing = true;
    revealIndex = 0;
    builtItems = 0;
    BuildItemsUpTo(kItemsAhead);
    framework::Send(Facade(), HubNote::Command10400918);
}

void MapResultWindow::BuildItemsUpTo(int32_t end) {
    if (!record || !itemRoot) return;
    // Callers may ask past the end: with 12 items, a reveal at index 5 asks for 15 and gets 12.
    end = std::min(end, int32_t(itemPanels.size()));
    // Going on from builtItems means that a call whose end is already reached makes nothing, so
    // RevealStep can call this on each step.
    for (; builtItems < end; ++builtItems) {
        const int32_t i = builtItems;
        // A null entry still gets a cell, with an empty item, so later icons keep their grid
        // places and their index in itemPanels.
        const net::Msg1014* entry = size_t(i) < record->items.size() ? record->items[size_t(i)].get() : nullptr;
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(itemRoot.get(), 0, 0, 0);
        ui::ItemRef item;
        if (entry) {
            // An item whose lookup throws is logged and its cell stays empty; the remaining items
            // are still made.
            try {
                item = ui::ItemUtil::GetItemData(std::to_string(entry->itemId));
            } catch (const std::exception& e) {
                engine::Debug::LogWarning("map result: item " + std::to_string(entry->itemId) + ": " + e.what());
            }
            if (item) {
                item->State = entry->state != 0 ? 2 : 0;
                item->count = entry->amount;
            }
        }
        cell->SetData(item);
        cell->SetContextKind(kItemContext);
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        const engine::Vector3 at = ItemPosition(i);
        cell->SetPosition(at.x, at.y, at.z);
        // Each cell gets a panel of its own so that RevealStep can fade it alone. It starts fully
        // transparent, one depth above the scroll area.
        auto panel = cell->gameObject()->AddComponent<uikit::UIRenderPanel>();
        panel->SetAlpha(0);
        panel->SetDepth(GetPanelDepth() + 2);
        itemPanels[size_t(i)] = panel;
    }
}

void MapResultWindow::CountStep() {
    for (size_t i = 0; i < running.size(); ++i) {
        running[i] += steps[i];
        if (totalLabels[i]) totalLabels[i]->SetText(RunningText(running[i]));
    }
}

// Reads the totals from the record rather than from running, which makes up for what the
// whole-number steps left out.
void MapResultWindow::CountDone() {
    if (!record) return;
    const std::array<int32_t, 3> totals = Totals(*record);
    for (size_t i = 0; i < totalLabels.size(); ++i)
        if (totalLabels[i]) totalLabels[i]->SetText(std::to_string(totals[i]));
}

// Called once per update, it works on one cell at a time. At 0.06 a step a cell is full after 17
// updates (16 give 0.96), and then the next one begins. A record without items ends the reveal on
// the first call.
void MapResultWindow::RevealStep() {
    if (!revealing) return;
    if (revealIndex >= int32_t(itemPanels.size())) {
        revealing = false;
        return;
    }
    uikit::UIRenderPanel* panel = itemPanels[size_t(revealIndex)].get();
    // A cell gone with its root (a newer record) ends this step of the reveal.
    if (!panel) {
        ++revealIndex;
    } else {
        panel->SetAlpha(panel->GetAlpha() + kRevealStep);
        if (panel->GetAlpha() >= 1.0f) ++revealIndex;
    }
    // Keeps ten cells ready from the current one on: when cell 0 is full, revealIndex is 1 and the
    // end becomes 11, so one more cell is made. While a cell is still fading the end stays the
    // same and nothing is made.
    BuildItemsUpTo(revealIndex + kItemsAhead);
}

void MapResultWindow::ResetScroll() {
    // This runs after a delay, so the handles are checked again here.
    if (scrollArea && scrollArea->clipPanel) scrollArea->clipPanel->SetClipOffset(kResetClipX, kResetClipY);
}

void MapResultWindow::OnUpdate() {
    WindowBase::OnUpdate();
    RevealStep();
}

void MapResultWindow::Show() {
    WindowBase::Show();
    // The mediator object is kept across closes: Close only takes it off the facade, and the next
    // Show puts it back. It has to be registered before the request below, or the reply could find
    // no receiver.
    if (!mediator) mediator = std::make_shared<Module76SecondMediator>(this);
    if (!Facade().HasMediator(Module76SecondMediator::NAME)) Facade().RegisterMediator(mediator);
    // Both ends belong to the quiet range: 21999 and 23000 ask, 22000 and 22999 do not. The
    // request button asks on any map.
    if (CurrentMapId < kQuietFirstMap || CurrentMapId > kQuietLastMap) RequestResult();
}

void MapResultWindow::OnCloseButton(engine::GameObject*) { Close(); }

void MapResultWindow::OnRequestButton(engine::GameObject*) { RequestResult(); }

void MapResultWindow::RequestResult() { framework::Send(Facade(), HubNote::Msg0382, CurrentMapId); }

void MapResultWindow::Close() {
    WindowBase::Close();
    framework::ResourceLoader::Instance().Release(BundlePath());
    // Records relayed while the window is closed then no longer reach SetResult through this
    // mediator.
    Facade().RemoveMediator(Module76SecondMediator::NAME);
    if (CurrentMapId == n::kHubStageMapId)
        OpenWindow(n::kHubStageMapWindowName, 0);
    else
        OpenWindow(SceneInstanceWindow::kWindowName, 1);
}

void MapResultWindow::OnDestroy() {
    // A count may still be running, and the channel would go on calling CountStep on a destroyed
    // window. The listener is named by the same object and method that SetResult added.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &MapResultWindow::CountStep));
    if (Facade().HasMediator(Module76SecondMediator::NAME)) {
        auto current = Facade().RetrieveMediator(Module76SecondMediator::NAME);
        // The name may by now belong to another window's mediator, so only this window's own is
        // removed.
        if (current == mediator) Facade().RemoveMediator(Module76SecondMediator::NAME);
    }
    RegisteredView::OnDestroy();
}

// ---------------------------------------------------------------- registration

void RegisterMapResultWindow() {
    framework::WindowNames::Provide(n::kHubMapResultWindowName, "RequestHub");
    engine::Class<MapResultWindow>(n::kHubMapResultWindowName)
        .Base<ui::WindowBase>()
        .Method(n::kHubMapResultResetMethod, &MapResultWindow::ResetScroll);
}

}  // namespace features
