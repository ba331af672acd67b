// The native-to-game send-message call: (object name, method name, text)
// queued to the main thread and handed there to the registered handler. The
// start-up code connects the handler to the engine's objects; tests register
// their own. Without a handler a message is dropped (and logged as dropped,
// without its text).
#pragma once

#include <functional>
#include <string>

namespace platform {

using SendMessageHandler =
    std::function<void(const std::string& object, const std::string& method, const std::string& message)>;

void SetSendMessageHandler(SendMessageHandler handler);

// Callable from any thread; the handler runs on the main thread.
void UnitySendMessage(const char* object, const char* method, const char* message);

}  // namespace platform
