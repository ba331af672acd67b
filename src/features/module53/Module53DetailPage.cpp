// Module53's detail page (tab 4) with its model view, the member slot list
// beside the tabs and the link label.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/InstanceWindow.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Window.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53Panels.h"
#include "features/module85/Module85Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TouchMask.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0842.h"
#include "net/messages/Msg1030.h"
#include "net/messages/Msg1031.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/EventDelegate.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"
#include "uikit/tween/UITriggers.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using N = Module53Notes;
using PageCallback = uikit::UIObjectEventHandler::Callback;

std::string DetailPageText(const char* key) { return TextTable::GetText(key); }

engine::Handle<ui::GameSprite> Picture(engine::GameObject* parent, const char* name, float x, float y, int w, int h) {
    return UIFactory::CreateSprite(
        parent, framework::AssetPaths::BundlePathMapped(n::kModule53PictureFolder, name, n::kModule53PictureMapping), x,
        y, 0, w, h);
}

// Maps a strip button's object name to its direction, 0 for back and 1 for forward. Build names
// the buttons with the same two constants, and OnPageClicked relies on the match.
const std::map<std::string, int32_t>& PageButtons() {
    static const std::map<std::string, int32_t> table{{n::kModule53StripPrevName, 0}, {n::kModule53StripNextName, 1}};
    return table;
}

int32_t Ceil(double v) { return int32_t(std::ceil(v)); }
}  // namespace

// ================================================================ detail page

Module53DetailPage::Module53DetailPage() { Instance = engine::Handle<Module53DetailPage>(this); }
Module53DetailPage::~Module53DetailPage() = default;

std::string Module53DetailPage::GetTitle() const { return DetailPageText(n::kModule53TextDetailTitle); }
std::string Module53DetailPage::GetName() const { return n::kModule53PageDetail; }

// The first call builds the page and fills it from the detail record already held. Later calls
// only ask for data again, and only when a member is current; they do not redraw, so new content
// appears when Refresh is called.
void Module53DetailPage::Show() {
    Instance = engine::Handle<Module53DetailPage>(this);
    if (built) {
        if (Module53Data::currentId != 0) framework::Send(framework::AppFacade::Instance(), N::RequestMsg0098);
        return;
    }
    Build();
    Refresh();
    built = true;
}

