/*
 * Builds a column of buttons for one group of windows, highlights the current one, and turns a
 * press into either a page change on the group's host or a window-open request. Start builds the
 * shared table and then the buttons, so SetTarget has to come before it. Layout draws the
 * highlight from currentWindow, on the main channel's event and after a hosted page change. Each
 * button's object carries its window's name, which is how presses, tints and lookups identify it.
 * Group numbers are positions in the table, and several functions here hard-code them.
 */
#include "ui/window/WindowShortcutBar.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "uikit/text/UILabel.h"

namespace ui {

std::optional<std::vector<WindowShortcutBar::Group>> WindowShortcutBar::groups;
engine::Handle<WindowShortcutBar> WindowShortcutBar::current;

namespace {

IShortcutBarServices* Services() { return engine::Service<IShortcutBarServices>::Get(); }

// GameGlobals.ReplySwitchNN: the switch the switch message's field NN sets.
bool Switch(int32_t field) {
    // A field that has no switch gives null and counts as off, so its entry stays out of the
    // table.
    const bool* on = GameGlobals::SwitchOfField(field);
    return on != nullptr && *on;
}

bool FeatureOpen(const std::string& window, bool showTip) { return GameGlobals::IsFeatureOpen(window, showTip); }

int32_t BadgeIdOf(const std::string& window) { return FeatureBadgeState::IdForWindow(window); }

// FeatureBadges.Flags in the configuration's key order: each id with its
// flag and the window configured for it (empty when none); none before the
// badge table is read.
struct Badge {
    int32_t id = 0;
    bool flag = false;
    std::string window;
};
std::vector<Badge> Badges() {
    std::vector<Badge> badges;
    // A bar may be the first to ask for the windows of the badges. Without a
    // badge table no button shows a badge.
    try {
        FeatureBadgeState::EnsureWindowNames();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("shortcut bar: no badges: ") + e.what());
    }
    if (!FeatureBadgeState::WindowNames) return badges;
    for (const auto& [id, window] : *FeatureBadgeState::WindowNames)
        badges.push_back({id, FeatureBadgeState::StateOf(id) != 0, window.value_or("")});
    return badges;
}

void SendBadge(int32_t id) {
    framework::Facade::InstanceBase().SendNotification(ui::globals_names::kSendFeatureIdNote, engine::Value(id));
}

std::string Text(int32_t id) { return framework::TextTable::GetTextById(id); }
std::string Keyed(const char* key) { return framework::TextTable::GetText(key); }

bool IsWide(const std::string& window) {
    if (window == shortcut::kM18[0] || window == shortcut::kM18[1]) return true;
    for (const char* hv : shortcut::kHV)
        if (window == hv) return true;
    return false;
}
bool IsM18(const std::string& window) { return window == shortcut::kM18[0] || window == shortcut::kM18[1]; }

// The page host of a group, or none.
const char* HostOf(int32_t group) {
    // The cases are positions in BuildTable's table. Groups 5 and 8 share names such as "11" but
    // have different hosts, so the page name alone does not tell which host to ask. A group
    // without a host opens its windows through OpenTarget.
    switch (group) {
        case 3:
            return shortcut::kHostP47;
        case 4:
            return shortcut::kHostP52;
        case 5:
            return shortcut::kHostM05;
        case 8:
            return shortcut::kHostM92;
        case 12:
            return shortcut::kHostM20;
        case 13:
            return shortcut::kHostP44;
        default:
            return nullptr;
    }
}

IPagedWindow* FindHost(const char* name) {
    RegisteredView* view = nullptr;
    try {
        view = ComponentRegistry::Instance().Get(name, true);
    } catch (const std::out_of_range&) {
        return nullptr;  // a host this build does not register
    }
    // Gives null also when the registry returned null or when the view does not implement
    // IPagedWindow, so callers must check the result.
    return dynamic_cast<IPagedWindow*>(view);
}

}  // namespace

// The bar made last is the current one (from its creation, once the
// engine owns it).
void WindowShortcutBar::Awake() { current = engine::Handle<WindowShortcutBar>(this); }

void WindowShortcutBar::ResetStatics() {
    groups.reset();
    current = {};
    barWidth = 63;
}

