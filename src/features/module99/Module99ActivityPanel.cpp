/*
 * Builds the activities page: a grid of activity cells, a second grid with the chosen activity's
 * rewards, its detail text and a text field with a submit button. Opening the page posts
 * RequestActivities; ShowActivities then fills the upper grid, and the first cell that receives an
 * activity announces it with ShowActivity. ShowRewards fills the lower part for one activity, and
 * a click on another cell posts ShowActivity again. The highlight and the flag that limits the
 * automatic choice to one cell are static members of Module99Data, so the cells share them and
 * OnClose has to reset them.
 */
#include "features/module99/Module99ActivityPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemRecords.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module99/Module99Names.h"
#include "features/module99/Module99WindowKit.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1056.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TwoStateToggle.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/DelayedWindowOpener.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// Text ids. kTextRewardCaption and kTextNoActivity take turns in the same label, listLabel, while
// kTextEmptyInput is shown as a notice.
constexpr int32_t kTextActivityCaption = 101329, kTextInputCaption = 101330, kTextSubmit = 101331;
constexpr int32_t kTextRewardCaption = 101332, kTextNoActivity = 101333, kTextEmptyInput = 101334;
}  // namespace

// ================================================================ activity cells

void Module99ActivityCell::Build() {
    // Set on every Build, while the widgets below are created just when their handle is empty, so
    // a repeated Build keeps the existing ones.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module99ActivityCell::OnClick);
    ListCell::Build();
    engine::GameObject* go = gameObject();
    if (!cellBackground) cellBackground = Sprite(go, n::kModule99CellSprite, 100, 0, 249, 207, 1);
    if (!titleBand) titleBand = Sprite(go, n::kModule99BarSprite, 100, 78, 192, 32, 2);
    if (!activityLabel) {
        activityLabel = UIFactory::CreateLabelStyled(go, "", 100, 78, 100, 30, 20);
        activityLabel->SetAlignment(2);
        activityLabel->SetPivot(kPivotCentre);
        // Placed again after the pivot change, so that the label's centre lies at 100, 78, the
        // same coordinates the title band gets.
        activityLabel->transform()->SetLocalPosition(Vector3(100, 78, 0));
        activityLabel->SetDepth(3);
        activityLabel->SetEffectStyle(2);
    }
    if (!pictureSprite) pictureSprite = Sprite(go, n::kModule99IconSprite, 100, -10, 113, 120, 3);
}

// A value of another type leaves the activity null; such a cell neither selects itself nor posts
// on a click.
void Module99ActivityCell::SetData(const engine::Value& data) {
    const Module99ActivityPtr* entry = data.TryAs<Module99ActivityPtr>();
    activity = entry ? *entry : nullptr;
    // Build creates label and picture together, so testing the label covers the picture too.
    if (activity && activityLabel) {
        activityLabel->SetText(activity->label);
        pictureSprite->SetSpriteName(Dec(activity->icon));
    }
    // A cell without an activity selects nothing: the panel that hears the
    // selection reads the activity's rewards and detail text.
    if (!Module99Data::activitySelected && activity) {
        Module99Data::ShowLargeHighlight(gameObject(), true, 0);
        // Taken before the post, so cells filled while the note is being handled do not select
        // themselves as well. With three activities, the first cell filled posts and the other two
        // find the flag set. It stays set until OnClose, so a reload of the list leaves the choice
        // alone.
        Module99Data::activitySelected = true;
        Post(Module99Note::ShowActivity, activity);
    }
}

// Leaves activitySelected alone, since that flag governs just the automatic first choice. Clicking
// the chosen cell again posts its activity again.
void Module99ActivityCell::OnClick(engine::GameObject* clicked) {
    Module99Data::ShowLargeHighlight(clicked ? clicked : gameObject(), true, 0);
    if (activity) Post(Module99Note::ShowActivity, activity);
}

void Module99RewardCell::Build() {
    // The overlay is a child of the icon and is made with it, so this one test guards both.
    if (!itemIcon) {
        itemIcon = IconCell(gameObject(), ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize, 40, 3);
        itemIcon->SetContextKind(12);
        itemIcon->SetShowMode(2);
        overlaySprite = UIFactory::CreateSpriteScaled(itemIcon->gameObject(), 0, 0);
        overlaySprite->SetDepth(1);
    }
    ListCell::Build();
}

void Module99RewardCell::SetData(const engine::Value& data) {
    const auto* entry = data.TryAs<std::shared_ptr<framework::ItemData>>();
    item = entry ? *entry : nullptr;
    // A null item is handed on as well, so that a reused cell does not go on showing its former
    // reward.
    if (itemIcon) itemIcon->SetOrClearData(item);
    // With the cell's own collider off, pointer hits can land only on what lies inside it, such as
    // the icon.
    if (collider) collider->SetEnabled(false);
}

// ================================================================ activity panel

Module99ActivityPanel::Module99ActivityPanel() = default;
Module99ActivityPanel::~Module99ActivityPanel() = default;

