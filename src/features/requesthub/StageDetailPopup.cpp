/*
 * Shows the popup for one stage node and keeps it as the single live instance until it closes.
 * Instance() creates the object, Build() lays out its widgets, and Show() turns a JSON row into
 * three label texts and two reward cells. The texts are held in string members and reach the
 * labels through RefreshLabels(), so it does not matter whether the texts or the labels come
 * first. Show() also keeps the row, because a later enter click reads the status, page and node
 * from it. Both buttons end in OnClose(), which gives up the instance and destroys the object.
 */
#include "features/requesthub/StageDetailPopup.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "scene/state/SceneState.h"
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

constexpr int32_t kEnterText = 107813, kClosedText = 108030, kDetailText = 108025, kThirdTextA = 108026,
                  kThirdTextB = 108027;
constexpr int32_t kRewardSlots = 2;
// Show() steps the cells to the right: slot 0 sits at x -127, slot 1 at -127 + 124 = -3.
constexpr float kRewardX = -127, kRewardStep = 124, kRewardY = -101;

// Accepts a number stored as an integer or as text. A missing key, another JSON type, text that
// does not start with a number and a text value too large for int all give 0, so callers cannot
// tell these from a real 0. Parsing stops at the first character that does not fit: "12a" gives
// 12.
int32_t IntOf(const framework::JsonObject& row, const std::string& key) {
    const framework::JsonValue* v = row.Find(key);
    if (!v) return 0;
    if (v->IsInt()) return int32_t(v->AsInt());
    if (v->IsString()) {
        try {
            return std::stoi(v->AsString());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::string TextOf(const framework::JsonObject& row, const std::string& key) {
    const framework::JsonValue* v = row.Find(key);
    return v ? v->ToText() : std::string();
}

// Without player data the level counts as 0, so a requirement of 1 or more is shown as unmet.
int32_t OwnLevel() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, float x, float y) {
    auto label = ui::UIFactory::CreateLabel(parent, "", 0, 0, 100, 30, 20);
    label->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    label->SetFontSize(20);
    label->SetEffectStyle(uikit::UILabel::Effect::None);
    label->SetDepth(2);
    return label;
}

}  // namespace

StageDetailPopup* StageDetailPopup::Instance() {
    if (!instance_) {
        instance_ = ui::UIFactory::AddChildComponent<StageDetailPopup>(ui::GameObjectUtil::FindCached5(), 0, 0, 0);
        instance_->gameObject()->SetName(n::kHubStagePopupName);
        // A render panel of its own gives the popup its own depth, 10 above the one the window
        // manager hands out next.
        auto panel = instance_->gameObject()->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(ui::WindowManager::NextDepth() + 10);
    }
    return instance_.get();
}

void StageDetailPopup::Build() {
    engine::GameObject* go = gameObject();
    go->SetName(n::kHubStagePopupName);
    background = SizedSprite(go, n::kHubStagePopupBackSprite, 0, 0, 390, 333, -1);
    titleLabel = Label(go, -54, 131);
    detailLabel = Label(go, -165, 47);
    detailLabel->SetSpacingY(2);
    thirdLabel = Label(go, -165, -42);
    thirdLabel->SetColor(engine::Color(0, 0, 0, 1));
    titleBar = SizedSprite(go, n::kHubStagePopupTitleSprite, 0, 131, 300, 33, 1);
    innerFrame = SizedSprite(go, n::kHubStagePopupFrameSprite, 0, 0, 366, 306, 0);
    detailFrame = SizedSprite(go, n::kHubStagePopupDetailSprite, 0, 47, 348, 114, 0);
    enterButton = ui::UIFactory::CreateWidget(go, TextTable::GetTextById(kEnterText), 114, -104, 125, 60, 24);
    enterButton->SetSize(105, 50);
    enterButton->onClick = uikit::UIObjectEventHandler::Callback(this, &StageDetailPopup::OnEnterClicked);
    closeButton = ui::UIFactory::CreateWidget(go, "", 189, 162, 125, 60, 24);
    closeButton->gameObject()->SetName(ui::LiteralTable::kCloseSkin);
    closeButton->SetSize(73, 72);
    closeButton->SetSingleSprite(true);
    closeButton->spriteName = ui::LiteralTable::kCloseSkin;
    closeButton->SetDepth(2);
    closeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &StageDetailPopup::OnCloseClicked);
    built = true;
    // Show() may have stored its texts before the labels existed; this puts them on screen.
    RefreshLabels();
    GuideHook();
}