// Fills a local table and moves it into groups at the end, so a throw on the way leaves the former
// table whole. The order of the add calls fixes the group numbers that HostOf, CheckEntry,
// BuildEntries, OnEntryClick and RefreshTints use; a group put in the middle shifts all later
// ones.
void WindowShortcutBar::BuildTable() {
    std::vector<Group> table;
    table.reserve(kGroupCount);
    auto add = [&](Group g) { table.push_back(std::move(g)); };
    using shortcut::kHV, shortcut::kM18, shortcut::kM20, shortcut::kM92, shortcut::kP47;

    add({{Text(111000), kM18[0]}, {Text(111001), kM18[1]}});
    add({{Text(111000), kM18[0]}});
    add({{Text(111001), kM18[1]}});
    add({{Text(110200), kP47[0]}, {Text(110201), kP47[1]}, {Text(110202), kP47[2]}});
    {
        Group g = {{Text(110203), kHV[0]}, {Text(110204), kHV[1]}};
        // Each switch adds its own entry, so the rows close up: with only switch 35 on, HubView5
        // is the third entry and lies at y -160, straight below HubView2.
        if (Switch(21)) g.emplace_back(Keyed("shortcut_hub_3"), kHV[2]);
        if (Switch(30)) g.emplace_back(Keyed("shortcut_hub_4"), kHV[3]);
        if (Switch(35)) g.emplace_back(Keyed("shortcut_hub_5"), kHV[4]);
        add(std::move(g));
    }
    // These names are page keys: kM92[1] to kM92[4] are "11" to "14". Index 12 of kM92 is null and
    // must not be used in the table, since a std::string cannot be built from a null pointer.
    add({{Text(110205), kM92[1]}, {Text(110206), kM92[2]}, {Text(110207), kM92[3]}, {Text(110208), kM92[4]}});
    add({{Keyed("shortcut_6_1"), "ItemGridWindow"},
         {Keyed("shortcut_6_2"), "Module04Window"},
         {Keyed("shortcut_6_3"), "Module59Window"},
         {Keyed("shortcut_6_4"), "Module38Window"}});
    // This is group 7: CheckEntryA and CheckEntryB read its first and second entries by position,
    // so these two must stay in front.
    add({{Keyed("shortcut_7_1"), "Module62Window"},
         {Keyed("shortcut_7_2"), "Module63Window"},
         {Keyed("shortcut_7_3"), "Module61Window"},
         {Keyed("shortcut_7_4"), "Module64Window"},
         {Keyed("shortcut_7_5"), "Module58Window"},
         {Keyed("shortcut_7_6"), "Module57Window"}});
    {
        Group g = {{Text(106709), kM92[0]},
                   {Text(106700), kM92[1]},
                   {Text(106770), kM92[9]},
                   {Text(106706), kM92[8]},
                   {Text(110209), kM92[10]}};
        if (Switch(28)) g.emplace_back("\xE5\x8F\xAC\xE5\x94\xA4", kM92[7]);  // 召唤
        add(std::move(g));
    }
    add({{Text(102802), "Module78Window"},
         {Text(105478), "Module93Window"},
         {Text(110210), "Module73Window"},
         {Text(106500), "Module74Window"},
         {Text(105605), "Module100Window"},
         {Text(107501), "Module49Window"}});
    add({{Text(100036), "Module95Window"},
         {Text(100000), "Module75Window"},
         {Text(107903), "Module81SecondWindow"},
         {Text(110700), "Module29Window"},
         {Text(106650), "Module52Window"}});
    // Module 11 is the model viewer: its window is the group's one entry.
    add({{Keyed("shortcut_11_1"), "ModelViewerWindow"}});
    add({{Keyed("shortcut_12_1"), kM20[0]},
         {Keyed("shortcut_12_2"), kM20[1]},
         {Keyed("shortcut_12_3"), kM20[2]},
         {Keyed("shortcut_12_4"), kM20[3]},
         {Keyed("shortcut_12_5"), kM20[4]},
         {Keyed("shortcut_12_6"), kM20[7]}});
    add({{Text(102805), shortcut::kP44Tab}});
    add({{Text(101207), "Module55Window"}});
    {
        Group g;
        if (Switch(11)) g.emplace_back(Keyed("shortcut_15_1"), "Module89Window");
        g.emplace_back(Keyed("shortcut_15_2"), "Module41Window");
        add(std::move(g));
    }
    {
        Group g = {{Keyed("shortcut_16_1"), "Module53Window"}, {Keyed("shortcut_16_2"), "Module21Window"}};
        if (Switch(26)) g.emplace_back(Text(110900), "Module85Window");
        g.emplace_back(Text(110750), "Module85SecondWindow");
        add(std::move(g));
    }
    add({{Keyed("shortcut_17_1"), "Module30Window"}, {Keyed("shortcut_17_2"), "Module31Window"}});
    groups = std::move(table);
}

