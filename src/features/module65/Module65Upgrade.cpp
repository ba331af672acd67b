/*
 * Shows a table of upgradable entries in a grid of cells, with a detail pane for the chosen one,
 * and sends the player's upgrade requests as notifications. An entry's Level is the next level to
 * buy, one above the level already reached, and both cells and pane rely on that offset. Opening
 * the window loads the view table, fills the grid with entries at level 1 and, a moment later,
 * asks for the real state. Replies come back through the mediator, which hands them to the window,
 * and the window finds the matching cell and sets its level. Cells announce themselves and their
 * clicks by notification too, so the window can restore a stored level or redraw the pane. The
 * view table and the points count are shared state in Module65Data.
 */
#include "features/module65/Module65Upgrade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Records.h"
#include "features/names/FeatureNames.h"
#include "features/windows/TextPopup.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/services/CostCheck.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;
using K = Module65UpgradeKeys;

std::string UpgradeText(int32_t id) { return TextTable::GetTextById(id); }
std::string Formatted(int32_t id, const std::string& arg) {
    return framework::FormatIndexedSafe(UpgradeText(id), {arg});
}
void UpgradeNotice(int32_t id) { ui::NoticeManager::Instance().Show(UpgradeText(id)); }

// Kinds 0 to 3 index the name keys. Anything else, including the -1 that marks an entry without a
// currency cost, gives an empty name instead of reading past the array.
std::string UpgradeCurrencyName(int32_t kind) {
    if (kind < 0 || kind >= 4) return "";
    return TextTable::GetText(scene::CostCheck::kNameKeys[kind]);
}

// Without a local player the level counts as 0, so any requirement above 0 is unmet.
int32_t OwnLevel() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? Module65StateOf(*own).Level : 0;
}

// Holds the one window. Instance fills the slot and Close empties it, so Existing gives null
// before the first opening and after a close.
engine::Handle<Module65UpgradeWindow>& WindowSlot() {
    static engine::Handle<Module65UpgradeWindow> slot;
    return slot;
}

std::string IconPath(const std::string& id) {
    // The icons live in the asset bundle of Module65's window.
    return framework::AssetPaths::BundlePathMapped(n::kModule65WindowName, n::kModule65UpgradeIconPrefix + id,
                                                   n::kModule65UiFolder);
}

// The level rows of a level-list body: Msg1029 pairs (entry id, level).
std::vector<std::pair<int32_t, int32_t>> LevelRowsOf(const engine::Value& value) {
    std::vector<std::pair<int32_t, int32_t>> rows;
    // The rows may come as a list of generic values, as a ready vector of pairs or as the proxy's
    // own pair type. Elements of the generic list that are not pairs are skipped, and a body of
    // another type gives no rows.
    if (const auto* list = value.TryAs<std::vector<engine::Value>>())
        for (const engine::Value& v : *list)
            if (const auto* p = v.TryAs<std::pair<int32_t, int32_t>>()) rows.push_back(*p);
    if (const auto* pairs = value.TryAs<std::vector<std::pair<int32_t, int32_t>>>()) rows = *pairs;
    // What the proxy posts for the level reply.
    if (const auto* pairs = value.TryAs<std::vector<Module65Pair>>())
        for (const Module65Pair& p : *pairs) rows.emplace_back(p.First, p.Second);
    return rows;
}

// A member of a table object by its key (the upgrade keys hold dots, so no dotted path).
const framework::JsonValue* Member(const framework::JsonValue* node, const char* key) {
    return node && node->IsObject() ? node->Find(key) : nullptr;
}
int32_t IntMember(const framework::JsonValue* node, const char* key) {
    // A missing member reads as 0, which for points or required level means there is nothing to
    // meet. Values go through their text form and are parsed within the int32 range.
    const framework::JsonValue* v = Member(node, key);
    return v ? int32_t(ui::ConfigPath::ParseInteger(ui::ConfigPath::TextOf(*v), INT32_MIN, INT32_MAX)) : 0;
}
std::string TextMember(const framework::JsonValue* node, const char* key) {
    const framework::JsonValue* v = Member(node, key);
    return v ? ui::ConfigPath::TextOf(*v) : "";
}
const framework::JsonValue* LevelNode(const std::string& id, int32_t level) {
    // Looks up the entry id, then the level as decimal text: entry "12" at level 4 is
    // table["12"]["4"]. Member accepts null, so a missing table, entry or level comes out as null.
    // The pointer reaches into ViewTable and must not outlive it.
    const framework::JsonValue* entry = Member(Module65Data::ViewTable.get(), id.c_str());
    return Member(entry, std::to_string(level).c_str());
}

