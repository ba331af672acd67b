// The level-progress bar across the bottom of the main screen.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/module82/Module82Names.h"
#include "framework/resources/Json.h"

namespace uikit {
class UIAtlasSprite;
}  // namespace uikit

namespace features {

// The thin level-progress bar across the bottom of the main screen: a strip
// with ten tick marks, a caption at its left end and a fill for the own
// character's progress towards the next level. Made on first use.
class Module82PlayerInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "Module82PlayerInfo";
    static constexpr const char* kLevelTable = names::kModule82LevelTable;
    static constexpr const char* kLevelTableMaxKey = names::kModule82LevelTableMaxKey;
    static constexpr int32_t kStripWidth = 1136, kFullWidth = 1090, kFillHeight = 7;

    static Module82PlayerInfo* Instance();
    // The fill width for the level and progress against the level table
    // (levels above 1000 count from 1; a missing or zero need shows none).
    static int32_t FillWidth(const framework::JsonValue* table, int32_t level, int64_t progress);
    void Build();
    void Refresh();

    engine::Handle<uikit::UIAtlasSprite> strip, fill, caption;
    bool built = false;

protected:
    void Start() override { Build(); }
};

}  // namespace features
