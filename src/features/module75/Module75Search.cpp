/*
 * Runs a page with a result list on the left and a detail card with a name search on the right.
 * Requests go out through the facade, and records come in through SetList and ShowDetail. Two
 * records drive the add actions: the shared Module75Helper::searchSelection for the list and the
 * page's own detailRecord for the card. OnPageShow has to run before SetList, as Build makes the
 * grid that SetList fills. OnPageHide destroys the grid and the decoration, and the next Build
 * makes just those parts again, since its steps skip what still exists.
 */
#include "features/module75/Module75Search.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/module75/Module75ListCell.h"
#include "features/module75/Module75Names.h"
#include "features/module75/Module75Picker.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/WindowWidgets.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr float kPageX = -20, kPageY = 50;
constexpr int32_t kHintX = 255, kHintY = -235, kHintFont = 30, kHintDepth = 5;
constexpr int32_t kTitleBarW = 330, kTitleBarH = 35;
constexpr int32_t kTitleFont = 22, kTitleDepth = 2;
constexpr int32_t kLabelW = 100, kLabelH = 30, kLabelFont = 20;
constexpr int32_t kSearchButtonW = 125, kSearchButtonH = 60, kButtonFont = 24, kButtonDepth = 3, kSearchButtonY = -432;
constexpr int32_t kDetailW = 170, kDetailH = 30;
// The framed portrait of the game's code-built cells.
constexpr int32_t kPortraitSize = 78;
// The result grid: one column of cells 438 wide in the left panel.
constexpr float kSearchClipX = 178, kSearchClipY = -87, kSearchClipW = 446, kSearchClipH = 276;
// Three cells of 105 need 315, more than the 276 of the clip, so a third result is cut off until
// the list is scrolled. The 438 wide cells fit the 446 wide clip.
constexpr int32_t kSearchCellH = 105, kSearchCellW = 438, kSearchCellsPerLine = 1, kSearchRows = 1, kSearchStartY = 0;
constexpr float kSearchStartX = 183;
constexpr int32_t kSearchGridX = 70, kSearchGridY = -157, kSearchGridZ = 0;
constexpr int32_t kDialogFont = 24, kDialogW = 400, kDialogH = 250;
// Texts.
constexpr int32_t kTitleText = 100003, kLeftTitleText = 100027, kHintText = 100026;
constexpr int32_t kNoSelectionText = 100028, kInList3Text = 100029, kInList3SecondText = 100030;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

void Forget(engine::Handle<uikit::UIAtlasSprite>& sprite) {
    // A rebuild makes the part again: the old one goes, so that the two do
    // not lie on top of each other.
    if (sprite) engine::Object::Destroy(sprite->gameObject());
    // Build makes a part only while its handle is empty, so clearing it is what brings the part
    // back on the next show.
    sprite = {};
}

void Forget(engine::Handle<uikit::UILabel>& label) {
    if (label) {
        label->SetText("");
        engine::Object::Destroy(label->gameObject());
    }
    label = {};
}

// The body carries the ids as a list even for one player: id 42 goes out as {42}, together with
// kind1 as the list to add to.
void PostAddToList1(int64_t id) {
    Module75BodyTable body;
    body[n::kModule75IdsKey] = engine::Value(std::vector<int64_t>{id});
    body[n::kModule75KindKey] = engine::Value(Module75Helper::kind1);
    framework::Send(framework::AppFacade::Instance(), Module75Note::AddToList, body);
}

}  // namespace

Module75Page4::Module75Page4() = default;
// Defined here, where ScrollGrid is a complete type, as the unique_ptr in grid needs in order to
// delete it.
Module75Page4::~Module75Page4() = default;

