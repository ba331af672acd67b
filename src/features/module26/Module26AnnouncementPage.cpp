/*
 * Shows the server's announcement as a title, a scrolling text, a row of reward icons and a claim
 * button. OnInit builds the widgets and then asks for the announcement by notification; the
 * content arrives later through SetData, which may run again and then replaces what is shown. The
 * page keeps the last announcement and handles to its reward cells, and these cells are released
 * before new ones are made and again on closing. A tap on the button only sends a notification,
 * and the button's look follows the claim state or MarkClaimed.
 */
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module26/Module26.h"
#include "features/module26/Module26Names.h"
#include "features/module26/Module26Panel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

namespace {
constexpr int32_t kHeadingText = 107142, kClaimText = 101181, kAnnouncementPageClaimedText = 101182;
constexpr int32_t kRewardKind = 12, kRewardShowMode = 2;
// Reward k stands at x = 250 + 82 * k, so the first three are at 250, 332 and 414, all at the same
// height.
constexpr float kRewardX = 250, kRewardStep = 82, kRewardY = -485;
constexpr const char* kLineSeparator = "\n";
constexpr const char* kRewardNamePrefix = "Reward";
constexpr const char* kRewardNameMiddle = "_";
constexpr const char *kBackdropName = "AnnouncementBackdrop", *kHeadingName = "AnnouncementHeading",
                     *kTextFrameName = "AnnouncementFrame", *kTitleName = "AnnouncementTitle",
                     *kTextName = "AnnouncementText", *kClaimName = "AnnouncementClaim";
}  // namespace

void Module26AnnouncementPage::OnInit() {
    rewardCells.clear();
    // An empty announcement stands in until the real one arrives, so reply is not null in the
    // meantime.
    reply = std::make_shared<Module26Announcement>();
    transform()->SetLocalPosition(Vector3(0, 15, 0));
    Build();
    // Sent after Build, so the widgets exist by the time an answer is passed to SetData.
    framework::Send(framework::AppFacade::Instance(), Module26Note::FetchAnnouncement);
}

void Module26AnnouncementPage::Build() {
    panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(depth);
    contentRoot = UIFactory::AddChildAt(gameObject(), 0, 0, -0.2f);
    contentRoot->SetName(n::kModule26ContentRootName);
    engine::GameObject* root = contentRoot.get();
    backdrop = UIFactory::CreateButton(root, n::kModule26BackdropSprite, 577, -295);
    backdrop->SetDimensions(782, 470);
    backdrop->SetDepth(0);
    backdrop->gameObject()->SetName(kBackdropName);
    heading = UIFactory::CreateLabelFit(root, TextTable::GetTextById(kHeadingText), 565, -80);
    heading->SetDepth(1);
    heading->gameObject()->SetName(kHeadingName);
    textFrame = UIFactory::CreateButton(root, n::kModule26SectionSprite, 578, -270);
    textFrame->SetDimensions(756, 345);
    textFrame->SetDepth(1);
    textFrame->gameObject()->SetName(kTextFrameName);
    titleLabel = UIFactory::CreateLabel(root, "", 565, -116, 100, 30, 20);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    // The position is set again after the pivot, so that the point given is where the label's
    // centre lies, whatever the pivot change did to the position.
    titleLabel->transform()->SetLocalPosition(engine::Vector3(565, -116, 0));
    titleLabel->SetDepth(2);
    titleLabel->gameObject()->SetName(kTitleName);
    textLabel = UIFactory::CreateLabel(root, "", 210, -146, 715, 100, 20);
    textLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    textLabel->transform()->SetLocalPosition(engine::Vector3(210, -146, 0));
    textLabel->SetOverflowMethod(3);
    // The label was made to fit its empty text: the lines wrap at the
    // frame's width again, and the height follows the text.
    textLabel->SetDimensions(715, 100);
    textLabel->SetEffectStyle(0);
    textLabel->SetSpacingY(5);
    textLabel->SetDepth(2);
    textLabel->gameObject()->SetName(kTextName);
    // The text scrolls up and down inside the frame: the label is its own
    // clipped panel, dragged along y by its collider.
    engine::GameObject* text = textLabel->gameObject();
    textPanel = text->AddComponent<uikit::UIRenderPanel>();
    // The text has a panel of its own, five above the page's depth, because the clipping must cut
    // the text alone and not the frame or the button.
    textPanel->SetDepth(depth + 5);
    textPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    textPanel->SetBaseClipRegion(engine::Vector4(361, -144, 746, 302));
    textCollider = text->AddComponent<engine::BoxCollider>();
    // A provisional drag area for the time before any text is set; SetData fits it to the printed
    // height.
    textCollider->SetCenter(Vector3(271, -90, 0));
    textCollider->SetSize(Vector3(565, 200, 0));
    auto drag = text->AddComponent<uikit::UILegacyDragPanel>();
    drag->axisScale = Vector3(0, 1, 0);
    drag->keepInsidePanel = true;
    text->AddComponent<uikit::UILegacyDragContents>()->dragPanel = drag;
    // The label carries an event relay as the auto-action page's switch label does.
    uikit::UIEventRelay::Get(text);
    // Attached to the page's object and not to contentRoot, as the reward cells are, so moving or
    // hiding contentRoot leaves the button and the rewards where they are.
    claimButton = UIFactory::CreateWidget(gameObject(), TextTable::GetTextById(kClaimText), 880, -485, 125, 60, 24);
    claimButton->SetDepth(1);
    claimButton->gameObject()->SetName(kClaimName);
    claimButton->SetLabelEffect(2, 0.3764706f, 0.14117648f, 0, 1);
    claimButton->SetText(TextTable::GetTextById(kClaimText));
    uikit::UIEventRelay::Get(claimButton->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module26AnnouncementPage::OnClaimClick);
}

