// The chat views' shared helpers: the chat state they keep here, the
// formatter that turns one received chat line into a label's text (links
// for the sender, voice messages, items and shared records), the column
// width cut and the typed-input limit, markup stripping, the colouring of a
// line's label by channel, and the builders of the chat window's parts.
//
// Everything a peer sends (names, message texts, item names, record data)
// reaches the label escaped: its brackets print as typed and cannot open a
// link or a colour of their own, and a link's target carries no bracket or
// separator from it.
//
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"

namespace net {
class Msg1016;
}
namespace engine {
class Transform;
}
namespace uikit {
class UILabel;
class UISpriteAtlas;
}  // namespace uikit

namespace ui {

// The components of the chat views that the part builders add (later areas
// install it). Fallback: the parts are built without them.
class IChatViewParts {
public:
    static constexpr const char* kServiceName = "ui::IChatViewParts";
    virtual ~IChatViewParts() = default;
    virtual void AddInputBackground(engine::GameObject* sprite) = 0;
    // The badge view: added only when the badge has none.
    virtual void AddBadge(engine::GameObject* badge) = 0;
    virtual void AddStripButton(engine::GameObject* button) = 0;
    virtual void AddListBar(engine::GameObject* bar, engine::GameObject* list, engine::Transform* lineTemplate) = 0;
    virtual void AddBottomAnchor(engine::GameObject* anchor) = 0;
};

class ChatViewUtil : public engine::MonoBehaviour {
public:
    // --- fixed texts of the formatter
    static constexpr const char* kModeM = "mini";
    static constexpr const char* kRankPrefix = "VIP";
    static constexpr const char* kLinkOpen = "[url=player:";
    static constexpr const char* kLinkSeparator = "|";
    static constexpr const char* kLinkMiddle = "]";
    static constexpr const char* kLinkClose = "[/url]";
    static constexpr const char* kVoiceLinkOpen = "[url=voice:";
    static constexpr const char* kVoiceLinkClose = "[/url]";
    static constexpr const char* kVoiceJoin = ",";
    static constexpr const char* kItemLinkOpen = "[url=item:";
    static constexpr const char* kItemJoin = "]";
    static constexpr const char* kItemNameOpen = "\xE3\x80\x90";            // 【
    static constexpr const char* kItemLinkClose = "\xE3\x80\x91[-][/url]";  // 】
    static constexpr const char* kRecordLinkOpen = "[url=record:";
    static constexpr const char* kRecordLinkOpenM = "[url=minirecord:";
    static constexpr const char* kRecordJoin = "";
    static constexpr const char* kRecordLinkClose = "[/url]";
    static constexpr const char* kPrivateLinkOpen = "[url=private:";
    static constexpr const char* kTimeOpen = " ";
    // Closes the link target of the own private line before its time.
    static constexpr const char* kOwnTimeOpen = "] ";
    static constexpr const char* kTimeClose = " ";
    static constexpr const char* kOwnLineKey = "chat_private_to";
    static constexpr const char* kChannel6Separator = "\n";
    static constexpr const char* kSeparator = "[-]: ";
    static constexpr const char* kPlainSeparator = ": ";
    static constexpr const char* kRankJoin = " ";
    static constexpr const char* kChannel4Insert = " ";
    static constexpr const char* kChannel5Key = "chat_channel_team";
    static constexpr const char* kChannel10Key = "chat_channel_guild";
    static constexpr const char* kStyleM = "ffffff";
    static constexpr const char* kRecordTable = "share_record";
    static constexpr const char* kRecordPathSuffix = ".name";
    static constexpr const char* kChannel4LabelPrefix = "\xE2\x80\xBB";  // ※
    static constexpr int32_t kChannelTextBase = 105099;
    static constexpr int32_t kOwnRecordCaption = 110735;
    static constexpr int32_t kOtherRecordCaption = 110734;
    static constexpr const char* kCountKeyA = "world";
    static constexpr const char* kCountKeyB = "private";

    // --- shared chat state
    static inline int32_t ListLimit = 10;
    static std::map<std::string, int32_t> KeyCounts;
    static std::vector<engine::Value> LinkTargets;
    static inline bool VoiceFlag = false;
    static void ResetState();

    // The display text of a chat line. The record is read, never changed.
    // Of the line's text the first kMostShownCharacters characters are
    // shown: a player types at most a few dozen, and a longer line (a peer's
    // 64 KiB of brackets, say) would cost every view that lays it out.
    static std::string FormatChatLine(const net::Msg1016& line, const std::string& viewMode);
    static constexpr std::size_t kMostShownCharacters = 1024;
    // The leading `most` characters (code points) of a UTF-8 text.
    static std::string LeadingCharacters(const std::string& text, std::size_t most);
    static void StyleChannelLabel(uikit::UILabel* label, int32_t channel, const std::string& viewMode,
                                  const std::string& senderName);
    // The longest prefix that fits the width (wide characters count 2;
    // leading blanks are dropped).
    static std::string TruncateToWidth(const std::string& text, int32_t maxWidth);
    static bool IsWideChar(const std::string& character);
    // The typed character, or 0 when the text would pass the width.
    static char16_t LimitInputWidth(int32_t maxWidth, const std::string& current, char16_t typed);
    static std::string StripMarkup(const std::string& text);
    // Whether the text carries a link of the kit's markup.
    static bool MatchesFixedPattern(const std::string& text);

    // A peer's text for a label: its brackets print as typed.
    static std::string EscapeText(const std::string& text);
    // A peer's text for a link target: without brackets and link separators.
    static std::string LinkTargetText(const std::string& text);

