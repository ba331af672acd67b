/*
 * Shows daily rewards in rows of five and lets the player claim each day, with a bonus tied to the
 * fifth entry's VIP requirement. The proxy writes the server's replies into the static
 * Module16Data, and the window and its cells read that shared state when they are filled, so the
 * rewards have to arrive before the window is built. A claim goes from cell to command to proxy,
 * and its confirmation returns through the mediator to the window, which updates both the shared
 * list of claimed days and the row. The first status reply may also open the window by itself,
 * after a delayed request for the rewards.
 */
#include "features/module16/Module16.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/messages/MainConnection.h"
#include "features/module16/Module16Names.h"
#include "features/module21/Module21PayNotes.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0434.h"
#include "net/messages/Msg0435.h"
#include "net/messages/Msg0436.h"
#include "net/messages/Msg0437.h"
#include "net/messages/Msg1080.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// ---- the window's layout (design units)
constexpr int32_t kWidth = 974, kHeight = 535;
constexpr float kClipX = 450, kClipY = -93, kClipW = 900, kClipH = 265;
// kRowH is the grid's row height and also the scroll step in SpringFor; change it only for both.
constexpr int32_t kRowH = 90, kGridX = 65, kGridY = -245;
constexpr int32_t kDayFormat = 14, kBonusCaption = 101188, kClaimCaption = 101187, kNotOpenNotice = 102219;
// One x position for each of a day's five rewards. The fifth, whose entry carries the VIP
// requirement, stands apart: 180 after the fourth instead of 90.
constexpr std::array<int32_t, 5> kItemX{170, 260, 350, 440, 620};
// Reward ids below kCurrencyBelow, so 3 and less, are treated as currencies and not looked up as
// items.
constexpr int32_t kItemMode = 5, kItemContext = 12, kCurrencyBelow = 4, kCurrencyKind = 4;
// The first two are delays in channel ticks; kFarTarget is the row index from which the scroll
// position is fixed.
constexpr int32_t kAutoOpenTicks = 10, kScrollTicks = 3, kFarTarget = 5;
constexpr float kSpringStrength = 15, kFarY = 359;
const engine::Color kDayBottom{0.99215686f, 0.8627451f, 0.3137255f, 1};

std::string Text(int32_t id) { return TextTable::GetTextById(id); }
std::string Key(const char* key) { return TextTable::GetText(key); }
bool Has(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

void OpenRequest(const char* window, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{window, 0, mode, {}});
}

}  // namespace

// ---------------------------------------------------------------- data

std::vector<Module16Reward> Module16Data::TodayRewards() {
    std::vector<Module16Reward> out;
    for (int32_t i = 5 * day; i <= 5 * day + 4 && i < int32_t(rewards.size()); ++i)
        if (i >= 0) out.push_back(rewards[size_t(i)]);
    return out;
}

// The data is static and outlives the window, so it has to be cleared explicitly. The proxy's
// firstStatus is not part of it: a reset alone does not arm the automatic opening again.
void Module16Data::Reset() {
    open = openOnRewards = false;
    day = 0;
    claimedDays.clear();
    rewards.clear();
    bonusDays.clear();
}

Module16Row::Module16Row(int32_t d, std::vector<Module16Reward> e) {
    // A day has exactly five entries. With another number the row keeps its default members, and
    // the entries passed in are dropped.
    if (e.size() != 5) return;
    day = d;
    entries = std::move(e);
}

// ---------------------------------------------------------------- proxy

Module16Proxy::Module16Proxy() : framework::Proxy(std::string(NAME)) {
    // The connection may not exist yet; both request methods look for it again when it is missing.
    connection_ = MainConnectionAtStart("Module16Proxy");
    framework::OnReply(this, &Module16Proxy::OnRewards);
    framework::OnReply(this, &Module16Proxy::OnClaimed);
    framework::OnReply(this, &Module16Proxy::OnStatus);
}

// Asks for the status only, while RequestRewards asks for the days and their items. Without a
// connection either request is dropped without a retry.
void Module16Proxy::RequestState() {
    if (!connection_) connection_ = MainConnectionIfAny();
    if (connection_) connection_->Send(framework::CommandRequest(n::kModule16StateCommand));
}

void Module16Proxy::RequestRewards() {
    if (!connection_) connection_ = MainConnectionIfAny();
    if (connection_) connection_->Send(framework::CommandRequest(n::kModule16RewardsCommand));
}

