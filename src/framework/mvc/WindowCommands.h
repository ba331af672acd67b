// Opening, closing and toggling windows by their registry name
// (OpenWindowCommand), and the registry names that the feature modules
// provide (WindowNames).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "framework/mvc/Facade.h"

namespace framework {

class LoadParam;

// The body of the window-open notification.
struct WindowOpenRequest {
    std::string windowName;    // registry name in the component registry
    int32_t openArgument = 0;  // passed to Open; -1 makes the request close-only
    int32_t mode = 0;          // 0 toggle, 1 open only, 2 close only
    engine::Vector3 position{};
    bool operator==(const WindowOpenRequest&) const = default;
};

// A window or panel that the component registry creates by name (the game
// UI widgets' RegisteredView implements it).
class IRegisteredView {
public:
    virtual ~IRegisteredView() = default;
    virtual bool IsOpen() const = 0;
    virtual engine::Vector3 OpenPosition() const = 0;
    virtual void SetOpenPosition(float x, float y, float z) = 0;
    virtual void Open(int32_t openArgument) = 0;
    virtual void Close() = 0;
    // Names the view's game object.
    virtual void SetObjectName(const std::string& name) = 0;
};

class OpenWindowCommand : public Command {
public:
    // The registry name the command treats specially: the guide window.
    static constexpr const char* kGuideWindowName = "GuideWindow";
    static constexpr const char* kSharedAtlasFolder = "atlas";

    void Execute(INotification& notification) override;
    // Completion of an atlas request made before a window: nothing to do.
    static void OnPreloaded(LoadParam&) {}

    // Windows whose atlas bundle (named as the window, in the shared atlas
    // folder) is requested on every request that names them, before the
    // window is handled and without waiting for it. The feature module that
    // owns such a window adds it when it registers.
    static void RequestAtlasFirst(const std::string& windowName);
    static bool RequestsAtlasFirst(const std::string& windowName);
    static void ClearAtlasRulesForTests();
};

// The registry names of the windows that the feature modules provide, each
// with the module that provides it; set by the modules' registration.
class WindowNames {
public:
    // Records the window (replacing an earlier provider of the name).
    static void Provide(const std::string& windowName, const std::string& module);
    // The module that provides the window, or none.
    static std::optional<std::string> ProviderOf(const std::string& windowName);
    static std::vector<std::string> All();
    static void ClearForTests();
};

}  // namespace framework
