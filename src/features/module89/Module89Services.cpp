// What Module89 installs: its model stage as the gift view Module95's gift
// window shows again when it closes, and hidden while the player view is
// open.
#include "engine/core/Service.h"
#include "features/module79/PlayerViewRequests.h"
#include "features/module89/Module89.h"
#include "features/module89/Module89Window.h"
#include "features/module95/Module95Notes.h"

namespace features {

namespace {

struct GiftView final : IModule95GiftView {
    bool GiftViewExists() override { return Module89ModelStage::Current.get() != nullptr; }
    void ShowGiftView() override {
        if (Module89ModelStage* stage = Module89ModelStage::Current.get()) stage->SetVisible(true);
    }
};

// The player view hides the model stage while it is open.
struct PlayerViewDisplay final : IModule89PlayerViewDisplay {
    void SetOverlaysShown(bool shown) override {
        if (Module89ModelStage::Current) Module89ModelStage::Current->SetVisible(shown);
    }
    void ShowReturnObject() override {
        if (Module89Window::ReturnObject) Module89Window::ReturnObject->SetActive(true);
    }
};

}  // namespace

void InstallModule89Services() {
    static GiftView giftView;
    if (!engine::Service<IModule95GiftView>::Installed()) engine::Service<IModule95GiftView>::Install(&giftView);
    static PlayerViewDisplay playerView;
    if (!engine::Service<IModule89PlayerViewDisplay>::Installed())
        engine::Service<IModule89PlayerViewDisplay>::Install(&playerView);
}

}  // namespace features
