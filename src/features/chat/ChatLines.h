// The chat window's line state: channel lines wait in a queue and are
// shown one at a time (every 0.2 seconds), each filed into the line list
// of its tab and into the list of all lines; each list keeps its latest 70
// lines. On the special maps (scene::SceneState::SeventyBandFlag) lines of
// channels 1 and 5 go to the special tab as channel 10, and a sender from
// another server gets that server's name before his own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

#include "features/chat/ChatNames.h"
#include "features/chat/ChatState.h"
#include "features/items/ItemRecords.h"
#include "framework/mvc/Facade.h"

namespace features {

class ChatLines {
public:
    static constexpr std::size_t kListLimit = 70;
    static constexpr const char* kServerNameSeparator = "-";
    // The line lists, one per tab that shows channel lines.
    enum List { All, Channel1, Channel2, Channel3, Special, System, ListCount };

    void Queue(const ChatLine& line);
    // One queued line to its lists; false when the queue was empty.
    bool DispatchOne();
    // A system-text dictionary (kind, channel, text) as a queued line.
    void QueueSystemText(const BodyTable& text);
    // A new chat endpoint: the all-lines list and the last line emptied.
    void ResetLines();

    const std::deque<ChatLine>& ListOf(List list) const { return lists_[list]; }
    std::size_t Queued() const { return queue_.size(); }
    const ChatLine& LastLine() const { return lastLine_; }
    // Lines shown of channel 3 (first) and channel 2 (second).
    int32_t countFirst = 0, countSecond = 0;
    // Told of each line filed into a list (the window's views follow).
    std::function<void(List, const ChatLine&)> onFiled;

private:
    void Add(List list, const ChatLine& line);
    std::deque<ChatLine> queue_;
    std::array<std::deque<ChatLine>, ListCount> lists_;
    ChatLine lastLine_;
};

class ChatWindow;

// Connects the chat lines to the facade: channel lines and system texts are
// queued, one queued line is shown every 6 frames (0.2 s), a new endpoint
// resets the lines. With the chat window it serves the window's fourteen
// notifications.
class ChatMediator : public framework::Mediator {
public:
    static constexpr const char* NAME = chat_names::kMediatorName;
    static constexpr int32_t kDispatchFrames = 6;
    explicit ChatMediator(ChatWindow* window = nullptr);
    ChatWindow* Window() const { return window_; }
    void OnRegister() override;
    void OnRemove() override;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
    void Dispatch();
    ChatLines lines;

private:
    ChatWindow* window_ = nullptr;
};

}  // namespace features
