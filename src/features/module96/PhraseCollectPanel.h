// The screen panel of map 21201's phrase activity: the phrase, every
// collected letter in colour, and a red copy of each newly collected letter
// flying from the collecting object's place on the screen to its slot in
// the phrase. The map-entry dispatcher makes it on entry to the map; the
// request hub's replies give it the phrase and the letters. It removes
// itself once it finds the player on another map.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "features/module96/Module96Names.h"

namespace uikit {
class UILabel;
}

namespace features {

// What the panel needs of the scene; the default knows no map and no
// entities.
class IPhraseScene {
public:
    static constexpr const char* kServiceName = "features::IPhraseScene";
    virtual ~IPhraseScene() = default;
    virtual int32_t CurrentMapId() { return 0; }
    // The UI world point over the entity's scene object (its ground point
    // 100 units towards the camera, through the first camera and the UI
    // camera); false when there is no such entity or object.
    virtual bool EntityUiPoint(int64_t, engine::Vector3&) { return false; }
};

// The local y of the main screen's root object, which the panel stands
// under; none installed: 0.
class IHudRootPosition {
public:
    static constexpr const char* kServiceName = "features::IHudRootPosition";
    virtual ~IHudRootPosition() = default;
    virtual float HudRootY() = 0;
};

class PhraseCollectPanel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kPhraseMap = names::kPhraseMapId;
    static constexpr int32_t kMaxLetters = 19;  // letters are numbered 1-19
    static constexpr float kFlightSeconds = 3;

    // The newest panel; a destroyed one tests as null.
    static inline engine::Handle<PhraseCollectPanel> Instance;

    engine::Handle<uikit::UILabel> phraseLabel;
    engine::Handle<uikit::UILabel> flyingLabel;
    std::string phrase;
    int32_t lastIndex = 0;
    std::vector<int32_t> pendingIndices;
    std::array<int32_t, kMaxLetters + 1> collected{};
    std::vector<engine::Handle<uikit::UILabel>> flyingLabels;

    // The map entry's panel: a new one under the first cached scene object
    // at (0, 0, 0).
    static engine::Handle<PhraseCollectPanel> CreateOnMapEntry();

    void SetPhrase(const std::vector<int32_t>& indices, const std::string& text);
    void Collect(int32_t index, int64_t entityId);
    void Refresh();
    void CheckMap();

    // The phrase's letters (the phrase without its separator), one
    // character each.
    std::vector<std::string> Letters() const;
    // The display text: collected letters coloured, the separator after
    // the first half.
    std::string DisplayText() const;
    // The offset of letter n's slot from the phrase label.
    static engine::Vector3 SlotOffset(int32_t index, int32_t letterCount);

    static void RegisterType();

protected:
    // The newest panel becomes the instance as it is made.
    void Awake() override;
    void Start() override;
};

}  // namespace features