std::string StageDetailPopup::TimeText(int32_t status, int32_t seconds) {
    if (status == 0) return TextTable::GetTextById(kClosedText);
    // Reached only for a status other than 0, so a closed node never shows its limit. A negative
    // limit counts as no limit, as 0 does.
    if (seconds <= 0) return TextTable::GetText(n::kHubStageNoTimeText);
    // 125 seconds split into 2 minutes and 5 seconds, and the 5 takes the pad because it is below
    // 10. 75 seconds split into 1 and 15, and the 15 takes none.
    const int32_t s = seconds % 60;
    return std::string(n::kHubStageTimePad) + std::to_string(seconds / 60) + n::kHubStageTimeSeparator +
           (s < 10 ? n::kHubStageTimePad : "") + std::to_string(s);
}

void StageDetailPopup::Show(const framework::JsonObject& row) {
    nodeRow = row;
    titleText = TextOf(row, n::kHubStageTitleKey);
    const int32_t required = IntOf(row, n::kHubStageLevelKey);
    // A level equal to the requirement meets it: level 30 against 30 takes the met text, 29 the
    // unmet one. Only the wording depends on this; the enter button is not disabled.
    const char* prefix = OwnLevel() < required ? n::kHubStageLevelUnmet : n::kHubStageLevelMet;
    const std::string time = TimeText(IntOf(row, n::kHubStageStatusKey), IntOf(row, n::kHubStageTimeKey));
    detailText = TextTable::GetTextById(kDetailText) + TextOf(row, n::kHubStageNameKey) + TextTable::GetText(prefix) +
                 std::to_string(required) + time;
    thirdText = TextTable::GetTextById(kThirdTextA) + TextTable::GetTextById(kThirdTextB);
    // The same popup can be shown again for another node, so the cells of the previous row must go
    // first or the new ones would lie on top of them.
    for (auto& cell : rewardCells)
        if (cell) engine::Object::Destroy(cell->gameObject());
    rewardCells.clear();
    for (int32_t i = 0; i < kRewardSlots; ++i) {
        const std::string slot = std::to_string(i);
        // The slot number is part of the row's key: the id key followed by 0 or 1, and the count
        // key in the same way.
        auto item = ui::ItemUtil::GetItemDataFor(TextOf(row, n::kHubStageRewardIdKey + slot));
        if (item) item->count = IntOf(row, n::kHubStageRewardCountKey + slot);
        auto cell = ui::UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
        cell->gameObject()->SetName(n::kHubStageRewardCellPrefix + slot);
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetPosition(kRewardX + kRewardStep * float(i), kRewardY, 0);
        cell->SetShowMode(3);
        cell->SetContextKind(12);
        // A slot whose id gives no item still gets its cell, which is passed the empty item, so
        // rewardCells has one entry for each slot.
        cell->SetOrClearData(item);
        rewardCells.push_back(cell);
    }
    RefreshLabels();
}

void StageDetailPopup::RefreshLabels() {
    if (titleLabel) titleLabel->SetText(titleText);
    if (detailLabel) detailLabel->SetText(detailText);
    if (thirdLabel) thirdLabel->SetText(thirdText);
}

void StageDetailPopup::OnEnterClicked(engine::GameObject*) {
    if (IntOf(nodeRow, n::kHubStageStatusKey) == 1) {
        ShowNotice(TextTable::GetText(n::kHubStageClosedNodeNotice));
    } else {
        const int32_t page = IntOf(nodeRow, n::kHubStagePageKey), node = IntOf(nodeRow, n::kHubStageNodeKey);
        // Stored before the note goes out, so whoever handles it finds page and node already set.
        // The note carries them by position: map id, page, node.
        scene::SceneState::HubValue1 = page;
        scene::SceneState::HubValue2 = node;
        framework::Send(framework::AppFacade::Instance(), HubNote::Msg0225,
                        std::vector<int32_t>{kStageMapId, page, node});
    }
    OnClose();
}

void StageDetailPopup::OnCloseClicked(engine::GameObject*) { OnClose(); }

void StageDetailPopup::OnClose() {
    // The handle is cleared only while it still refers to this popup, so closing an older one
    // cannot drop a newer one. Once it is empty, the next Instance() call builds a fresh popup.
    if (instance_.get() == this) instance_ = {};
    engine::Object::Destroy(gameObject());
    SubView::OnClose();
}

// Hands the enter button to the guide while a guide session is active. Build() calls it last
// because the button must exist by then.
void StageDetailPopup::GuideHook() {
    if (GuideSession::IsActive() && enterButton) GuideSession::Start(enterButton->gameObject(), nullptr, 1, 0.01f);
}

}  // namespace features
