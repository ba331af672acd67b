/*
 * Shows one detail record as a page: a header strip with the description and a hint, and below it
 * a scrolling list of rows. SetData takes the record, publishes it as
 * Module24Detail::CurrentRecord, rebuilds the texts and then reloads the rows. Records of type
 * code 1041 use the list cell defined here, and the others use the task cell. Data may arrive
 * before OnInit has made the widgets, so the record and texts are kept as members and widgets are
 * tested before use. RefreshList updates the task cells in place without reloading them.
 */
#include "features/module24/Module24ListPage.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/LinkPreparation.h"
#include "features/module24/Module24Names.h"
#include "features/module24/Module24TaskCell.h"
#include "features/module24/Module24WindowKit.h"
#include "features/module24/Module24Windows.h"
#include "features/module42/Module42Window.h"
#include "features/module65/Module65Data.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/text/IndexedFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0749.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"
#include "net/messages/Msg1120.h"
#include "net/messages/Msg1125.h"
#include "net/messages/Msg1153.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

// ---------------------------------------------------------------- list page

Module24ListPage::Module24ListPage() = default;

// Defined where ScrollGrid is complete, as the unique_ptr member requires.
Module24ListPage::~Module24ListPage() = default;

void Module24ListPage::OnInit() {
    engine::GameObject* go = gameObject();
    strip = Sprite(go, n::kModule24StripSprite, 580, -88, 758, 79, 1);
    auto panel = strip->gameObject()->AddComponent<uikit::UIRenderPanel>();
    // The header draws from its own queue and clips its texts to the strip.
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = 3400;
    panel->depth = 60;
    panel->SetClipping(uikit::PanelClipping::SoftEdge);
    panel->SetBaseClipRegion(engine::Vector4(0, 29, 770, 142));
    description = Label(strip->gameObject(), descriptionText, -357, 29, 714, 60, 18, 2);
    description->gameObject()->SetName(n::kModule24DescriptionName);
    description->SetPivot(0);
    description->SetOverflowMethod(0);
    description->SetDimensions(714, 60);
    description->SetEffectStyle(0);
    // Repeats the position given at creation, so that the label ends up there whatever the pivot
    // and size calls above did to it.
    description->transform()->SetLocalPosition(Vector3(-357, 29, 0));
    // Covers a record that arrived before the label existed. RefreshTexts had to skip the
    // description then, so it is filled here with the same arguments.
    if (record)
        Module24Detail::ShowPeriod(description.get(), Id(108200), *record, Id(108201) + record->description,
                                   Id(108208));
    hint = Label(strip->gameObject(), hintText, 357, -24, 100, 30, 18, 2);
    hint->gameObject()->SetName(n::kModule24HintName);
    hint->SetPivot(5);
    hint->SetEffectStyle(0);
    hint->transform()->SetLocalPosition(Vector3(357, -24, 0));
    list = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule24ListName, -2, -130, 766, 388);
    // Only a starting choice, since SetData sets the cell class again for each record.
    list->SetupCells<Module24TaskCell>(130, 760, 1, 1, 0, 0);
    list->SetLayout(579, -194, -1);
    list->SetScrollBarPosition(642, -232, -1);
    list->SetDepth(35);
    list->EnableCulling(15, 90);
    built = true;
}