// The day is the row's number counted from 1, as RowsOf assigns it.
void Module16Proxy::SendClaim(int32_t day) {
    net::Msg0435 m;
    m.entryNumber = day;
    SendOnMainConnection(connection_, m);
}

// Replaces the shared state as a whole. The rewards stay one flat list, which RowsOf later cuts
// into fives by position, so their order decides both the day and the place in the row. No note is
// sent, because the window reads the data when it is built.
void Module16Proxy::OnRewards(const net::Msg0434& m) {
    Module16Data::day = m.openCount;
    Module16Data::claimedDays = m.confirmedEntries;
    Module16Data::rewards.clear();
    for (size_t i = 0; i < m.rewards.size(); ++i)
        if (const auto& e = m.rewards[i])
            Module16Data::rewards.push_back({e->value, e->amount, e->state, e->extra, e->marker});
    Module16Data::bonusDays = m.finishedEntries;
    // Opening comes after all fields are stored, since the new window fills its list from them.
    // The flag is cleared first, so that later replies do not open the window again.
    if (Module16Data::openOnRewards) {
        Module16Data::openOnRewards = false;
        OpenRequest(n::kModule16WindowName, 1);
    }
}

// Only passes the day on; claimedDays is extended by the window's MarkClaimed once it has found
// the row.
void Module16Proxy::OnClaimed(const net::Msg0436& m) {
    framework::Send(framework::AppFacade::Instance(), Module16Notes::Claimed, m.entryNumber);
}

void Module16Proxy::OnStatus(const net::Msg0437& m) {
    // The first value is inverted: 0 for an open feature, 1 for any other. The note goes out
    // before Module16Data::open is written, so at that moment the new state is in the note's body.
    framework::Send(framework::AppFacade::Instance(), Module16Notes::State,
                    Module16State{m.featureOpen != 1 ? 1 : 0, m.claimable == 1});
    Module16Data::open = m.featureOpen == 1;
    const bool first = firstStatus;
    // Used up by the first status whatever it says. If that one has nothing to claim, a later
    // claimable status does not open the window.
    firstStatus = false;
    if (first && m.featureOpen == 1 && m.claimable == 1) {
        // Set now and not when the delayed request runs, so a rewards reply that comes in earlier,
        // for another request, opens the window too.
        Module16Data::openOnRewards = true;
        // Runs RequestRewards once after ten channel ticks; the window itself opens only when
        // OnRewards has the reply.
        framework::EventChannels::Get(n::kDefaultChannelName)
            ->AddListener(kAutoOpenTicks, 1, framework::ChannelListener(this, &Module16Proxy::RequestRewards), nullptr,
                          -1);
    }
}

// ---------------------------------------------------------------- command

void Module16Command::Execute(framework::INotification& notification) {
    // Fetched on first use and kept. Notes that come while there is no proxy have no effect.
    if (!proxy) proxy = framework::RetrieveProxy<Module16Proxy>();
    if (!proxy) return;
    if (Module16Notes::RequestState.Matches(notification))
        proxy->RequestState();
    else if (Module16Notes::RequestRewards.Matches(notification))
        proxy->RequestRewards();
    else if (Module16Notes::Claim.Matches(notification))
        if (const int32_t* day = framework::BodyOf(Module16Notes::Claim, notification)) proxy->SendClaim(*day);
}

// ---------------------------------------------------------------- cell

int32_t Module16Cell::OwnVip() {
    // Without the service or its values the result is 0, which is below the default requirement of
    // 100, so the player counts as having no bonus right.
    auto* values = engine::Service<framework::IRoleReportValues>::Find();
    auto v = values ? values->Values() : std::nullopt;
    return v ? v->vip : 0;
}