// Null covers both a missing key and a value that is not an int32, so callers need a single check.
const int32_t* IntIn(const Module65KeyTable& body, const char* key) {
    auto it = body.find(key);
    return it == body.end() ? nullptr : it->second.TryAs<int32_t>();
}

}  // namespace

int32_t Module65UpgradeMaxLevel() { return ui::ConfigPath::GetInt(Module65Data::GetTable(), n::kModule65MaxLevelKey); }

void Module65UpgradeEntry::ReadLevel(int32_t level) {
    const framework::JsonValue* node = LevelNode(Id, level);
    // A missing level object leaves the costs at nothing to pay.
    CostKind = -1;
    // Everything this method fills is reset before the node is checked, so an entry moved to
    // another level can't keep the old level's costs. PreviousLevelText is left alone here;
    // SetLevel fills it.
    Cost = PointsCost = LevelRequired = 0;
    LevelText.clear();
    if (!node || !node->IsObject()) return;
    if (const framework::JsonValue* pair = node->Find(K::CostPair); pair && pair->IsArray()) {
        auto number = [](const framework::JsonValue& v) {
            return int32_t(ui::ConfigPath::ParseInteger(ui::ConfigPath::TextOf(v), INT32_MIN, INT32_MAX));
        };
        // The pair is [currency kind, amount]: [2, 500] gives CostKind 2 and Cost 500. With one
        // element the cost stays 0, and with none CostKind stays -1, which skips the currency
        // check and its text line.
        const auto& items = pair->AsArray();
        if (items.size() >= 1) CostKind = number(items[0]);
        if (items.size() >= 2) Cost = number(items[1]);
    }
    PointsCost = IntMember(node, K::PointsCost);
    LevelRequired = IntMember(node, K::LevelRequired);
    LevelText = TextMember(node, K::LevelText);
}

// ================================================================ cell

void Module65UpgradeCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module65UpgradeCell::OnClick);
    engine::GameObject* go = gameObject();
    // Asked again for each part, so every new widget lands above those already on the cell. The
    // creation order below is therefore the drawing order: backdrop, frame, icon, labels, button.
    // Each part is made only while its handle is empty.
    auto depth = [&] { return uikit::UITools::NextWidgetDepth(go); };
    if (!backdrop) {
        backdrop = UIFactory::CreateButton(go, n::kModule65UpgradeCellSprite, 85, -35);
        backdrop->SetDimensions(290, 140);
        backdrop->SetDepth(depth());
    }
    if (!frame) {
        frame = UIFactory::CreateButton(go, n::kModule65UpgradeFrameSprite, 2, -35);
        frame->SetDimensions(80, 80);
        frame->SetDepth(depth());
    }
    if (!icon) {
        icon = UIFactory::CreateSprite(go, "", 4, -35, 0, 75, 75);
        icon->SetDepth(depth());
    }
    if (!nameLine) {
        nameLine = UIFactory::CreateLabel(go, "", 60, 6, 100, 30, 20);
        nameLine->gameObject()->SetName("NameLine");
        nameLine->SetEffectStyle(0);
        nameLine->SetDepth(depth());
    }
    if (!costLabel) {
        costLabel = UIFactory::CreateLabel(go, "", 60, -26, 140, 42, 20);
        costLabel->gameObject()->SetName("Cost");
        costLabel->SetMultiLine(true);
        costLabel->SetOverflowMethod(0);
        costLabel->SetDimensions(140, 42);
        costLabel->SetEffectStyle(0);
        costLabel->SetDepth(depth());
    }
    if (!upgradeButton) {
        upgradeButton = UIFactory::CreateWidget(go, UpgradeText(100659), 94, -69, 125, 60, 24);
        upgradeButton->gameObject()->SetName("Upgrade");
        upgradeButton->SetSize(76, 43);
        upgradeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module65UpgradeCell::OnUpgrade);
        upgradeButton->SetLabelEffect(0, 96 / 255.0f, 36 / 255.0f, 0, 1);
        upgradeButton->SetFontSize(20);
        upgradeButton->SetDepth(depth());
    }
    ListCell::Build();
}

