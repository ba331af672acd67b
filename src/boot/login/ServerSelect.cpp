/*
 * Reads the server list document into zones and server records, shows them as tabs and cells, and
 * connects to the chosen server. The window builds itself once the login atlas is ready and its
 * picture has loaded or failed. The server scroll area then reports that it is built, the list is
 * requested, and ParseServerList fills both grids. The window, its cells and Enter share one
 * choice, selected_, which holds a record by shared pointer. Enter checks that record, looks up
 * its host if it has one, and FinishEnter stores the session values before connecting. The notice
 * board is a separate object that loads its own text.
 */
#include "boot/login/ServerSelect.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "boot/ResourceUpdater.h"
#include "boot/StartupState.h"
#include "boot/UpdateFlow.h"
#include "boot/login/LoginPanel.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/io/Download.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Socket.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/ScrollBox.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace boot {

using engine::Vector3;

namespace {

constexpr int32_t kWebPlayerPlatform = 5;

void PlayClick() { framework::SoundFacade::PlayWithSetting(login::kClickSound); }

// No confirm or cancel delegate is set, so nothing in this window runs when the player answers the
// box.
void OneButtonBox(const std::string& text) {
    framework::MessageBoxRequest box;
    box.message = text;
    box.confirmText = login::texts::kConfirm;
    box.secondText = framework::kDefaultSecondButton;
    box.kind = 0;
    framework::services::ShowMessageBox(box);
}

// Empty pieces are kept so that positions stay meaningful: "a,,b" gives three entries and an empty
// text gives one empty entry. StatusText relies on this when it indexes the names.
std::vector<std::string> SplitCommas(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto comma = text.find(',', start);
        out.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

// A missing key and an explicit null both give an empty string, so callers test only for empty.
std::string TextAt(const framework::JsonValue& node, const char* key) {
    const framework::JsonValue* v = node.Find(key);
    return v && !v->IsNull() ? ui::ConfigPath::TextOf(*v) : std::string();
}

// The layout is designed for 960 x 640. Screens with a ratio of 1.5 or more scale by height,
// narrower ones by width: 1920 x 1080 gives 1080 / 640 = 1.6875, 1024 x 768 gives 1024 / 960,
// about 1.07. A size of zero or less gives 1, which also keeps the ratio from dividing by zero.
float UiScale() {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    if (h <= 0 || w <= 0) return 1.0f;
    return w / h >= 1.5f ? h / 640.0f : w / 960.0f;
}

engine::Handle<engine::GameObject> PlacedChild(engine::GameObject* parent, const char* name, float x, float y) {
    auto go = ui::UIFactory::AddChildAt(parent, x, y, 0);
    go->SetName(name);
    return go;
}

// A higher start queue draws later, so it lies on top. The values used here are 50 for the
// picture, 100 for the main layer, 200 for the server popup and 300 for the notice board; a new
// panel has to fit into that order.
void AddPanel(engine::GameObject* go, int startQueue) {
    auto panel = go->AddComponent<uikit::UIRenderPanel>();
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = startQueue;
}

}  // namespace

// ---------------------------------------------------------------- records

std::optional<int64_t> ParseOpenTime(std::string_view t) {
    // yyyy-MM-dd HH:mm:ss
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' || t[16] != ':') return {};
    // The digit test comes first because from_chars would accept a leading minus or stop at the
    // first non-digit, letting through a field such as "1x". The length check above keeps these
    // reads inside the text.
    auto num = [&](std::size_t at, std::size_t len, int& out) {
        for (std::size_t i = at; i < at + len; ++i)
            if (t[i] < '0' || t[i] > '9') return false;
        std::from_chars(t.data() + at, t.data() + at + len, out);
        return true;
    };
    int y, mo, d, h, mi, s;
    if (!num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d) || !num(11, 2, h) || !num(14, 2, mi) || !num(17, 2, s))
        return {};
    // February is listed with 29 days here; the leap test in the condition below turns away the
    // 29th in other years.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap) || h > 23 ||
        mi > 59 || s > 59)
        return {};
    // Days from civil (Howard Hinnant's algorithm).
    const int yy = y - (mo <= 2);
    // Years are counted from March, so the leap day falls at the end of a year. Because y is at
    // least 1, yy is never negative and the division needs no correction for negative eras.
    const int era = yy / 400;
    const int yoe = yy - era * 400;
    const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Day 0 is 1 March of year 0, not the Unix epoch: 1970-01-01 gives era 4, yoe 369, doy 306 and
    // so day 719468. The result serves to compare opening times with each other; shift it by that
    // many days before comparing it with a Unix clock.
    const int64_t days = int64_t(era) * 146097 + doe;
    return days * 86400 + h * 3600 + mi * 60 + s;
}

