/*
 * Shows ten made-up records in a paged grid, along with one button. When the window is built,
 * OnBuilt turns remote assets off and Build makes the grid, wraps the generated records in values
 * and hands them over; the cells draw the same picture and caption whatever record they hold.
 * Close takes the grid down again.
 */
#include "features/module75/Module75Sample.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "features/module75/Module75Names.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/AnchoredWidget.h"
#include "ui/widgets/TextureView.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AssetPaths;
using framework::TextTable;

constexpr float kClipX = 0, kClipY = -160, kClipW = 400, kClipH = 400;
constexpr int32_t kCellH = 410, kCellW = 410, kCellsPerLine = 1, kRows = 1, kStartY = -155;
constexpr float kStartX = 2;
constexpr int32_t kGridX = 220, kGridY = -88, kGridZ = -2;
constexpr float kOffsetX = 65, kOffsetY = -462;
constexpr int32_t kOffsetSpacing = 30;
constexpr int32_t kButtonX = 60, kButtonY = -200, kButtonW = 107, kButtonH = 42;
constexpr int32_t kPictureSize = 400;
constexpr float kPictureY = -155, kPictureZ = -1;
constexpr int32_t kCaptionW = 100, kCaptionH = 30, kCaptionFont = 20;
constexpr float kCaptionX = -44, kCaptionY = 9;
constexpr int32_t kSampleNameText = 107503, kSampleLevel = 100, kSampleKind = 1;
// The upper bound is exclusive. Ten draws from 999 ids repeat one in about 4 of 100 runs, so an id
// does not identify a sample record.
constexpr int32_t kLowestId = 1, kIdBound = 1000;
constexpr float kWaitSeconds = 2.0f;

}  // namespace

// ---------------------------------------------------------------- cell

void Module75SampleCell::Build() {
    engine::GameObject* go = gameObject();
    // Build may run again on the same cell; the picture and the caption are made only while their
    // handles are empty.
    if (!picture) {
        picture = ui::UIFactory::AddChildComponent<ui::TextureView>(go, 0, kPictureY, kPictureZ);
        picture->SetTextureName(AssetPaths::SimplePath(n::kModule75SamplePicture));
        picture->SetSize(kPictureSize, kPictureSize);
        picture->transform()->SetLocalPosition(Vector3(0, kPictureY, kPictureZ));
    }
    if (!caption) {
        // The text given at creation is replaced below, so the cell ends up with the caption text.
        caption = ui::UIFactory::CreateLabel(go, TextTable::GetText(n::kModule75SampleInitialText), 0, 0, kCaptionW,
                                             kCaptionH, kCaptionFont);
        caption->SetDepth(1);
        caption->gameObject()->SetName(n::kModule75SampleCaptionName);
        caption->transform()->SetLocalPosition(Vector3(kCaptionX, kCaptionY, 0));
        caption->SetText(TextTable::GetText(n::kModule75SampleCaptionText));
    }
    ListCell::Build();
}

void Module75SampleCell::Refresh(const engine::Value& item) {
    // Only the type of the item counts: nothing of the record is shown, and a value of another
    // type leaves the cell as it is.
    if (!item.TryAs<Module75Record>()) return;
    if (picture) picture->SetTextureName(AssetPaths::SimplePath(n::kModule75SamplePicture));
}

int64_t Module75SampleCell::GetRecordId() const {
    const Module75Record* record = data.TryAs<Module75Record>();
    // Two checks: the value may hold no record type at all, or an empty record. 0 cannot clash
    // with a sample id, as those start at 1.
    return record && *record ? (*record)->Id : 0;
}

// ---------------------------------------------------------------- window

Module75SampleWindow::Module75SampleWindow() = default;
// Defined here because grid's unique_ptr needs the complete ScrollGrid, which the header only
// declares.
Module75SampleWindow::~Module75SampleWindow() = default;

Module75List Module75SampleWindow::SampleRecords() {
    Module75List records;
    for (int32_t i = 0; i < kRecordCount; ++i) {
        auto record = std::make_shared<framework::Module75Data>();
        record->Id = engine::Random::Range(kLowestId, kIdBound);
        record->Name = TextTable::GetTextById(kSampleNameText);
        record->Level = kSampleLevel;
        record->Kind = kSampleKind;
        records.push_back(record);
    }
    return records;
}

void Module75SampleWindow::OnBuilt() {
    WindowBase::OnBuilt();
    // A static switch, so it reaches beyond this window; it is set before Build asks for its first
    // asset path.
    AssetPaths::UseRemote = false;
    Init(kWidth, kHeight);
    Build();
}

void Module75SampleWindow::Build() {
    engine::GameObject* go = gameObject();
    // A repeated Build keeps the existing grid, which the Reload below then refills.
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::HORIZONTAL, n::kModule75SampleListName, kClipX,
                                                kClipY, kClipW, kClipH);
        grid->SetupCells<Module75SampleCell>(kCellH, kCellW, kCellsPerLine, kRows, kStartY, kStartX);
        grid->SetLayout(kGridX, kGridY, kGridZ);
        grid->SetPaged(true);
        grid->SetOffset(kOffsetX, kOffsetY, 0, kOffsetSpacing);
        grid->SetDepth(GetPanelDepth() + 1);
    }
    const std::string look = AssetPaths::SimplePath(n::kModule75SampleButtonImage);
    auto button =
        ui::GameGlobals::CreateAnchoredWidgetRaw(frameObject ? frameObject.get() : go, n::kModule75SampleButtonName,
                                                 look, look, "", kButtonX, kButtonY, kButtonW, kButtonH);
    if (button) button->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module75SampleWindow::OnButton);
    StartCoroutine(WaitRoutine());
    std::vector<engine::Value> items;
    // The cells read the items back with TryAs<Module75Record>, so the values must hold that type.
    for (const Module75Record& record : SampleRecords()) items.emplace_back(record);
    grid->Reload(std::move(items));
}

engine::IEnumerator Module75SampleWindow::WaitRoutine() { co_yield engine::WaitForSeconds(kWaitSeconds); }

void Module75SampleWindow::Close() {
    WindowBase::Close();
    // Resetting the pointer makes a second Close skip this and lets a later Build make a new grid.
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
}

}  // namespace features
