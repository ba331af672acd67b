/*
 * Shows a single shared window that lists the records of list 1 and announces the one that is
 * tapped. Open fetches the view from the component registry or reuses the one still held, raises
 * it and reloads the grid. Each cell keeps its value in data; a tap sends that record as a
 * RecordPicked notification and does not close the window. Close drops the grid and the shared
 * handle, so the next Open asks the registry again.
 */
#include "features/module75/Module75Picker.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "features/module75/Module75ListCell.h"
#include "features/module75/Module75Names.h"
#include "framework/mvc/AppFacade.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// ---- the window
constexpr float kPanelX = 174, kPanelY = -228;
constexpr int32_t kPanelW = 325, kPanelH = 425;
constexpr float kPickerClipX = 125, kPickerClipY = -156, kPickerClipW = 300, kPickerClipH = 410;
constexpr int32_t kPickerCellH = 90, kPickerCellW = 300, kPickerCellsPerLine = 1, kPickerRows = 1, kPickerStartY = 0;
constexpr float kPickerStartX = 120;
constexpr int32_t kPickerGridX = 45, kPickerGridY = -75, kPickerGridZ = -2;
constexpr float kOpenZ = -10;
// ---- a cell
constexpr float kPickerBackgroundX = 127;
constexpr int32_t kBackgroundW = 295, kBackgroundH = 85;
constexpr float kIconX = 20;
constexpr int32_t kIconSize = 78;
constexpr float kPickerNameX = 61.3f, kPickerNameY = 13.4f;
constexpr int32_t kNameW = 220, kNameH = 30;
constexpr float kPickerLevelX = 68, kPickerLevelY = -18;
constexpr int32_t kLevelW = 150, kLevelH = 30, kLevelFont = 18;
constexpr int32_t kLabelW = 100, kLabelH = 30, kLabelFont = 20;
constexpr int32_t kMarkerX = 127, kMarkerH = 97;
constexpr float kPickerGrey = 0.5f;

// Without an own state the result is empty, and the picker then shows no rows.
std::vector<engine::Value> List1Values() {
    std::vector<engine::Value> values;
    if (Module75State* state = OwnModule75State())
        for (const Module75Record& record : state->list1) values.emplace_back(record);
    return values;
}

}  // namespace

// Sprite numbers start at 0 while icon indexes start at 1: an iconIndex of 1 puts 0 between prefix
// and suffix.
std::string Module75PortraitSprite(int32_t iconIndex) {
    return TextTable::Concat({n::kModule75PortraitPrefix, std::to_string(iconIndex - 1), n::kModule75PortraitSuffix});
}

// ---------------------------------------------------------------- cell

void Module75PickerCell::Build() {
    // Assigned first so that the handler is in place when ListCell::Build runs at the end.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module75PickerCell::OnTap);
    engine::GameObject* go = gameObject();
    if (!background) {
        background = UIFactory::CreateButton(go, n::kModule75PickerCellSprite, kPickerBackgroundX, 0);
        background->SetDimensions(kBackgroundW, kBackgroundH);
        background->SetDepth(uikit::UITools::NextWidgetDepth(go));
        background->gameObject()->SetName(n::kModule75PickerCellBackgroundName);
    }
    if (!icon) {
        icon = UIFactory::CreateButton(go, n::kModule75PortraitSprite, kIconX, 0);
        icon->SetDimensions(kIconSize, kIconSize);
        icon->SetDepth(uikit::UITools::NextWidgetDepth(go));
        icon->gameObject()->SetName(n::kModule75PickerCellIconName);
        // The portrait has its own click relay and lies over the background, so it is given the
        // same handler; a tap on either picks the record.
        uikit::UIEventRelay::Get(icon->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module75PickerCell::OnTap);
    }
    // Returns true only when it has just made the label, which lets the caller apply one-time
    // settings. The level label uses this to go from the common font size 20 to 18.
    auto label = [&](engine::Handle<uikit::UILabel>& field, float x, float y, int32_t w, int32_t h, const char* name) {
        if (field) return false;
        field = UIFactory::CreateLabel(go, TextTable::GetText(n::kModule75PickerInitialText), 0, 0, kLabelW, kLabelH,
                                       kLabelFont);
        field->transform()->SetLocalPosition(Vector3(x, y, 0));
        field->SetDimensions(w, h);
        field->SetDepth(uikit::UITools::NextWidgetDepth(go));
        field->gameObject()->SetName(name);
        return true;
    };
    label(nameLabel, kPickerNameX, kPickerNameY, kNameW, kNameH, n::kModule75PickerCellNameName);
    if (label(levelLabel, kPickerLevelX, kPickerLevelY, kLevelW, kLevelH, n::kModule75PickerCellLevelName))
        levelLabel->SetFontSize(kLevelFont);
    ListCell::Build();
}

// Gives a null record when the cell holds no value or one of another type, so callers must test
// the result.
Module75Record Module75PickerCell::Record() const {
    const Module75Record* record = data.TryAs<Module75Record>();
    return record ? *record : nullptr;
}