// Creates the widgets without any member data; Refresh fills them in. Backgrounds and pictures go
// under rootLayer, while labels, grid and buttons are attached to the page object itself. The grid
// and several labels are made only when their handle is still empty, so an existing one is reused.
void Module53DetailPage::Build() {
    engine::GameObject* go = gameObject();
    go->SetName(GetName());
    transform()->SetLocalScale(Vector3(1, 1, 1));
    rootLayer = UIFactory::AddChildAt(go, 0, 0, 0);
    rootLayer->transform()->SetLocalPosition(Vector3(0, 0, 0.1f));
    rootLayer->SetName(n::kModule53DetailRootName);
    engine::GameObject* r = rootLayer.get();
    modelFrame = SizedSprite(r, n::kModule53FrameSprite, 145, -151, 284, 280, 0);
    modelFrameInner = SizedSprite(r, n::kModule53InnerFrameSprite, 145, -157, 261, 141, 1);
    divider = SizedSprite(r, n::kModule53DividerSprite, 315, -119, 40, 222, 0);
    picture = Picture(r, n::kModule53StatsPicture, 505, -119, 360, 218);
    bottomFrame = SizedSprite(r, n::kModule53FrameSprite, 345, -360, 680, 125, 0);
    pictureA = Picture(r, n::kModule53ArrowPicture, 350, -319, 1, 1);
    pictureA->SetDepth(4);
    pictureB = Picture(r, n::kModule53ArrowPicture, 40, -360, 1, 1);
    pictureC = Picture(r, n::kModule53ArrowPicture, 650, -360, 1, 1);
    infoRow = SizedSprite(r, n::kModule53RowSprite, 345, -319, 314, 33, 0);
    nameRow = SizedSprite(r, n::kModule53RowSprite, 143, -39, 259, 33, 0);
    nameLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    nameLabel->SetPivot(4);
    nameLabel->transform()->SetLocalPosition(Vector3(143, -40, 0));
    entryIds.clear();
    // The width of 525 is also the distance OnPageClicked scrolls per page, so the two have to
    // change together.
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::HORIZONTAL, n::kModule53DetailGridName, 210, 0, 525,
                                                90);
        grid->SetupCells<Module53MemberSlotCell>(100, 105, 1, 1, 0, 83);
        grid->SetLayout(130, -375, 0);
        grid->SetScrollBarVisible(false);
        grid->SetDepth(ui::WindowManager::NextDepth());
        grid->EnableCulling(50, 40);
    }
    auto label = [&](const char* name, float x, float y) {
        auto l = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        l->gameObject()->SetName(name);
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        l->SetEffectStyle(0);
        return l;
    };
    if (!scoreLabel) scoreLabel = label(n::kModule53DetailScoreName, 405, -36);
    if (!bonusLabel) bonusLabel = label(n::kModule53DetailBonusName, 344, -64);
    pictureD = Picture(r, n::kModule53ArrowPicture, 600, -103, 1, 1);
    pictureE = Picture(r, n::kModule53ArrowPicture, 448, -103, 1, 1);
    // The stripes sit at y -136, -169 and -202. The attribute labels created below lie over them
    // with three values each, so their extra line spacing has to suit this step of 33.
    for (int i = 0; i < 3; ++i) {
        const float y = float(-136 - 33 * i);
        auto row = Picture(r, n::kModule53StripePicture, 507, y, 330, 29);
        row->SetSpriteType(uikit::UISpriteType::Sliced);
        row->SetAlpha(173.0f / 255.0f);
        row->SetDepth(1);
        Picture(r, n::kModule53IconPicture, 523, y, 22, 21)->SetDepth(3);
    }
    line = Picture(r, n::kModule53StripePicture, 507, -83, 330, 3);
    hintLabel = label(n::kModule53DetailHintName, 337, -259);
    hintLabel->SetText(DetailPageText(n::kModule53TextDetailHint));
    hintLabel->SetColor(0, 0, 0, 1);
    auto attr = [&](const char* name, float x) {
        auto l = label(name, x, -176);
        l->SetPivot(3);
        l->SetSpacingY(13);
        return l;
    };
    if (!attrLabel) attrLabel = attr(n::kModule53DetailAttrName, 348);
    if (!attrTotalLabel) attrTotalLabel = attr(n::kModule53DetailAttrTotalName, 568);
    // Starts with the off caption; Refresh sets the real state from the member's row.
    toggle = UIFactory::CreateWidget(go, DetailPageText(n::kModule53TextToggleOff), 0, 0, 125, 60, 24);
    toggle->transform()->SetLocalPosition(Vector3(619, -260, 0));
    toggle->onClick = PageCallback(this, &Module53DetailPage::OnToggleClicked);
    // The name matters beyond display: both buttons share one click handler, which tells them
    // apart by it.
    auto pageButton = [&](const char* name, int x) {
        auto b = UIFactory::CreateIconCell(go, name, n::kModule53StripButtonSprite, n::kModule53StripButtonSprite,
                                           n::kModule53StripButtonSprite, x, -379,
                                           PageCallback(this, &Module53DetailPage::OnPageClicked), "", true);
        b->SetDepth(2);
        b->SetSize(33, 56);
        return engine::Handle<engine::GameObject>(b->gameObject());
    };
    prevButton = pageButton(n::kModule53StripPrevName, 57);
    nextButton = pageButton(n::kModule53StripNextName, 630);
}

