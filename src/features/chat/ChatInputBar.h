// The chat window's input bar: a text field with its send button, per tab
// the channel of outgoing lines and the buttons it shows, the face picker,
// the item share with its 20-second countdown, the broadcast window, and in
// private chat the hold-to-talk voice button (mono, 8000 samples a second,
// at most 20 seconds, more than one second).
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioClip;
}
namespace uikit {
class UIAtlasSprite;
class UIInput;
class UILabel;
}  // namespace uikit

namespace features {

class ItemJumpWindow;

// The microphone as the voice recorder uses it (the platform installs it);
// without one the bar has no recording device.
class IChatMicrophone {
public:
    static constexpr const char* kServiceName = "features::IChatMicrophone";
    virtual ~IChatMicrophone() = default;
    virtual bool Authorised() const = 0;
    virtual bool HasDevice() const = 0;
    virtual void Start(int32_t seconds, int32_t frequency) = 0;
    // The recording so far, the microphone stopped; none without one.
    virtual std::shared_ptr<engine::AudioClip> End() = 0;
    // Seconds since Start (the recorder's clock).
    virtual float Now() const = 0;
};

class VoiceRecorderView : public engine::MonoBehaviour {
public:
    static constexpr const char* kVoiceIcon = "dev_icon_potion";
    static constexpr const char* kKeyboardIcon = "dev_button_pressed";
    static constexpr const char* kRecordingName = "Recording";
    static constexpr const char* kChannelBadgeName = "ChannelBadge";
    // Badges A, C, D, E, F of the tabs.
    static constexpr const char* kBadges[5] = {"dev_bar_bg", "dev_bar_fill", "dev_check_on", "dev_icon_gem",
                                               "dev_icon_gold"};
    static constexpr const char* kOverlaySprite = "dev_backdrop";

    // The bar's class by name, with its entry that opens the jump window.
    static void RegisterType();

    void Awake() override { Init(); }
    void Init();
    void Reset();
    void SetMode(int32_t mode);
    void SetFacePanel(bool show);
    void SendText(engine::GameObject* go);
    void ToggleFacePanel(engine::GameObject* go);
    void TogglePanelView(engine::GameObject* go);
    void ShareItem(engine::GameObject* go);
    void OpenBroadcast(engine::GameObject* go);
    // An entry of the component by name (nothing binds it): opens the item
    // jump window on page 13 and turns off the touches of its parent.
    void OpenJumpWindow();
    void ToggleVoiceMode(engine::GameObject* go);
    void OnTalkPress(engine::GameObject* go, bool pressed);
    void TickCooldown();
    // The field's text and placeholder.
    void ClearField();
    std::string FieldText() const;

    engine::Handle<engine::GameObject> root, sendButton, modeButton, faceButton, panelButton, shareButton,
        broadcastButton, voicePanel, textPanel, facePanel, talkButton, recordingIndicator;
    engine::Handle<uikit::UIAtlasSprite> channelSprite, modeButtonSprite, cooldownSprite;
    engine::Handle<uikit::UILabel> inputLabel, broadcastLabel, cooldownLabel;
    engine::Handle<uikit::UIInput> input;
    // The item jump window the bar opened last (none until it opens one).
    engine::Handle<ItemJumpWindow> jumpWindow;
    int32_t inputMode = 1;
    int32_t maxRecordSeconds = 20;
    float startTime = 0, stopTime = 0;
    int32_t channel = 1;
    bool isRecording = false;
    bool isPrivate = false;
    int32_t mode = -1;
    bool isPressed = false;
    int32_t cooldownSeconds = 20;
    float cooldownStart = 0;
    bool initialised = false;

private:
    void StartRecording();
    void StopRecording();
    void StopMicrophone();
};

}  // namespace features