// Accepts a shared Msg1108. Anything else counts as no record: it clears the shared current
// record, the hint and the rows.
void Module24ListPage::SetData(const engine::Value& data) {
    const auto* p = data.TryAs<std::shared_ptr<net::Msg1108>>();
    record = p ? *p : nullptr;
    // This is a reference to the shared record, so the entry ids must be compared before the
    // assignment below overwrites it. Only a different entry springs the list back to its start;
    // new data for the same entry does not begin that movement.
    const auto& current = Module24Detail::CurrentRecord;
    if (current && record && current->entryId != record->entryId && list && list->PanelObject())
        uikit::UIPanelSpring::Begin(list->PanelObject(), Vector3(0, 0, 0), 5);
    Module24Detail::CurrentRecord = record;
    RefreshTexts();
    // Without the grid there are no rows to fill, but the record and the hint text are already
    // stored for OnInit to use.
    if (!list) return;
    if (!record) {
        // Not a detail record: its (empty) list replaces the rows shown.
        shown = 0;
        list->Reload({});
        list->EnableDragArea(false);
        return;
    }
    // Each row is an aliasing shared_ptr: it points at the task but counts as an owner of the
    // whole record, so a row stays valid after the page has moved on to another record. Null tasks
    // are skipped, so three tasks with one null give two rows.
    std::vector<engine::Value> rows;
    // The rows share the record, which owns them.
    for (auto& t : record->tasks)
        if (t) rows.emplace_back(std::shared_ptr<net::Msg1109>(record, t.get()));
    // The cell class is chosen on each call, because the previous record may have been of the
    // other sort. It must be set before the rows are loaded, and Msg1153 rows need
    // Module24ListPageCell, which reads that type.
    if (record->typeCode == 1041) {
        list->SetupCells<Module24ListPageCell>(130, 760, 1, 1, 0, 0);
        for (auto& r : record->extraRecords)
            if (r) rows.emplace_back(std::shared_ptr<net::Msg1153>(record, r.get()));
    } else {
        list->SetupCells<Module24TaskCell>(130, 760, 1, 1, 0, 0);
    }
    // Counted before the rows are moved into the grid, after which the vector's size can no longer
    // be relied on.
    shown = rows.size();
    // The empty load clears the previous record's rows before the new ones go in.
    list->Reload({});
    list->Reload(std::move(rows));
    // Cells are 130 high and the list is 388, so three rows (390) just about fill it and need no
    // dragging. A fourth makes 520 and turns dragging on.
    list->EnableDragArea(shown > 3);
}

// Builds the hint from up to three parts, each used only if the type's configuration entry has its
// key. The first part sets the text and the later ones append to it, in that order.
void Module24ListPage::RefreshTexts() {
    const JsonValue* entry = Module24Config::GetTypeEntry();
    // Cleared first, so that repeated calls do not pile up text and a null record leaves the hint
    // empty.
    hintText.clear();
    if (record) {
        // The format receives the number between a colour tag and its end tag as three arguments,
        // so a progress of 5 reads [60ff60]5[-] where the three stand together.
        if (entry && entry->Find(n::kModule24KeyHint))
            hintText = FormatIndexedSafe(ConfigText(entry, n::kModule24KeyHint),
                                         {n::kModule24EnoughColour, D(record->progress), n::kModule24ColourEnd});
        if (entry && entry->Find(n::kModule24KeyHint2))
            hintText += FormatIndexedSafe(ConfigText(entry, n::kModule24KeyHint2),
                                          {n::kModule24EnoughColour, D(record->hintValue), n::kModule24ColourEnd});
        // A dateTime of 0 means there is no date, and the label is then left out with it.
        if (entry && entry->Find(n::kModule24KeyDateLabel) && record->dateTime != 0)
            hintText += ConfigText(entry, n::kModule24KeyDateLabel) +
                        framework::DateTimeText::Instance().FromEpochB(record->dateTime);
        if (description)
            Module24Detail::ShowPeriod(description.get(), Id(108200), *record, Id(108201) + record->description,
                                       Id(108208));
    }
    // Outside the record test, so that a null record also blanks the label. Before OnInit only the
    // string is kept, and the label is created from it later.
    if (hint) hint->SetText(hintText);
}

void Module24ListPage::RefreshList() {
    if (!list || !list->GetList()) return;
    // Only task cells are found here; rows shown with Module24ListPageCell are left as they are.
    for (const auto& cell : list->GetList()->GetComponentsInChildren<Module24TaskCell>()) cell->Refresh();
}

void Module24ListPage::OnClose() {
    // After the reset the null list also makes later calls to SetData and RefreshList stop early.
    if (list) {
        list->Destroy();
        list.reset();
    }
}

