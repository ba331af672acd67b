// The chat window's panels: the chat strip of the main screen (the latest
// line, the unread icon and red dot, a tap opens the window at the tab that
// most needs attention), the broadcast banner above it, the private chat
// panel with its contact tabs and waiting queue, the tab bar and the
// channel menu of the input bar.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/chat/ChatLists.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatState.h"

namespace uikit {
class UIAtlasSprite;
class UIElement;
class UILabel;
}  // namespace uikit

namespace ui {
class ScalableView;
}  // namespace ui

namespace features {

class TextLineView;
class ChatWindow;

// The shared unread counts of the two channel tabs (channel-3 lines under
// the first key, channel-2 lines under the second).
int32_t& ChannelCountFirst();
int32_t& ChannelCountSecond();

class ChatStripView : public engine::MonoBehaviour {
public:
    static constexpr const char* kHolder = "ChatLayer";
    static constexpr const char* kContent = "Content";
    static constexpr const char* kContainer = "BarInner";
    static constexpr const char* kBackground = "Background";
    static constexpr const char* kIcon = "Icon";
    // The strip's own pictures: the red dot of anything unread and the chat
    // icon's two looks (something unread, nothing).
    static constexpr const char* kRedDot = "chat_strip_red_dot";
    static constexpr const char* kRedDotObject = "RedDot";
    static constexpr const char* kUnreadSprite = "chat_strip_icon_unread";
    static constexpr const char* kIdleSprite = "chat_strip_icon";
    static inline ChatStripView* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void ShowLine(const ChatLine& line);
    void ClearLine();
    void RefreshUnread();
    void SetRedDot(bool show);
    void OnStripTap(engine::GameObject* target);
    void OnActionTap();
    // The tab a tap opens.
    static int32_t TabToOpen();

    engine::Handle<engine::GameObject> holder;
    engine::Handle<engine::Transform> content;
    engine::Handle<engine::GameObject> container;
    engine::Handle<uikit::UIElement> background;
    engine::Handle<uikit::UIAtlasSprite> chatIcon;
    engine::Handle<engine::GameObject> lineHolder;
    engine::Handle<engine::Transform> lineTemplate;
    int32_t lineWidth = 330;
    std::string text;
    engine::Handle<uikit::UIAtlasSprite> redDot;
    engine::Handle<uikit::UILabel> measureLabel;
    engine::Handle<uikit::UILabel> lineLabel;

private:
    engine::Transform* Template();
    void PlaceFaces(const std::string& formatted);
    void PlaceFace(const std::string& prefix, const std::string& code);
    void LayoutText(std::string shown, int32_t channel);
    bool iconSetUp_ = false;
};

// Broadcast lines above the strip, one at a time for 5 seconds each.
class BroadcastBanner : public engine::MonoBehaviour {
public:
    static constexpr float kShowSeconds = 5;
    static constexpr const char* kRootName = "BannerRoot";
    static constexpr const char* kLabelName = "BannerLabel";
    static constexpr const char* kIconSprite = "dev_action_chat";
    void Awake() override;
    void Update() override;
    void Enqueue(const ChatLine& line);
    void ShowNext();

    std::deque<ChatLine> queue;
    bool running = false;
    float shownFor = 0;
    // The current line's text after its faces were placed.
    std::string text;
    // The badge of the last number face; it stays until the next one.
    engine::Handle<ui::RatingView> numberFace;
    // The last face code placed was a number face.
    bool lastWasNumberFace = false;
    engine::Handle<engine::GameObject> root;
    engine::Handle<uikit::UIAtlasSprite> backgroundSprite;
    engine::Handle<uikit::UILabel> label;
    engine::Handle<uikit::UIAtlasSprite> icon;
    engine::Handle<ui::ScalableView> effect;
    engine::Handle<engine::GameObject> lineHolder;

private:
    void PlaceFaces(const std::string& formatted);
    void PlaceFace(const std::string& prefix, const std::string& code);
    void LayoutText(const std::string& shown, int32_t kind);
};

class ChatContactTab;

class PrivateChatPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTitle = "Title";
    static constexpr const char* kTabTemplate = "TabTemplate";
    static constexpr const char* kPendingLabel = "ListHint";
    static constexpr const char* kClose = "Corner";
    // The contact tab of each open conversation by the partner's id text;
    // with the open count in ChatState they outlast a rebuild of the panel.
    static inline std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> ContactTabs;
    static ChatContactTab* TabOf(const std::string& key);

    void OnEnable() override;
    void Init();
    void OpenConversation(const ChatEntry& entry);
    void AddLine(const ChatLine& line, bool show);
    void Select(const std::string& key);
    void OnTabTap(engine::GameObject* tab);
    void OnCloseTap(engine::GameObject* button);

    engine::Handle<engine::GameObject> title;
    engine::Handle<engine::GameObject> tabTemplate;
    engine::Handle<engine::Transform> closeButton;
    engine::Handle<uikit::UILabel> pendingLabel;
    int32_t pendingCount = 0;
    // Both keep the order in which the players came.
    std::vector<std::pair<std::string, std::vector<ChatLine>>> pending;
    std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> conversations;
    std::optional<ChatEntry> current;
    bool initialised = false;

    engine::GameObject* Conversation(const std::string& key) const;

private:
    void CreateConversation(const ChatEntry& entry);
    void AddTab(const ChatEntry& entry);
    void ShowPending();
};

class ChatTabBar : public engine::MonoBehaviour {
public:
    static constexpr int32_t kTabs = 7;
    static constexpr const char* kSelectedSprite = "dev_tab_selected";
    static constexpr const char* kUnselectedSprite = "dev_tab";
    // The tab panels under the window content, by tab.
    static constexpr std::array<const char*, 7> kPanelNames{"PanelAll",  "PanelTab1",    "PanelTab2", "PanelTab3",
                                                            "PanelTab4", "PanelPrivate", "PanelTab6"};
    static inline int32_t SelectedTab = 0;

    void Start() override;
    void Select(int32_t tab);
    void OnTabClick(engine::GameObject* button);
    void OnCloseClick(engine::GameObject* button);
    void OnJoinClick(engine::GameObject* button);
    void RefreshCounts();
    void RefreshPrivateBadge();

    engine::Handle<engine::GameObject> windowObject;
    std::array<engine::Handle<engine::GameObject>, 7> tabButtons;
    std::array<engine::Handle<engine::GameObject>, 7> panels;
    std::array<engine::Handle<uikit::UIAtlasSprite>, 7> tabSprites;
    std::array<engine::Handle<uikit::UILabel>, 7> tabLabels;
    engine::Handle<engine::GameObject> privateBadge, tab2Badge, tab3Badge;
    engine::Handle<engine::GameObject> closeButton, joinButton, inputArea, inputBar;
    bool started = false;
    bool pendingSelect = false;
};

// The channel menu of the input bar: four entries, each opening its tab.
class ChatWindowState : public engine::MonoBehaviour {
public:
    static inline std::array<int32_t, 4> TabChannels = chat_names::kMenuTabs;
    static inline int32_t CurrentIndex = -1;
    // Broadcast mode of the input bar: set by the menu's first entry,
    // cleared by a tab click.
    static inline bool BroadcastMode = false;

    void Start() override;
    void Toggle(engine::GameObject* go = nullptr);
    void OnEntryClick(engine::GameObject* entry);
    void CloseIfOpen();

    std::vector<std::string> entryNames;
    engine::Handle<engine::GameObject> menu;
    int32_t depth = 1;
    ChatWindow* window = nullptr;
};

}  // namespace features
