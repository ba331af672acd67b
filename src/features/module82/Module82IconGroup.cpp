/*
 * Runs two popups of menu entries, each tied to an anchor icon cell. Rows of the menu table go
 * through RebuildEntries, which adds or removes cells by the player's level; such a change runs
 * RefreshEntries for visibility, then Refresh for the grid, and ends by passing the entries'
 * badges on to the anchor. The static methods of the two groups reach the live popup through its
 * instance pointer and change no entry while there is none. A tap goes by the entry's name, which
 * picks a row of kGroupRows that says what to open, and the popup then hides.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "boot/StartupState.h"
#include "boot/UpdateFlow.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/externallink/ExternalLinkViews.h"
#include "features/guidance/GuideEntries.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideNames.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemNames.h"
#include "features/module01/Module01Data.h"
#include "features/module100/Module100Data.h"
#include "features/module16/Module16.h"
#include "features/module18/Module18.h"
#include "features/module24/Module24Data.h"
#include "features/module27/Module27Names.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Window.h"
#include "features/module43/Module43.h"
#include "features/module53/Module53Names.h"
#include "features/module65/Module65Data.h"
#include "features/module68/Module68.h"
#include "features/module77/Module77Data.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Names.h"
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82HudKit.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "features/module82/Module82Tracker.h"
#include "features/module83/Module83Names.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93SlotView.h"
#include "features/module94/Module94Data.h"
#include "features/module94/QuestViews.h"
#include "features/module94/TargetListPanel.h"
#include "features/module97/Module97Data.h"
#include "features/module99/Module99.h"
#include "features/module99/Module99Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/ActivityRecords.h"
#include "features/requesthub/HubSignal.h"
#include "features/settings/EntityDisplayFilter.h"
#include "features/settings/GameSettings.h"
#include "features/windows/TextPopup.h"
#include "features/world/EntityStatusRegistry.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0373.h"
#include "scene/combat/PkModePanel.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/SessionGlobals.h"
#include "scene/services/ValueChangePopup.h"
#include "scene/state/SceneState.h"
#include "scene/state/TextItem.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NamedPopup.h"
#include "ui/notice/NoticeManager.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerActionMenu.h"
#include "ui/popup/PlayerRef.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

// ---------------------------------------------------------------- icon groups

engine::Vector2 Module82IconGroup::EntryPosition(int32_t k) {
    // The remainder gives the column, the quotient the row, and rows run downwards. Entry 0 stands
    // at (-125, 40), the first entry of the second row at (-125, -40).
    return engine::Vector2(float((k % kColumns) * (kGap + kCellWidth) - 125), float((k / kColumns) * -80 + 40));
}

bool Module82IconGroup::IsLevelReached(int32_t minLevel) {
    auto own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player no level counts as reached, so a rebuild at that moment can remove
    // entries but not add any.
    if (!own) return false;
    // On this map the row's own level is ignored: a level 1 player passes even for an entry that
    // asks for 50, and from level 2 on the test fails for every row.
    if (own->MapId == 60100) return own->Level < 2;
    return own->Level >= minLevel;
}

// The anchor, the group and the menu table must be set before the closing RebuildEntries, which
// works from them.
void Module82IconGroup::Build(ui::IconCell* anchorCell, int32_t kind) {
    anchor = engine::Handle<ui::IconCell>(anchorCell);
    group = kind;
    engine::GameObject* root = gameObject();
    background = UIFactory::CreateButton(root, n::kModule82PanelSprite, 0, 0);
    if (background) {
        background->SetPivot(1);
        background->gameObject()->SetName("Module82GroupBackground");
        background->SetDimensions(kBackgroundWidth, 100);
        background->transform()->SetLocalPosition(Vector3(0, 90, 0));
    }
    auto collider = root->AddComponent<engine::BoxCollider>();
    // Around the root this covers x from -788 to 348 and y from -465 to 175. A tap that lands on
    // it instead of on an entry reaches OnClose.
    collider->SetSize(Vector3(1136, 640, 0));
    collider->SetCenter(Vector3(-220, -145, 0));
    uikit::UIEventRelay::Get(root)->onClick = uikit::UIObjectEventHandler::Callback(this, &Module82IconGroup::OnClose);
    auto panel = root->AddComponent<uikit::UIRenderPanel>();
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = 3410;
    panel->SetDepth(ui::WindowManager::NextDepth());
    auto table = framework::ConfigTables::Instance().Get(n::kModule82MenuTable);
    // Only an object is kept; anything else leaves menuTable as it was, and the rebuild below runs
    // on that.
    if (table && table->IsObject()) menuTable = table;
    RebuildEntries();
}

// Entries are told apart by the name of their game object alone. An inactive entry is found too,
// so a result does not mean that the entry is visible.
ui::IconCell* Module82IconGroup::FindEntry(const std::string& name) const {
    for (const auto& e : entries)
        if (e && e->gameObject()->name() == name) return e.get();
    return nullptr;
}

// Does not check for an entry of the same name, so callers ask FindEntry first. Null means that
// the button could not be made and the list is unchanged. The returned cell may already be
// inactive, because RefreshEntries runs before the return.
ui::IconCell* Module82IconGroup::AddEntry(const std::string& name, const std::string& icon) {
    // The count before the push is the new entry's index. A first entry gets k = 0 and is created
    // at (-120, 40); if it is active, RefreshEntries moves it to (-125, 40) before this method
    // ends.
    const int32_t k = int32_t(entries.size());
    // A new entry stands 5 units right of its relaid place until the next
    // relayout.
    const engine::Vector2 at = EntryPosition(k) + engine::Vector2(5, 0);
    // Without an icon the sprite is looked up by the entry's name behind a shared prefix, so
    // renaming such an entry also changes the sprite asked for.
    const std::string sprite = icon.empty() ? std::string(n::kModule82EntrySpritePrefix) + name : icon;
    auto entry = GameGlobals::CreateScaledButton(gameObject(), name, sprite, n::kModule82GroupEntryFrameSprite, "",
                                                 kCellWidth, kCellHeight, int32_t(at.x), int32_t(at.y), true);
    if (!entry) return nullptr;
    entry->SetDepth(5);
    entry->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module82IconGroup::OnEntryClick);
    entries.push_back(entry);
    RefreshEntries();
    return entry.get();
}

// Accepts null, which lets callers pass on whatever FindEntry returned. The cell leaves the list
// before its object is destroyed, so the relayout no longer counts it and later entries move up.
void Module82IconGroup::RemoveEntry(ui::IconCell* entry) {
    if (!entry) return;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const auto& e) { return e.get() == entry; }),
                  entries.end());
    engine::Object::Destroy(entry->gameObject());
    RefreshEntries();
    UpdateAnchorBadge();
}

void Module82IconGroup::RebuildEntries() {
    // Walks the rows and not the entries, since AddEntry and RemoveEntry change the entry list on
    // the way. An entry that exists and still has its level is left alone, so repeated calls add
    // no duplicates.
    for (const Module82MenuRow& row : ReadMenuRows(menuTable.get())) {
        // Group two removes an entry whose row's level is not reached
        // whatever the row's kind; it adds only the rows of its own.
        const bool anyKindRemoves = group == Module82IconGroupTwo::kKind && !IsLevelReached(row.level);
        if (row.kind != group && !anyKindRemoves) continue;
        ui::IconCell* entry = FindEntry(row.name);
        if (!IsLevelReached(row.level)) {
            if (entry) RemoveEntry(entry);
        } else if (!entry) {
            AddEntry(row.name, row.icon);
        }
    }
}

engine::Handle<Module82IconGroupOne> Module82IconGroupOne::Create(engine::GameObject* parent,
                                                                  ui::IconCell* anchorCell) {
    auto object = UIFactory::AddChildAt(parent, 0, 0, 0);
    auto made = object->AddComponent<Module82IconGroupOne>();
    // Stored before Build, so the static methods already find the group while its first entries
    // are being added.
    instance = made.get();
    // The group's entries carry feature badges: their states exist from now on.
    try {
        // A failure here is only logged, and the group is built all the same.
        ui::FeatureBadgeState::EnsureStates();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Module82IconGroupOne: no feature badges: ") + e.what());
    }
    made->Build(anchorCell, kKind);
    object->SetName(n::kModule82GroupOneRootName);
    return made;
}

engine::Handle<Module82IconGroupTwo> Module82IconGroupTwo::Create(engine::GameObject* parent,
                                                                  ui::IconCell* anchorCell) {
    auto object = UIFactory::AddChildAt(parent, 0, 0, 0);
    auto made = object->AddComponent<Module82IconGroupTwo>();
    instance = made.get();
    made->Build(anchorCell, kKind);
    object->SetName(n::kModule82GroupTwoRootName);
    return made;
}

// Considers rows of its own kind only. The row of Module27's window has a second condition: it
// needs module27Open as well as the level, and losing either one removes the entry.
void Module82IconGroupTwo::RebuildEntries() {
    for (const Module82MenuRow& row : ReadMenuRows(menuTable.get())) {
        if (row.kind != group) continue;
        ui::IconCell* entry = FindEntry(row.name);
        const bool announced = row.name != names::kModule27WindowName || module27Open;
        if (!announced || !IsLevelReached(row.level)) {
            if (entry) RemoveEntry(entry);
        } else if (!entry) {
            AddEntry(row.name, row.icon);
        }
    }
}

void Module82IconGroup::Refresh() {
    PrepareLayout();
    // Counts active entries only, so a hidden one leaves no gap: with the second of three hidden,
    // the third takes place 1.
    int32_t k = 0;
    for (const auto& e : entries)
        if (e && e->gameObject()->activeSelf()) {
            const engine::Vector2 at = EntryPosition(k);
            e->SetPosition(at.x, at.y, -10);
            // Written again for each active entry, so the last one decides: 100 while it is in the
            // first row, 180 in the second. With no active entry the height stays as it was.
            if (background) background->SetDimensions(kBackgroundWidth, (k / kColumns) * 80 + 100);
            ++k;
        }
    UpdateAnchorBadge();
}

namespace {

// The entries a group popup knows, in their order: the entry's name, the
// feature it shows with (none: the refresh leaves it as it is), the server
// switch it also needs, the window it opens and what else its tap does.
enum class GroupTap { Open, ClearBadge, ThenTab, ClearBadgeThenTab, TabFirst, Module01, Switch28 };
// The switch is held as a pointer so that a refresh reads its value at that moment, not the one
// from when the table was set up. It counts only together with a feature; a row without one skips
// both tests.
struct GroupRow {
    const char* name;
    const char* feature;
    const bool* switchFlag;
    const char* window;
    GroupTap tap;
    // Hidden while the start-up has started its list pass or found the
    // update stamp; never shown by the refresh.
    bool hiddenByStartup = false;
};
// Rows are found by name, so their order here does not affect the grid, which follows the group's
// entry list. An entry without a row still works: its visibility is left alone and a tap opens the
// window of its own name.
const GroupRow kGroupRows[] = {
    {"Module53Window", "Module53Window", nullptr, "Module53Window", GroupTap::Open},
    {"Module75Window", n::kModule82GroupModule75Feature, nullptr, "Module75Window", GroupTap::Open},
    {"Module42Window", nullptr, nullptr, "Module42Window", GroupTap::ClearBadge},
    {"Module46Window", "Module46Window", nullptr, "Module46Window", GroupTap::Open},
    {"Module35Window", nullptr, nullptr, "Module35Window", GroupTap::Open},
    {"Module41Window", "Module41Window", nullptr, "Module41Window", GroupTap::Open},
    {"Module20Window", "Module20Window", nullptr, "Module20Window", GroupTap::ThenTab},
    {n::kModule82GroupOneSpecialEntry, nullptr, nullptr, n::kModule82GroupLoadingWindow, GroupTap::Open, true},
    {"Module27Window", "Module27Window", nullptr, "Module27Window", GroupTap::ClearBadgeThenTab},
    {"Module05Window", nullptr, nullptr, "Module05Window", GroupTap::Open},
    {"Module39Window", nullptr, nullptr, "Module39Window", GroupTap::Open},
    {"Module66Window", nullptr, nullptr, "Module66Window", GroupTap::Open},
    {n::kModule82GroupModule01Entry, nullptr, nullptr, "", GroupTap::Module01},
    {"Module30Window", "Module30Window", &GameGlobals::Switch20, "Module30Window", GroupTap::Open},
    {"Module36Window", "Module36Window", &GameGlobals::Switch28, "Module36Window", GroupTap::Switch28},
    {"ExternalLinkWindow", nullptr, nullptr, "ExternalLinkWindow", GroupTap::TabFirst},
    {"Module47Window", "Module47Window", &GameGlobals::Switch24, "Module47Window", GroupTap::Open},
    {"Module19Window", "Module19Window", &GameGlobals::Switch23, "Module19Window", GroupTap::Open},
    {"Module22Window", nullptr, nullptr, "Module22Window", GroupTap::Open},
    {"ExternalLinkTextWindow", nullptr, nullptr, "ExternalLinkTextWindow", GroupTap::Open},
    {"Module31Window", "Module31Window", &GameGlobals::Switch29, "Module31Window", GroupTap::Open},
    {"Module13Window", "Module13Window", &GameGlobals::Switch33, "Module13Window", GroupTap::Open},
    {"Module74Window", "Module74Window", &GameGlobals::Switch34, "Module74Window", GroupTap::Open},
};

// Returns null for a name without a row. The map points into kGroupRows, which lives for the whole
// run; if two rows shared a name, emplace would keep the first.
const GroupRow* FindGroupRow(const std::string& name) {
    // Built on the first use, kept for the run.
    static const std::unordered_map<std::string, const GroupRow*> rows = [] {
        std::unordered_map<std::string, const GroupRow*> m;
        m.reserve(std::size(kGroupRows));
        for (const GroupRow& row : kGroupRows) m.emplace(row.name, &row);
        return m;
    }();
    auto found = rows.find(name);
    return found == rows.end() ? nullptr : found->second;
}

// The window, and the server told its feature badge was looked at.
void OpenGroupWindow(const char* window) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{window, 0, 0, {}});
    SendBadgeIdOf(window);
}

// The tab notification with the entry's feature id.
void SendEntryTab(const char* name) {
    framework::Send(framework::AppFacade::Instance(), Module82Note::TabSelected,
                    ui::FeatureBadgeState::IdForWindow(name));
}

}  // namespace

// Visibility is settled before the closing Refresh, because the feature flag, the grid and the
// anchor's badge all depend on which entries are active.
void Module82IconGroup::RefreshEntries() {
    for (const auto& e : entries) {
        if (!e) continue;
        const GroupRow* row = FindGroupRow(e->gameObject()->name());
        if (!row) continue;
        if (row->hiddenByStartup) {
            if (boot::StartupState::ListPassStarted || boot::StartupState::UpdateStampExists)
                e->gameObject()->SetActive(false);
        } else if (row->feature) {
            // Module30Window shows only while its feature is open and Switch20 is true;
            // Module53Window has no switch, so its feature alone decides.
            const bool open = GameGlobals::IsFeatureOpen(row->feature, false) && (!row->switchFlag || *row->switchFlag);
            e->gameObject()->SetActive(open);
        }
    }
    Refresh();
}

// Opening needs more than the flip: features may have changed while the popup was hidden, and the
// guide must point at an entry that already has its final place.
void Module82IconGroup::Toggle() {
    SetShown(!shown);
    if (!shown) return;
    RefreshEntries();
    PointGuideAtEntry();
}

// Looks for the entry named by the feature menu's locatedName. If this group does not hold it, the
// session is ended, so the guide does not stay active with nothing to point at.
void Module82IconGroup::PointGuideAtEntry() {
    if (!GuideSession::IsActive()) return;
    const std::string key = Module82FeatureMenu::instance ? Module82FeatureMenu::instance->locatedName : "";
    ui::IconCell* entry = FindEntry(key);
    if (!entry) {
        GuideSession::End();
        engine::Debug::Log("Module82IconGroup: no guided entry " + key);
        return;
    }
    const Vector3 at = entry->transform()->localPosition();
    entry->transform()->SetLocalPosition(Vector3(at.x, at.y, -10));
    GuideSession::Start(entry->gameObject(), nullptr, 0, 0.01f);
}

void Module82IconGroup::SetShown(bool show) {
    shown = show;
    gameObject()->SetActive(show);
    auto panel = gameObject()->GetComponent<uikit::UIRenderPanel>();
    // A depth above 14 is kept from one opening to the next; only a panel at 14 or below takes a
    // new one.
    if (show && panel && panel->GetDepth() <= 14) panel->SetDepth(ui::WindowManager::NextDepth());
}

void Module82IconGroup::SetCoordinates(int32_t px, int32_t py, int32_t pz) {
    transform()->SetLocalPosition(Vector3(float(px), float(py), float(pz)));
}

// Takes the badges as they stand at the call; a later ShowBadge on an entry does not reach the
// anchor until this runs again. A badge on a hidden entry does not count.
void Module82IconGroup::UpdateAnchorBadge() {
    anyBadge = false;
    for (const auto& e : entries)
        if (e && e->badgeShown && e->gameObject()->activeSelf()) {
            anyBadge = true;
            break;
        }
    if (anchor) anchor->ShowBadge(anyBadge);
}

namespace {

// The int32 under key of a table body; nothing (and a logged failure) when
// the body is no table or the value is missing or of another type.
std::optional<int32_t> TableInt(const engine::Value& table, const char* key, const char* what) {
    // The empty result keeps a missing value apart from a stored 0. ApplyModule86Entry relies on
    // that: two zeros remove its entry, while a missing value must change nothing.
    const auto* values = table.TryAs<std::map<std::string, engine::Value>>();
    const engine::Value* value = nullptr;
    if (values)
        if (auto at = values->find(key); at != values->end()) value = &at->second;
    if (const int32_t* v = value ? value->TryAs<int32_t>() : nullptr) return *v;
    engine::Debug::LogError(std::string("Module82IconGroupOne: ") + what + " needs an int32 under " + key);
    return std::nullopt;
}

}  // namespace

void Module82IconGroupOne::RebuildEntries() {
    // Zero stands for a menu read without a broken row. Any other value becomes an exception after
    // the loop, which the caller of the rebuild receives.
    std::size_t brokenRow = 0;
    const std::vector<Module82MenuRow> rows = ReadMenuRows(menuTable.get(), &brokenRow);
    for (const Module82MenuRow& row : rows) {
        ui::IconCell* entry = FindEntry(row.name);
        // The order of the tests matters. A level not reached removes the entry whatever its row's
        // kind; the listed entry comes before the kind test because it may also have to be
        // removed; only then are existing entries and rows of other kinds passed over.
        if (!IsLevelReached(row.level)) {
            if (entry) RemoveEntry(entry);
            continue;
        }
        if (row.name == n::kModule82GroupOneListedEntry) {
            ApplyListedEntry(row.name);
            continue;
        }
        if (entry || row.kind != kKind) continue;
        if (row.name == n::kModule82GroupOneLinkEntry) {
            AddLinkEntry(row.name, row.icon);
            continue;
        }
        AddEntry(row.name, row.icon);
    }
    // The rows before a broken one have been applied; the rebuild fails there.
    if (brokenRow != 0)
        throw std::runtime_error("Module82IconGroupOne: menu row " + std::to_string(brokenRow) + " is no table");
}

void Module82IconGroupOne::AddLinkEntry(const std::string& name, const std::string& icon) {
    const auto* link = engine::Service<IExternalLinkViews>::Find();
    // The entry needs the link service and an id other than -1. After it is added, the badge
    // states are ensured before the notification goes out, so its receivers find them in place.
    if (!link || link->LinkId() == -1) return;
    AddEntry(name, icon);
    ui::FeatureBadgeState::EnsureStates();
    framework::AppFacade::Instance().SendNotification(hudnote::kFeatureBadgeChanged,
                                                      engine::Value(int32_t(kLinkBadgeId)));
}

// Acts only for a session found in the list. A missing table, a value that is no array or an
// unlisted session leaves the entry as it is, even one already added. For a listed session
// ListedEntrySwitch decides both ways.
void Module82IconGroupOne::ApplyListedEntry(const std::string& name) {
    auto table = framework::ConfigTables::Instance().Get(n::kModule82ListedSessionsTable);
    const framework::JsonValue* list =
        table ? ui::ConfigPath::GetNode(table.get(), n::kModule82ListedSessionsKey) : nullptr;
    if (!list || !list->IsArray()) return;
    const int64_t session = scene::SessionGlobals::GetInt26();
    bool listed = false;
    for (const framework::JsonValue& e : list->AsArray())
        if (e.IsInt() && int64_t(e.AsInt()) == session) listed = true;
    if (!listed) return;
    ui::IconCell* entry = FindEntry(name);
    if (!GameGlobals::ListedEntrySwitch) {
        if (entry) RemoveEntry(entry);
    } else if (!entry) {
        AddEntry(name);
    }
}

// Only opens the group's feature: one active entry is enough, and with none the flag stays as it
// was. Group two writes both outcomes.
void Module82IconGroupOne::PrepareLayout() {
    for (const auto& e : entries)
        if (e && e->gameObject()->activeSelf()) {
            GameGlobals::SetFeatureOpen(kFeature, true);
            return;
        }
}

// The entry and its open feature do not depend on the body: if the count is missing, the entry
// stays and its badge is unchanged. A count of 3 shows the badge, 0 hides it.
void Module82IconGroupOne::ApplyModule99Entry(const engine::Value& table) {
    Module82IconGroup* group = instance;
    if (!group) return;
    ui::IconCell* entry = group->FindEntry(n::kModule82Module99Entry);
    if (!entry) {
        entry = group->AddEntry(n::kModule82Module99Entry);
        GameGlobals::SetFeatureOpen(n::kModule82Module99Entry, true);
        if (!entry) return;
    }
    const std::optional<int32_t> count = TableInt(table, names::kModule99BadgeCountKey, "Module99's entry");
    if (!count) return;
    entry->ShowBadge(*count > 0);
    group->UpdateAnchorBadge();
}

// Works from the stored count instead of a message body, and does not add the entry when it is
// missing.
void Module82IconGroupOne::RefreshModule99Badge() {
    if (!instance) return;
    if (ui::IconCell* entry = instance->FindEntry(n::kModule82Module99Entry))
        entry->ShowBadge(Module99Data::entryBadgeCount > 0);
}

void Module82IconGroupOne::ApplyModule86Entry(const engine::Value& table) {
    Module82IconGroup* group = instance;
    if (!group) return;
    // Both values are read before anything is touched, so a body that lacks one changes nothing.
    const std::optional<int32_t> seconds = TableInt(table, n::kModule82Module86SecondsKey, "Module86's entry");
    const std::optional<int32_t> badge = TableInt(table, n::kModule82Module86BadgeKey, "Module86's entry");
    if (!seconds || !badge) return;
    ui::IconCell* entry = group->FindEntry(n::kModule82Module86Entry);
    // Removal needs both to be 0: 0 seconds with badge 1 keeps the entry, and 30 seconds with
    // badge 0 shows it in the idle frame. RemoveEntry ignores the null of an entry that was not
    // there.
    if (*seconds == 0 && *badge == 0) {
        group->RemoveEntry(entry);
        return;
    }
    if (!entry) entry = group->AddEntry(n::kModule82Module86Entry);
    if (!entry) return;
    entry->StartCountdown(*seconds);
    entry->SetPartPosition(-1, -30, 0);
    // The frame and the size below are chosen by the same test, 66 by 66 for idle and 76 by 74
    // with a badge, so changing one picture means checking its size too.
    const char* frame = *badge == 0 ? n::kModule82Module86FrameIdle : n::kModule82Module86FrameBadge;
    entry->SetIcon(frame, frame, frame, GameGlobals::kScaledButtonAtlas);
    if (*badge == 0)
        entry->SetSize(66, 66);
    else
        entry->SetSize(76, 74);
    entry->ShowBadge(*badge != 0);
    group->UpdateAnchorBadge();
}

void Module82IconGroupOne::ApplyModule15Entry(int32_t count) {
    Module82IconGroup* group = instance;
    if (!group) return;
    ui::IconCell* entry = group->FindEntry(n::kModule82Module15Entry);
    // The feature is asked before the count, so a closed feature removes the entry however high
    // the count is.
    if (!GameGlobals::IsFeatureOpen(n::kModule82Module15Entry, false)) {
        group->RemoveEntry(entry);
        // RemoveEntry returns early on null, so this call brings the anchor up to date when there
        // was no entry to remove.
        group->UpdateAnchorBadge();
        return;
    }
    if (!entry) entry = group->AddEntry(n::kModule82Module15Entry);
    if (entry) entry->ShowBadge(count > 0);
}

// The click comes from the collider on the root, which is active only while the popup is shown, so
// the toggle acts as a close.
void Module82IconGroup::OnClose(engine::GameObject*) { Toggle(); }

// A click from an object without an icon cell is ignored and leaves the popup as it is. Any other
// click ends by hiding it, even when no window was opened.
void Module82IconGroup::OnEntryClick(engine::GameObject* clicked) {
    ui::IconCell* cell = clicked ? clicked->GetComponent<ui::IconCell>().get() : nullptr;
    if (!cell) return;
    if (const GroupRow* row = FindGroupRow(clicked->name())) {
        switch (row->tap) {
            case GroupTap::Open:
                OpenGroupWindow(row->window);
                break;
            case GroupTap::ClearBadge:
                cell->ShowBadge(false);
                OpenGroupWindow(row->window);
                break;
            case GroupTap::ThenTab:
                // The window request goes out before the tab notification here, while TabFirst
                // sends the two the other way round, so the cases cannot be merged without
                // changing what receivers see first.
                OpenGroupWindow(row->window);
                SendEntryTab(row->name);
                break;
            case GroupTap::ClearBadgeThenTab:
                cell->ShowBadge(false);
                OpenGroupWindow(row->window);
                SendEntryTab(row->name);
                break;
            case GroupTap::TabFirst:
                SendEntryTab(row->name);
                OpenGroupWindow(row->window);
                break;
            case GroupTap::Module01:
                Module01IdList::OpenWindow();
                break;
            case GroupTap::Switch28:
                // The switch is read again at the tap, since it may have changed after the refresh
                // that showed the entry.
                if (GameGlobals::Switch28) OpenGroupWindow(row->window);
                break;
        }
    } else {
        // The development menu's further entries open the window of their
        // name.
        OpenGroupWindow(clicked->name().c_str());
    }
    SetShown(false);
    // Some taps have just cleared their cell's badge, which may have been the last one keeping the
    // anchor's badge on.
    UpdateAnchorBadge();
}

// Writes the flag both ways, so the feature closes again once the last entry goes inactive.
void Module82IconGroupTwo::PrepareLayout() {
    const bool any =
        std::any_of(entries.begin(), entries.end(), [](const auto& e) { return e && e->gameObject()->activeSelf(); });
    GameGlobals::SetFeatureOpen(kFeature, any);
}

void Module82IconGroupTwo::ApplyModule27Entry(bool open) {
    // Stored even when there is no group, so one created later applies it in its first rebuild.
    module27Open = open;
    if (instance) instance->RebuildEntries();
}

// Without a group the call has no effect and the value is not remembered, unlike module27Open.
void Module82IconGroupTwo::SetNamedBadge(bool show) {
    if (!instance) return;
    for (const auto& e : instance->entries)
        if (e && e->gameObject()->name() == kBadgeEntry) e->ShowBadge(show);
}

}  // namespace features
