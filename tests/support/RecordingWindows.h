// A window registry for tests that records the windows opened through it:
// every name it takes stands for one view whose Open records that name.
// `Takes` picks the names it stands for (all by default); the others go to
// `Other` (none by default).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"

namespace testsupport {

struct RecordingWindows : framework::IRegisteredView, framework::IViewRegistry {
    std::vector<std::string> opened;
    std::string current;  // the name last asked for

    bool IsOpen() const override { return false; }
    engine::Vector3 OpenPosition() const override { return {}; }
    void SetOpenPosition(float, float, float) override {}
    void Open(int32_t) override { opened.push_back(current); }
    void Close() override {}
    void SetObjectName(const std::string&) override {}
    framework::IRegisteredView* Get(const std::string& name, bool create) override {
        if (!Takes(name)) return Other(name, create);
        current = name;
        return this;
    }
    virtual bool Takes(const std::string&) const { return true; }
    virtual framework::IRegisteredView* Other(const std::string&, bool) { return nullptr; }
};

}  // namespace testsupport
