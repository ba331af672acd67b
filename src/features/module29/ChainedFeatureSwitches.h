// The feature switches as a link in a chain: a feature that must hear one of
// the switch calls installs a link over the switches installed before it,
// which forwards every call to them and adds its own step to the calls it
// overrides.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "framework/mvc/Services.h"

namespace features {

class ChainedFeatureSwitches : public framework::IFeatureSwitches {
public:
    explicit ChainedFeatureSwitches(framework::IFeatureSwitches* next) : next_(next) {}
    bool DialogWindowEnabled() const override { return next_ && next_->DialogWindowEnabled(); }
    void ClearRequestPending() override {
        if (next_) next_->ClearRequestPending();
    }
    bool TouchMaskShown() const override { return next_ && next_->TouchMaskShown(); }
    bool DimOverlayShown() const override { return next_ && next_->DimOverlayShown(); }
    int32_t GuideLevelThreshold() const override { return next_ ? next_->GuideLevelThreshold() : 0; }
    void SetFeatureOpen(const std::string& name, bool open) override {
        if (next_) next_->SetFeatureOpen(name, open);
    }
    void SetFeatureFlag(bool flag) override {
        if (next_) next_->SetFeatureFlag(flag);
    }
    void SetFeatureIndex(int32_t index) override {
        if (next_) next_->SetFeatureIndex(index);
    }

    // Installs the link T over the switches installed now, once: a second
    // call while T is still the installed one does nothing.
    template <class T>
    static void InstallLink() {
        static std::unique_ptr<T> link;
        framework::IFeatureSwitches* current = engine::Service<framework::IFeatureSwitches>::Find();
        if (link && current == link.get()) return;
        link = std::make_unique<T>(current);
        engine::Service<framework::IFeatureSwitches>::Install(link.get());
    }

private:
    framework::IFeatureSwitches* next_;
};

}  // namespace features