void Module24ListPageCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    background = Sprite(go, n::kModule24CellSprite, 0, 0, 760, 125, 0);
    strip = Sprite(go, n::kModule24StripSprite, -157, 42, 446, 30, 1);
    nameLabel = UIFactory::CreateLabelB(go, "", -351, 51, 200, 30, 20);
    nameLabel->SetDepth(2);
    rangesLabel = UIFactory::CreateLabelB(go, "", -150, 51, 400, 30, 20);
    // Labels sit at depth 2, over the strip at 1 and the background at 0.
    rangesLabel->SetDepth(2);
    bodyLabel = UIFactory::CreateLabelB(go, "", -351, 7, 550, 100, 20);
    bodyLabel->SetDepth(2);
    bodyLabel->SetSpacingY(2);
    action = UIFactory::CreateWidget(go, TextTable::GetText(n::kModule24TextCellCaption), 289, 0, 125, 60, 24);
    action->SetSize(155, 58);
    action->SetDepth(2);
    action->onClick = uikit::UIObjectEventHandler::Callback(this, &Module24ListPageCell::OnClick);
}

void Module24ListPageCell::SetData(const engine::Value& data) {
    const auto* p = data.TryAs<std::shared_ptr<net::Msg1153>>();
    record = p ? *p : nullptr;
    // A missing nameLabel means that Build has not run. Data of another type gives a null record,
    // which also makes OnClick do nothing.
    if (!record || !nameLabel) return;
    nameLabel->SetText(record->name);
    bodyLabel->SetText(record->body);
    // A cell can be given a new record, so the position and text are reset first. Otherwise a
    // record with one range would keep the shifted place of an earlier one with two.
    rangesLabel->transform()->SetLocalPosition(Vector3(-150, 51, 0));
    rangesLabel->SetText("");
    const auto& a = record->rangesA;
    const auto& b = record->rangesB;
    // Both lists need a first element; if either lacks it, the ranges label stays empty.
    if (a.empty() || b.empty() || !a[0] || !b[0]) return;
    // Gives the format arguments for pair i, list A before list B: (1, 10) and (5, 20) become 1,
    // 10, 5, 20. The caller must have checked that both elements exist.
    auto four = [&](size_t i) -> std::vector<std::string> {
        return {D(a[i]->first), D(a[i]->second), D(b[i]->first), D(b[i]->second)};
    };
    std::string text = Id(104702) + FormatIndexedSafe(TextTable::GetText(n::kModule24TextRangeFormat1), four(0));
    // The second pair needs its element in both lists.
    if (a.size() >= 2 && b.size() >= 2 && a[1] && b[1]) {
        text += FormatIndexedSafe(TextTable::GetText(n::kModule24TextRangeFormat2), four(1));
        // The second range makes the text longer, so the label starts 50 further left.
        rangesLabel->transform()->SetLocalPosition(Vector3(-200, 51, 0));
    }
    const std::string marker = n::kModule24RangeMarker;
    // Replaces each marker in the finished text, so 5~-1 becomes 5~∞. The search resumes behind
    // the replacement, whose size is counted in bytes. The marker must not be empty, or find would
    // match at every position and the loop would not end.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
        text.replace(at, marker.size(), n::kModule24RangeReplacement);
        at += std::string(n::kModule24RangeReplacement).size();
    }
    rangesLabel->SetText(text);
}

void Module24ListPageCell::OnClick(engine::GameObject*) {
    if (!record) return;
    // Choices 1 and 2 open the same window and differ only in the second argument, 0 or 2. Any
    // other value opens nothing.
    switch (record->windowChoice) {
        case 0:
            OpenRequest(n::kModule24ListWindowA, 0, 1);
            break;
        case 1:
            OpenRequest(n::kModule24ListWindowB, 0, 1);
            break;
        case 2:
            OpenRequest(n::kModule24ListWindowB, 2, 1);
            break;
        default:
            break;
    }
}

}  // namespace features
