/*
 * Turns the flow's state, its percentage and its downloaded total into the values a loading window
 * draws, and passes facade notifications on to a view. SetEnterEnabled stores a value that a later
 * Refresh reads, and SampleSpeed stores the speed that OnProgressTick prints.
 */
#include "LoadingModel.h"

#include <algorithm>

#include "UpdateFlow.h"
#include "engine/core/OutsideNumbers.h"

namespace boot {

LoadingButtons LoadingModel::Refresh(const LoadingFlowState& flow) const {
    LoadingButtons b;
    if (flow.finished) {
        b.startActive = false;
        b.startCaption = LoadingButtons::StartCaption::Finished;
        b.enterActive = enterEnabled_;
        b.hideTip = !enterEnabled_;
        b.barValue = 100;
    } else {
        b.startActive = true;
        b.startCaption =
            flow.downloading ? LoadingButtons::StartCaption::Downloading : LoadingButtons::StartCaption::Start;
        b.showStatus = true;
    }
    return b;
}

bool LoadingModel::SetEnterEnabled(int32_t value, const LoadingFlowState& flow) {
    // Stored even while the flow is unfinished, so a Refresh after it finishes can still switch
    // the enter button on.
    enterEnabled_ = value == 1;
    return value == 1 && flow.finished;
}

LoadingTick LoadingModel::OnProgressTick(float percent, const std::string& statusPrefix) {
    LoadingTick t;
    t.barValue = engine::CheckedInt<int>(percent, "loading progress", "percent");
    // Zeroed before the text is built, so the last status shows speed 0 beside 100%.
    if (percent == 100.0f) {
        speed_ = 0;
        t.stop = true;
    }
    t.status = statusPrefix + std::to_string(speed_) + kSpeedUnitText +
               std::to_string(engine::CheckedInt<int>(std::min(percent, 100.0f), "loading progress", "percent")) +
               kPercentText;
    return t;
}

void LoadingModel::SampleSpeed(int64_t downloadedKB) {
    // With samples of 300 and then 450 KB the speed is 150; the first sample counts from 0.
    speed_ = engine::CheckedInt<int32_t>(downloadedKB - lastKB_, "loading progress", "speed");
    lastKB_ = downloadedKB;
}

void LoadingModel::OnStartClicked(UpdateFlow& flow) {
    if (flow.Downloading())
        flow.ResetNotified();
    else
        flow.TryAdvance(true);
}

std::vector<std::string> LoadingMediator::ListNotificationInterests() {
    return {kLoadingEnterEnabled.Name(), kUpdateRefresh.Name()};
}

void LoadingMediator::HandleNotification(framework::INotification& n) {
    if (!view_) return;
    if (kLoadingEnterEnabled.Matches(n)) {
        // A notification without a body leaves the view as it is.
        if (const int32_t* v = framework::BodyOf(kLoadingEnterEnabled, n)) view_->SetEnterEnabled(*v);
    } else if (kUpdateRefresh.Matches(n)) {
        view_->Refresh();
    }
}

}  // namespace boot
