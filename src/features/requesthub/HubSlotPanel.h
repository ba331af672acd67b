// The hub's slot card: the map's name, a stage line, a countdown, a
// progress line and three numbered slots. The server opens slots; a tap on
// an open slot closes it again and tells the server its number (1-3). The
// card plays an effect when slot 1 opens under the effect flag, shows a
// guide mark until the player comes near the map's point, and keeps itself
// drawable when the shared art's texture goes (from the countdown ring's
// atlas, or hidden until it can).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace framework {
class LoadParam;
}
namespace net {
class Msg0228;
class Msg0241;
class Msg0347;
class Msg0355;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit

namespace features {

class HubSlotPanel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSlots = 3;
    static constexpr int32_t kStageTotal = 20, kShortStageTotal = 6;
    static constexpr int32_t kEffectQueue = 3150;
    static constexpr float kGuideX = 1811, kGuideY = 1487, kGuideReach = 300;

    // The live card, or none.
    static HubSlotPanel* Instance();
    // Set by the scene for one guide mark on the next card that starts.
    static inline bool GuideWanted = false;

    engine::Handle<uikit::UILabel> titleLabel, stageLabel, timeLabel, progressLabel;
    engine::Handle<uikit::UIAtlasSprite> frame, hint, titleBar;
    int32_t goalCount = 0;
    int32_t stage = 0;
    int32_t stageTotal = kStageTotal;
    std::array<engine::Handle<uikit::UIAtlasSprite>, kSlots> slots;
    bool slotsBuilt = false;
    engine::Handle<engine::GameObject> effect, guide;
    int32_t total = 1;
    std::string pendingProgressText;
    engine::Handle<uikit::UISpriteAtlas> atlas;
    std::vector<int32_t> pendingSlots;
    bool hasPendingSlots = false;
    int32_t remaining = 0;
    // The bundles this card holds a reference to (released when it goes).
    std::string artPath, effectPath;

    HubSlotPanel();
    ~HubSlotPanel() override;

    void LoadArt();
    void OnArtLoaded(framework::LoadParam& loaded);
    // The frame, title bar and slots over an atlas (the load's callback and tests).
    void BuildOver(uikit::UISpriteAtlas* loadedAtlas);
    void BuildFrame();
    void Refresh(const net::Msg0228& m);
    void ShowStage(const net::Msg0241& m);
    void ApplySlotMessage(const net::Msg0355& m);
    void SetSlots(const std::vector<int32_t>& list, int32_t flag);
    void OnSlotClicked(engine::GameObject* sender);
    void Tick();
    void Suspend();
    void Resume();
    void WatchAtlas();
    void OnEffectLoaded(framework::LoadParam& loaded);
    void DestroyEffect();
    void DestroyHint();
    void GreySlots();
    void ShowProgress(const net::Msg0347& m);
    void OnStarted() {}
    // Whether slot i (0-2) is open (it holds its icon).
    bool SlotOpen(int32_t i) const;
    static std::string ArtBundlePath();
    static std::string EffectBundlePath();

protected:
    void Start() override;
    void OnDestroy() override { Release(); }

private:
    void Release();
    void CloseSlot(int32_t i);
    std::string StageLine(int32_t shownStage, int32_t shownTotal) const;
};

}  // namespace features
