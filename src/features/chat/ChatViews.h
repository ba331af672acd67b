// The small views of the chat window: the count badge (TextLineView), the
// player reference handed to the player popups, the contact tab of a
// private conversation, the tappable link view of chat labels and voice
// sprites, and the face picker of the input bar.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace uikit {
class UIAtlasSprite;
class UIElement;
class UIInput;
class UILabel;
}  // namespace uikit

namespace features {

// Child names the views look up under their objects (the chat window's
// builders make them).
namespace chat_children {
inline constexpr const char* kBadge = "Background";
inline constexpr const char* kBadgeAlt = "Badge";
inline constexpr const char* kNumber = "Text";
inline constexpr const char* kTabName = "Text";
inline constexpr const char* kTabBackground = "dev_tab";
inline constexpr const char* kTabMark = "Badge";
}  // namespace chat_children

// A number badge: the count (99 at most) on its number label.
class TextLineView : public engine::MonoBehaviour {
public:
    void Init();
    void SetCount(int32_t count);
    void SetScale(float x, float y, float z);
    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;

    engine::Handle<uikit::UIElement> badge;
    engine::Handle<uikit::UILabel> number;
    bool initialised = false;
};

// One player as the player popups take it.
struct PlayerRef {
    std::string name;
    int64_t id = 0;
    int32_t tag = 0;
    bool flag = false;
};

// The own detail window for the player's id (a player's detail, mode 2).
void OpenOwnDetail(int64_t id);
// The player popup (the player action menu) for the player, made on a new
// child of the parent and placed at (x, y); returns that child.
engine::Handle<engine::GameObject> OpenPlayerPopup(engine::GameObject* parent, const PlayerRef& ref, float x, float y);

// The tab of one private conversation: the partner's name, the selected
// look and the unread mark.
class ChatContactTab : public engine::MonoBehaviour {
public:
    static constexpr const char* kSpriteOn = "dev_tab_selected";
    static constexpr const char* kSpriteOff = "dev_tab";
    void Awake() override;
    void SetPartnerName(const std::string& text);
    void SetSelected(bool selected);
    void SetMark(bool show);
    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;

    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<engine::GameObject> mark;

private:
    void Find();
};

// What a tap on a chat label or a voice sprite does. The label's link under
// the touch is read; a link the chat did not write (or a malformed one) is
// plain text and does nothing.
class ChatLinkView : public engine::MonoBehaviour {
public:
    static constexpr const char* kDetailWindowName = "DetailWindow";
    void Awake() override;
    void OnClick(engine::GameObject* go);
    // A link target as the line formatter writes it (player:ID|NAME,
    // item:ID, voice:ID,CHANNEL, private:ID|NAME) or a link word
    // (KIND,PART,...); true when it was a link and ran.
    bool RunLink(const std::string& target);
    void OpenPlayer(const std::string& text);
    void PlayVoiceLink(const std::string& link);
    void UseSmallRows() { smallRows = true; }
    void UseMediumRows() { mediumRows = true; }
    // The popup's place for a player link of that row (no scroll area).
    engine::Vector3 PopupPlace(int32_t row) const;

    engine::Handle<engine::GameObject> popup;
    engine::Handle<engine::GameObject> popupParent;
    engine::Handle<engine::GameObject> scrollArea;
    engine::Handle<engine::GameObject> lineObject;
    int32_t popupSide = 1;
    std::string lastVoiceLink;
    bool voiceStopped = false;
    bool smallRows = false;
    bool mediumRows = false;
    // The last player reference a player link opened (the popup's body).
    std::optional<PlayerRef> lastPlayer;
};

// The face panel of the input bar: a grid of face buttons; a tap appends the
// face's code to the text field and closes the panel.
class FacePickerView : public engine::MonoBehaviour {
public:
    static constexpr int32_t kRows = 4;
    static constexpr int32_t kColumns = 10;
    static inline bool IsOpen = false;
    static std::string SpriteName(int32_t row, int32_t column);

    void Init();
    void BuildGrid();
    void OnFaceClick(engine::GameObject* button);
    void Awake() override { Init(); }

    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::GameObject> faceButton;
    engine::Handle<uikit::UIInput> input;
    engine::Handle<uikit::UILabel> inputLabel;
    int32_t built = 0;
};

}  // namespace features