// Takes over the shared detail record and pushes it into the grid, the texts and the model.
// FillGrid and FillTexts read record without a check, so they may only run after the null test
// here. Without a record the widgets keep what they showed.
void Module53DetailPage::Refresh() {
    record = Module53Data::detail;
    modelName = std::to_string(Module53Data::displayId);
    if (!record) return;
    Module53Row row = Module53Data::GetRow(record->id);
    // The setting shows in the toggle's face, the chosen face while it is on;
    // the caption is the face's lettering.
    if (toggle) {
        // The state comes from the row list, not from the detail record; a member without a row
        // counts as off.
        const bool on = row && row->value8 == 1;
        toggle->SetSingleSprite(on);
        toggle->SetText(DetailPageText(on ? n::kModule53TextToggleOn : n::kModule53TextToggleOff));
    }
    FillGrid();
    FillTexts();
    LoadModel();
}

void Module53DetailPage::FillGrid() {
    std::vector<engine::Value> list;
    for (size_t i = 0; i < record->entries.size(); ++i) {
        const Module53Record& e = record->entries[i];
        // Null entries and ids up to the minimum get no cell.
        if (!e || e->recordId <= n::kModule53DetailEntryMin) continue;
        Module53KeyTable cell;
        cell[Module53CellKeys::entry] = engine::Value(e);
        cell[Module53CellKeys::level] = engine::Value(record->value5);
        // The index is the position in record->entries, not among the visible cells: if entry 1 of
        // three is skipped, the two cells carry 0 and 2.
        cell[Module53CellKeys::index] = engine::Value(int32_t(i));
        list.emplace_back(std::move(cell));
        // Each id is kept once, and ids from earlier refreshes stay, because OnDestroy walks this
        // list to release one effect bundle per id.
        if (std::find(entryIds.begin(), entryIds.end(), e->recordId) == entryIds.end()) entryIds.push_back(e->recordId);
    }
    if (grid) grid->Reload(std::move(list));
}

void Module53DetailPage::FillTexts() {
    // Adds up the bonus of all non-null entries, including those that FillGrid leaves out for
    // their id.
    int64_t sum = 0;
    for (const auto& e : record->entries)
        if (e) sum += e->bonus;
    // The member's name is a player's text: its bracket codes are escaped so
    // that they show as typed instead of colouring or cutting the line.
    if (nameLabel)
        nameLabel->SetText(Module53GradePrefix(Module53GradeOf(record->value7)) +
                           uikit::UITextLayout::EscapeSymbols(record->name) + n::kModule53NameSuffix);
    auto format = [](const char* key, const std::vector<std::string>& args) {
        return framework::FormatIndexedSafe(DetailPageText(key), args);
    };
    if (scoreLabel) scoreLabel->SetText(format(n::kModule53DetailFormat1, {std::to_string(record->value7)}));
    if (bonusLabel)
        bonusLabel->SetText(format(n::kModule53DetailFormat2, {std::to_string(record->value26), std::to_string(sum)}));
    // The argument order value8, value10, value9 is intended: it gives attrA, attrB, attrC, since
    // FromFull and FromShort store the last two crosswise.
    if (attrLabel)
        attrLabel->SetText(
            format(n::kModule53DetailFormat3,
                   {std::to_string(record->value8), std::to_string(record->value10), std::to_string(record->value9)}));
    // The entry bonuses plus the member's own are percent: 30 + 20 gives 0.5, and an attribute of
    // 101 then shows 51, as Ceil rounds 50.5 up. The narrowing to float affects the result: at 10
    // percent an attribute of 50 comes out slightly above 5 and shows 6, where plain double
    // arithmetic would show 5.
    const double ratio = double(float(double(sum + record->value26) / 100.0));
    if (attrTotalLabel)
        attrTotalLabel->SetText(format(n::kModule53DetailFormat4, {std::to_string(Ceil(ratio * record->value8)),
                                                                   std::to_string(Ceil(ratio * record->value10)),
                                                                   std::to_string(Ceil(ratio * record->value9))}));
}