// Creates its widgets without checking for existing ones, so it must run only once for a cell, and
// before HookB.
void Module16Cell::Build() {
    engine::GameObject* go = gameObject();
    dayLabel = UIFactory::CreateLabel(go, "", 16, 0, 100, 30, 20);
    dayLabel->SetFontSize(25);
    dayLabel->SetGradient(true);
    dayLabel->SetGradientBottom(kDayBottom);
    dayLabel->SetEffectStyle(2);
    dayLabel->SetSpacingX(5);
    vipLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    vipLabel->SetPivot(4);
    vipLabel->transform()->SetLocalPosition(Vector3(800, 27, 0));
    claimButton = UIFactory::CreateWidget(go, Key(n::kModule16TextClaim), 800, -10, 155, 55, 24);
    claimButton->SetDepth(5);
    claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module16Cell::OnClaimClick);
    // The cells are named "0" to "4" after their index, which is also the index of the entry they
    // show.
    for (size_t i = 0; i < itemCells.size(); ++i) {
        itemCells[i] = UIFactory::AddChildComponent<ui::ItemIconCell>(go, float(kItemX[i]), 0, 0);
        itemCells[i]->gameObject()->SetName(std::to_string(i));
        itemCells[i]->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        itemCells[i]->SetShowMode(kItemMode);
    }
    ListCell::Build();
}

// Fills the cell from a row and settles the button from the shared day lists. Rows are recycled,
// so whatever an earlier row may have changed on the button is set anew here.
void Module16Cell::HookB(const engine::Value& item) {
    ListCell::HookB(item);
    const auto* r = item.TryAs<Module16Row>();
    if (!r) throw std::invalid_argument("Module16Cell: the row is no Module16Row");
    row = *r;
    dayLabel->SetText(framework::FormatIndexedSafe(Text(kDayFormat), {std::to_string(row.day)}));
    // Default for a row without a fifth entry; otherwise the fifth entry replaces it below.
    vipRequirement = 100;
    // Read once, so the label's colour, the caption and the button agree within one call.
    const int32_t vip = OwnVip();
    for (size_t i = 0; i < itemCells.size() && i < row.entries.size(); ++i) {
        // A released cell draws nothing more.
        if (!itemCells[i]) continue;
        const Module16Reward& e = row.entries[i];
        ui::ItemRef data;
        // A currency gets a data object made by hand, with its icon path built from the id. For
        // example, id 2 takes the icon named "2" from the currency atlas, while id 4 is already
        // looked up as an item.
        if (e.id < kCurrencyBelow) {
            data = std::make_shared<framework::ItemData>();
            data->IdText = std::to_string(e.id);
            data->iconPath = framework::AssetPaths::BundlePathMapped(
                n::kModule16CurrencyIconAtlas, std::to_string(e.id), n::kModule16CurrencyIconFolder);
            data->kindNumber = kCurrencyKind;
        } else {
            data = ui::ItemUtil::GetItemData(std::to_string(e.id));
            itemCells[i]->SetContextKind(kItemContext);
        }
        if (data) {
            // The item configuration's value of the entry's item, a
            // currency's too, before the entry's own two values.
            data->valueA =
                ui::ConfigPath::GetInt(framework::ConfigTables::Instance().Get(ui::ItemUtil::kItemTable).get(),
                                       std::to_string(e.id) + "." + ui::ItemUtil::Keys::ValueA);
            data->count = e.first;
            data->State = e.second;
        }
        // Called with null as well when the item has no data, so the cell does not go on showing
        // the previous row's item.
        itemCells[i]->SetOrClearData(data);
        // Recycled rows: every call sets the marker.
        if (markers[i]) engine::Object::Destroy(markers[i]->gameObject());
        // The handle is emptied so that ShowMarkers skips the destroyed marker when the new entry
        // has none.
        markers[i] = {};
        if (e.marker == 1)
            markers[i] = UIFactory::CreateScaledChild(
                itemCells[i]->gameObject(),
                framework::AssetPaths::BundlePath(n::kModule16MarkerAsset, n::kModule16MarkerFolder), 0, 0, 0);
        // The fifth entry decides the bonus. The label shows its requirement minus 99, so 100
        // reads as 1 and 104 as 5, and the closing "[-]" ends the colour that the prefix started.
        if (i == 4) {
            vipRequirement = e.vip;
            vipLabel->SetText(
                (vip < vipRequirement ? n::kModule16UnmetColour : n::kModule16MetColour) +
                framework::FormatIndexedSafe(Key(n::kModule16TextVipFormat), {std::to_string(vipRequirement - 99)}) +
                "[-]");
        }
    }
    // The caption follows from the VIP value alone here; the branches below correct it for days
    // that are already claimed.
    claimButton->SetText(Text(vip >= vipRequirement ? kBonusCaption : kClaimCaption));
    claimButton->SetEnabled(true);
    // MarkDone removes the handler, so a recycled cell needs it back before it shows another day.
    claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module16Cell::OnClaimClick);
    const int32_t D = Module16Data::day, d = row.day;
    const bool claimed = Has(Module16Data::claimedDays, d), bonus = Has(Module16Data::bonusDays, d);
    // With day 3, claimed days 1 and 2 and bonus day 1, row 1 is done, row 2 shows the bonus
    // caption and is enabled only with enough VIP, row 3 keeps the enabled button from above, and
    // row 4 is disabled as still to come.
    if (D < d) {
        claimButton->SetEnabled(false);
    } else if (claimed && bonus) {
        MarkDone();
    } else if (claimed) {
        claimButton->SetText(Text(kBonusCaption));
        claimButton->SetEnabled(vip >= vipRequirement);
    }
}

