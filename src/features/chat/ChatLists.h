// The chat window's line lists: the list of one tab (ChatMessageList: a
// bubble per line, face icons in place of face codes, the latest 70 lines,
// following the newest line) and the list of one private conversation
// (ChatListView: head icons, own lines mirrored to the right, text and voice
// bubbles, the latest 50 text lines, a title naming the partner).
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatState.h"
#include "features/module65/Module65Records.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class RatingView;
}  // namespace ui

namespace features {

class ChatLinkView;
struct ChatEntry;

// What the line lists share: the face codes of a text and the label clone.
namespace chat_lines {
// The face codes found in the text (at most the face limit), in order.
std::vector<std::string> FaceCodes(const std::string& text);
// The first occurrence of the code replaced by the face placeholder.
std::string ReplaceFirst(const std::string& text, const std::string& code, const std::string& with);
std::string RemoveAll(std::string text, const std::string& what);
// A face code's sprite: the sprite prefix and the code without its prefix.
std::string FaceSprite(const std::string& code);
// The number a number-face code shows (the digits after its number start;
// 0 when they do not read); none for an ordinary face.
std::optional<int32_t> NumberFaceValue(const std::string& code);
// A number face's badge under the parent: made with digits 44 x 60, then
// sized width x height, showing the number.
engine::Handle<ui::RatingView> CreateNumberFace(engine::GameObject* parent, int32_t number, int32_t width,
                                                int32_t height);
// A face's icon under the parent, size x size from its top-left corner at
// depth 1: the face's own sprite, or the number faces' shared icon.
engine::Handle<uikit::UIAtlasSprite> CreateFaceIcon(engine::GameObject* parent, const std::string& code, int32_t size);
// A label cloned from the line template (its label object) under the parent.
uikit::UILabel* CloneLabel(engine::Transform* lineTemplate, engine::GameObject* parent);
bool IsOwnName(const std::string& name);
int32_t Round(float v);
}  // namespace chat_lines

class ChatMessageList : public engine::MonoBehaviour {
public:
    static constexpr const char* kAvatarSprite = "dev_icon_gem";
    static constexpr const char* kAvatarObject = "Avatar";
    static constexpr const char* kHeadPrefix = chat_names::kHeadSpritePrefix;
    static constexpr const char* kHeadSuffix = "";
    static constexpr const char* kBubbleOwn = "dev_button_selected";
    static constexpr const char* kBubbleOther = "dev_list_row";
    static constexpr const char* kBubbleSystem = "dev_notice_frame";
    static constexpr const char* kBubbleObject = "Bubble";
    static inline bool FollowLatest = false;

    void AddLine(const ChatLine& line);
    void Clear();
    void ScrollToLatest();
    void OnDragFinished();
    // Makes OnDragFinished the container's drag-finished handler (the
    // chat window does when it attaches the list).
    void BindDragFinished();

