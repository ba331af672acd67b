// The chat window: a panel per chat tab with its line list, the private
// chat panel, the tab bar, the input bar, and the chat strip with the
// broadcast banner that stay on the main screen while the window is closed.
// It builds itself once (from named children where they exist, else with
// the chat view builders) and registers the chat mediator, which feeds it.
//
// Open: the content shown, a touch-blocking collider of 2000 x 1500, the
// chat state's open flag set. Closed: the content hidden, the strip showing
// the last line that was not private. Channel lines reach their lists, the
// strip and the badges open or closed, one every 0.2 s.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/chat/ChatLines.h"
#include "features/chat/ChatLists.h"
#include "features/chat/ChatState.h"
#include "ui/chat/ChatViewUtil.h"

namespace features {

class BroadcastBanner;
class ChatMediator;
class ChatStripView;
class ChatTabBar;
class PrivateChatPanel;
class VoiceRecorderView;

// The chat components the chat view builders add to their parts.
ui::IChatViewParts& ChatViewPartsService();

// Every static of the chat views back to its start value (tests).
void ResetChatViewsForTests();

class ChatWindow : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "ChatWindow";
    static constexpr const char* kContentName = "ChatContent";
    static constexpr const char* kBannerName = "Banner";
    // The main bar's place while the HUD is in and while it is out: x, and
    // the height above the screen's bottom edge (below it when negative).
    // The bar is built at its shown place; hidden, it stands the difference
    // lower.
    static constexpr float kMainBarX = 30;
    static constexpr float kMainBarShownY = 114;
    static constexpr float kMainBarHiddenY = -86;

    // The window on a new object under the parent, built.
    static ChatWindow* Create(engine::GameObject* parent);

    void Start() override { Build(); }
    // While open: the panels made under it since (a player's menu opened
    // from a line) are lifted as its own are, so they stand above it.
    void LateUpdate() override;
    void OnDestroy() override;
    void Build();
    void SetOpen(int32_t mode, bool selectFirst);
    void OpenAtTab(int32_t tab);
    void OpenPrivateChat(const ChatEntry& entry);
    void EnsureTabBar();
    void QueueChannelLine(const ChatLine& line);
    // One queued line to its lists, the strip and the badges.
    void DispatchQueuedLine();
    void ShowBroadcastLine(const ChatLine& line);
    void ShowSystemText(const BodyTable& text);
    void AddPrivateLine(const ChatLine& line);
    void AddPrivateLines(const ChatLineList& lines);
    void CountUnread(const ChatLine& line);
    void FileOwnVoice(const ChatLine& line);
    void OnPrivateTargetChanged();
    void RefreshPrivateBadges();
    void PlayVoice(const std::shared_ptr<VoiceClipRecord>& record);
    void ResetLines();
    void MoveMainBar(int32_t mode);
    ChatMessageList* AttachLineList(engine::GameObject* panel);

    bool built = false;
    engine::Handle<ChatTabBar> tabBar;
    engine::Handle<engine::GameObject> tabBarObject;
    engine::Handle<VoiceRecorderView> recorder;
    engine::Handle<engine::GameObject> stripObject;
    // The strip's local height as built: the main bar's shown place.
    float mainBarShownY = 0;
    engine::Handle<ChatStripView> strip;
    engine::Handle<engine::GameObject> content;
    engine::Handle<BroadcastBanner> banner;
    // By tab: all, 1, 2, 3, 4, private, 6.
    std::array<engine::Handle<engine::GameObject>, 7> panels;
    engine::Handle<ChatMessageList> listAll, listChannel1, listChannel2, listChannel3, listSpecial, listSystem;
    engine::Handle<PrivateChatPanel> privatePanel;
    std::shared_ptr<ChatMediator> mediator;
    ChatLines* lines = nullptr;
    ChatLine lastLine;

    // The window's panels, by instance id, at the depths they were made with.
    std::map<int32_t, int32_t> panelDepths;
    // Added to them while the window is open: the window manager's depth at
    // the opening, above the main screen's panels.
    int32_t liftDepth = 0;

private:
    engine::GameObject* Part(engine::Transform* under, const char* name) const;
    void ApplyLift();
};

}  // namespace features