// Takes an entry by value, which it copies, or by shared pointer, which it shares; with the
// pointers LoadEntries supplies, level changes made by SetLevel land in that same entry. Other
// data clears the entry, and then Show, SetLevel's update and OnUpgrade do nothing.
void Module65UpgradeCell::SetData(const engine::Value& data) {
    if (const auto* e = data.TryAs<Module65UpgradeEntry>())
        entry = std::make_shared<Module65UpgradeEntry>(*e);
    else if (const auto* p = data.TryAs<std::shared_ptr<Module65UpgradeEntry>>())
        entry = *p;
    else
        entry = nullptr;
    if (!entry) return;
    // Announced after entry is set and before drawing: the window answers by finding this cell by
    // its id and writing the stored level into the entry, so Show then draws current values.
    if (!quiet) AppFacade::Instance().SendNotification(Module65Notes::UpgradeCellShown, engine::Value(entry->Id));
    Show();
}

void Module65UpgradeCell::Show() {
    if (!entry) return;
    if (icon) icon->SetSpriteName(IconPath(entry->Id));
    // Shows the level reached, one below the next level held in Level: an entry at Level 4 reads
    // as 3.
    if (nameLine)
        nameLine->SetText(entry->Name + n::kModule65UpgradeNameSeparator + std::to_string(entry->Level - 1) +
                          UpgradeText(100660));
    if (!costLabel) return;
    // Past the last level there is no next cost, so one fixed text replaces both cost lines.
    if (entry->Level > 2 * Module65UpgradeMaxLevel()) {
        costLabel->SetText(UpgradeText(10));
        return;
    }
    std::string cost;
    if (entry->CostKind >= 0)
        cost = UpgradeText(100661) + UpgradeCurrencyName(entry->CostKind) + n::kModule65UpgradeValueSeparator +
               std::to_string(entry->Cost);
    cost += n::kModule65UpgradeLineSeparator + UpgradeText(100662) + std::to_string(entry->PointsCost);
    costLabel->SetText(cost);
}

// Takes the level reached and stores the next one. With a configured maximum of 5, top is 10:
// level 3 gives Level 4, with costs from row 4 and the previous text from row 3. Level 10 or more
// gives Level 11, the end state that the displays and OnUpgrade test for with "above top".
void Module65UpgradeCell::SetLevel(int32_t level, bool reshow, bool beQuiet) {
    quiet = beQuiet;
    if (!entry) return;
    const int32_t top = 2 * Module65UpgradeMaxLevel();
    if (level >= top) {
        maxed = true;
        entry->Level = top + 1;
    } else {
        entry->Level = level + 1;
    }
    // Row top + 1 is not a level that can be bought, so a maxed entry reads the top row instead.
    entry->ReadLevel(maxed ? entry->Level - 1 : entry->Level);
    if (entry->Level > 1) {
        entry->PreviousLevelText = TextMember(LevelNode(entry->Id, entry->Level - 1), K::PreviousLevelText);
    }
    if (reshow) {
        // This makes the window call SetLevel on the cell again through RefreshEntry, but with
        // reshow false. That second call sends no such notification, which is what ends the loop.
        if (!quiet) AppFacade::Instance().SendNotification(Module65Notes::UpgradeCellShown, engine::Value(entry->Id));
        Show();
    }
    // A cell whose object carries this fixed name clicks itself after its entry has been updated,
    // so the detail pane is redrawn with the new level and costs.
    if (gameObject()->name() == n::kModule65UpgradeSelectedCell) OnClick(gameObject());
    ++Count;
}

void Module65UpgradeCell::OnClick(engine::GameObject*) {
    // On top of the cell's parts.
    Module65Data::ShowSelectionFrame(gameObject(), true, 86, -36, 0, 301, 150,
                                     uikit::UITools::NextWidgetDepth(gameObject()));
    // Sends the shared pointer itself, so the pane reads the same entry the cell holds, including
    // changes made by SetLevel.
    if (entry) AppFacade::Instance().SendNotification(Module65Notes::UpgradeSelected, engine::Value(entry));
}