void Module53DetailPage::ClearView() {
    // An empty scoreLabel means that Build has not run, so there is nothing to hide.
    if (!scoreLabel) return;
    for (auto* l : {&scoreLabel, &bonusLabel, &attrLabel, &attrTotalLabel, &nameLabel})
        if (*l) (*l)->gameObject()->SetActive(false);
    if (model) engine::Object::Destroy(model.get());
    model = {};
}

void Module53DetailPage::SetModelVisible(bool flag) {
    if (model) model->SetActive(flag);
}

// Asks the server for the opposite of the state shown, sending 0 while the toggle is on and 1
// while it is off. The face is not changed here; it follows the row's value8 at the next Refresh.
void Module53DetailPage::OnToggleClicked(engine::GameObject*) {
    if (!Module53Data::detail || !record) return;
    auto m = std::make_shared<net::Msg0842>();
    m->value1 = record->id;
    m->value2 = toggle && toggle->GetSingleSprite() ? 0 : 1;
    framework::Send(framework::AppFacade::Instance(), N::RequestMsg0842, m);
}

// Moves one page and keeps page between 0 and pages - 1. With two pages, a forward click on page 0
// moves to page 1 and scrolls to x -525; another forward click leaves page at 1 and springs to the
// same place. A null or unknown button changes no page.
void Module53DetailPage::OnPageClicked(engine::GameObject* button) {
    const int32_t pages = Module53PageCount(entryIds.size());
    auto it = button ? PageButtons().find(button->name()) : PageButtons().end();
    if (it != PageButtons().end()) {
        if (it->second == 1 && page < pages - 1) ++page;
        if (it->second == 0 && page >= 1) --page;
    }
    if (grid && grid->PanelObject())
        uikit::UIPanelSpring::Begin(grid->PanelObject(), Vector3(-525.0f * float(page), 0, 0), 15);
}

void Module53DetailPage::LoadModel() {
    if (loadedModel == modelName) return;
    // Recorded before the load finishes, so that a Refresh arriving meanwhile with the same name
    // does not start a second load.
    loadedModel = modelName;
    // The old model goes at once, so the page shows none until the new bundle arrives.
    if (model) engine::Object::Destroy(model.get());
    model = {};
    ++modelRequests;
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(modelName, n::kModule53ModelFolder),
        framework::LoadCallback(this, &Module53DetailPage::OnModelLoaded), {}, {}, {}, 2);
}

// Runs when the bundle has arrived, by which time the page object may be gone or the model window
// may be open; in both cases no model is put up.
void Module53DetailPage::OnModelLoaded(framework::LoadParam& loaded) {
    if (Module85ModelWindowOpen() || !gameObject()) return;
    // LoadModel cleared the model when it made the request, but another load may have finished
    // since; without this, two models would stand on the page.
    if (model) engine::Object::Destroy(model.get());
    model = Module53ShowModel(loaded, modelName, transform());
    // Effects are requested only now because they are mounted on the model.
    if (model) AttachEffects(modelName);
    framework::ResourceLoader::Instance().Release(loaded.path);
}

// Starts one load per effect of the model. The context travels along as user data, which is how
// OnEffectLoaded learns which effect has arrived.
void Module53DetailPage::AttachEffects(const std::string& name) {
    for (const EffectLoadContext& context : Module53ModelEffects(name))
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(context.bundleName, n::kModule53EffectFolder),
            framework::LoadCallback(this, &Module53DetailPage::OnEffectLoaded), engine::Value(context), {}, {}, 2);
}

void Module53DetailPage::OnEffectLoaded(framework::LoadParam& loaded) {
    const auto* context = loaded.userData.TryAs<EffectLoadContext>();
    // The model may have been destroyed or cleared while the effect was loading, and then there is
    // nothing to mount it on.
    if (!context || !model) return;
    Module53MountEffect(loaded, model.get(), *context);
}