    // --- part builders of the chat window
    static constexpr const char* kHiddenLayerName = "ChatLayer";
    static constexpr const char* kBarName = "ChatBar";
    static constexpr const char* kBarInnerName = "BarInner";
    static constexpr const char* kFixedAreaName = "FixedScrollArea";
    static constexpr const char* kContentName = "Content";
    static constexpr const char* kScrollBarName = "ScrollBar";
    static constexpr const char* kListHoldersName = "ListHolders";
    static constexpr const char* kListHolderA = "ListHolderA";
    static constexpr const char* kListHolderB = "ListHolderB";
    static constexpr const char* kListHint = "ListHint";
    static constexpr const char* kLineTemplateName = "LineTemplate";
    static constexpr const char* kInputBarName = "InputBar";
    static constexpr const char* kSmallButtonName = "SmallButton";
    static constexpr const char* kBackdropName = "Backdrop";
    static constexpr const char* kLargeButtonPanelName = "LargeButtonPanel";
    static constexpr const char* kLargeBarName = "HoldBar";
    static constexpr const char* kInputRowName = "InputRow";
    static constexpr const char* kCornerButtonName = "CornerButton";
    static constexpr const char* kTextButtonName = "TextButton";
    static constexpr const char* kInputFieldName = "InputField";
    static constexpr const char* kTabStripName = "TabStrip";
    static constexpr const char* kBottomAnchorName = "BottomAnchor";
    static constexpr const char* kListBarName = "ListBar";
    static constexpr const char* kListName = "List";
    static constexpr const char* kBackgroundPart = "Background";
    static constexpr const char* kTextPart = "Text";
    static constexpr const char* kBadgeName = "Badge";
    static constexpr const char* kBadgeNameB = "BadgeB";
    static constexpr const char* kBadgeNameC = "BadgeC";
    static constexpr const char* kBadgeTextA = "!";
    static constexpr const char* kBadgeTextB = "N";
    static constexpr const char* kCornerName = "Corner";
    static constexpr const char* kListButtonName = "ListButton";
    static constexpr const char* kRoundNames[3] = {"VoiceButton", "FaceButton", "ItemButton"};
    // Sprites of the chat atlas, drawn with the development skin.
    static constexpr const char* kPanelSprite = "dev_list_row";
    static constexpr const char* kButtonSprite = "dev_button_normal";
    static constexpr const char* kPressedSprite = "dev_button_pressed";
    static constexpr const char* kTabSprite = "dev_tab";
    static constexpr const char* kTabSpriteWide = "dev_tab_selected";
    static constexpr const char* kBadgeSprite = "dev_icon_gem";
    static constexpr const char* kListSprite = "dev_close";
    static constexpr const char* kRoundSprites[3] = {"dev_check_off", "dev_icon_gold", "dev_icon_potion"};
    static constexpr const char* kBarSprite = "dev_bar_bg";
    static constexpr const char* kBarFillSprite = "dev_bar_fill";
    static constexpr const char* kSendKey = "chat_send";
    static constexpr const char* kTabKeys[7] = {"chat_tab_all",   "chat_tab_world", "chat_tab_team",
                                                "chat_tab_guild", "chat_tab_group", "chat_tab_private",
                                                "chat_tab_system"};
    static constexpr const char* kTabNames[7] = {"Tab1", "Tab2", "Tab3", "Tab4", "Tab5", "Tab6", "Tab7"};
    static constexpr const char* kTemplateText = "line";
    static constexpr int32_t kPromptTextId = 105127;

    static engine::GameObject* BuildHiddenLayer(engine::Transform* parent);
    static engine::GameObject* BuildBarWithButton(engine::Transform* parent);
    static engine::GameObject* BuildScrollArea(engine::Transform* parent, const std::string& name, float cx, float cy,
                                               float cw, float ch, float ox, float oy, float ow, float oh);
    static engine::GameObject* BuildListHolders(engine::Transform* parent);
    static engine::GameObject* BuildLineTemplate(engine::Transform* parent);
    static engine::GameObject* BuildInputBar(engine::Transform* parent);
    static engine::GameObject* BuildTabStrip(engine::Transform* parent);
    static engine::GameObject* BuildLabeledSprite(engine::Transform* parent, const std::string& name,
                                                  const std::string& spriteName, uikit::UISpriteAtlas* atlas,
                                                  int32_t spriteDepth, const std::string& text, int32_t fontSize,
                                                  int32_t labelWidth, int32_t labelHeight, int32_t labelDepth,
                                                  int32_t spriteWidth, int32_t spriteHeight);
    static engine::GameObject* BuildBottomAnchor(engine::Transform* parent);
    static engine::GameObject* BuildListBar(engine::Transform* parent, const std::string& text);
    static engine::GameObject* BuildFixedScrollArea();
    static engine::GameObject* BuildScrollBar(engine::GameObject* parent);
    static engine::GameObject* BuildSmallButton(engine::Transform* parent);
    static engine::GameObject* BuildBackdrop(engine::Transform* parent);
    static engine::GameObject* BuildLargeButtonPanel(engine::Transform* parent);
    static engine::GameObject* BuildInputRow(engine::Transform* parent);
    static engine::GameObject* BuildCornerButton(engine::Transform* parent);
    static engine::GameObject* BuildRoundButton(engine::GameObject* parent, const std::string& spriteName,
                                                const std::string& name, float colliderX, float colliderY, float x,
                                                float y, float z);
    static engine::GameObject* BuildTextButton(engine::Transform* parent, const std::string& spriteObjectName,
                                               const std::string& spriteName, uikit::UISpriteAtlas* atlas,
                                               int32_t spriteDepth, int32_t width, int32_t height);
    static engine::GameObject* BuildInputField(engine::Transform* parent);
    static engine::GameObject* BuildStripButton(engine::GameObject* parent, const std::string& name, float x, float y,
                                                float z);
};

}  // namespace ui
