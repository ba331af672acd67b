/*
 * Builds an event's introduction page once and waits for a single action. OnBuilt places the
 * frames, picture, texts, reward items and join button; no later refresh of them takes place here.
 * Pressing join sends one command to the hub and closes the window, with a flag that lets only the
 * first press through.
 */
#include "features/requesthub/HubEventIntroWindow.h"

#include "engine/core/GameObject.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

// Layout: frames and items in the content root's coordinates, the rest in
// the window's own.
constexpr float kFrameAX = 242, kFrameAY = -161, kFrameBX = 620, kFrameBY = -161, kFrameCX = 411, kFrameCY = -385;
constexpr int32_t kFrameAW = 410, kFrameAH = 280, kFrameBW = 334, kFrameBH = 280, kFrameCW = 750, kFrameCH = 151;
constexpr float kPictureX = 242, kPictureY = -210;
constexpr int32_t kPictureW = 407, kPictureH = 276;
constexpr int32_t kDescriptionX = 463, kDescriptionY = -141;
constexpr int32_t kRewardX = 48, kRewardY = -380;
constexpr int32_t kJoinX = 728, kJoinY = -477, kJoinW = 125, kJoinH = 60, kJoinFont = 24;
constexpr int32_t kItemSize = 70;

}  // namespace

void HubEventIntroWindow::OnBuilt() {
    Init(kWidth, kHeight);
    engine::GameObject* content = contentRoot.get();
    engine::GameObject* self = gameObject();
    // Creates a frame sprite at its own size and then stretches it to w by h; a sprite that could
    // not be made is passed over.
    auto frame = [&](const char* sprite, float x, float y, int32_t w, int32_t h) {
        if (auto f = ui::UIFactory::CreateButton(content, sprite, x, y)) f->SetDimensions(w, h);
    };
    frame(n::kHubEventIntroFrameA, kFrameAX, kFrameAY, kFrameAW, kFrameAH);
    frame(n::kHubEventIntroFrameB, kFrameBX, kFrameBY, kFrameBW, kFrameBH);
    // The first frame's sprite serves again here, stretched to 750 by 151 as a wide strip below
    // the other two.
    frame(n::kHubEventIntroFrameA, kFrameCX, kFrameCY, kFrameCW, kFrameCH);
    picture = ui::UIFactory::AddChildComponent<ui::CellGroupView>(self, kPictureX, kPictureY, 0);
    if (picture) {
        picture->SetSize(kPictureW, kPictureH);
        picture->SetFlag(false);
        picture->SetTextureName(framework::AssetPaths::SimplePath(n::kHubEventIntroPicture));
    }
    descriptionLabel = ui::UIFactory::CreateLabel(self, TextTable::GetText(n::kHubEventIntroDescription), kDescriptionX,
                                                  kDescriptionY, 100, 30, 20);
    descriptionLabel->SetSpacingY(3);
    descriptionLabel->SetEffectStyle(0);
    // Kept in a local handle only, because this heading is not changed after the build.
    auto reward =
        ui::UIFactory::CreateLabel(self, TextTable::GetText(n::kHubEventIntroReward), kRewardX, kRewardY, 100, 30, 20);
    reward->SetEffectStyle(0);
    joinButton = ui::UIFactory::CreateWidget(self, TextTable::GetText(n::kHubEventIntroJoin), kJoinX, kJoinY, kJoinW,
                                             kJoinH, kJoinFont);
    joinButton->onClick = uikit::UIObjectEventHandler::Callback(this, &HubEventIntroWindow::OnJoinClicked);
    for (size_t i = 0; i < kRewardItems.size(); ++i) {
        auto cell = ui::UIFactory::AddChildComponent<ui::ItemIconCell>(content, 0, 0, 0);
        // A cell that cannot be made leaves its items entry untouched and a gap in the row, since
        // the others keep their places.
        if (!cell) continue;
        // Without item data the cell still gets its size and place, so the row keeps its shape.
        if (auto item = ui::ItemUtil::GetItemData(std::to_string(kRewardItems[i]))) cell->SetData(item);
        cell->SetContextKind(12);
        cell->SetSize(kItemSize, kItemSize);
        // The position follows the index: the first cell sits at kFirstItemX and the third two
        // steps of kItemStep further along.
        cell->SetPosition(kFirstItemX + kItemStep * float(i), kItemY, 0);
        items[i] = cell;
    }
}

void HubEventIntroWindow::OnJoinClicked(engine::GameObject*) {
    // The first press closes the window; a second one while it goes sends nothing.
    if (joined_) return;
    // Set before the send, so a receiver that leads back here cannot cause a second command.
    // Nothing in these methods sets it back.
    joined_ = true;
    framework::Send(framework::AppFacade::Instance(), HubNote::Command10401511);
    Close();
}

// Adds nothing to the base window's close; closing without the join button sends no command.
void HubEventIntroWindow::Close() { ui::WindowBase::Close(); }

}  // namespace features
