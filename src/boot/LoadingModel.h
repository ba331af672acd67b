// What the loading window shows and does, without its drawing: the button
// states of a refresh, the progress tick (bar value, status text, when it
// stops), the download speed samples, the start button's pause/resume, and
// the mediator that connects a loading view to the facade.
//
// The window itself (a WindowBase of the window framework: background,
// picture, reward icons, bar, labels, buttons) implements ILoadingView and
// draws what this model computes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"

namespace boot {

class UpdateFlow;

// Sent by the update flow when its downloads start and when it finishes.
inline constexpr framework::NotificationDef<> kUpdateRefresh{"UpdateRefresh"};
// Whether the update allows entering the game: 1 yes, anything else no.
inline constexpr framework::NotificationDef<int32_t> kLoadingEnterEnabled{"LoadingEnterEnabled"};
inline constexpr const char* kLoadingMediatorName = "LoadingMediator";
// Text ids and keys of the window's texts.
inline constexpr int32_t kLoadingStatusTextId = 110474;
inline constexpr const char* kSpeedUnitText = "KB/s  ";
inline constexpr const char* kPercentText = "%";

class ILoadingView {
public:
    virtual ~ILoadingView() = default;
    virtual void SetEnterEnabled(int32_t value) = 0;
    virtual void Refresh() = 0;
};

// The flow's state as the window reads it.
struct LoadingFlowState {
    bool downloading = false;
    bool finished = false;
};

struct LoadingButtons {
    bool startActive = true;
    enum class StartCaption { Start, Downloading, Finished } startCaption = StartCaption::Start;
    bool enterActive = false;
    bool hideTip = false;
    bool showStatus = false;
    int barValue = -1;  // -1: unchanged
};

struct LoadingTick {
    int barValue = 0;
    std::string status;
    bool stop = false;  // exactly 100: the tick and the speed sampling end
};

class LoadingModel {
public:
    LoadingButtons Refresh(const LoadingFlowState& flow) const;
    // Stores the value; the enter button is active only with 1 and a finished flow.
    bool SetEnterEnabled(int32_t value, const LoadingFlowState& flow);
    // `statusPrefix`: the text of kLoadingStatusTextId.
    LoadingTick OnProgressTick(float percent, const std::string& statusPrefix);
    // Kilobytes downloaded now; the speed is the difference to the last sample.
    void SampleSpeed(int64_t downloadedKB);
    int32_t speed() const { return speed_; }

    // The start button: pauses running downloads, else starts them (forced).
    static void OnStartClicked(UpdateFlow& flow);

private:
    bool enterEnabled_ = false;
    int32_t speed_ = 0;
    int64_t lastKB_ = 0;
};

class LoadingMediator : public framework::Mediator {
public:
    explicit LoadingMediator(ILoadingView* view) : Mediator(std::string(kLoadingMediatorName)), view_(view) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;

private:
    ILoadingView* view_;
};

}  // namespace boot