// Hides or shows the markers without destroying them, so they can come back without a new HookB
// call.
void Module16Cell::ShowMarkers(bool shown) {
    for (auto& marker : markers)
        if (marker) marker->gameObject()->SetActive(shown);
}

void Module16Cell::EnableCollider() {
    if (collider) collider->SetEnabled(true);
}

// Also empties the handles, which is what makes a later HookB pass over these cells.
void Module16Cell::Release() {
    for (auto& cell : itemCells) {
        if (cell) cell->Release();
        cell = {};
    }
}

// Used for rows found finished in HookB and for a claim just confirmed. With enough VIP the text
// says done; otherwise the bonus caption stays on a disabled button, as HookB shows a claimed day
// whose bonus is out of reach. The requirement is the one the last HookB stored.
void Module16Cell::MarkDone() {
    claimButton->SetText(OwnVip() >= vipRequirement ? Key(n::kModule16TextDone) : Text(kBonusCaption));
    claimButton->SetEnabled(false);
    claimButton->onClick = nullptr;
}

// Reads the answer off the button, so it holds only as far as HookB and MarkDone have set it.
bool Module16Cell::IsClaimable() const { return claimButton && claimButton->IsEnabled(); }

// Leaves the button as it is; the row changes only once the confirmation reaches the window.
void Module16Cell::OnClaimClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    framework::Send(framework::AppFacade::Instance(), Module16Notes::Claim, row.day);
}

// ---------------------------------------------------------------- window

Module16Window::Module16Window() = default;
Module16Window::~Module16Window() = default;

// Cuts the flat list into days of five, counted from 1. Twelve rewards give two rows, day 1 from
// indexes 0 to 4 and day 2 from 5 to 9, and the last two are left out. Fewer than five give no
// row.
std::vector<Module16Row> Module16Window::RowsOf(const std::vector<Module16Reward>& rewards) {
    std::vector<Module16Row> out;
    if (rewards.size() < 5) return out;
    for (size_t d = 1; d <= rewards.size() / 5; ++d)
        out.emplace_back(int32_t(d), std::vector<Module16Reward>(rewards.begin() + long(5 * (d - 1)),
                                                                 rewards.begin() + long(5 * (d - 1) + 5)));
    return out;
}

// Index 0 gives no position, so the list stays where it is. Index 1 gives y = 90 and index 4 gives
// 360; from index 5 on the position is the fixed 359.
std::optional<engine::Vector3> Module16Window::SpringFor(int32_t target) {
    if (target <= 0) return std::nullopt;
    if (target >= kFarTarget) return Vector3(1, kFarY, 0);
    return Vector3(1, float(kRowH * target), 0);
}

void Module16Window::Start() {
    // Registered before the base start, so that a confirmation can reach the window from the
    // beginning.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module16Mediator>(this));
    WindowBase::Start();
}

