/*
 * Builds a prize popup from layered sprites and then places one icon cell per prize in a grid.
 * OnBuilt runs the base class first, because Build switches off the close button and the frame
 * object that the base may have made. Fill appends to cells, and the length of that list decides
 * where the next prize goes, so a second call continues the grid instead of replacing it.
 */
#include "features/module87/RewardListPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module87/Module87Names.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1014.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using framework::TextTable;
using ui::UIFactory;
constexpr int32_t kFrameW = 550, kFrameH = 370, kInnerW = 510, kInnerH = 265;
constexpr int32_t kRewardListPopupCellContext = 12, kRewardListPopupCellShowMode = -2;
}  // namespace

// The remainder by four gives the column and the quotient the row. Prize 5 falls in column 1 of
// row 1, at x = 126 - 190 = -64 and y = 90 - 95 = -5.
std::pair<int32_t, int32_t> RewardListPopup::CellPosition(int32_t i) {
    return {kColumnStep * (i % kPerRow) + kLeft, kTop - kRowStep * (i / kPerRow)};
}

void RewardListPopup::OnBuilt() {
    WindowBase::OnBuilt();
    Build();
}

void RewardListPopup::Build() {
    engine::GameObject* go = gameObject();
    if (auto panel = go->GetComponent<uikit::UIRenderPanel>()) {
        panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
        panel->startingRenderQueue = kRenderQueue;
    }
    // The popup draws its own frame and closes through its own OK button, so the inherited ones
    // are hidden.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    if (frameObject) frameObject->SetActive(false);
    const int32_t w = int32_t(ui::GameGlobals::CoverWidth), h = int32_t(ui::GameGlobals::CoverHeight);
    auto dim = UIFactory::CreateButton(go, n::kRewardListDimSprite, 0, 0);
    dim->SetDimensions(w, h);
    // Depths climb from -5 for the dim layer over -4 for the frame and -3 for the inner panel to
    // -2 for the title, button and cells; a new widget needs a depth that fits this order.
    dim->SetDepth(-5);
    dim->SetPivot(4);
    dim->SetColor(0.01f, 0, 0, 0.2f);
    dim->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(float(w), float(h), 0));
    auto frame = UIFactory::CreateButton(go, n::kRewardListFrameSprite, 0, 0);
    frame->SetDimensions(kFrameW, kFrameH);
    frame->SetDepth(-4);
    frame->SetSpriteType(1);
    if (frameObject)
        frameObject->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(float(kFrameW), float(kFrameH), 1));
    auto inner = UIFactory::CreateButton(go, n::kRewardListInnerSprite, 0, 0);
    inner->SetDimensions(kInnerW, kInnerH);
    inner->SetDepth(-3);
    auto title = UIFactory::CreateLabel(go, TextTable::GetTextById(kTitleText), -93, 155, 100, 30, 20);
    title->SetDepth(-2);
    title->SetEffectStyle(2);
    title->SetAlignment(2);
    title->SetEffectDistance(engine::Vector2(0.6f, 0.6f));
    title->SetColor(0, 1, 0, 1);
    okButton = UIFactory::CreateWidget(go, TextTable::GetTextById(kOkText), 0, -155, 90, 40, 24);
    okButton->SetDepth(-2);
    okButton->SetLabelEffect(2, 0.3764706f, 0.14117648f, 0, 1);
    okButton->onClick = uikit::UIObjectEventHandler::Callback(this, &RewardListPopup::OnOkClick);
    // Schedules a method by its name 0.05 seconds from now instead of calling it during the build.
    Invoke(n::kRewardListLayoutMethod, 0.05f);
}

void RewardListPopup::Layout() { transform()->SetLocalPosition(engine::Vector3(0, 0, -200)); }

void RewardListPopup::OnOkClick(engine::GameObject*) { Close(); }

void RewardListPopup::Fill(const net::MessageList<net::Msg1014>& prizes) {
    for (size_t i = 0; i < prizes.size(); ++i) {
        const net::Msg1014* prize = prizes[i].get();
        if (!prize) continue;
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetContextKind(kRewardListPopupCellContext);
        if (auto item = ui::ItemUtil::GetItemData(std::to_string(prize->itemId))) {
            // Amount and state belong to this prize, so they are written into the item before the
            // cell receives it.
            item->count = prize->amount;
            item->State = prize->state;
            cell->SetOrClearData(item);
            auto name = UIFactory::CreateLabel(cell->gameObject(), item->itemName, -35, -43, 100, 30, 20);
            name->SetColor(6 / 255.0f, 250 / 255.0f, 6 / 255.0f, 1);
            name->SetEffectStyle(2);
        } else {
            // No item of that id: the fixed picture with the count, and the
            // mark over it.
            cell->SetText(framework::AssetPaths::BundlePathMapped(n::kRewardListPictureBundle, n::kRewardListPicture,
                                                                  n::kRewardListPictureFolder));
            cell->SetCount(prize->amount);
            cell->ShowCountLabel(true);
            auto markObject = engine::GameObject::Create(n::kRewardListMarkName);
            // This object is made by hand, so it takes the cell's layer explicitly; cameras draw
            // by layer, and on another one the mark could be missing from the cell's view.
            markObject->SetLayer(cell->gameObject()->layer());
            engine::Transform* t = markObject->transform();
            t->SetParent(cell->transform(), false);
            t->SetLocalScale(engine::Vector3(1, 1, 1));
            t->SetLocalPosition(engine::Vector3(0, 0, 0));
            auto mark = markObject->AddComponent<ui::GameSprite>();
            mark->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
            mark->SetSpriteName(framework::AssetPaths::BundlePathMapped(
                n::kRewardListPictureBundle, n::kRewardListMarkPicture, n::kRewardListPictureFolder));
            mark->SetLocalScale(1, 1, 1);
            mark->SetLocalPosition(0, 0, 0);
            mark->SetDepth(-2);
            markObject->SetActive(true);
        }
        cell->SetShowMode(kRewardListPopupCellShowMode);
        // Uses the number of cells made so far, not i, so a null prize leaves no gap: with the
        // second of three prizes null, the third lands in place 1.
        const auto [x, y] = CellPosition(int32_t(cells.size()));
        cell->SetPosition(float(x), float(y), 0);
        cell->SetDepth(-2);
        cells.push_back(cell);
    }
}

}  // namespace features