// Turns one array entry into a record, or returns nothing and puts the reason in why when why is
// given. A bad entry costs only itself, since ReadServerList logs it, counts it and goes on. The
// index is the position in the document's array, so it keeps its gaps when entries are left out.
std::optional<ServerRecord> ReadServerRecord(const framework::JsonValue& node, int32_t index, std::string* why) {
    auto fail = [&](const std::string& reason) -> std::optional<ServerRecord> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (!node.IsObject()) return fail("not an object");
    ServerRecord r;
    r.index = index;
    try {
        r.zone = TextAt(node, login::list::kZone);
        // Only the presence of the key counts; a value of 0 or null still marks the server as
        // recommended.
        r.recommended = node.Find(login::list::kRecommended) != nullptr;
        r.status = ui::ConfigPath::GetInt(&node, login::list::kStatus);
        r.openTime = TextAt(node, login::list::kOpenTime);
        r.id = TextAt(node, login::list::kId);
        r.capacity = ui::ConfigPath::GetInt(&node, login::list::kCapacity);
        r.load = ui::ConfigPath::GetInt(&node, login::list::kLoad);
        r.preselect = ui::ConfigPath::GetInt(&node, login::list::kPreselect);
        r.port = ui::ConfigPath::GetInt(&node, login::list::kPort);
        r.number = ui::ConfigPath::GetInt(&node, login::list::kNumber);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    r.closedText = TextAt(node, login::list::kClosedText);
    r.host = TextAt(node, login::list::kHost);
    r.address = TextAt(node, login::list::kAddress);
    r.sessionText19 = TextAt(node, login::list::kSessionText19);
    r.sessionText20 = TextAt(node, login::list::kSessionText20);
    r.name = TextAt(node, login::list::kName);
    // The port is checked here so that ServerEndpoint and the connector receive only ports from 1
    // to 65535.
    if (r.port < 1 || r.port > 65535) return fail("port " + std::to_string(r.port) + " is not 1 to 65535");
    // An empty or malformed opening time does not reject the record. It leaves openTicks unset,
    // which keeps the server out of the search for the newest one.
    if (!r.openTime.empty()) r.openTicks = ParseOpenTime(r.openTime);
    return r;
}

// Status -1 is the first name in the comma list, so the index is status + 1: status 0 reads entry
// 1. The sum is made in 64 bits because the largest int32 would overflow, and a status outside the
// list gives an empty text. The list is split once, on the first call.
std::string StatusText(int32_t status) {
    static const std::vector<std::string> texts = SplitCommas(login::texts::kStatusNames);
    const int64_t at = int64_t(status) + 1;
    if (at < 0 || at >= int64_t(texts.size())) return {};
    return texts[std::size_t(at)];
}

// Later rules override earlier ones. In rising order of weight: the first record, the least loaded
// open server, the first one with preselect 1, and the server the player last entered. Only the
// given list is searched, so a last server in another zone has no effect. An empty list gives a
// null reference.
ServerRecordRef ChooseDefaultServer(const std::vector<ServerRecordRef>& servers, const std::string& lastServer) {
    ServerRecordRef chosen;
    // An index equal to the size means that no server has status 1.
    std::size_t k = servers.size();
    for (std::size_t i = 0; i < servers.size(); ++i) {
        if (servers[i]->status == 1) {
            k = i;
            chosen = servers[i];
            break;
        }
    }
    if (k < servers.size()) {
        int32_t least = 99999;
        for (const auto& r : servers) {
            // Only servers that share the opening time of the first status 1 entry compete. The
            // comparison is strict, so of equal loads the earlier one wins: loads 30, 10, 10
            // choose the second. If no load is below 99999, the first status 1 entry stays chosen.
            if (r->status == 1 && r->openTime == servers[k]->openTime && r->load < least) {
                least = r->load;
                chosen = r;
            }
        }
    } else if (!servers.empty()) {
        chosen = servers.front();
    }
    for (const auto& r : servers) {
        if (r->preselect == 1) {
            chosen = r;
            break;
        }
    }
    if (!lastServer.empty()) {
        for (const auto& r : servers) {
            if (r->id == lastServer) {
                chosen = r;
                break;
            }
        }
    }
    return chosen;
}

// Returns null when the index lies outside the tabs or the zone has no entry. The pointer goes
// into zones, so use it only while this list stays alive and unchanged.
const std::vector<ServerRecordRef>* ServerList::ShownZone() const {
    if (selectedZoneIndex < 0 || std::size_t(selectedZoneIndex) >= zoneIds.size()) return nullptr;
    auto it = zones.find(zoneIds[std::size_t(selectedZoneIndex)]);
    return it == zones.end() ? nullptr : &it->second;
}

// Builds the whole model without touching the window. Only a document that is no object, or one
// without a zones object, is refused; bad servers and bad zone keys are logged and left out.
std::optional<ServerList> ReadServerList(const framework::JsonValue& document, const std::string& lastServer,
                                         const std::string& lastZoneTab) {
    const framework::JsonObject* doc = document.TryObject();
    if (!doc) return std::nullopt;
    const framework::JsonValue* zonesNode = doc->Find(login::list::kZones);
    if (!zonesNode || !zonesNode->IsObject()) return std::nullopt;
    ServerList out;
    // A switch that is missing or no integer leaves updateSwitch unset, and ParseServerList then
    // keeps UpdateFlow's former value. An integer other than 1 means off.
    if (const framework::JsonValue* s = doc->Find(login::list::kUpdateSwitch)) {
        if (s->IsInt()) out.updateSwitch = s->AsInt() == 1;
    }
    if (const framework::JsonValue* u = doc->Find(login::list::kUserId)) out.userId = ui::ConfigPath::TextOf(*u);

    std::vector<ServerRecordRef> records;
    // Without a servers array the zones are still read, and their tabs simply have no servers.
    if (const framework::JsonArray* servers =
            doc->Find(login::list::kServers) ? doc->Find(login::list::kServers)->TryArray() : nullptr) {
        for (std::size_t i = 0; i < servers->size(); ++i) {
            std::string why;
            auto r = ReadServerRecord((*servers)[i], int32_t(i), &why);
            if (!r) {
                engine::Debug::Log("server list: server " + std::to_string(i) + " left out: " + why);
                ++out.skippedRecords;
                continue;
            }
            records.push_back(std::make_shared<const ServerRecord>(std::move(*r)));
        }
    }

    // Zone 0 collects the recommended servers and exists even when the document does not name it,
    // because its tab is put in front below.
    out.zones[0];
    std::vector<int32_t> ids;
    int64_t newest = INT64_MIN;
    int32_t newestZone = -1;
    std::string lastZone;
    // The records are walked again for each zone. A valid zone key is therefore needed for
    // recommended servers, the newest server and the last server's zone to be found at all.
    for (const auto& item : zonesNode->AsObject()) {
        int64_t id = 0;
        try {
            id = ui::ConfigPath::ParseInteger(item.first, INT32_MIN, INT32_MAX);
        } catch (const std::exception&) {
            engine::Debug::Log("server list: zone '" + item.first + "' is no number");
            continue;
        }
        const int32_t zoneId = int32_t(id);
        if (std::find(ids.begin(), ids.end(), zoneId) == ids.end()) ids.push_back(zoneId);
        out.zoneNames[zoneId] = ui::ConfigPath::TextOf(item.second);
        auto& list = out.zones[zoneId];
        // A zone key met twice starts afresh instead of listing its servers twice. For zone 0 this
        // also drops the recommended servers gathered so far, and the loop below puts them back.
        list.clear();
        for (const auto& r : records) {
            // The zone is compared as text, so a server whose zone reads "01" does not land in
            // zone 1.
            if (r->zone == std::to_string(zoneId)) list.push_back(r);
            auto& zone0 = out.zones[0];
            // A recommended server appears both in its own zone and in zone 0. The search by
            // pointer keeps it from being added again on each pass over the records.
            if (r->recommended && std::find(zone0.begin(), zone0.end(), r) == zone0.end()) zone0.push_back(r);
            // The comparison is strict, so of servers with equal opening times the first in the
            // document decides the zone. If that server's zone is no number, newestZone goes back
            // to -1 and counts as unknown.
            if (r->status == 1 && r->openTicks && *r->openTicks > newest) {
                newest = *r->openTicks;
                try {
                    newestZone = int32_t(ui::ConfigPath::ParseInteger(r->zone, INT32_MIN, INT32_MAX));
                } catch (const std::exception&) {
                    newestZone = -1;
                }
            }
            if (!lastServer.empty() && r->id == lastServer) lastZone = r->zone;
        }
    }
    // Tabs run from the highest zone number down, with zone 0 in front: ids 1, 0, 3, 2 become 0,
    // 3, 2, 1.
    std::sort(ids.begin(), ids.end(), std::greater<int32_t>());
    ids.erase(std::remove(ids.begin(), ids.end(), 0), ids.end());
    ids.insert(ids.begin(), 0);
    out.zoneIds = ids;
    out.zoneNames[0] = login::texts::kRecommendedZone;

    bool hasLast = !lastZone.empty();
    // The saved tab matters only when it is "0"; otherwise the tab follows the zone of the last
    // server. If zone 0 is wanted but has no servers, the choice falls back to the newest server's
    // zone.
    const std::string wanted = lastZoneTab == "0" ? std::string("0") : lastZone;
    if (wanted == "0" && out.zones[0].empty()) hasLast = false;
    int32_t selected = -1;
    for (std::size_t j = 0; j < ids.size(); ++j) {
        if (hasLast ? std::to_string(ids[j]) == wanted : ids[j] == newestZone) selected = int32_t(j);
    }
    // With neither a last nor a newest server the final tab is taken, which holds the lowest zone
    // number.
    if (!hasLast && newestZone == -1) selected = int32_t(ids.size()) - 1;
    // When the wanted zone has no tab, no tab is highlighted and index 1 is shown, the highest
    // zone number. If there is no second tab, ShownZone returns null and there is no default
    // server.
    out.tabSelected = selected >= 0;
    out.selectedZoneIndex = selected >= 0 ? selected : 1;
    if (const auto* shown = out.ShownZone()) out.defaultServer = ChooseDefaultServer(*shown, lastServer);
    return out;
}

// ---------------------------------------------------------------- ServerListItem

void ServerListItem::Build() {
    // A second call would add another set of widgets to the cell, so the button serves as the sign
    // that the cell is built.
    if (button_) return;
    uikit::UISpriteAtlas* atlas = LoginPanel::sharedAtlas.get();
    button_ =
        ui::UIFactory::CreateButton(gameObject(), login::sprites::kButton, -80, 0,
                                    uikit::UIObjectEventHandler::Callback(this, &ServerListItem::OnClicked), atlas);
    // The press feedback of the cell's button.
    button_->gameObject()->AddComponent<uikit::UIPressScale>();
    button_->SetDimensions(264, 59);
    uikit::UITools::UpdateElementCollider(button_->gameObject());
    statusIcon_ = ui::UIFactory::CreateButton(gameObject(), std::string(login::sprites::kStatusPrefix) + "1", -174, 20,
                                              nullptr, atlas);
    statusIcon_->SetDepth(2);
    nameLabel_ = ui::UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
    nameLabel_->transform()->SetLocalPosition(Vector3(-140, 0, 0));
    nameLabel_->SetDepth(3);
    button_->SetDepth(1);
    if (dirty) return;  // the refresh follows
    // Data may arrive before the widgets exist. Refresh then only keeps the record, and this call
    // shows it.
    if (record_) Refresh(engine::Value(record_));
}

// Does nothing before Build. The marker effect is created on the first selection only, then shown
// and hidden, so cells that are never chosen do not load it.
void ServerListItem::SetSelected(bool selected) {
    if (!button_) return;
    if (selected) {
        button_->SetSpriteName(login::sprites::kButtonSelected);
        selectedItem = engine::Handle<ServerListItem>(this);
        if (!marker_) {
            auto view = CreateEffect(gameObject(), login::kMarkerEffect, login::kEffectFolder, kMarkerX, 0, 0);
            marker_ = engine::Handle<engine::GameObject>(view->gameObject());
        }
        marker_->SetActive(true);
    } else {
        button_->SetSpriteName(login::sprites::kButton);
        if (marker_) marker_->SetActive(false);
    }
    // The button takes its sprite's own size.
    button_->MakePixelPerfect();
}

void ServerListItem::OnClicked(engine::GameObject*) {
    // The former cell is cleared before this one is set. In the other order selectedItem would
    // already be this cell, and the click would unmark the cell it has just marked.
    if (selectedItem) selectedItem->SetSelected(false);
    SetSelected(true);
    if (ServerSelectWindow::current) ServerSelectWindow::current->OnCellChosen(record_);
    PlayClick();
}

// Data of another type leaves the former record in place. Without labels the record is only
// stored, for Build to show later.
void ServerListItem::Refresh(const engine::Value& data) {
    if (data.Is<ServerRecordRef>()) record_ = data.As<ServerRecordRef>();
    if (!nameLabel_ || !record_) return;
    // Selection compares shared pointers, not ids, so a record from a newly loaded list does not
    // equal the same server from the old list.
    SetSelected(ServerSelectWindow::current && ServerSelectWindow::current->SelectedServer() == record_);
    nameLabel_->SetText(record_->name);
    if (!statusIcon_) return;
    // This has to follow SetSelected, which sets the button's sprite as well. A chosen server with
    // status -1 so shows the closed sprite together with the marker.
    if (record_->status == -1) button_->SetSpriteName(login::sprites::kButtonClosed);
    statusIcon_->SetSpriteName(std::string(login::sprites::kStatusPrefix) + std::to_string(record_->status));
    statusIcon_->MakePixelPerfect();
}

// ---------------------------------------------------------------- ServerSelectWindow

void ServerSelectWindow::Awake() { current = engine::Handle<ServerSelectWindow>(this); }

// A host lookup may still be running. Clearing the shared flag makes its callback return before it
// touches this window. The current handle is cleared only if no newer window has taken it over.
void ServerSelectWindow::OnDestroy() {
    *alive_ = false;
    if (current.get() == this) current = nullptr;
}

void ServerSelectWindow::Update() {
    framework::EventChannels::TickFrame();
    // The picture, and the build it leads to, wait for the login atlas.
    if (!background_ && !LoginPanel::atlasPending) CreateBackground();
    // A negative retryAt_ means that no retry is planned. It is reset before the request, so one
    // planned retry fires once.
    if (retryAt_ >= 0 && engine::Time::realtimeSinceStartup() >= retryAt_) {
        retryAt_ = -1;
        RequestServerList();
    }
}

// Fetches a new list after the account has changed while the window was off. If the scroll list is
// not built yet, the request does nothing and CreateServerList makes the first one.
void ServerSelectWindow::OnEnable() {
    if (!accountChanged) return;
    accountChanged = false;
    RequestServerList();
}

void ServerSelectWindow::Start() {
    if (auto refs = GetComponent<LoginSceneRefs>()) {
        returnObjectA = refs->returnObjectA;
        returnObjectB = refs->returnObjectB;
        enterButton = refs->enterButton;
        backButton = refs->backButton;
        account = refs->account;
    }
    engine::Application::SetRunInBackground(true);
    engine::Screen::SetSleepTimeout(-1);
    // The scale is set before CreateBackground, which computes the picture's size from it.
    framework::SceneContext::UiScale = UiScale();
    if (!LoginPanel::atlasPending) CreateBackground();
}

void ServerSelectWindow::CreateBackground() {
    if (background_) return;
    // Sizes are in layout units. At 1920 x 1080 with a scale of 1.6875 the height is 640, so the
    // picture gets the full kBackgroundWidth; a view taller than 640 units divides that width by
    // the same ratio.
    const float scale = framework::UsableUiScale(framework::SceneContext::UiScale);
    const float h = float(engine::Screen::height()) / scale;
    const int width = int(kBackgroundWidth / (h / 640.0f));
    background_ = CreateTextureView(gameObject(), framework::AssetPaths::SimplePath(login::kServerBackground), 0, 0, 0,
                                    width, int(h));
    background_->SetDepth(-1);
    background_->onLoaded = ui::TextureView::TextureViewCallback(this, &ServerSelectWindow::OnBackgroundShown);
    background_->onFailed = ui::TextureView::TextureViewCallback(this, &ServerSelectWindow::OnBackgroundFailed);
}

void ServerSelectWindow::OnBackgroundShown(const std::string&) { Build(); }

// Without its picture the window is still built: the player can choose.
void ServerSelectWindow::OnBackgroundFailed(const std::string&) {
    engine::Debug::Log("server list: the window's picture did not load");
    Build();
}

namespace {
// The window's first child, its server popup (the scene's), or a new one.
engine::Handle<engine::GameObject> PopupOf(engine::GameObject* window, engine::GameObject* background) {
    // The background is skipped because CreateBackground has already made it a child of the
    // window.
    engine::Transform* t = window->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child != background) return engine::Handle<engine::GameObject>(child);
    }
    return PlacedChild(window, login::objects::kServerPopup, 0, 0);
}