bool WindowShortcutBar::HasWindow(const std::string& window) {
    if (!groups) return false;
    for (const Group& g : *groups)
        for (const auto& [label, name] : g)
            if (name == window) return true;
    return false;
}

namespace {
// True needs a built table with this entry in group 7, a catalog set that holds 1, and the entry's
// feature open. A missing service or a missing set counts as no.
bool CheckEntry(int32_t set, std::size_t entry) {
    IShortcutBarServices* s = Services();
    if (s == nullptr || !WindowShortcutBar::groups || (*WindowShortcutBar::groups)[7].size() <= entry) return false;
    std::optional<bool> holds = s->CatalogSetHoldsOne(set);
    return holds.value_or(false) && FeatureOpen((*WindowShortcutBar::groups)[7][entry].second, false);
}
}  // namespace

bool WindowShortcutBar::CheckEntryA() { return CheckEntry(0, 0); }
bool WindowShortcutBar::CheckEntryB() { return CheckEntry(1, 1); }

// Keeps x and y because BuildEntries places the bar again from them at Start, with z 0; a pz given
// before then lasts only until Start.
void WindowShortcutBar::SetPosition(float px, float py, float pz) {
    x = px;
    y = py;
    transform()->SetLocalPosition(engine::Vector3(px, py, pz));
}

void WindowShortcutBar::SetTarget(int32_t group, const std::string& window) {
    groupIndex = group;
    currentWindow = window;
}

void WindowShortcutBar::Start() {
    gameObject()->SetName(kObjectName);
    BuildTable();
    BuildEntries();
}

void WindowShortcutBar::BuildEntries() {
    transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    // groupIndex begins at -1, so a bar that starts without SetTarget throws here, before root is
    // created.
    if (!groups || groupIndex < 0 || groupIndex >= int32_t(groups->size()))
        throw std::out_of_range("WindowShortcutBar: no group " + std::to_string(groupIndex));
    root = engine::GameObject::Create(kRootName);
    root->SetLayer(gameObject()->layer());
    root->transform()->SetParent(transform(), false);
    root->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    root->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    const Group& group = (*groups)[std::size_t(groupIndex)];
    entries.clear();
    const bool tinted = groupIndex != 3 && groupIndex != 5 && groupIndex != 8 && groupIndex != 12;
    const std::vector<Badge> badges = Badges();
    for (std::size_t i = 0; i < group.size(); ++i) {
        const auto& [label, window] = group[i];
        engine::Handle<SpriteButton> b = UIFactory::CreateWidget(root.get(), kPlaceholder, 0, 0, 125, 60, 24);
        b->spriteName = skinName;
        b->auxVector = engine::Vector3(24, 24, 0);
        b->clickSound = false;
        b->text = label;
        b->dirty = true;
        // The name is the button's identity: OnEntryClick, Layout, RefreshTints and
        // FindChildComponent get the window from it, so renaming the object breaks all four.
        b->gameObject()->SetName(window);
        // Rows are 80 apart going down: entries 0, 1 and 2 lie at y 0, -80 and -160. Layout reads
        // y back and writes the same row again.
        b->SetPosition(107, -80 * int32_t(i), -10);
        b->width = 80;
        b->height = 70;
        b->onPress = uikit::UIObjectEventHandler::Callback(this, &WindowShortcutBar::OnEntryClick);
        b->labelColor = engine::Color(0, 0, 0, 1);
        b->SetLabelEffect(0, 0, 0, 0, 1);
        if (tinted) b->SetTintFlag(!FeatureOpen(window, false));
        // Several ids may name the same window; ShowBadge then runs for each, in table order. A
        // set flag still passes false while the feature is closed.
        for (const Badge& badge : badges) {
            if (badge.window.empty() || badge.window != window) continue;
            b->ShowBadge(badge.flag && FeatureOpen(badge.window, false));
        }
        entries.push_back(b);
    }
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(1, 1, framework::ChannelListener(this, &WindowShortcutBar::Layout));
    if (onBuilt) {
        // The delegate is cleared before it runs, so it runs once, and a new one that the callback
        // itself sets is kept instead of being wiped.
        GameDelegate run = onBuilt;
        onBuilt = nullptr;
        run();
    }
}

