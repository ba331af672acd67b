// The small panel of a timed Module65 map event, fixed on the screen: the
// remaining time (counting down each second), two progress values, the
// event's kind and a red note. One at most: Open makes it under the UI root
// on first use; its parts are built on its first frame, and values set
// before then show once they are.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

class MapOverlay : public engine::MonoBehaviour {
public:
    static constexpr float kX = 25, kY = 396;
    static constexpr int32_t kKindTexts[3] = {110253, 110254, 110255};

    static engine::Handle<MapOverlay> Instance;
    static inline bool IsOpen = false;

    engine::Handle<uikit::UILabel> CountdownLabel;
    engine::Handle<uikit::UILabel> ValueALabel;
    engine::Handle<uikit::UILabel> ValueBLabel;
    engine::Handle<uikit::UILabel> NoteLabel;
    engine::Handle<uikit::UIAtlasSprite> Background;
    int32_t Seconds = 0;
    std::string ValueA;
    std::string ValueB;
    engine::Handle<uikit::UILabel> KindLabel;
    int32_t Kind = 0;

    static MapOverlay* Open();
    static std::string KindText(int32_t kind);
    void SetData(int32_t seconds, const std::string& valueA, const std::string& valueB, int32_t kind);
    void Close();
    void Tick();
    void Build();
    void Start() override;
};

}  // namespace features