// Checks run in order: end reached, currency, points, player level. The first that fails shows its
// notice and nothing is sent. On success only the entry's id goes out; neither the level nor the
// points change here, the cell moves on when a level arrives through the mediator. The requirement
// list in ShowEntry uses the same comparisons, so change both together.
void Module65UpgradeCell::OnUpgrade(engine::GameObject*) {
    if (!entry) return;
    if (entry->Level > 2 * Module65UpgradeMaxLevel()) return UpgradeNotice(10);
    if (entry->CostKind >= 0 && !scene::CostCheck::HasEnough(entry->Cost, entry->CostKind))
        return UpgradeNotice(100656);
    if (Module65Data::SharedCount < entry->PointsCost) return UpgradeNotice(100663);
    if (OwnLevel() < entry->LevelRequired) return UpgradeNotice(100664);
    AppFacade::Instance().SendNotification(Module65Notes::UpgradeRequest, engine::Value(entry->Id));
    OnClick(gameObject());
}

void Module65UpgradeCell::Release() {
    if (backdrop) engine::Object::Destroy(backdrop->gameObject());
    backdrop = {};
    if (icon) engine::Object::Destroy(icon->gameObject());
    icon = {};
    nameLine = {};
    costLabel = {};
    upgradeButton = {};
    Count = 0;
}

// ================================================================ mediator

std::vector<std::string> Module65UpgradeMediator::ListNotificationInterests() {
    // These names must match the branches of HandleNotification: one missing here is not delivered
    // to it, and one without a branch there has no effect.
    return {Module65Notes::UpgradeSelected, Module65Notes::SharedListArrived, Module65Notes::SharedPairArrived,
            Module65Notes::UpgradeCellShown};
}

void Module65UpgradeMediator::HandleNotification(framework::INotification& notification) {
    Module65UpgradeWindow* w = Window();
    if (!w) return;
    const std::string& name = notification.Name();
    const engine::Value& body = notification.Body();
    if (name == Module65Notes::UpgradeSelected) {
        // A selection may carry a shared pointer or a plain entry. If it is neither, the second
        // lookup gives null, which ShowEntry ignores.
        if (const auto* e = body.TryAs<std::shared_ptr<Module65UpgradeEntry>>())
            w->ShowEntry(e->get());
        else
            w->ShowEntry(body.TryAs<Module65UpgradeEntry>());
    } else if (name == Module65Notes::SharedListArrived) {
        if (const auto* t = body.TryAs<Module65KeyTable>()) w->ApplyLevels(*t);
    } else if (name == Module65Notes::SharedPairArrived) {
        if (const auto* t = body.TryAs<Module65KeyTable>()) w->ApplyLevel(*t);
    } else if (name == Module65Notes::UpgradeCellShown) {
        if (const auto* id = body.TryAs<std::string>()) w->RefreshEntry(*id);
    }
}

// ================================================================ window

Module65UpgradeWindow* Module65UpgradeWindow::Existing() { return WindowSlot().get(); }

Module65UpgradeWindow* Module65UpgradeWindow::Instance() {
    if (Module65UpgradeWindow* w = Existing()) return w;
    auto go = engine::GameObject::Create(n::kModule65UpgradeWindowName);
    WindowSlot() = go->AddComponent<Module65UpgradeWindow>();
    go->transform()->SetLocalPosition(Vector3(0, 0, -5));
    return WindowSlot().get();
}

void Module65UpgradeWindow::ShowWindow() {
    gameObject()->SetActive(true);
    Show();
}

Module65UpgradeWindow::~Module65UpgradeWindow() = default;

void Module65UpgradeWindow::Layout() {
    WindowBase::Layout();
    // The frame stands beside the window in its holder: its offset counts
    // from the window's place there.
    if (frameObject) {
        // Only x and y follow the window, 10 to the right and 10 down; the frame keeps its own z,
        // so its place in depth does not change.
        const Vector3 at = transform()->localPosition();
        const float z = frameObject->transform()->localPosition().z;
        frameObject->transform()->SetLocalPosition(Vector3(at.x + 10, at.y - 10, z));
    }
    if (contentRoot) contentRoot->transform()->SetLocalPosition(Vector3(10, -60, 0));
}