void Module75Page4::Awake() {
    gameObject()->SetName(n::kModule75SearchPageName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

// Runs on each page show. Parts that OnPageHide keeps, such as the buttons, the input and the
// detail labels, are found and left alone; the rest are made anew.
void Module75Page4::Build() {
    engine::GameObject* go = gameObject();
    transform()->SetLocalPosition(Vector3(kPageX, kPageY, 0));
    auto sprite = [&](engine::Handle<uikit::UIAtlasSprite>& field, const char* spriteName, const char* name, float x,
                      float y, int32_t w, int32_t h, int32_t depth) {
        if (field) return;
        field = UIFactory::CreateButton(go, spriteName, x, y);
        field->SetDimensions(w, h);
        field->SetDepth(depth);
        field->gameObject()->SetName(name);
    };
    // Returns true only when it made the label, so that callers apply their extra size and depth
    // once.
    auto label = [&](engine::Handle<uikit::UILabel>& field, const std::string& text, const char* name, float x,
                     float y) {
        if (field) return false;
        field = UIFactory::CreateLabel(go, text, 0, 0, kLabelW, kLabelH, kLabelFont);
        field->transform()->SetLocalPosition(Vector3(x, y, 0));
        field->gameObject()->SetName(name);
        return true;
    };
    if (!emptyHint) {
        // The hint is a caption sized to its text, centred on its place.
        emptyHint = UIFactory::CreateLabelFit(go, Text(kHintText), kHintX, kHintY);
        emptyHint->gameObject()->SetName(n::kModule75SearchHintName);
        emptyHint->SetFontSize(kHintFont);
        emptyHint->SetDepth(kHintDepth);
        // Stays hidden until SetList gets an empty list, so no hint shows before the first result.
        emptyHint->gameObject()->SetActive(false);
    }
    sprite(leftTitleBar, n::kModule75SearchTitleBarSprite, n::kModule75SearchLeftTitleBarName, 240, -85, kTitleBarW,
           kTitleBarH, 0);
    sprite(leftFrame, n::kModule75FrameSprite, n::kModule75SearchLeftFrameName, 250, -225, 462, 328, 1);
    if (label(leftTitle, Text(kLeftTitleText), n::kModule75SearchLeftTitleName, 195, -85)) {
        leftTitle->SetFontSize(kTitleFont);
        leftTitle->SetDepth(kTitleDepth);
    }
    sprite(rightFrame, n::kModule75FrameSprite, n::kModule75SearchRightFrameName, 710, -225, 443, 326, 1);
    sprite(rightTitleBar, n::kModule75SearchTitleBarSprite, n::kModule75SearchRightTitleBarName, 710, -85, kTitleBarW,
           kTitleBarH, 0);
    if (label(rightTitle, Text(kTitleText), n::kModule75SearchRightTitleName, 660, -85)) {
        rightTitle->SetFontSize(kTitleFont);
        rightTitle->SetDepth(kTitleDepth);
    }
    sprite(detailCard, n::kModule75CellSprite, n::kModule75SearchDetailCardName, 711, -260, 406, 100, 1);
    if (!grid) {
        // A static of the cell class and not a setting of this grid, so it is set before the grid
        // sets up its cells.
        Module75ListCell::showProfileButton = false;
        grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule75ListName, kSearchClipX,
                                                kSearchClipY, kSearchClipW, kSearchClipH);
        grid->SetupCells<Module75ListCell>(kSearchCellH, kSearchCellW, kSearchCellsPerLine, kSearchRows, kSearchStartY,
                                           kSearchStartX);
        grid->SetLayout(kSearchGridX, kSearchGridY, kSearchGridZ);
        grid->SetScrollBarVisible(false);
        grid->SetDepth(ui::WindowManager::NextDepth());
    }
    const int32_t framed = kPortraitSize;
    sprite(portraitFrame, n::kModule75PortraitFrameSprite, n::kModule75SearchPortraitFrameName, 565, -261, framed,
           framed, 2);
    if (!portrait) {
        portrait = UIFactory::CreateButton(go, n::kModule75PortraitSprite, 565, -261);
        portrait->SetDimensions(framed, framed);
        // Blank until ShowDetail gives it a player's portrait.
        portrait->SetSpriteName("");
        portrait->SetDepth(uikit::UITools::NextWidgetDepth(go));
        portrait->gameObject()->SetName(n::kModule75SearchPortraitName);
    }
    auto detail = [&](engine::Handle<uikit::UILabel>& field, const char* name, float x, float y) {
        if (!label(field, "", name, x, y)) return;
        field->SetDimensions(kDetailW, kDetailH);
        field->SetDepth(uikit::UITools::NextWidgetDepth(go));
    };
    detail(nameLabel, n::kModule75SearchNameName, 640, -235);
    detail(levelLabel, n::kModule75SearchLevelName, 640, -260);
    detail(text2Label, n::kModule75SearchText2Name, 569, -285);
    auto button = [&](engine::Handle<ui::SpriteButton>& field, const char* key, const char* name, int32_t x, int32_t y,
                      void (Module75Page4::*handler)(engine::GameObject*)) {
        if (field) return;
        field = UIFactory::CreateWidget(go, TextTable::GetText(key), x, y, kSearchButtonW, kSearchButtonH, kButtonFont);
        field->SetDepth(kButtonDepth);
        field->gameObject()->SetName(name);
        field->onClick = uikit::UIObjectEventHandler::Callback(this, handler);
    };
    button(addSelectionButton, n::kModule75SearchAddSelectionText, n::kModule75SearchAddSelectionName, 88,
           kSearchButtonY, &Module75Page4::AddSelectionToList1);
    button(refreshButton, n::kModule75SearchRefreshText, n::kModule75SearchRefreshName, 260, kSearchButtonY,
           &Module75Page4::OnRefreshButton);
    if (!searchInput) {
        searchInput = UIFactory::CreateInputField(go, 510, -125, 260, 35);
        searchInput->gameObject()->SetName(n::kModule75SearchInputName);
    }
    button(searchButton, n::kModule75SearchButtonText, n::kModule75SearchButtonName, 855, -143,
           &Module75Page4::OnSearchButton);
    button(addButton, n::kModule75SearchAddText, n::kModule75SearchAddName, 855, kSearchButtonY,
           &Module75Page4::OnAddButton);
}

void Module75Page4::SetList(const Module75List& list) {
    // Without a grid, before the first show or after a hide, the list is dropped and the hint
    // stays as it is.
    if (!grid) return;
    std::vector<engine::Value> items;
    items.reserve(list.size());
    for (const Module75Record& record : list) items.emplace_back(record);
    grid->Reload(std::move(items));
    if (emptyHint) emptyHint->gameObject()->SetActive(list.empty());
}

void Module75Page4::ShowDetail(const Module75Record& record) {
    // An empty record leaves the last card in place.
    if (!record) return;
    // OnAddButton and the dialog's callback act on this record.
    detailRecord = record;
    if (nameLabel) nameLabel->SetText(record->Name);
    if (levelLabel) levelLabel->SetText(Module75ListCell::LevelText(record->Level));
    if (text2Label) text2Label->SetText(record->Text2);
    if (portrait) portrait->SetSpriteName(Module75PortraitSprite(record->IconIndex));
}

// Takes the selected record out of the results and taps the first one left. With ids 7, 9 and 12
// shown and 9 selected, the list becomes 7 and 12 and the cell of 7 is tapped.
void Module75Page4::RemoveSelection() {
    Module75List list;
    if (grid && grid->GetList())
        for (const engine::Value& item : grid->GetList()->items)
            if (const Module75Record* record = item.TryAs<Module75Record>()) list.push_back(*record);
    if (const Module75Record& chosen = Module75Helper::searchSelection) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            // Compared by id, so another object for the same player matches as well. Erasing
            // invalidates the iterator, hence the break at the first match.
            if (*it && (*it)->Id == chosen->Id) {
                list.erase(it);
                break;
            }
        }
    }
    // Cleared only after the loop, because chosen refers to it there, and before the tap, so that
    // a selection made by the tap is not wiped. If no results are left, it stays empty.
    Module75Helper::searchSelection = nullptr;
    SetList(list);
    if (list.empty() || !list.front() || !grid || !grid->GetList()) return;
    const int64_t first = list.front()->Id;
    // The cell is looked up by the record's id, not by its position in cells. No match means no
    // tap.
    for (const auto& cell : grid->GetList()->cells) {
        auto* listCell = dynamic_cast<Module75ListCell*>(cell.get());
        if (listCell && listCell->GetRecordId() == first) {
            listCell->OnTap(nullptr);
            return;
        }
    }
}

