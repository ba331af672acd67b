/*
 * Keeps one process-wide class name and a table of factories, both behind one mutex, and builds a
 * controller from the factory that matches the name at the moment of the call. A subclass has to
 * be registered and named before Create runs; later changes affect only later calls. The engine's
 * own controller just records its launch.
 */
#include "platform/AppController.h"

#include <map>
#include <mutex>

#include "platform/Log.h"

namespace platform {

namespace {

struct ClassState {
    std::mutex mutex;
    std::string name = "UnityAppController";
    std::map<std::string, AppControllerClass::Factory> factories;
};

ClassState& Cls() {
    static auto* c = new ClassState();
    return *c;
}

}  // namespace

bool UnityAppController::didFinishLaunchingWithOptions(UIApplication&, const Value&) {
    launched_ = true;
    return true;
}

void UnityAppController::applicationDidEnterBackground(UIApplication&) {}
void UnityAppController::applicationWillEnterForeground(UIApplication&) {}
void UnityAppController::didReceiveLocalNotification(UIApplication&, const UILocalNotification&) {}

void AppControllerClass::SetName(std::string name) {
    std::lock_guard<std::mutex> lock(Cls().mutex);
    Cls().name = std::move(name);
}

std::string AppControllerClass::Name() {
    std::lock_guard<std::mutex> lock(Cls().mutex);
    return Cls().name;
}

void AppControllerClass::Register(std::string name, Factory factory) {
    std::lock_guard<std::mutex> lock(Cls().mutex);
    // A second registration under the same name replaces the first.
    Cls().factories[std::move(name)] = std::move(factory);
}

std::unique_ptr<UnityAppController> AppControllerClass::Create() {
    Factory f;
    std::string name;
    {
        std::lock_guard<std::mutex> lock(Cls().mutex);
        name = Cls().name;
        auto it = Cls().factories.find(name);
        // The factory is copied out and called after the lock is released, so it may itself call
        // Name or Register without locking the mutex twice.
        if (it != Cls().factories.end()) f = it->second;
    }
    if (f) return f();
    if (name != "UnityAppController") NSLog("AppControllerClass: no class " + name + ", using the engine's controller");
    return std::make_unique<UnityAppController>();
}

}  // namespace platform
