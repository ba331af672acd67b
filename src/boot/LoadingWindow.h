// The loading window: shown while the resource update runs. A background
// with a picture, a row of reward icons from the reward table, a progress
// bar, a status line (download speed and percentage), a tip line and two
// buttons: start (starts, pauses and resumes the downloads) and enter
// (active once the update allows entering the game). What it shows is
// computed by LoadingModel; the window draws it. It registers its
// LoadingMediator itself while open.
//
// The progress comes from a source (the update flow unless a caller gives
// another, as the tests do); the tick reads it every fifth tick of the
// main event channel and stops at exactly 100 %, and the speed is sampled
// once a second.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LoadingModel.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class SpriteButton;
class TextureView;
class ValueBar;
}  // namespace ui

namespace boot {

// The names of the window's parts, its texts and its notifications.
namespace loading {
inline constexpr const char* kWindowName = "LoadingWindow";
inline constexpr const char* kStartButtonName = "LoadingStartButton";
inline constexpr const char* kEnterButtonName = "LoadingEnterButton";
inline constexpr const char* kBackgroundName = "LoadingBackground";
inline constexpr const char* kPictureName = "LoadingPicture";
inline constexpr const char* kStatusLabelName = "LoadingStatus";
inline constexpr const char* kTipLabelName = "LoadingTip";
inline constexpr const char* kIconPrefix = "LoadingRewardFrame";
inline constexpr const char* kCellName = "LoadingRewardCell";
inline constexpr const char* kBackgroundSprite = "dev_panel";
inline constexpr const char* kIconFrameSprite = "dev_list_row";
inline constexpr const char* kBarSprite = "dev_title_bar";
// The picture, a file of the file folder (AssetPaths::SimplePath).
inline constexpr const char* kPictureFile = "loading_picture";
inline constexpr const char* kRewardTable = "update_rewards";
// The reward table: an object of item id -> {"count": N, "state": S}; the
// two numbers go to the item's amount and state.
inline constexpr const char* kRewardCountSuffix = ".count";
inline constexpr const char* kRewardStateSuffix = ".state";
// How the reward cells show their item: the item window's context kind
// of a tap and the cell's display option.
inline constexpr int32_t kRewardContextKind = 12;
inline constexpr int32_t kRewardShowMode = 2;
inline constexpr const char* kChannel = "main";
inline constexpr const char* kButtonCaption = "";
// Text-table keys.
inline constexpr const char* kStartCaptionKey = "update_start";
inline constexpr const char* kDownloadingCaptionKey = "update_downloading";
inline constexpr const char* kFinishedCaptionKey = "update_finished";
inline constexpr const char* kEnterCaptionKey = "update_enter";
inline constexpr const char* kStatusKey = "update_status";
inline constexpr int32_t kTipTextId = 105030;
// Sent at the end of the build and at the close (name only), and by the
// enter button.
inline constexpr const char* kWindowNotification = "LoadingWindowChanged";
inline constexpr framework::NotificationDef<> kEnterGame{"LoadingEnterGame"};
inline constexpr int32_t kWidth = 974;
inline constexpr int32_t kHeight = 535;
inline constexpr int32_t kIconStep = 109;
}  // namespace loading

// What the window reads of the update.
struct LoadingProgress {
    float percent = 0;
    int64_t downloadedKB = 0;
    bool downloading = false;
    bool finished = false;
};

class LoadingWindow : public ui::WindowBase, public ILoadingView {
public:
    using Source = std::function<LoadingProgress()>;
    // The update flow's state.
    static LoadingProgress FlowProgress();

    // Set before the window starts; empty: the update flow.
    Source source;
    // Pauses or resumes; empty: the update flow's start button rule.
    std::function<void()> onStart;

    void Build();
    void ShowFrame();
    void Refresh() override;
    void SetEnterEnabled(int32_t value) override;
    void OnStartClicked(engine::GameObject* clicked);
    void OnEnterClicked(engine::GameObject* clicked);
    void OnProgressTick();
    void SampleSpeed();
    void Close() override;

    const LoadingModel& model() const { return model_; }
    bool ticking() const { return ticking_; }

    engine::Handle<ui::ValueBar> progressBar;
    engine::Handle<ui::SpriteButton> startButton;
    engine::Handle<ui::SpriteButton> enterButton;
    std::vector<engine::Handle<ui::ItemIconCell>> iconCells;
    engine::Handle<uikit::UIAtlasSprite> backgroundSprite;
    engine::Handle<ui::TextureView> picture;
    engine::Handle<uikit::UILabel> statusLabel;
    engine::Handle<uikit::UILabel> tipLabel;

protected:
    void Awake() override;
    void OnBuilt() override;
    void OnDestroy() override;

private:
    LoadingProgress Read() const;
    void StopTicking();

    LoadingModel model_;
    std::shared_ptr<LoadingMediator> mediator_;
    bool ticking_ = false;
    bool built_ = false;
};

void RegisterLoadingTypes();

}  // namespace boot