// The window's atlas on its sprites; those of sprites it does not hold
// (the scroll areas' bars, of the shared atlases) stay theirs.
void SetAtlasBelow(engine::Transform* root, uikit::UISpriteAtlas* atlas) {
    // The root's own sprite is not changed, only those of its descendants at any depth.
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (auto sprite = child->gameObject()->GetComponent<uikit::UIAtlasSprite>())
            if (atlas->GetSprite(sprite->GetSpriteName())) sprite->SetAtlas(atlas);
        if (child->childCount() > 0) SetAtlasBelow(child, atlas);
    }
}
}  // namespace

// Runs once, from either picture callback, and lays out the popup, the main layer and the buttons.
// The server list itself comes later, through the server scroll area's onBuilt.
void ServerSelectWindow::Build() {
    if (built_) return;
    built_ = true;
    // The UI layer (the original's layer 8) is the UI root's.
    if (engine::Transform* parent = transform()->parent()) gameObject()->SetLayer(parent->gameObject()->layer());
    atlas_ = LoginPanel::sharedAtlas;
    uikit::UISpriteAtlas* atlas = atlas_.get();
    // The scene's own buttons are optional. They lead to the same Enter and Back as the buttons
    // created below, so both kinds pass the same checks.
    if (enterButton)
        uikit::UIEventRelay::Get(enterButton.get())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &ServerSelectWindow::Enter);
    if (backButton)
        uikit::UIEventRelay::Get(backButton.get())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &ServerSelectWindow::Back);

    // The popup has to be found before MainLayer is created. Otherwise, in a scene without a
    // popup, PopupOf would return MainLayer, since it takes the first child that is not the
    // background.
    serverPopup_ = PopupOf(gameObject(), background_ ? background_->gameObject() : nullptr);
    // The popup is hidden by parking it far outside the view, not by switching it off, so its
    // objects stay active while out of sight. OpenServerPopup moves it in and Back parks it again.
    serverPopup_->transform()->SetLocalPosition(Vector3(2000, 2000, 0));
    mainLayer_ = PlacedChild(gameObject(), "MainLayer", 0, 0);
    AddPanel(mainLayer_.get(), 100);
    AddPanel(serverPopup_.get(), 200);
    if (background_) AddPanel(background_->gameObject(), 50);
    // The zone column's scroll area (dragged through its tabs) and the
    // server grid's, whose drags start switched on; its ready callback makes
    // the scrolling list, and the list request follows.
    zoneScroll_ = ui::UIFactory::CreatePartPlacer(serverPopup_.get());
    zoneScroll_->SetSize(kZoneScrollWidth, kZoneScrollHeight);
    zoneScroll_->SetPosition(kZoneScrollX, kZoneScrollY, 0);
    serverScroll_ = ui::UIFactory::CreatePartPlacer(serverPopup_.get());
    serverScroll_->SetSize(kServerScrollWidth, kServerScrollHeight);
    serverScroll_->SetPosition(kServerScrollX, kServerScrollY, 0);
    serverScroll_->colliderEnabled = true;
    serverScroll_->SetDepth(0);
    serverScroll_->onBuilt = uikit::UIObjectEventHandler::Callback(this, &ServerSelectWindow::CreateServerList);

    auto container = PlacedChild(mainLayer_.get(), "Container", 0, -55);
    auto bar = ui::UIFactory::CreateButton(
        container.get(), login::sprites::kBar, 0, -46,
        uikit::UIObjectEventHandler::Callback(this, &ServerSelectWindow::OpenServerPopup), atlas);
    bar->SetDimensions(476, 62);
    // The click area, 376 x 50, is made smaller than the 476 x 62 sprite.
    if (auto box = bar->gameObject()->GetComponent<engine::BoxCollider>()) box->SetSize(Vector3(376, 50, 0));
    auto back =
        ui::UIFactory::CreateButton(mainLayer_.get(), login::sprites::kCloseButton, 465, 257,
                                    uikit::UIObjectEventHandler::Callback(this, &ServerSelectWindow::Back), atlas);
    back->SetDepth(2);
    auto notice = ui::UIFactory::CreateButton(
        mainLayer_.get(), login::sprites::kNoticeButton, -220, -212,
        uikit::UIObjectEventHandler::Callback(this, &ServerSelectWindow::OpenNoticeBoard), atlas);
    notice->SetDepth(2);
    auto enter =
        ui::UIFactory::CreateButton(container.get(), login::sprites::kEnterButton, 0, -155,
                                    uikit::UIObjectEventHandler::Callback(this, &ServerSelectWindow::Enter), atlas);
    enter->SetDepth(2);
    auto caption = ui::UIFactory::CreateLabel(container.get(), login::texts::kCaption, 90, -40, 100, 30, 20);
    caption->transform()->SetLocalScale(Vector3(1.2f, 1.2f, 1.2f));
    caption->SetDepth(3);
    selectedServerLabel_ = ui::UIFactory::CreateLabel(container.get(), "", -166, -40, 200, 30, 20);
    selectedServerLabel_->transform()->SetLocalScale(Vector3(1.2f, 1.2f, 1.2f));
    selectedServerLabel_->SetDepth(3);
    for (const Decoration& d : kDecorations)
        decorations_.push_back(CreateEffect(container.get(), d.bundle, login::kEffectFolder, d.x, d.y, 0));
    // Comes last so that FrontEndReady is set only when the window's widgets exist.
    AskAboutTheUpdate();
}

