// Module19's command (stage selection, the entry window, the scene entity
// request), its proxy (no reply handlers), the mediator its window registers
// and the countdown view the request hub shows after a finished stage. The
// window and its stage panel are Module19Window's; the stage configuration
// is features/module19/Module19Config.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "features/module19/Module19Config.h"
#include "features/module19/Module19Names.h"
#include "features/module19/Module19Window.h"
#include "framework/mvc/Facade.h"

namespace framework {
class IConnection;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

class Module19Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule19ProxyName;
    Module19Proxy();
    void SelectEntry(int32_t stage);
    void OpenEntryWindow();
    void SendRequest(int64_t id);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module19Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    std::shared_ptr<Module19Proxy> proxy;
};

class Module19Mediator : public framework::Mediator {
public:
    static constexpr const char* NAME = names::kModule19MediatorName;
    explicit Module19Mediator(IModule19EntryView* view);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;

private:
    IModule19EntryView* view_;
};

class Module19CountdownView : public engine::MonoBehaviour {
public:
    static constexpr int32_t kFirstMap = 28100, kLastMap = 28740, kFinalFirstMap = 28700;
    static inline engine::Handle<Module19CountdownView> instance;

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> firstLabel, secondLabel;
    int32_t countdown = 10;
    int32_t valueA = 0, valueB = 0;
    bool closing = false;

    static Module19CountdownView* Instance();
    void SetValues(int32_t a, int32_t b, int32_t seconds);
    void Show();
    void UpdateTexts();
    void Tick();
    void Close();
    // The map the next stage is on (none outside 28100-28740 and on its last maps).
    static std::optional<int32_t> NextMap(int32_t mapId);

protected:
    void Awake() override;
    void OnDestroy() override;
};

void RegisterModule19Command();

// What the window asks of the command side: the mediator fed with the
// stage entries, the configuration reset on close; Module92's open mode is
// only logged while that module is missing.
IModule19WindowHooks& Module19CommandHooks();
// Installs Module19CommandHooks() as the window's hooks.
void InstallModule19Services();

}  // namespace features
