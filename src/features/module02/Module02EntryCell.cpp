/*
 * Builds one row of the list, fills it from an entry and moves the single selection highlight when
 * a row is clicked. Refresh keeps its own copy of the entry, which OnClick later reads for the id.
 * The selected id and the selected cell live in Module01Data, which is how a clicked row finds the
 * one to switch off.
 */
#include "features/module02/Module02EntryCell.h"

#include "engine/scene/Transform.h"
#include "features/module02/Module02Names.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;

// ---- the row's layout
constexpr float kHighlightX = 60;
constexpr int32_t kHighlightW = 576, kHighlightH = 50;
constexpr int32_t kLabelY = -2, kLabelW = 100, kLabelH = 30, kLabelFont = 20, kLabelDepth = 2;
constexpr int32_t kIdX = -206, kNameX = -80, kLevelX = 155, kValueX = 263;
constexpr int32_t kCountChapter = 7;

}  // namespace

void Module02EntryCell::Build() {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module02EntryCell::OnClick);
    ListCell::Build();
    Highlight = ui::UIFactory::CreateButton(gameObject(), n::kModule02CellHighlightSprite, kHighlightX, 0);
    Highlight->SetDimensions(kHighlightW, kHighlightH);
    Highlight->gameObject()->SetName(n::kModule02CellHighlightName);
    Highlight->SetAlpha(kHighlightOff);
    auto label = [&](const char* name, int32_t x, int pivot) {
        auto l = ui::UIFactory::CreateLabel(gameObject(), "", x, kLabelY, kLabelW, kLabelH, kLabelFont);
        l->gameObject()->SetName(name);
        l->SetDepth(kLabelDepth);
        l->SetPivot(pivot);
        // Set after the pivot so that x is where the pivot ends up: the id's left edge sits at
        // -206, while the name is centred on -80.
        l->transform()->SetLocalPosition(engine::Vector3(float(x), float(kLabelY), 0));
        return l;
    };
    IdLabel = label(n::kModule02CellIdName, kIdX, uikit::UIElementPivot::Left);
    NameLabel = label(n::kModule02CellNameName, kNameX, uikit::UIElementPivot::Center);
    LevelLabel = label(n::kModule02CellLevelName, kLevelX, uikit::UIElementPivot::Center);
    ValueLabel = label(n::kModule02CellValueName, kValueX, uikit::UIElementPivot::Center);
}

void Module02EntryCell::Refresh(const engine::Value& item) {
    const Module02Entry* e = item.TryAs<Module02Entry>();
    if (!e) {
        // With no entry held, OnClick ignores the row.
        Entry.reset();
        return;
    }
    Entry = *e;
    // The entry is already stored here, so a refresh before Build keeps the data but writes no
    // text.
    if (!IdLabel) return;
    IdLabel->SetText(std::to_string(e->value1));
    NameLabel->SetText(e->text2);
    LevelLabel->SetText(Module01IdList::LevelName(e->index3));
    // With value4 at 12, chapter 7 shows "12"; other chapters pass the 12 to FormatTime.
    ValueLabel->SetText(e->value5 == kCountChapter ? std::to_string(e->value4) : Module01IdList::FormatTime(e->value4));
}

void Module02EntryCell::OnClick(engine::GameObject*) {
    if (!Entry) return;
    Module01Data& d = Module01Data::Instance();
    if (Entry->value1 == d.SelectedEntryId) return;
    d.SelectedEntryId = Entry->value1;
    // Must run before the handle is overwritten below. The cast gives null when no cell is held,
    // so a first selection has nothing to switch off.
    if (auto* previous = dynamic_cast<Module02EntryCell*>(d.SelectedEntryCell.get())) previous->SetHighlight(false);
    d.SelectedEntryCell = engine::Handle<engine::Object>(this);
    SetHighlight(true);
}

void Module02EntryCell::SetHighlight(bool on) {
    if (Highlight) Highlight->SetAlpha(on ? kHighlightOn : kHighlightOff);
}

void Module02EntryCell::HookC() {
    // Once the handle is emptied, SetHighlight does nothing on this cell.
    if (Highlight) Highlight = {};
    ListCell::HookC();
}

}  // namespace features