// FrontEndReady is set before the early returns, so it holds whether or not a question is asked.
void ServerSelectWindow::AskAboutTheUpdate() {
    StartupState::FrontEndReady = true;
    if (StartupState::MatchesFixedValue() || StartupState::QuestionSuppressed) return;
    // Only while downloads of the update wait for the player's word: with
    // nothing left to fetch there is no update to ask about.
    const UpdateFlow& flow = UpdateFlow::Instance();
    const bool waiting = flow.phase() == UpdateFlow::Phase::Waiting || flow.phase() == UpdateFlow::Phase::Paused;
    if (!waiting) return;
    framework::MessageBoxRequest box;
    box.message = login::texts::kUpdateQuestion;
    box.confirm = framework::GameDelegate(this, &ServerSelectWindow::StartUpdate);
    box.cancel = framework::GameDelegate(this, &ServerSelectWindow::SkipUpdate);
    box.confirmText = login::texts::kUpdateNow;
    box.secondText = login::texts::kUpdateLater;
    box.kind = 2;
    framework::services::ShowMessageBox(box);
}

void ServerSelectWindow::StartUpdate() {
    // The answer is stored before the flow is moved on, so it is already in place while TryAdvance
    // runs.
    StartupState::DownloadConfirmed = true;
    UpdateFlow::Instance().TryAdvance(true);
}