    engine::Handle<engine::GameObject> container;
    engine::Handle<engine::Transform> templateRoot;
    engine::Handle<engine::GameObject> lineHolder;
    engine::Handle<engine::Transform> lineTemplate;
    int32_t contentHeight = 0;
    int32_t lineCount = 0;
    int32_t lastLineHeight = 0;
    std::string text;
    float nextY = 147;
    float lineLimit = 70;
    float viewHeight = 346;
    std::vector<std::string> codes;
    engine::Handle<ChatLinkView> linkView;
    float lastDragValue = 0;
    float lastClipY = 0;
    engine::Handle<uikit::UIAtlasSprite> bubble;
    engine::Handle<uikit::UILabel> label;
    engine::Handle<engine::GameObject> faceHolder;
    engine::Handle<uikit::UILabel> measureLabel;

private:
    engine::Transform* Template();
    void PlaceFaces(const std::string& formatted);
    void PlaceFace(const std::string& prefix, const std::string& code);
    void LayoutText(const std::string& shown, int32_t kind, const std::string& sender);
    void BuildBubble(const std::string& sender, int32_t showHead, int32_t headNumber);
    void SetDrag(bool on);
    void Spring();
};

// Who a private conversation is with.
struct ChatEntry {
    std::string name;
    std::string idText;
    bool flag = true;
};

// A head icon's tap: the own head opens the own detail window, another
// player's the player popup beside the head.
class ChatHeadTap : public engine::MonoBehaviour {
public:
    void OnTap(engine::GameObject* go);
    std::string name;
    int64_t id = 0;
    engine::Handle<engine::GameObject> popup;
};

// A private conversation's list is the chat line view Module65 asks the
// server about: it hands itself over as the relation request's body, and
// the reply rewrites its title.
class ChatListView : public engine::MonoBehaviour, public IModule65ChatLine {
public:
    static constexpr const char* kTitleChild = "Title";
    static constexpr const char* kNameObject = "Name";
    static constexpr const char* kTextObject = "Text";
    static constexpr const char* kBubbleObject = "Bubble";
    static constexpr const char* kFaceObject = "Face";
    static constexpr const char* kSpeakerObject = "Speaker";
    static constexpr const char* kBubbleOwn = "dev_button_selected";
    static constexpr const char* kBubbleOther = "dev_list_row";
    static constexpr const char* kVoiceBubbleOwn = "dev_button_selected";
    static constexpr const char* kVoiceBubbleOther = "dev_list_row";
    static constexpr const char* kSpeakerOwn = "dev_icon_potion";
    static constexpr const char* kSpeakerOther = "dev_icon_potion";
    static constexpr const char* kHeadPrefix = chat_names::kHeadSpritePrefix;
    static constexpr const char* kHeadSuffix = "";
    static constexpr const char* kKnownPrefix = "与好友 ";
    static constexpr const char* kUnknownPrefix = "与 ";
    static constexpr const char* kTitleSuffix = " 私聊中";
    static constexpr const char* kNameSeparator = "[-]: ";
    // Invoked by name a moment after a drag, once the content has come to rest.
    static constexpr const char* kRecenterMethod = "RecenterCollider";
    static constexpr float kRecenterDelay = 0.2f;
    static void RegisterType();

    void AddLine(const ChatLine& line);
    void RefreshTitle();
    void SetTitle(bool answer);
    // ---- what Module65's relation request reads and its reply calls
    bool Alive() const override { return !IsDestroyed(); }
    bool HasRecord() const override { return entry.has_value(); }
    std::string RecordIdText() const override { return entry ? entry->idText : std::string(); }
    void ShowRelation(bool related) override { SetTitle(related); }
    void OnEnable() override;
    void Start() override;
    void OnDragFinished();
    void RecenterCollider();

    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::GameObject> root;
    std::optional<ChatEntry> entry;
    engine::Handle<uikit::UILabel> title;
    engine::Handle<engine::GameObject> lineObject;
    int32_t lineCount = 0;
    float maxLines = 50;
    int32_t totalHeight = 0;
    std::string text;
    float cursorY = 138;
    int32_t lineHeight = 0;
    float viewHeight = 308;
    int64_t lineId = 0;
    engine::Handle<ChatLinkView> linkView;
    int32_t startY = 0;
    engine::Handle<uikit::UILabel> textLabel;
    engine::Handle<uikit::UILabel> measureLabel;
    engine::Handle<engine::GameObject> lineNode;
    bool ownLine = false;

private:
    engine::Transform* Template();
    void BuildLine(std::string shown, const std::string& name, int32_t kind, int32_t voiceLength);
    void ShowName(const std::string& nameText, const std::string& name);
    void LayoutText(const std::string& shown);
    void ShowBubble(const std::string& name);
    void PlaceFace(const std::string& prefix, const std::string& code);
    void ShowVoice(const std::string& shown, int32_t voiceLength);
    void AddHead(const std::string& name, int32_t headNumber, int64_t id);
    void SetDrag(bool on);
};

}  // namespace features