// Builds the fixed parts first and the grid last, because FillList needs the grid. The rewards are
// read from Module16Data at this point and are not requested here.
void Module16Window::OnBuilt() {
    Init(kWidth, kHeight);
    engine::GameObject* root = contentRoot.get();
    contentRoot->transform()->SetLocalPosition(Vector3(0, -37, 0));
    // The window's own close button in place of the frame's.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    closeCell = UIFactory::CreateIconCell(
        root, n::kModule16CloseName, n::kModule16CloseSprite, n::kModule16CloseSprite, "", 980, 0,
        uikit::UIObjectEventHandler::Callback(static_cast<ui::WindowBase*>(this), &ui::WindowBase::OnCloseClicked),
        ui::widgets::kSharedAtlasKey, true);
    closeCell->SetDepth(10);
    const char* pictures[3] = {n::kModule16Picture1, n::kModule16Picture2, n::kModule16Picture3};
    const float pictureY[3] = {-60, -60, -135};
    // The pictures hang on the window's own object and not on the content root. They are kept in
    // textures so that Close can clear and destroy each one.
    for (int32_t i = 0; i < 3; ++i) {
        auto picture = UIFactory::AddChildComponent<ui::TextureView>(gameObject(), 500, pictureY[i], 0);
        picture->SetSize(0, 0);
        picture->SetTextureName(framework::AssetPaths::SimplePath(pictures[i]));
        // The second picture lies above the other two.
        picture->SetDepth(i == 1 ? 2 : 1);
        textures.push_back(picture);
    }
    auto panel = UIFactory::CreateButton(root, n::kModule16PanelSprite, 499, -315);
    panel->SetDimensions(930, 325);
    panel->SetDepth(1);
    auto bar = UIFactory::CreateButton(root, n::kModule16BarSprite, 499, -180);
    bar->SetDimensions(900, 33);
    bar->SetDepth(2);
    auto info = UIFactory::CreateLabel(root, Key(n::kModule16TextInfo), 81, -180, 100, 30, 20);
    info->SetDepth(3);
    framework::TextTable::BuildLabelBlock(info.get(), root);
    auto first = UIFactory::CreateWidget(gameObject(), Key(n::kModule16TextFirstButton), 345, -548, 155, 55, 24);
    // Bound without an instance, as the handlers of both buttons are static and use no state of
    // the window.
    first->onClick = uikit::UIObjectEventHandler::Callback(&Module16Window::OnFirstButton);
    first->SetDepth(1);
    auto second = UIFactory::CreateWidget(gameObject(), Key(n::kModule16TextSecondButton), 650, -548, 155, 55, 24);
    second->onClick = uikit::UIObjectEventHandler::Callback(&Module16Window::OnSecondButton);
    second->SetDepth(1);
    grid = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::VERTICAL, n::kModule16GridName, kClipX, kClipY,
                                            kClipW, kClipH);
    grid->SetupCells<Module16Cell>(kRowH, kWidth - 80, 1, 7, 0, kWidth / 2.0f);
    grid->SetLayout(kGridX, kGridY, 0);
    grid->SetScrollBarVisible(false);
    grid->EnableCulling(80, 80);
    // One above the window's panel, so that the rows are drawn over its background.
    grid->SetDepth(GetPanelDepth() + 1);
    FillList();
}

void Module16Window::FillList() {
    std::vector<engine::Value> list;
    for (Module16Row& r : RowsOf(Module16Data::rewards)) list.emplace_back(std::move(r));
    // Taken before the list is moved into the grid, after which its size can no longer be relied
    // on.
    const size_t count = list.size();
    if (!grid) return;
    grid->Reload(std::move(list));
    // An empty list leaves nothing to scroll to, so OnUpdate is not made to wait for cells.
    scrollPending = count > 0;
}

void Module16Window::OnUpdate() {
    // The list-built step, then the scroll three channel ticks later.
    if (!scrollPending || !grid || grid->GetList()->cells.size() < RowsOf(Module16Data::rewards).size()) return;
    // Cleared before the listener is added, so one fill leads to one scroll and not to one on each
    // frame.
    scrollPending = false;
    framework::EventChannels::Get(n::kDefaultChannelName)
        ->AddListener(kScrollTicks, 1, framework::ChannelListener(this, &Module16Window::ScrollToCurrent), nullptr, -1);
}

void Module16Window::MarkClaimed(int32_t day) {
    // Set even if no row is found below, because the server has confirmed a claim and Close should
    // ask for the state again.
    claimedWhileOpen = true;
    const auto& cells = grid ? grid->GetList()->cells : std::vector<engine::Handle<ui::ListItemView>>{};
    // Day 1 is cell 0. The test for day >= 1 comes before the conversion to size_t, where day 0
    // would otherwise turn into a huge index; such a day ends in the log message.
    auto* cell = day >= 1 && size_t(day - 1) < cells.size() ? dynamic_cast<Module16Cell*>(cells[size_t(day - 1)].get())
                                                            : nullptr;
    if (cell) {
        // Recorded in the shared data too, so that the row is still seen as claimed when HookB
        // fills a cell with it again.
        Module16Data::claimedDays.push_back(day);
        cell->MarkDone();
    } else {
        engine::Debug::Log("Module16Window: no row for the claimed day " + std::to_string(day));
    }
    // Moves on to the next row that can still be claimed.
    ScrollToCurrent();
}