void ServerSelectWindow::SkipUpdate() { StartupState::DownloadConfirmed = false; }

// Runs when the server scroll area has been built, as its clip panel is the list's parent. If that
// panel is absent no list is created, and RequestServerList then stays without effect.
void ServerSelectWindow::CreateServerList(engine::GameObject*) {
    if (!serverScroll_ || !serverScroll_->clipPanel) return;
    // It gets no data: its cell size is the server grid's, and the list is
    // asked for once it is there.
    serverScrollList_ = ui::UIFactory::CreateScrollList(serverScroll_->clipPanel->gameObject(), 0, 0);
    // RebuildServerGrid reads the cell width and height back from this list. Its row length of 2
    // is written there separately, so change both together.
    serverScrollList_->maxPerLine = 2;
    serverScrollList_->cellWidth = 280;
    serverScrollList_->cellHeight = 78;
    // No drags before there is content.
    SetServerScrollCollider(false);
    RequestServerList();
}

void ServerSelectWindow::SetServerScrollCollider(bool on) {
    if (serverScroll_ && serverScroll_->dragCollider) serverScroll_->dragCollider->SetEnabled(on);
}

void ServerSelectWindow::EnableServerScroll() { SetServerScrollCollider(true); }

// The one way to ask for the list: on creation, after an account change, on a timed retry and from
// the retry box. It returns at once until the scroll list exists, because ParseServerList could
// not show the answer.
void ServerSelectWindow::RequestServerList() {
    if (!serverScrollList_) return;
    // A request made by hand or by an account change replaces a planned retry, so the two do not
    // both load the list.
    retryAt_ = -1;
    if (returnObjectB) returnObjectB->SetActive(false);
    // The window's sprites get the login atlas once, before the first request. Grids built later
    // pass the atlas to their sprites themselves.
    if (!atlasApplied_) {
        if (atlas_) SetAtlasBelow(transform(), atlas_.get());
        atlasApplied_ = true;
    }
    // The timeout is shared by all load requests, not tied to this one. ParseServerList sets it to
    // kNormalTimeout when the answer arrives.
    framework::LoadRequest::Timeout = kRequestTimeout;
    if (int32_t(engine::Application::platform()) != kWebPlayerPlatform) framework::services::ResetStartupNotified();
    std::string address = framework::services::SessionText(session::kServerListQuery).value_or("");
    // An empty address is no load failure: it is not counted and no retry is planned.
    if (address.empty()) {
        engine::Debug::Log("server list: no server-list address in the session");
        return;
    }
    // The time is added in ticks of 100 ns since the year 1, where the constant is 1970-01-01:
    // 1000 ms gives 621355968010000000. The address so changes from one request to the next, and a
    // cached answer to an older address does not match. An address that already has a query gets
    // "&" instead of a second "?".
    address += (address.find('?') == std::string::npos ? "?" : "&") + std::string(login::kListTickParameter) +
               std::to_string(engine::Clock::NowUnixMs() * 10000 + 621355968000000000LL);
    ++listRequests_;
    framework::ResourceLoader::Instance().Load(
        framework::LoadKind::TrimmedText, address,
        framework::LoadCallback(this, &ServerSelectWindow::OnServerListLoaded), {}, false,
        framework::LoadStatusCallback(this, &ServerSelectWindow::OnServerListFailed), {}, 2, int64_t(kMaxNetworkText));
}

void ServerSelectWindow::OnServerListFailed(framework::LoadRequest& request) {
    // The address is redacted before it goes into the log text.
    ServerListFailed(engine::Download::RedactUrl(request.path()) + " failed");
}

// Takes both failed loads and answers that are no list. Failures below kListAttempts plan a retry
// for Update; the one that reaches it opens the box. The count is then reset, so pressing retry
// gives a full new round of attempts.
void ServerSelectWindow::ServerListFailed(const std::string& why) {
    // A list that cannot be had (too large, say) is not fetched every second
    // for good: after a few attempts the player is told and asked.
    if (++listFailures_ < kListAttempts) {
        engine::Debug::Log("server list: " + why + "; again in 1 s");
        retryAt_ = engine::Time::realtimeSinceStartup() + kListRetryDelay;
        return;
    }
    engine::Debug::Log("server list: " + why + "; " + std::to_string(listFailures_) + " attempts, the player is asked");
    listFailures_ = 0;
    retryAt_ = -1;
    framework::MessageBoxRequest box;
    box.message = updater::kConnectionErrorText;
    box.confirm = framework::GameDelegate(this, &ServerSelectWindow::RequestServerList);
    box.confirmText = updater::kRetryButton;
    box.kind = 1;
    framework::services::ShowMessageBox(box);
}

// The text is parsed before the resource is released. A missing text is parsed as an empty one.
void ServerSelectWindow::OnServerListLoaded(framework::LoadParam& result) {
    ParseServerList(result.text.value_or(""));
    framework::ResourceLoader::Instance().Release(result.path);
}

