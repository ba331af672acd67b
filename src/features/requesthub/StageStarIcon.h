// A square stage icon of the scene-instance panels: a 108 x 108 button
// with a level requirement text, a red marker text, three stars for the
// stage's result, a category icon and a selection frame. Clicking selects
// it (one icon at a time) and tells the owner. The owner sets the click
// callback, the atlas and the category name before the icon starts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "uikit/input/UIEventRelay.h"

namespace net {
class Msg1086;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit

namespace features {

class StageStarIcon : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSize = 108;
    static constexpr int32_t kStars = 3;
    static constexpr int32_t kCategories = 4;
    static constexpr int32_t kTierCode = 1000;

    // The icon selected last, or none.
    static StageStarIcon* Selected();

    uikit::UIObjectEventHandler::Callback clickCallback;
    engine::Handle<uikit::UISpriteAtlas> atlas;
    engine::Handle<uikit::UIAtlasSprite> button;
    engine::Handle<uikit::UILabel> requirementLabel, markerLabel;
    std::array<engine::Handle<uikit::UIAtlasSprite>, kStars> stars;
    std::string categoryName;
    engine::Handle<uikit::UIAtlasSprite> selectionFrame, categoryIcon;
    int32_t requirementCode = 0;

    // None hides the icon.
    void SetRecord(const net::Msg1086* record);
    void SetRequirement(int32_t code);
    void OnClicked(engine::GameObject* = nullptr);
    void SetSelected(bool selected);
    std::string GetCategoryText() const;

    // The number of lit stars for a result (at most three).
    static int32_t LitStars(int32_t result);
    // The requirement text of a code for the own level value (category
    // text first in the met formats).
    static std::string RequirementText(int32_t code, int32_t level, const std::string& categoryText);
    // The category's number (1-4), 0 when the name matches none.
    int32_t CategoryIndex() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // What the owner gave before the icon started (an icon hidden until
    // then starts late): shown once its parts exist.
    bool recordGiven_ = false, requirementGiven_ = false, selected_ = false;
    int32_t recordStars_ = 0, recordCleared_ = 0;
    void ShowRecord();
};

}  // namespace features
