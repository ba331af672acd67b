/*
 * Builds a popup of tappable shortcuts over a dimming mask and closes it after a choice or when
 * the map changes. Start lays out the widgets, scores the worn item to decide on the third
 * shortcut, and registers the map watch. A press is told apart by the name of the pressed object,
 * then goes through Open to Close. Close and OnDestroy share the listening_ flag, so the watch is
 * removed once whichever of them runs first.
 */
#include "features/requesthub/HubShortcutOverlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/StatKeys.h"
#include "features/module26/Module26Page.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;

std::shared_ptr<framework::EventChannel> SceneChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// The int at a path of the node, none when it does not read.
std::optional<int32_t> IntAt(const framework::JsonValue* node, const std::string& path) {
    // A lookup that throws counts as no value, so in ScoreFrom a malformed row is passed over and
    // a malformed bonus adds 0, instead of the exception leaving Start.
    try {
        if (!ui::ConfigPath::GetNode(node, path)) return std::nullopt;
        return ui::ConfigPath::GetInt(node, path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The name set here is what OnPress compares, so it must be one of the shortcut names; any other
// name only closes the popup. The box is the press area, which lets an object without visible text
// serve as a shortcut.
void AddShortcut(engine::GameObject* go, const char* name, engine::Vector3 centre, engine::Vector3 size,
                 HubShortcutOverlay* overlay) {
    go->SetName(name);
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetCenter(centre);
    box->SetSize(size);
    if (auto* relay = uikit::UIEventRelay::Get(go))
        relay->onPress = uikit::UIBoolEventHandler::Callback(overlay, &HubShortcutOverlay::OnPress);
}

}  // namespace

void HubShortcutOverlay::Start() {
    // Remembered for OnTick, which closes the popup once the current map differs.
    mapId = scene::SceneState::CurrentMapId();
    engine::GameObject* go = gameObject();
    go->AddComponent<uikit::UIRenderPanel>()->SetDepth(100);
    auto onBackground = uikit::UIObjectEventHandler::Callback(this, &HubShortcutOverlay::OnBackground);
    if (auto mask = ui::UIFactory::CreateButton(go, n::kHubShortcutMaskSprite, 0, 0, onBackground)) {
        mask->transform()->SetLocalPosition(engine::Vector3(0, 0, 1));
        mask->SetAlpha(0.5f);
        mask->SetDepth(-1);
        // The mask is 1.3 times the HUD in both directions, so a HUD 1000 wide gets a mask 1300
        // wide.
        mask->SetSize(framework::SceneContext::HudWidth * 1.3f, framework::SceneContext::HudHeight * 1.3f);
    }
    if (auto panel = ui::UIFactory::CreateButton(go, n::kHubShortcutPanelSprite, 0, 0)) panel->SetDimensions(570, 255);
    if (auto frame = ui::UIFactory::CreateButton(go, n::kHubShortcutFrameSprite, 0, 0)) {
        frame->SetDimensions(545, 228);
        frame->SetDepth(0);
    }
    if (auto title = ui::UIFactory::CreateLabelB(go, framework::TextTable::GetTextById(n::kHubShortcutTitleTextId), -13,
                                                 107, 300, 100, 20)) {
        title->SetFontSize(24);
        title->SetDepth(2);
    }
    auto picture = ui::UIFactory::AddChildComponent<ui::CellGroupView>(go, -57, 47, 0);
    picture->SetFlag(false);
    picture->SetTextureName(framework::AssetPaths::SimplePath(n::kHubShortcutPicture));
    picture->clickHandler = onBackground;
    // The label's text is empty; it only carries the name and the press box.
    if (auto a = ui::UIFactory::CreateLabel(go, "", 126, -3, 100, 30, 20))
        AddShortcut(a->gameObject(), n::kHubShortcutAName, {0, 10, 0}, {302, 49, 1}, this);
    if (auto b = ui::UIFactory::CreateLabel(go, "", 126, -50, 100, 30, 20))
        AddShortcut(b->gameObject(), n::kHubShortcutBName, {0, 8, 0}, {350, 50, 1}, this);
    double score = 0;
    if (const auto& own = framework::DataManager::Instance().LocalPlayer) {
        // ItemsB is searched only when ItemsA has no entry for the part. A missing item, or one
        // that is not a GeneralItemData, leaves the score at 0.
        std::shared_ptr<framework::ItemData> worn;
        if (auto it = own->ItemsA.find(n::kHubShortcutScoredPart); it != own->ItemsA.end())
            worn = it->second;
        else if (auto it2 = own->ItemsB.find(n::kHubShortcutScoredPart); it2 != own->ItemsB.end())
            worn = it2->second;
        if (auto* item = dynamic_cast<framework::GeneralItemData*>(worn.get())) score = ScoreItem(*item);
    }
    if (OffersThird(ui::GameGlobals::IsFeatureOpen(n::kHubShortcutWindowC, false), score)) {
        auto c = ui::UIFactory::AddChildComponent<ui::TextureView>(go, 99, -90, 0);
        c->SetTextureName(framework::AssetPaths::SimplePath(n::kHubShortcutCPicture));
        c->SetSize(254, 36);
        c->SetDepth(3);
        AddShortcut(c->gameObject(), n::kHubShortcutCName, {0, 0, 0}, {350, 50, 1}, this);
    }
    framework::Send(framework::kWindowOpen, framework::WindowOpenRequest{n::kHubShortcutClosedWindow, -1, 2});
    framework::Send(GuideEvent, 2);
    SceneChannel()->AddListener(30, -1, framework::ChannelListener(this, &HubShortcutOverlay::OnTick));
    // Tells Close and OnDestroy that there is a listener to remove.
    listening_ = true;
}

void HubShortcutOverlay::OnPress(engine::GameObject* sender, bool pressed) {
    if (!pressed || !sender) return;
    // Set before the name is compared, so Close sends no GuideEvent 1 after any press that gets
    // this far.
    chosen = true;
    const std::string& name = sender->name();
    if (name == n::kHubShortcutCName) {
        Open(n::kHubShortcutWindowC);
    } else if (name == n::kHubShortcutBName) {
        Open(n::kHubShortcutWindowB);
    } else if (name == n::kHubShortcutAName) {
        // The page is set before the open request goes out, so it is already in place when the
        // window is opened.
        Module26Page::OpenPage = 1;
        Open(n::kHubShortcutWindowA);
    } else {
        Close();
    }
}

void HubShortcutOverlay::Open(const char* window) {
    // The request is sent first because Close destroys this popup's object.
    framework::Send(framework::kWindowOpen, framework::WindowOpenRequest{window, 0, 0});
    Close();
}

void HubShortcutOverlay::OnTick() {
    if (mapId != scene::SceneState::CurrentMapId()) Close();
}

void HubShortcutOverlay::Close() {
    // A repeated call must not send GuideEvent or destroy the object a second time.
    if (closed_) return;
    closed_ = true;
    if (!chosen) framework::Send(GuideEvent, 1);
    if (listening_) SceneChannel()->RemoveListener(framework::ChannelListener(this, &HubShortcutOverlay::OnTick));
    listening_ = false;
    engine::Object::Destroy(gameObject());
}

// After Close the flag is already false and nothing happens here. When the object is destroyed
// from outside, the listener is removed but GuideEvent 1 is not sent.
void HubShortcutOverlay::OnDestroy() {
    // Destroyed with its parent: the map watch ends with it.
    if (listening_) SceneChannel()->RemoveListener(framework::ChannelListener(this, &HubShortcutOverlay::OnTick));
    listening_ = false;
}

double HubShortcutOverlay::ScoreItem(const framework::GeneralItemData& item) {
    const framework::JsonValue* table = Module62Data::GetTable();
    const framework::JsonValue* upgrade = table ? ui::ConfigPath::GetNode(table, n::kHubShortcutUpgradePath) : nullptr;
    // The item's general3 is used as its upgrade level. Without a table the node is null and
    // ScoreFrom returns 0.
    return ScoreFrom(upgrade, item.part, item.general3, StatKeys::BaseStatsOf(item.IdText));
}

// Finds the part's row, adds up its weighted stats and doubles the sum. Each stat is its base
// value plus two bonuses for the level; a missing row or an unknown part gives 0.
double HubShortcutOverlay::ScoreFrom(const framework::JsonValue* upgrade, int32_t part, int32_t level,
                                     const std::array<int32_t, 7>& base) {
    if (!upgrade) return 0;
    const framework::JsonValue* rows = ui::ConfigPath::GetNode(upgrade, n::kHubShortcutRowsKey);
    if (!rows || !rows->IsArray()) return 0;
    const framework::JsonValue* row = nullptr;
    // The first row whose part matches wins; a row with an unreadable part never equals it.
    for (size_t i = 0; i < rows->AsArray().size() && !row; ++i) {
        const std::string at = n::kHubShortcutRowPrefix + std::to_string(i);
        if (IntAt(upgrade, at + n::kHubShortcutPartSuffix) == part) row = ui::ConfigPath::GetNode(upgrade, at);
    }
    if (!row) return 0;
    // The part's keys; a part outside the lists scores nothing.
    const auto& lists = StatKeys::PartKeyLists();
    // Parts count from 1, so part 1 uses lists[0], and part 0 must be stopped before the
    // subtraction below.
    if (part < 1 || size_t(part) > lists.size()) return 0;
    const auto& cases = StatKeys::BaseKeys();
    double sum = 0;
    for (const std::string& key : lists[size_t(part - 1)]) {
        int32_t a = 0, b = 0;
        if (level > 0) {
            // Bonus entries count from 0: level 3 reads entry 2, and level 0 has no bonus at all.
            const std::string at = key + n::kHubShortcutKeySeparator + std::to_string(level - 1);
            a = IntAt(row, at + n::kHubShortcutBonusASuffix).value_or(0);
            b = IntAt(row, at + n::kHubShortcutBonusBSuffix).value_or(0);
        }
        // The key's position in BaseKeys also indexes base and picks the weight below, so both
        // must keep the same order, and BaseKeys may not outgrow the seven base values. A key not
        // found there is skipped.
        size_t c = 0;
        while (c < cases.size() && key != cases[c]) ++c;
        if (c == cases.size()) continue;
        const int32_t total = a + b + base[c];
        // Only case 1 divides as a double; the others divide integers and drop the remainder. A
        // total of 25 adds 10 in case 1, 2 in case 2, 12 in cases 5 and 6, and 25 otherwise.
        switch (c) {
            case 1:
                sum += total / 2.5;
                break;
            case 2:
                sum += total / 10;
                break;
            case 5:
            case 6:
                sum += total / 2;
                break;
            default:
                sum += total;
                break;
        }
    }
    return 2 * sum;
}

}  // namespace features