// Shows a received list. A document that cannot be read returns before list_ is replaced, so a
// list already on screen stays usable while the retry runs.
void ServerSelectWindow::ParseServerList(const std::string& text) {
    if (!serverScrollList_) return;
    framework::LoadRequest::Timeout = kNormalTimeout;
    framework::JsonValue document = ParseNetworkJson(text, "server list");
    auto list = ReadServerList(document, engine::PlayerPrefs::GetString(login::prefs::kLastServer),
                               engine::PlayerPrefs::GetString(login::prefs::kLastZoneTab));
    if (!list) return ServerListFailed("not a list document; nothing shown");
    listFailures_ = 0;
    list_ = std::move(list);
    // Written only when the document carried a usable switch; otherwise the flow keeps its value.
    if (list_->updateSwitch) UpdateFlow::serverSwitch = *list_->updateSwitch;
    selectedZoneIndex_ = list_->selectedZoneIndex;
    RebuildZoneGrid();
    const auto* shown = list_->ShownZone();
    // INT32_MIN stands for no zone: it matches no entry, and the server grid comes up empty.
    RebuildServerGrid(shown ? list_->zoneIds[std::size_t(selectedZoneIndex_)] : INT32_MIN);
    ScrollZonesToSelection();
    // Calls left from an earlier list are cancelled first, so only the two delays started here are
    // pending.
    CancelInvoke(kEnableScrollMethod);
    Invoke(kEnableScrollMethod, kEnableScrollFirst);
    Invoke(kEnableScrollMethod, kEnableScrollAgain);
    // Without a default server the earlier choice stays.
    if (list_->defaultServer) selected_ = list_->defaultServer;
    RefreshSelectedLabel();
    framework::services::SetSessionText(session::kUserId, list_->userId);
    engine::Debug::Log("server list: " + std::to_string(list_->zoneIds.size()) + " zone(s), default server " +
                       (selected_ ? selected_->name : std::string("none")));
    // The player pressed Enter before there was a server to enter. The press is carried out now,
    // with all of Enter's checks.
    if (enterPending_) Enter();
}

// Replaces the tabs of the former list. It reads list_ and selectedZoneIndex_, so both must be set
// before the call.
void ServerSelectWindow::RebuildZoneGrid() {
    if (zoneGrid_) engine::Object::Destroy(zoneGrid_.get());
    zoneTabs_.clear();
    // Fixed under the popup, or inside the zone scroll area when there are many.
    if (list_->zoneIds.size() < kZonesToScroll || !zoneScroll_ || !zoneScroll_->clipPanel)
        zoneGrid_ = PlacedChild(serverPopup_.get(), "ZoneGrid", -278, 181);
    else
        zoneGrid_ = PlacedChild(zoneScroll_->clipPanel->gameObject(), "ZoneGrid", 0, 0);
    auto grid = zoneGrid_->AddComponent<uikit::UIGridLayout>();
    grid->maxPerLine = 1;
    grid->cellWidth = 280;
    grid->cellHeight = 52;
    for (std::size_t j = 0; j < list_->zoneIds.size(); ++j) {
        const int32_t id = list_->zoneIds[j];
        auto tab = PlacedChild(zoneGrid_.get(), std::to_string(id).c_str(), 0, -kZoneCellHeight * float(j));
        const bool selected = list_->tabSelected && int32_t(j) == selectedZoneIndex_;
        auto sprite = ui::UIFactory::CreateButton(
            tab.get(), selected ? login::sprites::kTabSelected : login::sprites::kTab, 0, 0, nullptr, atlas_.get());
        // The sprite's object carries the zone number as its name. OnZoneClicked reads the zone
        // from that name and stores it as the last tab, so it must stay a plain number.
        sprite->gameObject()->SetName(std::to_string(id));
        sprite->SetDepth(2);
        uikit::UIEventRelay::Get(sprite->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &ServerSelectWindow::OnZoneClicked);
        auto box = sprite->gameObject()->GetComponent<engine::BoxCollider>();
        if (!box) box = sprite->gameObject()->AddComponent<engine::BoxCollider>().get();
        box->SetSize(Vector3(268, 50, 0));
        // A drag on a tab scrolls the zone list when it lies in the scroll area.
        auto drag = sprite->gameObject()->AddComponent<uikit::UILegacyDragContents>();
        if (zoneScroll_) drag->dragPanel = zoneScroll_->dragPanel;
        // Centred on its tab: the pivot keeps the factory's left-pivoted box
        // where it stands, so the label is put back on the tab's centre.
        auto label = ui::UIFactory::CreateLabel(tab.get(), list_->zoneNames[id], 0, 0, 260, 30, 20);
        label->SetPivot(uikit::UIElementPivot::Center);
        label->transform()->SetLocalPosition(Vector3(0, 0, 0));
        label->SetEffectStyle(1);
        label->SetDepth(3);
        zoneTabs_.push_back(sprite);
    }
}

// Shows the servers of one zone, replacing the former grid. An unknown zone or a missing list
// leaves an empty grid, so the old zone's cells do not linger.
void ServerSelectWindow::RebuildServerGrid(int32_t zoneId) {
    if (serverGrid_) engine::Object::Destroy(serverGrid_.get());
    // Without a list the iterator is only a placeholder. The tests below look at list_ first and
    // never compare it.
    auto it = list_ ? list_->zones.find(zoneId) : decltype(list_->zones.end()){};
    const std::size_t servers = list_ && it != list_->zones.end() ? it->second.size() : 0;
    // Fixed under the popup, or inside the server scroll area when there are many.
    if (servers < kServersToScroll || !serverScroll_ || !serverScroll_->clipPanel)
        serverGrid_ = PlacedChild(serverPopup_.get(), "ServerGrid", 117, 206);
    else
        serverGrid_ = PlacedChild(serverScroll_->clipPanel->gameObject(), "ServerGrid", 0, 0);
    auto grid = serverGrid_->AddComponent<uikit::UIGridLayout>();
    grid->maxPerLine = 2;
    // The cell size of the scrolling list.
    grid->cellWidth = serverScrollList_ ? serverScrollList_->cellWidth : 280;
    grid->cellHeight = serverScrollList_ ? serverScrollList_->cellHeight : 78;
    if (!list_ || it == list_->zones.end()) return;
    int position = 0;
    for (const auto& record : it->second) {
        // Two columns, filled row by row. With cells of 280 x 78, position 3 is column 1 of row 1
        // and stands at (280, -78).
        auto go = PlacedChild(serverGrid_.get(), ("Server" + std::to_string(position)).c_str(),
                              grid->cellWidth * float(position % 2), -grid->cellHeight * float(position / 2));
        auto cell = go->AddComponent<ServerListItem>();
        // The record is passed as the shared reference itself. Refresh accepts only that type, and
        // it compares the pointer with the window's choice.
        cell->SetData(engine::Value(record));
        cell->evenPosition = position % 2 == 0;
        ++position;
    }
}

// Scrolls so that at most kZonesAboveSelection tabs lie above the selected one; near the top k is
// 0 and nothing is shifted.
void ServerSelectWindow::ScrollZonesToSelection() {
    const float k = float(std::max(0, selectedZoneIndex_ - kZonesAboveSelection));
    if (zoneScroll_ && zoneScroll_->clipPanel) {
        // The panel moves up by k cells while its clip region moves down by the same amount. The
        // sum k * height - 27 - k * height - 170 is -197 for each k, so the visible frame stays
        // put and only the tabs move. Change the two together.
        const Vector3 view(130, k * kZoneCellHeight - 27, 0);
        zoneScroll_->clipPanel->transform()->SetLocalPosition(view);
        // The spring gets the same target, so that it and the panel agree on the resting place.
        if (zoneScroll_->spring) zoneScroll_->spring->target = view;
        zoneScroll_->clipPanel->SetClipOffset(-130, -27);
        zoneScroll_->clipPanel->SetBaseClipRegion(
            engine::Vector4(130, -(k * kZoneCellHeight) - 170, float(kZoneScrollWidth), float(kZoneScrollHeight)));
    }
    ResetServerScroll();
}

