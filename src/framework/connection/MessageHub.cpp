#include "framework/connection/MessageHub.h"

#include <exception>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "framework/mvc/Services.h"

namespace framework {

namespace {

using HandlerList = std::vector<MessageHandler>;

std::unordered_map<std::string, std::shared_ptr<HandlerList>>& Listeners() {
    static std::unordered_map<std::string, std::shared_ptr<HandlerList>> table;
    return table;
}

}  // namespace

void MessageHub::AddListener(const std::string& key, MessageHandler handler) {
    auto& table = Listeners();
    auto it = table.find(key);
    if (it == table.end()) {
        table.emplace(key, std::make_shared<HandlerList>(HandlerList{std::move(handler)}));
        return;
    }
    for (const auto& h : *it->second)
        if (h == handler) return;
    // A broadcast under way holds the list and calls its handlers by
    // reference: it keeps that list, unchanged, and the key gets a new one.
    if (it->second.use_count() > 1) it->second = std::make_shared<HandlerList>(*it->second);
    it->second->push_back(std::move(handler));
}

void MessageHub::RemoveListener(const std::string& key) { Listeners().erase(key); }

void MessageHub::Broadcast(const std::string& key, const engine::Value& argument) {
    auto& table = Listeners();
    auto it = table.find(key);
    if (it == table.end()) return;
    // Outlives a removal of the key; AddListener never changes a list that
    // a broadcast holds, so its handlers are called in place.
    const std::shared_ptr<const HandlerList> list = it->second;
    const std::size_t n = list->size();
    for (std::size_t i = 0; i < n; ++i) {
        const MessageHandler& handler = (*list)[i];
        if (!handler.IsAlive()) continue;
        try {
            handler(argument);
        } catch (const std::exception& e) {
            LogHandlerFailure(key, argument, e.what());
        } catch (...) {
            LogHandlerFailure(key, argument, "unknown exception");
        }
    }
}

void MessageHub::Clear() { Listeners().clear(); }

std::size_t MessageHub::ListenerCount(const std::string& key) {
    auto& table = Listeners();
    auto it = table.find(key);
    return it == table.end() ? 0 : it->second->size();
}

bool MessageHub::HasKey(const std::string& key) { return Listeners().count(key) != 0; }

std::size_t MessageHub::KeyCount() { return Listeners().size(); }

void MessageHub::LogDecodeFailure(std::string_view className, std::string_view what) {
    services::GameLog("message hub: cannot decode " + std::string(className) + ": " + std::string(what));
}

void MessageHub::LogHandlerFailure(const std::string& key, const engine::Value& argument, std::string_view what) {
    std::string context = "message hub handler of " + key;
    if (const NetPacket* packet = PacketOf(argument)) {
        const net::MessageType* type = net::MessageRegistry::Instance().FindById(packet->MessageId());
        context += " (message " + std::to_string(packet->MessageId());
        if (type) context += ", " + std::string(type->name);
        context += ")";
    }
    engine::Debug::LogException(what, context);
}

std::string KeyOf(int32_t messageId) { return std::to_string(messageId); }

const NetPacket* PacketOf(const engine::Value& argument) {
    if (auto* p = argument.TryAs<PacketPtr>()) return p->get();
    return nullptr;
}

}  // namespace framework