void WindowShortcutBar::Layout() {
    for (const engine::Handle<SpriteButton>& b : entries) {
        // A button that is gone or has no label yet ends the whole pass; the buttons after it keep
        // their look until a later call.
        if (!b || !b->label) return;
        b->label->SetEffectStyle(0);
        b->label->SetEffectDistance(engine::Vector2(1, 1));
        const std::string& window = b->gameObject()->name();
        const int32_t by = int32_t(b->transform()->localPosition().y);
        if (window == currentWindow) {
            b->SetSingleSprite(true);
            b->width = 115;
            b->height = 70;
            b->fontSize = 28;
            b->dirty = true;
            b->SetPosition(100, by, -10);
            b->SetLabelPosition(5, -3, 0);
            if (IsWide(window)) {
                b->width = 135;
                b->SetPosition(84, by, -10);
                if (IsM18(window)) b->label->SetColor(engine::Color(0, 0, 0, 1));
            }
            // Sent on every pass, not only when the highlight moves, as long as the shown window
            // has a badge id.
            if (int32_t k = BadgeIdOf(window); k != 0) SendBadge(k);
        } else {
            b->SetSingleSprite(false);
            if (!b->label) return;
            b->width = 80;
            b->height = 70;
            b->fontSize = 24;
            b->dirty = true;
            b->SetPosition(107, by, -10);
            b->SetLabelPosition(5, -3, 0);
            if (IsWide(window)) {
                b->width = 117;
                b->SetPosition(88, by, -10);
                if (IsM18(window)) b->label->SetColor(engine::Color(1, 1, 1, 1));
            }
        }
    }
}

void WindowShortcutBar::OnEntryClick(engine::GameObject* o) {
    // While the guide holds the input, a press does nothing.
    if (IShortcutBarServices* s = Services(); s != nullptr && !s->GuideInputEnabled()) return;
    // The debounce time is shared with the other users of the click time.
    const float t = engine::Time::realtimeSinceStartup();
    // A press exactly 0.5 seconds after the last is still ignored: after one at 10.0, 10.5 is
    // dropped and 10.6 counts. The time is stored before the checks below, so a press on the shown
    // window also starts the wait.
    if (t - GameGlobals::LastClickTime <= kDebounceSeconds) return;
    GameGlobals::LastClickTime = t;
    if (o == nullptr) return;
    const std::string n = o->name();
    if (n == currentWindow) return;
    if (const char* hostName = HostOf(groupIndex)) {
        IPagedWindow* host = FindHost(hostName);
        // Group 4 gives up before the highlight moves when its host is missing or the page's
        // feature is closed. The other hosted groups move the highlight even without a host.
        if (groupIndex == 4) {
            if (host == nullptr) return;
            if (!FeatureOpen(n, true)) return;
            host->ShowPage(n);
        } else if (host != nullptr) {
            host->ShowPage(n);
        }
        // Layout compares names with currentWindow, so this must be set first. Layout also sends
        // the badge id, which is why this branch does not.
        currentWindow = n;
        Layout();
        framework::SoundFacade::PlayFixed2();
        return;
    }
    if (FeatureOpen(n, true)) {
        // OpenTarget sends currentWindow, so both names are set before it. For a closed feature
        // they stay as they were and the sound still plays. The badge id is sent here because this
        // branch does not call Layout.
        previousWindow = currentWindow;
        currentWindow = n;
        OpenTarget();
        if (int32_t k = BadgeIdOf(n); k != 0) SendBadge(k);
    }
    framework::SoundFacade::PlayFixed2();
}

void WindowShortcutBar::OpenTarget() {
    framework::WindowOpenRequest request;
    request.windowName = currentWindow;
    framework::Send(framework::kWindowOpen, request);
}

void WindowShortcutBar::RefreshTints() {
    // Group 4 is tinted when its buttons are built but skipped here, so this call leaves its tints
    // alone. An empty handle is passed over, while Layout stops at one.
    if (groupIndex == 3 || groupIndex == 4 || groupIndex == 5 || groupIndex == 8 || groupIndex == 12) return;
    for (const engine::Handle<SpriteButton>& b : entries)
        if (b) b->SetTintFlag(!FeatureOpen(b->gameObject()->name(), false));
}

// Searches by object name below root, so it gives null before BuildEntries and for windows outside
// the bar's group.
SpriteButton* WindowShortcutBar::FindChildComponent(const std::string& window) const {
    if (!root) return nullptr;
    engine::Transform* child = root->transform()->Find(window);
    return child == nullptr ? nullptr : child->gameObject()->GetComponent<SpriteButton>().get();
}

}  // namespace ui