// Puts the server area back to its start position, so a newly shown zone begins at its first row
// whatever the former zone's scroll was.
void ServerSelectWindow::ResetServerScroll() {
    if (!serverScroll_ || !serverScroll_->clipPanel) return;
    serverScroll_->clipPanel->SetClipOffset(5, -77);
    serverScroll_->clipPanel->SetBaseClipRegion(
        engine::Vector4(62, -80, float(kServerScrollWidth), float(kServerScrollHeight)));
    const Vector3 view(-5, 21, 0);
    serverScroll_->clipPanel->transform()->SetLocalPosition(view);
    if (serverScroll_->spring) serverScroll_->spring->target = view;
}

// Reads the cells from the grid's children on each call, so no second list has to be kept in step
// with the grid. Children without a ServerListItem are passed over.
std::vector<engine::Handle<ServerListItem>> ServerSelectWindow::Cells() const {
    std::vector<engine::Handle<ServerListItem>> out;
    if (!serverGrid_) return out;
    for (int i = 0; i < serverGrid_->transform()->childCount(); ++i) {
        if (auto cell = serverGrid_->transform()->GetChild(i)->gameObject()->GetComponent<ServerListItem>())
            out.push_back(engine::Handle<ServerListItem>(cell));
    }
    return out;
}

void ServerSelectWindow::RefreshSelectedLabel() {
    if (!selectedServerLabel_) return;
    selectedServerLabel_->SetText(
        selected_ ? FormatText(login::texts::kSelectedServerFormat, {selected_->name, StatusText(selected_->status)})
                  : std::string());
}

// Called by the clicked cell, which marks itself. Choosing does not connect; Enter later uses the
// record kept here.
void ServerSelectWindow::OnCellChosen(const ServerRecordRef& record) {
    selected_ = record;
    RefreshSelectedLabel();
}

// Highlights the clicked tab, makes the zone's first server the choice and rebuilds the server
// grid. The label on the main layer is not updated here, as Back refreshes it when that layer
// returns.
void ServerSelectWindow::OnZoneClicked(engine::GameObject* tab) {
    if (!tab || !list_) return;
    for (auto& t : zoneTabs_) {
        if (!t) continue;
        const bool clicked = t->gameObject() == tab;
        t->SetSpriteName(clicked ? login::sprites::kTabSelected : login::sprites::kTab);
        if (clicked) t->MakePixelPerfect();
    }
    int32_t zoneId = 0;
    try {
        zoneId = int32_t(ui::ConfigPath::ParseInteger(tab->name(), INT32_MIN, INT32_MAX));
    } catch (const std::exception&) {
        return;
    }
    for (std::size_t j = 0; j < zoneTabs_.size(); ++j)
        if (zoneTabs_[j] && zoneTabs_[j]->gameObject() == tab) selectedZoneIndex_ = int32_t(j);
    auto it = list_->zones.find(zoneId);
    // An empty zone is shown, but it neither changes the chosen server nor becomes the saved tab.
    if (it != list_->zones.end() && !it->second.empty()) {
        // The choice is made before the grid is rebuilt, so the new cells find it when they
        // compare their records and the first one is marked.
        selected_ = it->second.front();
        engine::PlayerPrefs::SetString(login::prefs::kLastZoneTab, tab->name());
    }
    ResetServerScroll();
    // Switched off; nothing here switches it on again.
    SetServerScrollCollider(false);
    PlayClick();
    RebuildServerGrid(zoneId);
}

// Checks the chosen server in a fixed order and goes on to FinishEnter, at once or after a host
// lookup. With no server chosen the press is remembered, and ParseServerList repeats it when a
// list arrives.
void ServerSelectWindow::Enter(engine::GameObject*) {
    PlayClick();
    const ServerRecordRef record = selected_;
    if (!record) {
        enterPending_ = true;
        return;
    }
    const float now = engine::Time::realtimeSinceStartup();
    // Presses that come too soon, or while a lookup is running, are dropped so that one entry does
    // not start twice.
    if (now - lastEnterTime_ < kEnterInterval || lookingUp_) return;
    if (record->status == -1) return OneButtonBox(login::texts::kServerNotOpen);
    // A capacity of 0 means no limit. With capacity 500, a load of 499 may enter and a load of 500
    // may not.
    if (record->capacity != 0 && record->load >= record->capacity) return OneButtonBox(login::texts::kServerFull);
    if (record->status == 0) return OneButtonBox(record->closedText);
    // The time is noted only after the checks, so a refused press does not make the player wait
    // before trying another server.
    lastEnterTime_ = now;
    enterPending_ = false;
    if (record->host.empty()) return FinishEnter(record, record->address);
    // The name is looked up off the frame; the enter goes on when it answers.
    lookingUp_ = true;
    // The answer may come after the window is gone, so the callback holds the flag weakly and
    // tests it along with the handle before any use. It keeps its own copy of the record, so
    // choosing another server meanwhile does not change which one is entered.
    std::weak_ptr<bool> alive = alive_;
    engine::Handle<ServerSelectWindow> self(this);
    engine::Dns::BeginGetHostAddresses(
        record->host, [alive, self, record](std::vector<engine::IPAddress> addresses, std::string error) {
            auto live = alive.lock();
            if (!live || !*live || !self) return;
            self->lookingUp_ = false;
            if (!error.empty() || addresses.empty()) {
                // A failed lookup does not stop the entry: the record's own address is used
                // instead of the host's first result.
                engine::Debug::Log("server " + record->name + ": its host name did not resolve; using its address");
                self->FinishEnter(record, record->address);
            } else {
                self->FinishEnter(record, addresses.front().ToString());
            }
        });
}

// Everything about the chosen server is stored before Connect is called, so code that runs during
// the connection finds the endpoint, session texts and server name of this entry. The saved id is
// what ReadServerList later uses to find the last server.
void ServerSelectWindow::FinishEnter(const ServerRecordRef& r, const std::string& host) {
    ServerEndpoint::host = host;
    ServerEndpoint::port = r->port;
    framework::services::SetSessionText(session::kText20, r->sessionText20);
    framework::services::SetSessionText(session::kText19, r->sessionText19);
    framework::services::SetSessionText(session::kServerId, r->id);
    LoginSession::serverNumber = r->number;
    LoginSession::serverName = r->name;
    engine::PlayerPrefs::SetString(login::prefs::kLastServer, r->id);
    engine::Debug::Log("server list: entering " + r->name + " at " + host + ":" + std::to_string(r->port));
    if (connector)
        connector->Connect(host, r->port);
    else
        engine::Debug::Log("server list: no login flow to connect");
    ShowScreenBlocker(gameObject());
}

