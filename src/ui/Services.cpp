#include "ui/Services.h"

#include "engine/core/Service.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "ui/hud/Module82LatencyView.h"
#include "ui/notice/NoticeManager.h"
#include "ui/text/LabelBlock.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/WindowManager.h"

namespace ui {

namespace {

class LabelBlocks final : public framework::ILabelBlockBuilder {
public:
    void BuildLabelBlock(uikit::UILabel* source, engine::GameObject* parent) override {
        ui::BuildLabelBlock(source, parent);
    }
};

class Notices final : public framework::INoticeService {
public:
    void Show(const std::string& text) override { NoticeManager::Instance().Show(text); }
};

class ViewRegistry final : public framework::IViewRegistry {
public:
    framework::IRegisteredView* Get(const std::string& name, bool create) override {
        return ComponentRegistry::Instance().Get(name, create);
    }
};

// The window framework's screen cover is the windows' backdrop.
class Backdrop final : public framework::IScreenCover {
public:
    bool CoverShown() const override { return WindowManager::backdropShown; }
};

// The clock reply reaches the heartbeat readout while one is on screen.
class Heartbeat final : public framework::IHeartbeatMonitor {
public:
    void OnHeartbeatReply() override {
        if (Module82LatencyView* view = Module82LatencyView::Instance()) view->OnHeartbeatReply();
    }
};

}  // namespace

void InstallServices() {
    // These live as long as the program: the slots may be read until the end.
    static LabelBlocks labelBlocks;
    static Notices notices;
    static ViewRegistry viewRegistry;
    static Backdrop backdrop;
    static Heartbeat heartbeat;
    engine::Service<framework::ILabelBlockBuilder>::Install(&labelBlocks);
    engine::Service<framework::INoticeService>::Install(&notices);
    engine::Service<framework::IViewRegistry>::Install(&viewRegistry);
    engine::Service<framework::IScreenCover>::Install(&backdrop);
    engine::Service<framework::IHeartbeatMonitor>::Install(&heartbeat);
}

}  // namespace ui
