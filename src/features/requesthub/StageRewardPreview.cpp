/*
 * Shows the rewards of one star chest in a popup and sends the claim. Instance creates the popup
 * on first use, and Build, run from OnInit, makes its fixed parts. Show stores the chest and page,
 * looks up the reward list by page and star total, and replaces the item cells. Show and Build
 * share their state through fields and check for missing parts, so the title and tint come out
 * right whichever runs first. Both buttons end in OnClose, which gives up the shared instance and
 * destroys the popup.
 */
#include "features/requesthub/StageRewardPreview.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/requesthub/StageMapWindow.h"
#include "features/text/TextFormat.h"
#include "features/windows/WindowWidgets.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

constexpr int32_t kClaimText = 102501, kTitleText = 108029;
constexpr float kCellX = -150, kCellStep = 100, kCellY = -20;

// Reads a config number that may be stored as an integer or as text: "12" gives 12. Text that is
// no number or does not fit an int makes stoi throw and gives 0, as does a value of another type.
int32_t IntOf(const framework::JsonValue& v) {
    if (v.IsInt()) return int32_t(v.AsInt());
    if (v.IsString()) {
        try {
            return std::stoi(v.AsString());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

}  // namespace

// Returns the live popup or makes one. After OnClose has emptied the handle, the next call builds
// a new popup, so callers should not keep the pointer across a close.
StageRewardPreview* StageRewardPreview::Instance() {
    if (!instance_) {
        instance_ = ui::UIFactory::AddChildComponent<StageRewardPreview>(ui::GameObjectUtil::FindCached5(), 0, 0, 0);
        instance_->gameObject()->SetName(n::kHubStagePopupName);
        auto panel = instance_->gameObject()->AddComponent<uikit::UIRenderPanel>();
        // The depth is taken when the popup is created and is not renewed by later calls to Show.
        panel->SetDepth(ui::WindowManager::NextDepth() + 10);
    }
    return instance_.get();
}

void StageRewardPreview::Build() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kHubStagePopupName);
    background = SizedSprite(go, n::kHubStagePopupBackSprite, 0, 0, 431, 258, -1);
    background->gameObject()->SetName(n::kHubPreviewBackgroundName);
    background->SetPivot(1);
    background->transform()->SetLocalPosition(engine::Vector3(0, 100, 0));
    titleLabel = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    titleLabel->transform()->SetLocalPosition(engine::Vector3(-54, 60, 0));
    titleLabel->SetEffectStyle(uikit::UILabel::Effect::None);
    titleLabel->SetDepth(2);
    titleLabel->gameObject()->SetName(n::kHubPreviewTitleName);
    titleBar = SizedSprite(go, n::kHubStagePopupTitleSprite, 0, 60, 300, 33, 1);
    frame = SizedSprite(go, n::kHubStagePopupFrameSprite, 0, 0, 406, 169, 0);
    claimButton = ui::UIFactory::CreateWidget(go, TextTable::GetTextById(kClaimText), -7, -116, 125, 60, 24);
    claimButton->SetSize(105, 50);
    claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &StageRewardPreview::OnClaimClicked);
    // Applies a flag that Show stored before the button existed; when the button is already there,
    // Show sets the tint itself.
    if (notClaimable) claimButton->SetTintFlag(true);
    closeButton = ui::UIFactory::CreateWidget(go, "", 204, 95, 125, 60, 24);
    closeButton->gameObject()->SetName(ui::LiteralTable::kCloseSkin);
    closeButton->SetSize(73, 72);
    closeButton->SetSingleSprite(true);
    closeButton->spriteName = ui::LiteralTable::kCloseSkin;
    closeButton->SetDepth(2);
    closeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &StageRewardPreview::OnCloseClicked);
    built = true;
    // Puts up the title if Show has already composed it; otherwise the label stays empty until
    // Show runs.
    RefreshLabel();
}

// May be called again on an open popup: the title, tint and cells are replaced while the fixed
// parts stay.
void StageRewardPreview::Show(int32_t chest, int32_t chapterPage, bool notClaimableFlag) {
    chestIndex = chest;
    page = chapterPage;
    notClaimable = notClaimableFlag;
    if (claimButton) claimButton->SetTintFlag(notClaimable);
    // The star total does three jobs: it fills the title, forms the last part of the config path
    // and goes out with the claim. Chest 3 gives 3 * 4 + 8 = 20.
    const int32_t total = StarTotal(chestIndex);
    titleText = TextFormat(TextTable::GetTextById(kTitleText), {std::to_string(total)});
    const framework::JsonValue* list =
        config::NodeAt(StageMapWindow::GetConfig(), n::kHubStageRewardPathPrefix + std::to_string(page) +
                                                        n::kHubStageRewardPathInfix + std::to_string(total));
    // Runs before the list is checked, so a chest without rewards does not keep the cells of the
    // one shown before.
    ClearCells();
    // A chapter without rewards for the chest shows no cells.
    if (list && list->IsArray()) {
        int32_t i = 0;
        for (const framework::JsonValue& entry : list->AsArray()) {
            const framework::JsonArray* values = entry.TryArray();
            // An entry is an array of item, quality and count, in that order. Shorter or non-array
            // entries are skipped without using up a position, because i grows only when a cell is
            // made.
            if (!values || values->size() < 3) continue;
            auto item = ui::ItemUtil::GetItemDataFor((*values)[0].ToText());
            // Without an item record the cell is still created and handed the null, so it keeps
            // its place in the row.
            if (item) {
                item->quality = IntOf((*values)[1]);
                item->count = IntOf((*values)[2]);
            }
            auto cell = ui::UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
            cell->gameObject()->SetName(n::kHubStageRewardCellPrefix + std::to_string(i));
            cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
            // Cells run to the right in steps of 100: the first four stand at x = -150, -50, 50
            // and 150. Nothing here wraps the row or limits its length.
            cell->SetPosition(kCellX + kCellStep * float(i), kCellY, 0);
            cell->SetShowMode(3);
            cell->SetContextKind(12);
            cell->SetOrClearData(item);
            // The handle is kept so that ClearCells can destroy the cell later.
            rewardCells.push_back(cell);
            ++i;
        }
    }
    RefreshLabel();
}

void StageRewardPreview::RefreshLabel() {
    if (titleLabel) titleLabel->SetText(titleText);
}

// The first note carries the page and the star total, not the chest index; the second carries the
// page alone. Closing comes last because it destroys the popup whose fields fill both notes.
void StageRewardPreview::OnClaimClicked(engine::GameObject*) {
    auto& facade = framework::AppFacade::Instance();
    framework::Send(facade, HubNote::Msg0552, std::vector<int32_t>{page, StarTotal(chestIndex)});
    framework::Send(facade, HubNote::Msg0395, page);
    OnClose();
}

void StageRewardPreview::OnCloseClicked(engine::GameObject*) { OnClose(); }

void StageRewardPreview::ClearCells() {
    // A handle may have become empty if its cell is already gone, so each one is tested before its
    // object is destroyed.
    for (auto& cell : rewardCells)
        if (cell) engine::Object::Destroy(cell->gameObject());
    rewardCells.clear();
}

void StageRewardPreview::OnClose() {
    // Only the current popup may empty the shared handle; another instance closing must leave it
    // alone. Emptying it here also makes Alive() false from this point on.
    if (instance_.get() == this) instance_ = {};
    ClearCells();
    engine::Object::Destroy(gameObject());
    SubView::OnClose();
}

}  // namespace features