// Has two meanings. With the main layer showing it leaves the window, which is switched off and
// not destroyed, and brings back the objects behind it. With the popup open it only returns to the
// main layer, where the label is refreshed to show what was chosen.
void ServerSelectWindow::Back(engine::GameObject*) {
    if (mainLayer_ && mainLayer_->activeSelf()) {
        gameObject()->SetActive(false);
        if (returnObjectA) returnObjectA->SetActive(true);
        if (returnObjectB) returnObjectB->SetActive(true);
    } else {
        if (serverPopup_) serverPopup_->transform()->SetLocalPosition(Vector3(2000, 2000, 0));
        if (mainLayer_) mainLayer_->SetActive(true);
        RefreshSelectedLabel();
    }
    PlayClick();
}

void ServerSelectWindow::OpenServerPopup(engine::GameObject*) {
    if (serverPopup_) serverPopup_->transform()->SetLocalPosition(Vector3(-15, 0, 0));
    // The main layer's active state is also how Back tells that the popup is open, so it has to be
    // switched off here.
    if (mainLayer_) mainLayer_->SetActive(false);
}

void ServerSelectWindow::OpenNoticeBoard(engine::GameObject*) {
    // The board becomes a sibling of this window, because it looks under its own parent for the
    // object it has to cover.
    engine::GameObject* parent = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    auto go = ui::UIFactory::AddChildAt(parent, 0, 0, 0);
    go->SetName(login::objects::kNoticeBoard);
    go->AddComponent<NoticeBoard>();
}

// ---------------------------------------------------------------- NoticeBoard

std::string NoticeBoard::NoticeAddress() {
    using framework::services::SessionText;
    // Session texts that are not set go in as empty strings, so the address always has the same
    // parts.
    return login::kNoticePartA + SessionText(session::kAccountServer).value_or("") + login::kNoticePartB +
           SessionText(session::kChannel).value_or("") + login::kNoticePartC +
           SessionText(session::kServerId).value_or("") + login::kNoticePartD + std::to_string(kClientVersion);
}

// Hides the object the board covers, draws the frame and prepares the scroll area. Close shows the
// covered object again, so a board that ends in another way has to do so too.
void NoticeBoard::Start() {
    engine::Transform* parent = transform()->parent();
    if (parent) {
        if (engine::Transform* covered = parent->Find(coveredName)) covered->gameObject()->SetActive(false);
    }
    AddPanel(gameObject(), 300);
    auto frame = ui::UIFactory::CreateButton(gameObject(), login::devskin::kPanelFrame, 0, 0);
    frame->SetDimensions(427, 555);
    auto inner = ui::UIFactory::CreateButton(gameObject(), login::devskin::kNoticeFrame, 0, -20);
    inner->SetDimensions(393, 476);
    inner->SetDepth(1);
    auto title = ui::UIFactory::CreateButton(gameObject(), login::devskin::kTitle, 0, 241);
    title->MakePixelPerfect();
    title->SetDepth(2);
    auto close = ui::UIFactory::CreateButton(gameObject(), login::devskin::kClose, 200, 270,
                                             uikit::UIObjectEventHandler::Callback(this, &NoticeBoard::Close));
    close->SetDepth(3);
    // The scroll area: its clipped panel's drag collider starts on, its bar
    // shows, the panel draws at depth 5; once built it asks for the notice.
    scrollArea_ = ui::UIFactory::CreatePartPlacer(gameObject());
    scrollArea_->SetPosition(kAreaX, kAreaY, 0);
    scrollArea_->SetSize(kAreaWidth, kAreaHeight);
    // The notice is requested only when the area is built, because ShowNotice puts its label on
    // the clip panel.
    scrollArea_->onBuilt = uikit::UIObjectEventHandler::Callback(this, &NoticeBoard::RequestNotice);
    scrollArea_->colliderEnabled = true;
    scrollArea_->SetScrollBarVisible(true);
    scrollArea_->SetDepth(kAreaDepth);
}

void NoticeBoard::RequestNotice(engine::GameObject*) {
    framework::ResourceLoader::Instance().Load(
        framework::LoadKind::TrimmedText, NoticeAddress(), framework::LoadCallback(this, &NoticeBoard::OnNoticeLoaded),
        {}, false, framework::LoadStatusCallback(this, &NoticeBoard::OnNoticeFailed), {}, 2);
}

// A failed notice is only logged. There is no retry, and the board stays open without text until
// the player closes it.
void NoticeBoard::OnNoticeFailed(framework::LoadRequest& request) {
    engine::Debug::Log("notice: " + engine::Download::RedactUrl(request.path()) + " failed");
}

void NoticeBoard::OnNoticeLoaded(framework::LoadParam& result) {
    ShowNotice(result.text.value_or(""));
    framework::ResourceLoader::Instance().Release(result.path);
}

// Text that is no JSON object leaves the board empty. An object without the notice key still
// creates the label, with no text in it.
void NoticeBoard::ShowNotice(const std::string& text) {
    framework::JsonValue document = ParseNetworkJson(text, "notice");
    if (!document.IsObject()) return;
    if (!scrollArea_ || !scrollArea_->clipPanel) return;
    std::string notice;
    if (const framework::JsonValue* n = document.Find(login::kNoticeKey)) notice = ui::ConfigPath::TextOf(*n);
    noticeLabel_ = ui::UIFactory::CreateLabelB(scrollArea_->clipPanel->gameObject(), "", 0, 0, 100, 30, 20);
    // Width, overflow method and text are set before the printed size is read below, since the
    // height of the text depends on them.
    noticeLabel_->SetWidth(kLabelWidth);
    noticeLabel_->SetOverflowMethod(3);
    noticeLabel_->SetText(notice);
    // Only a notice taller than the area can be dragged.
    if (scrollArea_->dragCollider)
        scrollArea_->dragCollider->SetEnabled(noticeLabel_->GetPrintedSize().y > kDragHeight);
    scrollArea_->SetScrollBarPosition(kBarX, kBarY, 0);
}

bool NoticeBoard::Draggable() const {
    return scrollArea_ && scrollArea_->dragCollider && scrollArea_->dragCollider->enabled();
}

// The covered object is switched on before the board is destroyed, while the parent can still be
// reached from it.
void NoticeBoard::Close(engine::GameObject*) {
    if (engine::Transform* parent = transform()->parent()) {
        if (engine::Transform* covered = parent->Find(coveredName)) covered->gameObject()->SetActive(true);
    }
    engine::Object::Destroy(gameObject());
}

}  // namespace boot
