/*
 * Shows one detail record as a window with a description, a value, a row of rewards, a countdown
 * and an action button. Once the widgets are built, the window sends a request for kind 6 and
 * registers its mediator. The mediator receives the record in a SpecialDetail note, stores it in
 * the window and calls Refresh, which fills the widgets and starts Tick on the main channel. A
 * change of the player's values sends the same request again. Closing takes the mediator out
 * before the reward grid is destroyed.
 */
#include "features/module24/Module24Kind6Window.h"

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
#include "features/module24/Module24RewardCell.h"
#include "features/module24/Module24WindowKit.h"
#include "features/module24/Module24Windows.h"
#include "features/module42/Module42Window.h"
#include "features/module65/Module65Data.h"
#include "features/names/FeatureNames.h"
#include "features/notes/OwnCharacterNotes.h"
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

// ---------------------------------------------------------------- kind 6

Module24Kind6Mediator::Module24Kind6Mediator(Module24Kind6Window* window) : WindowMediator(NAME, window) {}

// The names returned here must cover the notes HandleNotification tests for, because a mediator is
// only notified of the names it lists.
std::vector<std::string> Module24Kind6Mediator::ListNotificationInterests() {
    return {Module25Note::SpecialDetail.Name(), OwnCharacterNote::PlayerValuesChanged.Name()};
}

void Module24Kind6Mediator::HandleNotification(framework::INotification& notification) {
    // The window is not redrawn from the record it already holds. A new kind-6 request is sent,
    // since the progress shown comes from the record and not from the player's values.
    if (OwnCharacterNote::PlayerValuesChanged.Matches(notification)) {
        framework::Send(AppFacade::Instance(), Module25Note::OpenKind, 6);
    } else if (Module25Note::SpecialDetail.Matches(notification)) {
        Module24Kind6Window* window = Window();
        // The mediator can outlast its window, so a detail note that finds no window is dropped.
        if (!window) return;
        const auto* body = notification.Body().TryAs<std::shared_ptr<net::Msg1108>>();
        // A body of another type, or none, sets the record to null. Refresh then returns at once,
        // and OnAction has no entry id to send.
        window->record = body ? *body : nullptr;
        window->Refresh();
    }
}

Module24Kind6Window::Module24Kind6Window() = default;

// Defined here, where ScrollGrid is a complete type. The header only declares that class, and the
// unique_ptr member needs the full definition to delete it.
Module24Kind6Window::~Module24Kind6Window() = default;

void Module24Kind6Window::OnBuilt() {
    // The widgets must exist before a record can be shown, so building comes before the request
    // and the mediator.
    BuildWindow();
    framework::Send(AppFacade::Instance(), Module25Note::OpenKind, 6);
    AppFacade::Instance().RegisterMediator(std::make_shared<Module24Kind6Mediator>(this));
}

void Module24Kind6Window::BuildWindow() {
    Init(974, 535);
    // The base window's own close button and background are hidden, and closeIcon below does the
    // closing instead.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    if (background) background->gameObject()->SetActive(false);
    // Widgets go under the content root if there is one, otherwise straight under the window's
    // object.
    engine::GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    closeIcon = UIFactory::CreateIconCell(
        content, n::kModule24CloseIconName, n::kModule24CloseSprite, n::kModule24CloseSprite, "", 840, -109,
        uikit::UIObjectEventHandler::Callback(this, &Module24Kind6Window::OnCloseClicked), ui::widgets::kSharedAtlasKey,
        true);
    if (closeIcon) closeIcon->SetDepth(10);
    picture =
        UIFactory::CreateTextureView(prefabChild ? prefabChild.get() : content,
                                     framework::AssetPaths::SimplePath(n::kModule24Kind6Picture), 492, -289, 0, 0, 0);
    descriptionLabel = Label(content, "", 430, -232, 397, 48, 20, 1);
    descriptionLabel->SetGradient(true);
    // Colour channels run from 0 to 1, so byte values are divided by 255: 194 becomes about 0.76.
    descriptionLabel->SetGradientTop(engine::Color(250 / 255.0f, 249 / 255.0f, 221 / 255.0f, 1));
    descriptionLabel->SetGradientBottom(engine::Color(194 / 255.0f, 235 / 255.0f, 120 / 255.0f, 1));
    descriptionLabel->SetEffectStyle(0);
    descriptionLabel->SetOverflowMethod(0);
    descriptionLabel->SetDimensions(397, 48);
    valueLabel = Label(content, "", 668, -417, 169, 20, 20, 1);
    valueLabel->SetOverflowMethod(0);
    valueLabel->SetDimensions(169, 20);
    countdownLabel = Label(content, "", 350, -417, 100, 30, 20, 1);
    countdownLabel->SetColor(1, 0, 0, 1);
    actionButton = UIFactory::CreateIconCell(
        content, "Module24Kind6Action", n::kModule24ButtonSprite, n::kModule24ButtonSprite, "", 583, -417,
        uikit::UIObjectEventHandler::Callback(this, &Module24Kind6Window::OnAction), ui::widgets::kSharedAtlasKey,
        true);
    if (actionButton) {
        actionButton->SetSize(153, 55);
        // The caption: larger than the default, white, at the button's centre.
        actionButton->labelFontSize = 24;
        actionButton->SetPartColor(1, 1, 1, 1);
        actionButton->SetPartPosition(0, 0, 0);
        actionButton->SetDepth(1);
    }
    rewardGrid =
        std::make_unique<ui::ScrollGrid>(content, ui::ScrollGrid::HORIZONTAL, "Module24Kind6Rewards", 170, -2, 422, 86);
    rewardGrid->SetupCells<Module24RewardCell>(85, 85, 1, 1, 0, 0);
    rewardGrid->SetLayout(430, -308, 0);
    rewardGrid->SetScrollBarVisible(false);
    // One above the window's panel depth, so that the rewards are drawn over the window and not
    // behind it.
    rewardGrid->SetDepth(GetPanelDepth() + 1);
    rewardGrid->EnableCulling(40, 40);
}