void Module65UpgradeWindow::OnBuilt() {
    // Registered before the parts are built, because filling the grid makes cells send
    // UpgradeCellShown and the mediator has to be there to receive it.
    AppFacade::Instance().RegisterMediator(std::make_shared<Module65UpgradeMediator>(this));
    BuildParts();
}

void Module65UpgradeWindow::BuildParts() {
    Init(974, 535);
    ApplyPanelDepth(3400);
    gameObject()->SetName(n::kModule65UpgradeWindowName);
    // Half the 974 by 535 size in integer division: x is -487, y is 267 + 46 = 313. The content
    // hangs right and down from the window's origin, so this shift brings it about the middle.
    SetParentPosition(float(-(974 / 2)), float(535 / 2 + 46), -10);
    auto table = framework::ConfigTables::Instance().Get(n::kModule65UpgradeTable);
    // Must be set before LoadEntries, and before any ReadLevel, since both read this shared table.
    // A table that is missing or not an object becomes null, which leaves the grid without
    // entries.
    Module65Data::ViewTable = table && table->IsObject() ? table : nullptr;
    // Under the window's own panel: the frame's panel would draw it over the content.
    if (!backdrop) {
        backdrop = UIFactory::CreateButton(gameObject(), n::kModule65UpgradePanelSprite, 320, -307);
        backdrop->SetDimensions(562, 452);
        backdrop->SetEnabled(false);
        // All the panels and bars below hang under backdrop, so the one test on it keeps the whole
        // group from being built twice.
        engine::GameObject* b = backdrop->gameObject();
        UIFactory::CreateButton(b, n::kModule65UpgradeBarSprite, -10, -241)->SetDimensions(588, 25);
        auto second = UIFactory::CreateButton(b, n::kModule65UpgradePanelSprite, 463, -12);
        second->SetDimensions(340, 477);
        UIFactory::CreateButton(b, n::kModule65UpgradeBarSprite, 508, 166)->SetDimensions(190, 39);
        auto iconFrame = UIFactory::CreateButton(second->gameObject(), n::kModule65UpgradeFrameSprite, -99, 182);
        iconFrame->SetDimensions(80, 80);
        for (float y : {123.0f, 45.0f, -60.0f}) {
            auto line = UIFactory::CreateButton(second->gameObject(), n::kModule65UpgradeBarSprite, 0, y);
            line->SetDimensions(324, 5);
            line->SetDepth(1);
        }
    }
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::HORIZONTAL, n::kModule65UpgradeGridName, 243,
                                                -184, 620, 445);
        grid->SetupCells<Module65UpgradeCell>(150, 300, 2, 2, -30, 90.0f);
        grid->SetLayout(74, -73, 0);
        grid->SetScrollBarPosition(586, -246, -1);
        grid->SetScrollBarVisible(false);
        // One above the window's own panel, so the cells draw over it. It reads the depth that
        // ApplyPanelDepth set earlier, so that call has to stay first.
        grid->SetDepth(GetPanelDepth() + 1);
    }
    // Creates each label at a common place and then moves it to x, y. A w of 0 skips the fixed
    // dimensions, as for the points label, which keeps only its width.
    auto label = [&](const char* name, int width, int w, int h, float x, float y) {
        auto l = UIFactory::CreateLabel(root, "", 789, -91, 100, 30, 20);
        l->gameObject()->SetName(name);
        l->SetWidth(width);
        l->SetOverflowMethod(3);
        if (w > 0) l->SetDimensions(w, h);
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        l->SetSpacingY(5);
        l->SetEffectStyle(0);
        l->SetFontSize(22);
        return l;
    };
    if (!icon) {
        icon = UIFactory::CreateSprite(root, "", 683, -87, 0, 70, 70);
        icon->SetDepth(1);
    }
    if (!nameLabel) {
        nameLabel = UIFactory::CreateLabel(root, "", 789, -91, 100, 30, 20);
        nameLabel->gameObject()->SetName("EntryName");
        nameLabel->SetEffectStyle(0);
        nameLabel->SetFontSize(22);
    }
    if (!levelLabel) levelLabel = label("Level", 160, 300, 60, 643, -193);
    if (!nextLabel) nextLabel = label("Next", 160, 300, 100, 643, -278);
    if (!requirementLabel) requirementLabel = label("Requirement", 160, 207, 112, 643, -408);
    if (!pointsLabel) pointsLabel = label("Points", 200, 0, 0, 47, -503);
    if (!helpButton) {
        // A text link: black, without an outline.
        helpButton = UIFactory::CreateLabelButton(
            root, UpgradeText(100666), 871, -480,
            uikit::UIObjectEventHandler::Callback(this, &Module65UpgradeWindow::OnHelpClicked));
        helpButton->SetColor(engine::Color(0, 0, 0, 1));
        helpButton->SetEffectStyle(0);
    }
    LoadEntries();
}

