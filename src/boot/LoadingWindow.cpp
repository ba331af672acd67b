/*
 * Builds the widgets of the update's loading screen and keeps them in step with the download
 * progress. OnBuilt creates the parts and then registers the mediator, whose notifications come
 * back as Refresh and SetEnterEnabled. Two timers run beside that: a channel listener redraws the
 * bar and status, and a repeating call samples the speed. Each handler takes a fresh snapshot
 * through Read, lets the model decide, and applies the result to whichever widgets exist.
 * StopTicking ends both timers and is reached from the last tick, from Close and from OnDestroy.
 */
#include "LoadingWindow.h"

#include "UIAssetLoader.h"
#include "UpdateFlow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Facade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace boot {

namespace {

constexpr framework::NotificationDef<> kWindowChanged{loading::kWindowNotification};
// InvokeRepeating, CancelInvoke and the registration in RegisterLoadingTypes must all use this
// same name, since the repeating call is found by its text.
constexpr const char* kSampleMethod = "SampleSpeed";

engine::Handle<uikit::UILabel> MakeLabel(engine::GameObject* parent, const char* name, const std::string& text, float x,
                                         float y) {
    auto label = ui::UIFactory::CreateLabel(parent, "", 380, -400, 100, 30, 20);
    label->gameObject()->SetName(name);
    label->SetEffectStyle(0);
    label->SetEffectDistance(engine::Vector2(1, 1));
    label->SetPivot(3);
    label->SetAlignment(1);
    label->SetDepth(1);
    label->SetColor(21 / 255.0f, 84 / 255.0f, 21 / 255.0f, 1);
    label->SetText(text);
    label->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    return label;
}

// One number of a reward's entry; a value that does not read keeps the
// item's own and is logged.
int32_t RewardNumber(const framework::JsonValue& table, const std::string& key, const char* suffix, int32_t fallback) {
    // The key and suffix are joined to one path, so key "1001" with ".count" reads "1001.count".
    // Catching here keeps one bad number from ending the build of the whole window.
    try {
        return ui::ConfigPath::GetInt(&table, key + suffix);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("loading window: the reward " + key + suffix + " does not read: " + e.what());
        return fallback;
    }
}

}  // namespace

LoadingProgress LoadingWindow::FlowProgress() {
    const UpdateFlow& flow = UpdateFlow::Instance();
    LoadingProgress p;
    p.percent = flow.GetProgressPercent();
    p.downloadedKB = flow.GetDownloadedKB();
    p.downloading = flow.Downloading();
    p.finished = flow.Finished();
    return p;
}

LoadingProgress LoadingWindow::Read() const { return source ? source() : FlowProgress(); }

void LoadingWindow::Awake() { Init(loading::kWidth, loading::kHeight); }

void LoadingWindow::OnBuilt() {
    Build();
    ShowFrame();
    // Registered after Build, so a notification finds the start button and bar in place. The
    // mediator holds a plain pointer to this window, which is why Close and OnDestroy both take it
    // out of the facade.
    mediator_ = std::make_shared<LoadingMediator>(this);
    framework::Facade::InstanceBase().RegisterMediator(mediator_);
}

void LoadingWindow::ShowFrame() {
    if (titleBar) titleBar->gameObject()->SetActive(false);
    if (closeButton) closeButton->transform()->SetLocalPosition(engine::Vector3(890, -75, 0));
}