void Module53DetailPage::OnDestroy() {
    // Another page may have registered itself meanwhile, so the shared handle is cleared only if
    // it still points here.
    if (Instance.get() == this) Instance = {};
    if (grid) grid->Destroy();
    grid.reset();
    for (int32_t id : entryIds)
        framework::ResourceLoader::Instance().Release(
            framework::AssetPaths::BundlePath(std::to_string(id), n::kModule53EffectFolder));
    entryIds.clear();
}

// ================================================================ slot list view

Module53SlotListView::~Module53SlotListView() = default;

// An existing grid means that the view is already set up. unlockNode points into the configuration
// table and is not owned here; it stays null when the node is missing or is not an object. SetList
// reads it, so this has to run first.
void Module53SlotListView::OnInit() {
    if (grid) return;
    const framework::JsonValue* node = ui::ConfigPath::GetNode(ConfigCache::Table5(), n::kModule53SlotTablePath);
    unlockNode = node && node->IsObject() ? node : nullptr;
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule53SlotListGridName, 91,
                                            -195, 235, 465);
    grid->SetupCells<Module53MemberCell>(100, 230, 1, 1, 0, 65);
    grid->SetLayout(30, -74, 0);
    grid->SetScrollBarPosition(240, -252, -1);
    grid->SetDepth(Module53Window::blockerDepthBase);
}

// Dropping the grid also lets the next OnInit build it again.
void Module53SlotListView::OnClose() {
    if (grid) grid->Destroy();
    grid.reset();
}

// Walks the steps from the last to the first and takes the first whose level the player has
// reached, so the levels have to rise with the index. With levels 1, 20, 40 and counts 2, 3, 5, a
// level 25 player gets 3. Without a matching step the result is 1, and without a local player the
// level counts as 0.
int32_t Module53SlotListView::UnlockedSlots() const {
    const framework::JsonValue* steps = ui::ConfigPath::GetNode(ConfigCache::Table5(), n::kModule53SlotStepsPath);
    const int32_t count = steps && steps->IsArray()    ? int32_t(steps->AsArray().size())
                          : steps && steps->IsObject() ? int32_t(steps->AsObject().size())
                                                       : 0;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t level = own ? own->Level : 0;
    for (int32_t i = count - 1; i >= 0; --i)
        if (ui::ConfigPath::GetInt(unlockNode, n::kModule53SlotLevelKey + std::to_string(i)) <= level)
            return ui::ConfigPath::GetInt(unlockNode, n::kModule53SlotCountKey + std::to_string(i));
    return 1;
}

// Pads the caller's own list with placeholder rows up to the configured maximum, then shows it.
// With 2 rows, a maximum of 5 and 3 slots unlocked, k = 3 gets template 2 (open but empty) and k =
// 4 and 5 get template 1 (locked). Rows beyond the maximum are kept.
void Module53SlotListView::SetList(std::vector<Module53Row>& list) {
    const int32_t maxSlots = ui::ConfigPath::GetInt(unlockNode, n::kModule53SlotMaxKey);
    const int32_t unlocked = UnlockedSlots();
    for (int32_t k = 1; k <= maxSlots; ++k) {
        if (int32_t(list.size()) >= k) continue;
        auto placeholder = std::make_shared<net::Msg1030>();
        placeholder->rowId = k;
        // CheckGuide takes template ids below 10 for placeholders, so these values have to stay
        // under that limit.
        placeholder->templateId = k > unlocked ? 1 : 2;
        list.push_back(placeholder);
    }
    // Copied after the padding, so the indexes used by SelectEntry and CheckGuide count
    // placeholders too.
    shown = list;
    std::vector<engine::Value> values;
    for (const auto& row : list) values.emplace_back(row);
    if (grid) grid->Reload(std::move(values));
    // Cancelling first leaves a single pending call when lists follow each other quickly; the
    // delay gives the grid time to create the cells that the guide points at.
    CancelInvoke("CheckGuide");
    Invoke("CheckGuide", 0.8f);
}