void Module26AnnouncementPage::SetData(const engine::Value& data) {
    const auto* t = data.TryAs<std::shared_ptr<Module26Announcement>>();
    // Data of another type or a null announcement leaves the page as it was.
    if (!t || !*t) return;
    reply = *t;
    if (titleLabel) titleLabel->SetText(reply->title);
    // A second announcement replaces the first one's text and rewards.
    std::string text;
    for (const std::string& line : reply->lines) text += line + kLineSeparator;
    if (textLabel) textLabel->SetText(text);
    // The drag area covers the whole text.
    if (textLabel && textCollider) {
        // Measured after SetText, since the height depends on the new text. The label hangs down
        // from its top-left pivot, so the centre lies half the height below it: a height of 300
        // gives a centre at y = -150 and an area from 0 to -300.
        const float h = textLabel->GetPrintedSize().y;
        textCollider->SetCenter(Vector3(360, -h * 0.5f, -1));
        textCollider->SetSize(Vector3(715, h, 0));
    }
    // Without this, the cells of an earlier announcement would stay under the new ones, as both
    // rows start at the same x.
    ReleaseRewards();
    for (size_t k = 0; k < reply->rewards.size(); ++k) {
        const Module26Reward& r = reply->rewards[k];
        std::shared_ptr<framework::ItemData> item;
        // An id that makes the lookup throw costs only its own icon: the cell is still created,
        // without an item, and the rewards after it keep their places.
        try {
            item = ui::ItemUtil::GetItemData(std::to_string(r.itemId));
        } catch (const std::exception&) {
            item = nullptr;
        }
        if (item) {
            item->Index = r.index;
            item->count = r.amount;
            item->State = r.state;
        }
        const std::string name = kRewardNamePrefix + std::to_string(k) + kRewardNameMiddle + std::to_string(k);
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), kRewardX + kRewardStep * float(k),
                                                                   kRewardY, 0);
        cell->gameObject()->SetName(name);
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetContextKind(kRewardKind);
        cell->SetShowMode(kRewardShowMode);
        cell->SetOrClearData(item);
        // The rewards take no taps: the cell's collider is made off when it builds.
        cell->SetTouchable(false);
        rewardCells.push_back(engine::Handle<engine::GameObject>(cell->gameObject()));
    }
    if (!claimButton) return;
    // There are three outcomes: claimed shows the claimed text with the button off, claimable
    // shows the claim text with it on, and any other state shows the claim text with it off.
    if (reply->claimState == kClaimedState) {
        claimButton->SetText(TextTable::GetTextById(kAnnouncementPageClaimedText));
        claimButton->SetEnabled(false);
    } else {
        claimButton->SetText(TextTable::GetTextById(kClaimText));
        claimButton->SetEnabled(reply->claimState == kClaimableState);
    }
}

// Leaves the button as it is; only MarkClaimed or the next SetData changes it.
void Module26AnnouncementPage::OnClaimClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module26Note::Claim);
}

void Module26AnnouncementPage::MarkClaimed() {
    if (!claimButton) return;
    claimButton->SetText(TextTable::GetTextById(kClaimText));
    claimButton->SetEnabled(false);
}

// Each icon is released before its object is destroyed, while the component can still be reached.
// The list is emptied at the end, so a second call, such as closing after an update, does not
// touch old cells.
void Module26AnnouncementPage::ReleaseRewards() {
    for (auto& cell : rewardCells) {
        if (!cell) continue;
        if (auto icon = cell->GetComponent<ui::ItemIconCell>()) icon->Release();
        engine::Object::Destroy(cell.get());
    }
    rewardCells.clear();
}

void Module26AnnouncementPage::OnClose() {
    // Done before the base class closes the view, while the page still holds its cells.
    ReleaseRewards();
    textFrame = nullptr;
    backdrop = nullptr;
    SubView::OnClose();
}

}  // namespace features