void LoadingWindow::Build() {
    // A second call would add the widgets, click handlers and channel listener again, so the flag
    // is set before any of them is made.
    if (built_) return;
    built_ = true;
    engine::GameObject* content = contentRoot.get();
    engine::GameObject* own = gameObject();

    startButton = ui::UIFactory::CreateWidget(content, loading::kButtonCaption, 0, 0, 125, 60, 24);
    startButton->SetPosition(809, -380, -10);
    startButton->gameObject()->SetName(loading::kStartButtonName);
    startButton->SetDepth(1);
    uikit::UIEventRelay::Get(startButton->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &LoadingWindow::OnStartClicked);

    // A bar that is already set is kept with its own size and position.
    if (!progressBar) {
        progressBar = ui::UIFactory::AddChildComponent<ui::ValueBar>(content, 0, 0, 0);
        progressBar->SetSize(600, 30);
        progressBar->SetMax(100);
        progressBar->SetValue(0);
        progressBar->SetText("");
        progressBar->SetBackgroundSprite(loading::kBarSprite);
        progressBar->SetPosition(125, -380);
        progressBar->SetDepth(1);
    }

    // Runs before the enter button and the labels exist, so here it reaches only the start button
    // and the bar. A flow that has already finished sets the bar to 100 at this point.
    Refresh();

    backgroundSprite = ui::UIFactory::CreateButton(own, loading::kBackgroundSprite, 485, -315);
    backgroundSprite->SetDimensions(795, 485);
    backgroundSprite->gameObject()->SetName(loading::kBackgroundName);
    backgroundSprite->SetDepth(0);

    picture = ui::UIFactory::AddChildComponent<ui::TextureView>(own, 0, 0, 0);
    picture->SetTextureName(framework::AssetPaths::SimplePath(loading::kPictureFile));
    picture->SetPosition(485, -233, 0);
    picture->SetSize(772, 295);
    picture->SetDepth(0);
    picture->gameObject()->SetName(loading::kPictureName);

    auto table = framework::ConfigTables::Instance().Get(loading::kRewardTable);
    iconCells.clear();
    // Without the reward table the window shows only the button, the bar,
    // the background and the picture.
    if (!table || !table->IsObject()) return;
    int i = 0;
    for (const auto& entry : table->AsObject()) {
        const std::string& key = entry.first;
        std::shared_ptr<framework::ItemData> item = ui::ItemUtil::GetItemDataFor(key);
        if (item) {
            item->count = RewardNumber(*table, key, loading::kRewardCountSuffix, item->count);
            item->State = RewardNumber(*table, key, loading::kRewardStateSuffix, item->State);
        } else {
            engine::Debug::LogWarning("loading window: the reward " + key + " is no item; its cell stays empty");
        }
        // The frame and its cell share this x. With a step of 109 the first three rewards sit at
        // 150, 259 and 368.
        const float x = float(loading::kIconStep * i + 150);
        auto frame = ui::UIFactory::CreateButton(content, loading::kIconFrameSprite, x, -450);
        frame->SetDimensions(90, 90);
        frame->SetDepth(1);
        frame->gameObject()->SetName(loading::kIconPrefix + std::to_string(i));
        auto cellObject = engine::GameObject::Create(loading::kCellName);
        cellObject->SetLayer(content->layer());
        cellObject->transform()->SetParent(content->transform(), false);
        auto cell = cellObject->AddComponent<ui::ItemIconCell>();
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetPosition(x, -450, -0.1f);
        // Above its frame sprite.
        cell->SetDepth(2);
        cell->SetContextKind(loading::kRewardContextKind);
        iconCells.push_back(cell);
        // A null item clears the cell, yet the cell still takes its place in the row and in
        // iconCells.
        cell->SetOrClearData(item);
        cell->SetShowMode(loading::kRewardShowMode);
        ++i;
    }

    enterButton = ui::UIFactory::CreateWidget(content, loading::kButtonCaption, 0, 0, 125, 60, 24);
    enterButton->SetPosition(809, -450, -10);
    enterButton->gameObject()->SetName(loading::kEnterButtonName);
    enterButton->SetDepth(1);
    enterButton->SetText(framework::TextTable::GetText(loading::kEnterCaptionKey));
    uikit::UIEventRelay::Get(enterButton->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &LoadingWindow::OnEnterClicked);
    // Starts disabled; SetEnterEnabled or Refresh turns it on once the stored value is 1 and the
    // flow is finished.
    enterButton->SetEnabled(false);

    statusLabel =
        MakeLabel(own, loading::kStatusLabelName, framework::TextTable::GetText(loading::kStatusKey), 540, -400);
    tipLabel =
        MakeLabel(own, loading::kTipLabelName, framework::TextTable::GetTextById(loading::kTipTextId), 165, -400);

    framework::EventChannels::Get(loading::kChannel)
        ->AddListener(5, 0, framework::ChannelListener(this, &LoadingWindow::OnProgressTick));
    // Set together with the listener, so StopTicking knows there is one to remove.
    ticking_ = true;
    // The first sample comes one second after the build; until then the status shows speed 0.
    InvokeRepeating(kSampleMethod, 1.0f, 1.0f);
    framework::Send(kWindowChanged);
}