// An index out of range falls back to the first row. When onEntryClick is set it receives the row
// and nothing is selected here.
void Module53SlotListView::SelectEntry(int32_t index) {
    if (shown.empty()) return;
    if (index < 0 || index >= int32_t(shown.size())) index = 0;
    if (onEntryClick) {
        onEntryClick(shown[size_t(index)]);
        return;
    }
    // The cell that shows the row selects it; a row out of view is selected
    // directly.
    if (grid && grid->GetList())
        for (const auto& cell : grid->GetList()->cells)
            if (auto* member = cell ? cell->gameObject()->GetComponent<Module53MemberCell>().get() : nullptr)
                if (member->row && member->row == shown[size_t(index)]) {
                    member->OnClick();
                    return;
                }
    if (shown[size_t(index)]) Module53Data::currentId = shown[size_t(index)]->rowId;
}

void Module53SlotListView::Relayout() {
    if (!grid) return;
    grid->SetLayout(30, -74, -10);
    grid->SetScrollBarPosition(238, -252, -1);
}

void Module53SlotListView::CheckGuide() {
    // The counter goes up on every call, so only the call that finds it at 0 goes on; later ones
    // return until the step is set back to 0.
    if (GuideSession::step++ != 0) return;
    const std::vector<engine::Handle<ui::ListItemView>>* cells =
        grid && grid->GetList() ? &grid->GetList()->cells : nullptr;
    auto cellAt = [&](size_t i) -> engine::GameObject* {
        return cells && i < cells->size() && (*cells)[i] ? (*cells)[i]->gameObject() : nullptr;
    };
    std::shared_ptr<TouchRegion> started;
    if (GuideSession::IsCurrent(std::string(n::kModule53PagePair))) {
        int32_t best = -1;
        // Needs at least two real rows, which is why rowsById is counted and not shown, where
        // placeholders are included.
        if (Module53Data::rowsById.size() >= 2)
            for (size_t i = 0; i < shown.size() && i < 5; ++i) {
                const auto& r = shown[i];
                if (!r || r->value7 == 0 || r->preferred != 0) continue;
                // Picks the lowest value7 among the first five rows that are not preferred and
                // have a nonzero value. The strict comparison keeps the first of equals: 0, 40,
                // 25, 25 gives index 2.
                if (best < 0 || r->value7 < shown[size_t(best)]->value7) best = int32_t(i);
            }
        if (best >= 0 && cellAt(size_t(best)))
            started = GuideSession::Start(cellAt(size_t(best)), nullptr, 1, 0.01f);
        else
            GuideSession::End();
    }
    if (GuideSession::IsCurrent(std::string(n::kModule53PageEquip))) {
        // Stays -1 when no row suits, for example when row 0 is a placeholder.
        int32_t j = -1;
        if (!shown.empty() && shown[0]) {
            if (shown[0]->preferred == 1)
                j = 0;
            else if (shown[0]->templateId >= 10 && shown.size() > 1 && shown[1])
                j = shown[1]->preferred == 1 ? 1 : shown[1]->templateId < 10 ? 0 : 2;
        }
        if (shown.empty())
            GuideSession::End();
        else if (j >= 0 && cellAt(size_t(j)))  // no target: no step
            // The tap on the member leads on to the equipment page's steps.
            started = GuideSession::Start(
                cellAt(size_t(j)),
                [] {
                    // The page is looked up when the tap happens, since it may not exist by then.
                    if (auto* page = Module53EquipPage::instance.get()) page->StepGuide();
                },
                1, 0.01f);
    }
    // Empty when neither guide step was started, so the pointer is shifted only for a real target.
    if (started) {
        started->PointerX = 90;
        started->PointerY = -10;
    }
}

// ================================================================ link label

void Module53LinkLabel::SetPosition(float x, float y, float z) {
    // Like the colour and effect style, the position is stored as well as applied, so it can be
    // set before Build, which applies the stored values to the new label.
    position = Vector3(x, y, z);
    if (label) label->transform()->SetLocalPosition(position);
}

