// What the model viewer installs: Module98's window hides the viewer's
// models, closes the configured shared windows and turns the scene's tap
// area off while it is open; its exchange is paid with the own wallet. The
// item reveal learns whether the viewer is open.
#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "features/models/ModelSwapReveal.h"
#include "features/modelviewer/ModelViewer.h"
#include "features/module98/Module98Data.h"
#include "features/module98/Module98Names.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "scene/main/MainScene.h"
#include "ui/util/ConfigPath.h"
#include "ui/window/WindowManager.h"

namespace features {

namespace {

namespace n = names;

// Does nothing while no viewer is open, and a viewer opened later does not learn of the earlier
// call.
void SetModelViewerModelsVisible(bool visible) {
    if (ModelViewerWindow* viewer = ModelViewerWindow::Instance()) viewer->SetModelsActive(visible);
}

bool WindowShown(const std::string& name) {
    for (const auto& window : ui::WindowManager::ShownWindows())
        if (window && window->name() == name) return true;
    return false;
}

void OpenWindow(const std::string& name, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, 0, mode, {}});
}

// Hidden models return in WindowClosing and the tap area in WindowClosed, so a caller has to
// follow WindowOpening with both. The shared windows handled in WindowOpening are not opened
// again.
class Module98Neighbours final : public IModule98Neighbours {
public:
    // The keys run from 1033 to 1037, the last one coming from k = 4.
    static constexpr int32_t kFirstWindowKey = 1033, kWindowKeys = 5;

    void WindowOpening() override {
        SetModelViewerModelsVisible(false);
        const auto table = framework::ConfigTables::Instance().Get(n::kModule98SharedWindowTable);
        // Without a usable table the loop is passed over, but the tap area is still turned off
        // below.
        if (table && table->IsObject()) {
            for (int32_t k = 0; k < kWindowKeys; ++k) {
                const std::string key = std::string(n::kModule98SharedWindowKeyPrefix) +
                                        std::to_string(kFirstWindowKey + k) + n::kModule98SharedWindowKeySuffix;
                const std::optional<std::string> name = ui::ConfigPath::GetString(table.get(), key);
                // A missing or empty name is skipped, and so is a window that is not shown.
                // WindowShown has finished its walk over the shown windows before the request goes
                // out, so a request that changes that list cannot disturb the walk.
                if (name && !name->empty() && WindowShown(*name)) OpenWindow(*name, 2);
            }
        }
        scene::MainScene::SetTapAreaEnabled(false);
    }
    void WindowClosing() override { SetModelViewerModelsVisible(true); }
    void WindowClosed() override { scene::MainScene::SetTapAreaEnabled(true); }
    int64_t ExchangeAmount() override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        // With no local player the amount is 0, which avoids reading through a null pointer.
        return own ? own->OwnBalances.value1 : 0;
    }
};

// The item reveal asks whether the viewer is open.
class RevealHost final : public IModelSwapRevealHost {
public:
    bool ModelViewerOpen() override { return ModelViewerWindow::Instance() != nullptr; }
};

}  // namespace

void InstallModelViewerServices() {
    // Install receives bare addresses, so both service objects are static and outlive this call.
    static RevealHost reveal;
    engine::Service<IModelSwapRevealHost>::Install(&reveal);
    static Module98Neighbours module98;
    // Neighbours installed earlier stay in place, whereas the reveal host above is installed
    // without such a check.
    if (!engine::Service<IModule98Neighbours>::Installed()) engine::Service<IModule98Neighbours>::Install(&module98);
}

}  // namespace features