void Module65UpgradeWindow::LoadEntries() {
    const framework::JsonValue* table = Module65Data::ViewTable.get();
    const framework::JsonValue* ids = table ? table->Find(K::IdList) : nullptr;
    // Without an id list nothing is loaded and no state is requested either.
    if (!ids || !ids->IsArray()) return;
    std::vector<engine::Value> list;
    for (const framework::JsonValue& element : ids->AsArray()) {
        Module65UpgradeEntry e;
        e.Id = ui::ConfigPath::TextOf(element);
        e.Name = TextMember(Member(table, e.Id.c_str()), K::Name);
        // Each entry starts as if nothing had been bought: next level 1, with the costs of row 1.
        // The real levels replace this when the list reply arrives.
        e.Level = 1;
        e.ReadLevel(1);
        list.emplace_back(std::make_shared<Module65UpgradeEntry>(std::move(e)));
    }
    if (!grid) return;
    grid->Reload(std::move(list));
    // Asked for after the grid has been given its entries, because levels are applied by searching
    // existing cells. Invoke finds the method by its name, so it relies on the registration in
    // RegisterModule65Upgrade.
    Invoke(kRequestMethod, 0.2f);
}

void Module65UpgradeWindow::RequestState() {
    AppFacade::Instance().SendNotification(Module65Notes::RequestCommand10100627);
}

void Module65UpgradeWindow::ShowEntry(const Module65UpgradeEntry* entry) {
    if (!entry) return;
    const int32_t top = 2 * Module65UpgradeMaxLevel();
    if (icon) icon->SetSpriteName(IconPath(entry->Id));
    if (nameLabel) nameLabel->SetText(entry->Name + UpgradeText(9));
    const std::string met = n::kModule65UpgradeMetMark, unmet = n::kModule65UpgradeUnmetMark,
                      close = n::kModule65UpgradeCloseMark, br = n::kModule65UpgradeLineSeparator;
    // The heading shows the level reached. With a maximum of 5, Level 4 shows 3 here and 4 in the
    // next-level text, while Level 11 shows 10 and takes the finished branch.
    const std::string level = Formatted(100668, std::to_string(entry->Level - 1)) + br;
    if (entry->Level <= top) {
        if (levelLabel)
            levelLabel->SetText(level + (entry->Level == 1 ? UpgradeText(100669) : entry->PreviousLevelText));
        if (nextLabel)
            nextLabel->SetText(Formatted(100670, std::to_string(entry->Level)) + n::kModule65UpgradeTextOpener +
                               entry->LevelText + close);
        std::string req = UpgradeText(100671) + br;
        // Each met or unmet mark opens a stretch of text that the close mark must end. The
        // conditional needs its parentheses, because + binds tighter than ?: and would otherwise
        // pull the texts into its last branch.
        req += (OwnLevel() >= entry->LevelRequired ? met : unmet) + UpgradeText(100672) +
               std::to_string(entry->LevelRequired) + UpgradeText(100660) + close + br;
        req += (Module65Data::SharedCount >= entry->PointsCost ? met : unmet) + UpgradeText(100673) +
               std::to_string(entry->PointsCost) + close + br;
        if (entry->CostKind >= 0) {
            const std::string line =
                UpgradeCurrencyName(entry->CostKind) + n::kModule65UpgradeValueSeparator + std::to_string(entry->Cost);
            // An affordable currency line is shown plain, without a mark, so only the unmet form
            // gets the closing one.
            req += scene::CostCheck::HasEnough(entry->Cost, entry->CostKind) ? line : unmet + line + close;
        }
        if (requirementLabel) requirementLabel->SetText(req);
    } else {
        if (levelLabel) levelLabel->SetText(level + met + entry->PreviousLevelText + close);
        if (nextLabel) nextLabel->SetText(met + UpgradeText(10) + close);
        // Cleared so that the requirements of the entry selected before do not stay beside a
        // finished one.
        if (requirementLabel) requirementLabel->SetText("");
    }
}