void Module53LinkLabel::SetColor(float r, float g, float b, float a) {
    colour = engine::Color(r, g, b, a);
    if (label) label->SetColor(colour);
}

void Module53LinkLabel::SetUnderline(bool flag) {
    wrapped = flag;
    if (label) label->SetText(std::string(n::kModule53LinkPrefix) + label->GetText() + n::kModule53LinkSuffix);
}

void Module53LinkLabel::SetEffectStyle(int32_t style) {
    effectStyle = style;
    if (label) label->SetEffectStyle(style);
}

void Module53LinkLabel::Release() {
    if (label) engine::Object::Destroy(label->gameObject());
    label = {};
}

// Connects the label to two click routes, the trigger list and the event relay. One tap can reach
// both, so their handlers compare frame numbers to follow the link only once.
void Module53LinkLabel::Build() {
    label = UIFactory::CreateLabel(
        gameObject(),
        std::string(n::kModule53LinkPrefix) + DetailPageText(n::kModule53TextLink) + n::kModule53LinkSuffix, 0, 0, 80,
        20, 20);
    label->SetColor(colour);
    auto* target = label->gameObject()->AddComponent<uikit::UIEventTriggerList>().get();
    uikit::EventDelegate::Set(
        &target->onClick,
        uikit::EventCallback(engine::Callback<void()>(this, &Module53LinkLabel::OnTargetClick), "OnClick"));
    label->transform()->SetLocalPosition(position);
    label->SetEffectStyle(effectStyle);
    if (wrapped) label->SetText(std::string(n::kModule53LinkPrefix) + label->GetText() + n::kModule53LinkSuffix);
    uikit::UITools::AddBoxCollider(label->gameObject());
    uikit::UIEventRelay::Get(label->gameObject())->onClick = PageCallback(this, &Module53LinkLabel::OnClick);
}

// If the trigger list has already followed the link in this frame, the relay's call is dropped;
// otherwise the frame is noted so that OnTargetClick drops its own. A call with null skips this
// check and follows at once.
void Module53LinkLabel::OnClick(engine::GameObject* clicked) {
    if (clicked) {
        if (targetFrame_ == engine::Time::frameCount()) return;
        relayFrame_ = engine::Time::frameCount();
    }
    Follow();
}

// The counterpart of OnClick: with relayFrame_ at 100, a call in frame 100 returns, while one in
// frame 101 counts as a new tap.
void Module53LinkLabel::OnTargetClick() {
    if (relayFrame_ == engine::Time::frameCount()) return;
    targetFrame_ = engine::Time::frameCount();
    Follow();
}

// Kind 2 leads to the instance window if that feature is open; any other kind leads to Module42's
// window.
void Module53LinkLabel::Follow() {
    auto& facade = framework::AppFacade::Instance();
    if (kind == 2) {
        if (!ui::GameGlobals::IsFeatureOpen(ui::shortcut::kHostP52, true)) return;
        // Set before the open request goes out, so that the target map is in place when the window
        // opens.
        InstanceWindow::pendingId = n::kModule53LinkedMap;
        framework::Send(facade, framework::kWindowOpen, framework::WindowOpenRequest{ui::shortcut::kHostP52, 0, 0, {}});
        framework::Send(facade, framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kModule53WindowName, -1, 2, {}});
        return;
    }
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t level = own ? own->Level : 0;
    // Both conditions must hold: level 30 or higher and Module42's own entry check. Without a
    // local player the level is 0, so the notice appears.
    if (level < 30 || !Module42Data::CanEnter(100000002)) {
        ShowNotice(DetailPageText(n::kModule53TextLinkLevel));
        return;
    }
    // As with pendingId above, the selection has to be in place before the window is asked to
    // open.
    Module42Window::SelectedId = 100000002;
    framework::Send(facade, framework::kWindowOpen, framework::WindowOpenRequest{n::kModule42WindowName, 0, 0, {}});
    framework::Send(facade, framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule85ModelWindowName, -1, 2, {}});
}

}  // namespace features