// A value of the wrong type or a null record is ignored before anything changes, so the cell keeps
// its former data and look.
void Module75PickerCell::Refresh(const engine::Value& item) {
    const Module75Record* record = item.TryAs<Module75Record>();
    if (!record || !*record) return;
    // Kept because OnTap and GetRecordId read the record back from here.
    data = item;
    const framework::Module75Data& r = **record;
    if (nameLabel) nameLabel->SetText(r.Name);
    if (levelLabel) levelLabel->SetText(Module75ListCell::LevelText(r.Level));
    if (icon) {
        icon->SetSpriteName(Module75PortraitSprite(r.IconIndex));
        // An inactive record's portrait is tinted to half brightness; alpha stays 1, so it does
        // not turn transparent.
        icon->SetColor(r.Active ? 1.0f : kPickerGrey, r.Active ? 1.0f : kPickerGrey, r.Active ? 1.0f : kPickerGrey, 1);
    }
}

// Marks this cell across its current width, then sends the record. A cell that was never filled
// sends a null record, so receivers have to allow for that.
void Module75PickerCell::OnTap(engine::GameObject*) {
    framework::SoundFacade::PlayFixed2();
    engine::GameObject* go = gameObject();
    Module75Helper::CreateWidget(go, true, 0, int32_t(width), kMarkerX, kMarkerH, 0,
                                 uikit::UITools::NextWidgetDepth(go));
    framework::Send(framework::AppFacade::Instance(), Module75PickerNote::RecordPicked, Record());
}

// Returns 0 when the cell has no record.
int64_t Module75PickerCell::GetRecordId() const {
    const Module75Record record = Record();
    return record ? record->Id : 0;
}

// ---------------------------------------------------------------- window

Module75View::Module75View() = default;
Module75View::~Module75View() = default;

void Module75View::Open(const std::string& owner) {
    if (!instance_) {
        // The registry's view of its name, so that the window lists, a
        // window-open request of that name (the instance window's benefit
        // view) and whoever asks whether it is open all see this one picker.
        auto* view =
            dynamic_cast<Module75View*>(ui::ComponentRegistry::Instance().Get(n::kModule75PickerWindowName, true));
        // The cast also fails if the registry holds some other class under this name. Nothing is
        // shown then, and instance_ stays empty, so the next Open tries again.
        if (!view) {
            engine::Debug::LogError("Module75: the registry has no picker window");
            return;
        }
        instance_ = engine::Handle<Module75View>(view);
        view->transform()->SetLocalPosition(Vector3(0, 0, kOpenZ));
    }
    Module75View* view = instance_.get();
    view->Show();
    view->RaiseAboveShown();
    const Vector3 at = view->transform()->localPosition();
    // The z of -10 given to a newly fetched view lasts only through Show and the raise. Here z
    // returns to 0 while x and y stay as those calls left them.
    view->transform()->SetLocalPosition(Vector3(at.x, at.y, 0));
    owner_ = owner;
    view->gameObject()->SetActive(true);
    // Needed for a view that is still held: its grid was filled at an earlier opening, and list 1
    // may have changed since.
    if (view->grid) view->Reload();
}

Module75View* Module75View::GetOpenInstance() { return instance_.get(); }

// The base setup runs first, then the size and background, and the contents are built last.
void Module75View::OnBuilt() {
    WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    SetBackgroundSprite(n::kModule75PickerFrameSprite);
    Build();
}

void Module75View::Build() {
    engine::GameObject* go = gameObject();
    if (!panel) {
        panel = UIFactory::CreateButton(go, n::kModule75PickerPanelSprite, kPanelX, kPanelY);
        panel->SetDimensions(kPanelW, kPanelH);
        panel->gameObject()->SetName(n::kModule75PickerPanelName);
    }
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule75PickerListName, kPickerClipX,
                                                kPickerClipY, kPickerClipW, kPickerClipH);
        grid->SetupCells<Module75PickerCell>(kPickerCellH, kPickerCellW, kPickerCellsPerLine, kPickerRows,
                                             kPickerStartY, kPickerStartX);
        grid->SetLayout(kPickerGridX, kPickerGridY, kPickerGridZ);
        grid->SetScrollBarVisible(false);
        // Above the window's own panel, which may have been raised over
        // the window that opened it.
        grid->SetDepth(std::max(ui::WindowManager::NextDepth(), GetPanelDepth() + ui::WindowManager::kDepthStep));
        // The first fill; without a grid Reload would do nothing, so it stays inside this branch.
        Reload();
    }
}

// The grid's depth is set separately from the window panel's, so it must follow when the base
// reports a raise, or the rows could end up behind the panel. If the base reports none, the grid
// stays as it is.
void Module75View::RaiseAboveShown() {
    if (!ui::RegisteredView::RaiseAboveShown()) return;
    if (grid) grid->SetDepth(GetPanelDepth() + ui::WindowManager::kDepthStep);
}

// Hands over a newly built set of values, so records added to list 1 later appear only after
// another call.
void Module75View::Reload() {
    if (grid) grid->Reload(List1Values());
}

void Module75View::Close() {
    panel = {};
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
    // The shared marker may sit on one of the cells just destroyed, so its handle is let go as
    // well.
    if (Module75Helper::marker) Module75Helper::marker = {};
    owner_ = n::kModule75PickerDefaultOwner;
    // Cleared only if it still refers to this view, so closing another instance cannot drop the
    // one in use.
    if (instance_.get() == this) instance_ = {};
    // Comes last, after this class has let go of its own widgets and shared state.
    WindowBase::Close();
}

}  // namespace features