// Springs to the first cell with an enabled button. As many bonus days as days reached means
// nothing is left, for instance three of each, and then the list stays put. The numbers are
// compared, not the days themselves.
void Module16Window::ScrollToCurrent() {
    if (!grid || int32_t(Module16Data::bonusDays.size()) == Module16Data::day) return;
    const auto& cells = grid->GetList()->cells;
    for (size_t i = 0; i < cells.size(); ++i) {
        auto* c = dynamic_cast<Module16Cell*>(cells[i].get());
        if (!c || !c->IsClaimable()) continue;
        if (auto spring = SpringFor(int32_t(i)); spring && grid->PanelObject())
            uikit::UIPanelSpring::Begin(grid->PanelObject(), *spring, kSpringStrength);
        // Ends at the first claimable row even when it is row 0, which has no spring, so that
        // later claimable rows do not pull the list away.
        return;
    }
}

// The click sound belongs to opening the window; when paying is not enabled only the notice
// appears.
void Module16Window::OnFirstButton(engine::GameObject*) {
    if (Module21PayEntry::Enabled()) {
        framework::SoundFacade::PlayClick();
        OpenRequest(n::kModule21PayWindowName, 0);
    } else {
        ui::NoticeManager::Instance().Show(Text(kNotOpenNotice));
    }
}

void Module16Window::OnSecondButton(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    OpenRequest(n::kPrivilegesWindowName, 0);
}

// Takes down what OnBuilt made before the base class closes. Handles, the list and the grid are
// emptied along the way.
void Module16Window::Close() {
    for (auto& picture : textures) {
        if (!picture) continue;
        picture->Clear();
        engine::Object::Destroy(picture->gameObject());
    }
    textures.clear();
    if (closeCell) closeCell->DestroyCell();
    closeCell = nullptr;
    if (grid) grid->Destroy();
    grid.reset();
    // A scroll may still be waiting for its ticks and would otherwise call into the closed window.
    // Object and method have to be the same pair that OnUpdate added.
    framework::EventChannels::Get(n::kDefaultChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module16Window::ScrollToCurrent));
    framework::AppFacade::Instance().RemoveMediator(Module16Mediator::NAME);
    for (const char* atlas : {n::kModule16Atlas, n::kModule16SharedFeatureAtlas})
        framework::ResourceLoader::Instance().Release(
            framework::AssetPaths::BundlePath(atlas, n::kModule16AtlasFolder));
    WindowBase::Close();
    // Asks for the state again after claims, so that what depends on it can be refreshed. The flag
    // is cleared first, so another Close does not repeat the request.
    if (claimedWhileOpen) {
        claimedWhileOpen = false;
        framework::Send(framework::AppFacade::Instance(), Module16Notes::RequestState);
    }
}

// ---------------------------------------------------------------- mediator

Module16Mediator::Module16Mediator(Module16Window* window) : WindowMediator(NAME, window) {}

// Claimed is the only interest, which is why the handler below goes straight to the body without
// comparing names.
std::vector<std::string> Module16Mediator::ListNotificationInterests() { return {Module16Notes::Claimed.Name()}; }

void Module16Mediator::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    if (!window) return;
    if (const int32_t* day = framework::BodyOf(Module16Notes::Claimed, notification)) window->MarkClaimed(*day);
}

// ---------------------------------------------------------------- registration

void RegisterModule16() {
    // The three notes that lead to the server go to the command. Claimed and State are sent by the
    // proxy and are not listed here.
    framework::AppFacade::SetCommandEntry<Module16Command>(
        framework::CommandSlot::Module16Command,
        {Module16Notes::RequestState.Name(), Module16Notes::RequestRewards.Name(), Module16Notes::Claim.Name()});
    framework::AppFacade::SetProxyEntry<Module16Proxy>(framework::ProxySlot::Module16Proxy);
    framework::WindowNames::Provide(n::kModule16WindowName, "Module16");
    // Registered under the name that OnRewards uses in its open request.
    engine::Class<Module16Window>(n::kModule16WindowName).Base<ui::WindowBase>();
}

}  // namespace features
