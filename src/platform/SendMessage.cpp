#include "platform/SendMessage.h"

#include <memory>
#include <mutex>

#include "platform/Log.h"
#include "platform/MainThread.h"

namespace platform {

namespace {

std::mutex& HandlerMutex() {
    static std::mutex* m = new std::mutex();
    return *m;
}

std::shared_ptr<SendMessageHandler>& Handler() {
    static auto* h = new std::shared_ptr<SendMessageHandler>();
    return *h;
}

}  // namespace

void SetSendMessageHandler(SendMessageHandler handler) {
    std::lock_guard<std::mutex> lock(HandlerMutex());
    Handler() = handler ? std::make_shared<SendMessageHandler>(std::move(handler)) : nullptr;
}

void UnitySendMessage(const char* object, const char* method, const char* message) {
    std::string o = object ? object : "";
    std::string m = method ? method : "";
    std::string text = message ? message : "";
    MainThread::Post([o = std::move(o), m = std::move(m), text = std::move(text)] {
        std::shared_ptr<SendMessageHandler> handler;
        {
            std::lock_guard<std::mutex> lock(HandlerMutex());
            handler = Handler();
        }
        if (!handler) {
            NSLog("SendMessage: no receiver for " + o + "." + m);
            return;
        }
        (*handler)(o, m, text);
    });
}

}  // namespace platform