void Module75Page4::AddSelectionToList1(engine::GameObject*) {
    if (const Module75Record& chosen = Module75Helper::searchSelection)
        PostAddToList1(chosen->Id);
    else
        ShowNotice(Text(kNoSelectionText));
}

void Module75Page4::OnRefreshButton(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module75Note::QueryStatus);
}

void Module75Page4::OnSearchButton(engine::GameObject*) {
    const std::string text = InputText(searchInput.get());
    const size_t first = text.find_first_not_of(" \t\r\n\f\v");
    // Finds nothing in an empty text or in one made only of blanks; both get the notice and no
    // search.
    if (first == std::string::npos) {
        ShowNotice(TextTable::GetText(n::kModule75SearchEmptyNameText));
        return;
    }
    // Cannot fail here, as first was found. Blanks inside the name stay: for "  ab cd " first is 2
    // and last is 6, so the five characters "ab cd" are sent.
    const size_t last = text.find_last_not_of(" \t\r\n\f\v");
    framework::Send(framework::AppFacade::Instance(), Module75Note::SearchByName, text.substr(first, last - first + 1));
}

void Module75Page4::OnAddButton(engine::GameObject*) {
    if (!detailRecord) {
        ShowNotice(TextTable::GetText(n::kModule75SearchNoRecordText));
        return;
    }
    // A player in list 3 needs a confirmation first: the add is handed to the dialog as its
    // callback, and this method returns without sending.
    if (Module75Helper::IsInList3(detailRecord->Id)) {
        ui::DialogCallback confirm;
        confirm += engine::Callback<void()>(this, &Module75Page4::AddDetailToList1);
        ui::ConfirmDialog::Instance()->Show(Text(kInList3Text), std::move(confirm), Text(kInList3SecondText), {}, 0,
                                            false, kDialogFont, kDialogW, kDialogH);
        return;
    }
    AddDetailToList1();
}

void Module75Page4::AddDetailToList1() {
    // Also runs later from the dialog, so the record is read and tested again at that time.
    if (detailRecord) PostAddToList1(detailRecord->Id);
}

void Module75Page4::OnPageShow() {
    // Build comes before the query, because SetList drops a list that arrives while there is no
    // grid.
    Build();
    framework::Send(framework::AppFacade::Instance(), Module75Note::QueryStatus);
    // Shared state: the record popup reads currentPage to choose what its go-to button does.
    Module75Helper::currentPage = Module75Helper::page4Index;
    Module75Helper::pageDepth = ui::WindowManager::NextDepth();
}

void Module75Page4::OnPageHide() {
    Forget(portrait);
    Forget(leftTitleBar);
    Forget(rightTitleBar);
    Forget(portraitFrame);
    Forget(detailCard);
    Forget(leftFrame);
    Forget(rightFrame);
    Forget(leftTitle);
    Forget(rightTitle);
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
}

std::string Module75Page4::GetPageTitle() const { return Text(kTitleText); }
std::string Module75Page4::GetPageName() const { return n::kModule75SearchPageName; }

}  // namespace features