void LoadingWindow::Refresh() {
    // No start button means Build has not made the parts yet, so there is nothing to draw on.
    if (!startButton) return;
    const LoadingProgress p = Read();
    LoadingButtons b = model_.Refresh({p.downloading, p.finished});
    startButton->SetEnabled(b.startActive);
    const char* key = b.startCaption == LoadingButtons::StartCaption::Finished      ? loading::kFinishedCaptionKey
                      : b.startCaption == LoadingButtons::StartCaption::Downloading ? loading::kDownloadingCaptionKey
                                                                                    : loading::kStartCaptionKey;
    startButton->SetText(framework::TextTable::GetText(key));
    // A finished flow either enables the enter button or, while entering is not allowed, hides the
    // tip. An unfinished one only makes sure the status line is visible.
    if (p.finished) {
        if (b.enterActive && enterButton)
            enterButton->SetEnabled(true);
        else if (!b.enterActive && tipLabel)
            tipLabel->gameObject()->SetActive(false);
    } else if (statusLabel) {
        statusLabel->gameObject()->SetActive(true);
    }
    // The model leaves -1 here while the flow is unfinished, so the value set by the last tick
    // stays; a finished flow gives 100.
    if (b.barValue >= 0 && progressBar) progressBar->SetValue(b.barValue);
}

void LoadingWindow::SetEnterEnabled(int32_t value) {
    // The model reads only the finished flag here, so downloading is passed as false. It is called
    // even without an enter button, because the stored value decides what a later Refresh does.
    bool active = model_.SetEnterEnabled(value, {false, Read().finished});
    if (enterButton) enterButton->SetEnabled(active);
}

void LoadingWindow::OnStartClicked(engine::GameObject*) {
    if (onStart)
        onStart();
    else
        LoadingModel::OnStartClicked(UpdateFlow::Instance());
    // Reads the state again after the click, so the caption follows a change the click made at
    // once.
    Refresh();
}

void LoadingWindow::OnEnterClicked(engine::GameObject*) {
    if (!enterButton) return;
    // The entering look is the button's own disabled sprite; its caption
    // stays. (Text 100354 is a claimed reward's caption, which this button
    // does not take.)
    enterButton->SetEnabled(false);
    framework::Send(loading::kEnterGame);
}

void LoadingWindow::OnProgressTick() {
    const LoadingProgress p = Read();
    LoadingTick t = model_.OnProgressTick(p.percent, framework::TextTable::GetTextById(kLoadingStatusTextId));
    if (progressBar) {
        progressBar->SetValue(t.barValue);
        progressBar->SetText("");
    }
    // Reached only at exactly 100. Refresh takes its own snapshot, so if the flow does not count
    // as finished yet, the finished caption waits for a later Refresh.
    if (t.stop) {
        Refresh();
        StopTicking();
    }
    // Set after the stop as well, so the final text with speed 0 and 100% is the one that remains.
    if (statusLabel) statusLabel->SetText(t.status);
}

// Passes the running total, not an amount per second; the model takes the difference itself.
void LoadingWindow::SampleSpeed() { model_.SampleSpeed(Read().downloadedKB); }

void LoadingWindow::StopTicking() {
    // The flag lets this run repeatedly, for example at 100%, then in Close, then in OnDestroy,
    // while the listener is removed once. The listener is rebuilt from the same object and method
    // as in Build, and the two must stay alike.
    if (ticking_)
        framework::EventChannels::Get(loading::kChannel)
            ->RemoveListener(framework::ChannelListener(this, &LoadingWindow::OnProgressTick));
    ticking_ = false;
    CancelInvoke(kSampleMethod);
}

void LoadingWindow::Close() {
    ui::WindowBase::Close();
    if (mediator_) framework::Facade::InstanceBase().RemoveMediator(kLoadingMediatorName);
    // Emptied so that OnDestroy after a Close does not remove the mediator a second time.
    mediator_.reset();
    StopTicking();
    // Sent last, when the mediator is gone and both timers have ended.
    framework::Send(kWindowChanged);
}

void LoadingWindow::OnDestroy() {
    ui::WindowBase::OnDestroy();
    // Repeats the cleanup for a window destroyed without Close; unlike Close, it sends no
    // notification.
    if (mediator_) framework::Facade::InstanceBase().RemoveMediator(kLoadingMediatorName);
    mediator_.reset();
    StopTicking();
}

void RegisterLoadingTypes() {
    // Makes repeated calls harmless: the classes are registered on the first call only.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Class<LoadingWindow>(loading::kWindowName)
        .Base<ui::WindowBase>()
        .Method(kSampleMethod, &LoadingWindow::SampleSpeed);
    engine::Class<UIAssetLoader>("UIAssetLoader").Base<engine::MonoBehaviour>();
}

}  // namespace boot