void Module99ActivityPanel::OnInit() {
    SubView::OnInit();
    engine::GameObject* go = gameObject();
    if (!background) {
        background = UIFactory::CreateButton(go, n::kModule99PanelSprite, 571, -327);
        background->SetDimensions(800, 476);
    }
    // Creates a label only if its handle is still empty. The styling calls that follow each use
    // are outside this guard and run on every OnInit.
    auto label = [&](engine::Handle<uikit::UILabel>& l, const std::string& text, int32_t x, int32_t y, bool dark) {
        if (l) return;
        l = dark ? UIFactory::CreateLabelC(go, text, x, y, 100, 30, 20)
                 : UIFactory::CreateLabel(go, text, x, y, 100, 30, 20);
    };
    label(listTitleLabel, Text(kTextActivityCaption), 523, -115, false);
    listTitleLabel->SetDepth(2);
    listTitleLabel->SetFontSize(24);
    listTitleLabel->SetEffectStyle(0);
    label(listLabel, "", 218, -370, false);
    listLabel->SetFontSize(24);
    listLabel->SetColor(kBlack);
    listLabel->SetEffectStyle(0);
    label(detailTextLabel, "", 222, -494, true);
    detailTextLabel->SetColor(kBlack);
    label(inputTitleLabel, Text(kTextInputCaption), 274, -532, false);
    // The caption, the field and the button start hidden; ShowActivities reveals them once there
    // is at least one activity, so no text can be entered before that.
    inputTitleLabel->gameObject()->SetActive(false);
    inputTitleLabel->SetFontSize(24);
    inputTitleLabel->SetColor(kBlack);
    inputTitleLabel->SetEffectStyle(0);
    if (!bandSprite) bandSprite = Sprite(go, n::kModule99BarSprite, 571, -115, 400, 33, 1);
    if (!inputField) {
        inputField = UIFactory::CreateInputField(go, 570, -514, 250, 30);
        inputField->SetDepth(1);
        inputField->gameObject()->SetName(n::kModule99InputFieldName);
        inputField->gameObject()->SetActive(false);
    }
    if (!submitButton) {
        submitButton = UIFactory::CreateWidget(go, Text(kTextSubmit), 894, -527, 120, 52, 24);
        submitButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module99ActivityPanel::OnSubmitClicked);
        submitButton->gameObject()->SetName(n::kModule99SubmitButtonName);
        submitButton->gameObject()->SetActive(false);
    }
    BuildTitle(go, titleBar, titleLabel, kTextActivityTitle, 495, -56);
    if (!activityGrid) {
        activityGrid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule99ActivityGridName, 358,
                                                        -2, 788, 216);
        activityGrid->SetupCells<Module99ActivityCell>(212, 263, 1, 1, 0, 100);
        activityGrid->SetLayout(211, -243, 0);
        // Puts the grid one step above the window. The depth is read once, at creation:
        // windowDepth must be set before OnInit, and a later change does not reach the grid.
        activityGrid->SetDepth(Module99Data::windowDepth + 1);
        activityGrid->SetScrollBarVisible(false);
    }
    if (!rewardGrid) {
        rewardGrid =
            std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule99RewardGridName, 349, 0, 714, 82);
        rewardGrid->SetupCells<Module99RewardCell>(75, 100, 1, 1, 0, 38);
        rewardGrid->SetLayout(220, -432, 0);
        rewardGrid->SetDepth(Module99Data::windowDepth + 1);
        rewardGrid->SetScrollBarVisible(false);
    }
    // Comes last because the answer is shown in the widgets built above. It is posted on each
    // OnInit, even if they already existed.
    Post(Module99Note::RequestActivities);
}

void Module99ActivityPanel::ShowActivities(const std::vector<Module99ActivityPtr>& list) {
    const bool any = !list.empty();
    if (any) {
        std::vector<engine::Value> values;
        // The cells look for exactly this pointer type in the value; wrapped as anything else, the
        // entry would count as no activity.
        for (const auto& entry : list) values.emplace_back(entry);
        if (activityGrid) activityGrid->Reload(std::move(values));
    }
    if (listLabel) {
        // One label does two jobs: at 218, -370 it is the caption over the reward grid, whose
        // layout starts at -432; with an empty list it moves to 400, -250 and says that there is
        // no activity.
        Place(listLabel.get(), any ? 218 : 400, any ? -370 : -250, 0);
        listLabel->SetText(Text(any ? kTextRewardCaption : kTextNoActivity));
    }
    for (engine::Component* c :
         std::initializer_list<engine::Component*>{inputTitleLabel.get(), inputField.get(), submitButton.get()})
        if (c) c->gameObject()->SetActive(any);
}

// An empty item list is passed to the grid too, so the rewards of the previously chosen activity
// do not remain beside the new detail text.
void Module99ActivityPanel::ShowRewards(const std::vector<std::shared_ptr<framework::ItemData>>& items,
                                        const Module99ActivityEntry& activity) {
    std::vector<engine::Value> values;
    for (const auto& item : items) values.emplace_back(item);
    if (rewardGrid) rewardGrid->Reload(std::move(values));
    if (detailTextLabel) detailTextLabel->SetText(activity.detailText);
}

// A missing field is treated like an empty one: a notice appears and nothing is posted. Spaces
// alone count as text. The note carries only the text, not the chosen activity's id.
void Module99ActivityPanel::OnSubmitClicked(engine::GameObject*) {
    const std::string text = inputField ? inputField->GetText() : "";
    if (text.empty()) {
        ShowNotice(Text(kTextEmptyInput));
        return;
    }
    Post(Module99Note::SubmitText, text);
}

void Module99ActivityPanel::OnClose() {
    // Lets the first cell select itself again at the next opening.
    Module99Data::activitySelected = false;
    if (Module99Data::largeHighlight) engine::Object::Destroy(Module99Data::largeHighlight->gameObject());
    // The handle is static and outlives the panel, so it is emptied here rather than left
    // referring to the destroyed sprite.
    Module99Data::largeHighlight = {};
    if (activityGrid) activityGrid->Destroy();
    if (rewardGrid) rewardGrid->Destroy();
    SubView::OnClose();
}

}  // namespace features
