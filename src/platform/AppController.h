// The engine's application controller and the choice of its class by name.
// The application creates the controller whose class name is in force
// (default "UnityAppController"); a subclass registers a factory under its
// own name and sets the name before launch.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Value.h"

namespace platform {

class UIApplication;
struct UILocalNotification;

// The application tells its controller (UIApplication's delegate) when it
// goes into the background and comes back, and hands it each local
// notification that comes due (UIApplication.h). The engine's own
// controller does nothing with them.
class UnityAppController {
public:
    virtual ~UnityAppController() = default;
    // The engine's launch; true.
    virtual bool didFinishLaunchingWithOptions(UIApplication& application, const Value& launchOptions);
    virtual void applicationDidEnterBackground(UIApplication& application);
    virtual void applicationWillEnterForeground(UIApplication& application);
    virtual void didReceiveLocalNotification(UIApplication& application, const UILocalNotification& notification);
    bool launched() const { return launched_; }

private:
    bool launched_ = false;
};

class AppControllerClass {
public:
    using Factory = std::function<std::unique_ptr<UnityAppController>()>;
    static void SetName(std::string name);
    static std::string Name();
    static void Register(std::string name, Factory factory);
    // The controller of the class in force (the engine's own when no factory
    // is registered under the name).
    static std::unique_ptr<UnityAppController> Create();
};

}  // namespace platform
