// Turns a label into a text with links: a tap finds the word under the
// touch and opens a web address in the platform's browser, opens a window
// by its registry name (optionally "_" and a parameter), or walks the
// player to a place ("goto,map,x,y,target"). Every tap also closes the item
// detail window. Web addresses open only for http and https, are handed to
// the platform's opener (never a shell), and ask first when the text came
// from another player.
//
//   label->gameObject()->AddComponent<LinkLabel>()->fromOtherPlayer = true;
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UILabel;
}

namespace features {

class LinkLabel : public engine::MonoBehaviour {
public:
    static constexpr const char* kTravelTag = "goto";
    static constexpr const char* kSecondCloseWindow = "Module88TipView";
    static constexpr const char* kStepCloseWindow = "ItemTipWindow";
    static constexpr const char* kAskKey = "link.ask";
    static constexpr const char* kAskText = "这是其他玩家发来的链接，确定打开 {0} 吗？";
    // The notice of a tap while the scene blocks jumps.
    static constexpr const char* kBlockedText = "当前状态无法前往";
    static void RegisterType();

    // What a word asks for.
    enum class Outcome { None, Blocked, WebOpened, WebAsked, WebRefused, WindowOpened, WindowAlreadyOpen, Travel };

    engine::Handle<uikit::UILabel> label;
    // The text came from another player: a web address asks before it opens.
    bool fromOtherPlayer = false;

    // http:// or https:// followed by an address without spaces or quotes.
    static bool IsWebAddress(const std::string& word);
    // Steps 2-8 of a tap on the word.
    Outcome HandleWord(const std::string& word);
    // The link at a character of the label's text: the target of the link
    // code whose words hold it, else the word there (empty: none).
    static std::string LinkWordAt(uikit::UILabel& label, int index);
    static bool MapAllowsLinks(int32_t mapId);
    // Hands an http or https address to the platform's opener; false for
    // any other text.
    static bool OpenAddress(const std::string& url);

    void OnRelayClick(engine::GameObject*);
    void OnClick();

protected:
    void Start() override;

private:
    std::string pendingAddress_;
    void OnAskConfirmed();
};

}  // namespace features