void Module24Kind6Window::Refresh() {
    // A missing valueLabel means that BuildWindow has not run yet, so this one test stands for all
    // the labels used below.
    if (!record || !valueLabel) return;
    valueLabel->SetText(std::string(n::kModule24ValueOpen) + D(record->progress) + n::kModule24ValueClose);
    // Only the first task counts here: its first value fills the description's placeholder and its
    // rewards fill the grid. With no task, or a null one, the argument is empty and the grid is
    // cleared.
    const net::Msg1109* first = record->tasks.empty() ? nullptr : record->tasks[0].get();
    const std::string argument = first && !first->values.empty() ? D(first->values[0]) : "";
    // The server's description is a format text: filled safely, whatever it holds.
    descriptionLabel->SetText(FormatIndexedSafe(record->description, {argument}));
    // The caption follows the same flag that OnAction tests, so the two must be changed together
    // or the button would announce the wrong action.
    if (actionButton) actionButton->SetText(Id(Module24Detail::SetValueAllowed ? 100105 : 100905), false);
    // Null rewards and rewards for which ItemOf yields nothing are left out, so the grid can hold
    // fewer cells than the task has rewards.
    std::vector<engine::Value> items;
    if (first)
        for (const auto& r : first->rewards)
            if (r)
                if (auto item = ItemOf(*r)) items.emplace_back(item);
    rewardGrid->Reload(std::move(items));
    // The subtraction is done in 64 bits. An end time of 1000 and a server time of 940 leave 60.
    const int64_t left = record->endTime - int64_t(record->serverTime);
    // The difference is clamped before it is narrowed, because a value beyond 32 bits would
    // otherwise wrap and could turn a distant end into a past one.
    remaining = left > INT32_MAX ? INT32_MAX : left < INT32_MIN ? INT32_MIN : int32_t(left);
    countdownLabel->SetText(std::string(n::kModule24CountdownPrefix) +
                            framework::DateTimeText::Instance().FormatHourMinSec(remaining));
    // The current value is already on screen, so the first Tick has to show the next one: 60 is
    // shown here and 59 there.
    --remaining;
    MainChannel()->AddListener(30, 2147483647, framework::ChannelListener(this, &Module24Kind6Window::Tick));
}

// Shows the remaining time, counts down and only then tests for the end. With 1 left it shows 1
// and stores 0. The next call formats 0, reaches -1, puts the ended text in its place and removes
// the listener. A record that was already past its end gets the ended text on the first call.
void Module24Kind6Window::Tick() {
    // Once the label is gone there is nothing to update, so the listener takes itself off the
    // channel.
    if (!countdownLabel) {
        MainChannel()->RemoveListener(framework::ChannelListener(this, &Module24Kind6Window::Tick));
        return;
    }
    countdownLabel->SetText(std::string(n::kModule24CountdownPrefix) +
                            framework::DateTimeText::Instance().FormatHourMinSec(remaining));
    --remaining;
    if (remaining < 0) {
        countdownLabel->SetText(TextTable::GetText(n::kModule24CountdownEnded));
        MainChannel()->RemoveListener(framework::ChannelListener(this, &Module24Kind6Window::Tick));
    }
}

// With the flag set, the button sends the entry's id in a SetValue note. Otherwise it opens the
// window named by kModule24TopUpWindow, which needs no record.
void Module24Kind6Window::OnAction(engine::GameObject*) {
    if (Module24Detail::SetValueAllowed) {
        // Before any record there is no entry to act on.
        if (record) framework::Send(AppFacade::Instance(), Module25Note::SetValue, record->entryId);
        return;
    }
    OpenRequest(n::kModule24TopUpWindow, 0, 0);
}

void Module24Kind6Window::Close() {
    // Removed first, so that no further note reaches the window while it is being taken apart.
    AppFacade::Instance().RemoveMediator(Module24Kind6Mediator::NAME);
    // The test lets Close run before the grid was built, or a second time. Destroy must come
    // before reset, which frees the grid object itself.
    if (rewardGrid) {
        rewardGrid->Destroy();
        rewardGrid.reset();
    }
    WindowBase::Close();
}

}  // namespace features