void Module65UpgradeWindow::ShowPoints() {
    if (pointsLabel) pointsLabel->SetText(UpgradeText(100667) + std::to_string(Module65Data::SharedCount));
}

void Module65UpgradeWindow::ApplyLevels(const Module65KeyTable& body) {
    // Comes before the body is examined, so the points are redrawn even when it holds no rows.
    ShowPoints();
    auto it = body.find(Module65Keys::Items);
    if (it == body.end()) return;
    // The rows and hasLevels must be stored before the loop: each UpdateCell makes its cell
    // announce itself, and RefreshEntry then reads this same list. Nothing called from the loop
    // may change levels, since it is being iterated.
    levels = LevelRowsOf(it->second);
    hasLevels = true;
    levelCount = int32_t(levels.size());
    for (const auto& [id, level] : levels) UpdateCell(id, level, true, false);
}

// Handles a single entry's new level; if the id or the level is missing, only the points are
// redrawn. The update is quiet because levels still holds the row from the last full list, and an
// announcement would make RefreshEntry put that older level back.
void Module65UpgradeWindow::ApplyLevel(const Module65KeyTable& body) {
    ShowPoints();
    const int32_t* id = IntIn(body, Module65Keys::Gamma);
    const int32_t* level = IntIn(body, Module65Keys::Zeta);
    if (id && level) UpdateCell(*id, *level, true, true);
}

// Gives a cell that has just been shown its level from the last full list. Ids are compared as
// decimal text, so row id 12 matches "12". Before the first list arrives, or for an id without a
// row, the entry keeps the level it has.
void Module65UpgradeWindow::RefreshEntry(const std::string& id) {
    if (!hasLevels) return;
    for (const auto& [entryId, level] : levels)
        if (std::to_string(entryId) == id) return UpdateCell(entryId, level, false, false);
}

// Only cells now in the grid are searched, and the first one holding the id is updated. If none
// holds it nothing happens here; a cell given that entry later asks for its level through
// UpgradeCellShown, unless it is quiet.
void Module65UpgradeWindow::UpdateCell(int32_t id, int32_t level, bool reshow, bool quiet) {
    if (!grid || !grid->GetListB()) return;
    const std::string text = std::to_string(id);
    for (const auto& cell : grid->GetListB()->cells)
        if (auto* c = dynamic_cast<Module65UpgradeCell*>(cell.get()); c && c->HasId(text))
            return c->SetLevel(level, reshow, quiet);
}

void Module65UpgradeWindow::OnHelpClicked(engine::GameObject*) {
    const std::string text =
        ui::ConfigPath::GetString(Module65Data::GetTable(), n::kModule65UpgradeHelpKey).value_or("");
    // A missing help text becomes an empty string, and Show may give no popup, hence the check.
    if (TextPopup* popup = TextPopup::Show(text, -1)) popup->Show();
}

void Module65UpgradeWindow::Close() {
    if (grid) grid->Destroy();
    grid.reset();
    if (icon) engine::Object::Destroy(icon->gameObject());
    icon = {};
    // Emptied only if it still refers to this window, so closing an old one can't drop a newer
    // one. The next Instance call then builds a fresh window.
    if (WindowSlot().get() == this) WindowSlot() = {};
    // Drops a state request still waiting out its 0.2 seconds, for a window closed right after
    // opening. Removing the mediator then stops notifications from being passed to it, and the
    // base close runs last, after the steps that use the window's own members.
    CancelInvoke();
    AppFacade::Instance().RemoveMediator(Module65UpgradeMediator::NAME);
    WindowBase::Close();
}

void RegisterModule65Upgrade() {
    engine::Class<Module65UpgradeWindow>(n::kModule65UpgradeWindowName)
        .Base<ui::WindowBase>()
        .Method(Module65UpgradeWindow::kRequestMethod, &Module65UpgradeWindow::RequestState);
    engine::Class<Module65UpgradeCell>("Module65UpgradeCell").Base<ui::ListCell>();
}

}  // namespace features
