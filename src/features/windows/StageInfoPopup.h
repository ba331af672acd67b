// The stage information popup: one row of a stage table (the stage's name,
// its recommended level, a line of text and the pictures of the items it
// gives) in a framed box over a dimmed screen; a tap anywhere closes it.
//
//   auto popup = UIFactory::AddChildComponent<StageInfoPopup>(uiRoot, 0, 0, 0);
//   popup->Show();
//   popup->Show(row, 0);   // a null row shows nothing
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace framework {
class JsonValue;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit

namespace features {

class StageInfoPopup : public engine::MonoBehaviour {
public:
    static constexpr int32_t kWidth = 420, kHeight = 240;
    // The row's fields: the name, the recommended level, the text and the
    // list of item pictures (sprite names of the shared skin).
    static constexpr const char* kNameKey = "name";
    static constexpr const char* kLevelKey = "level";
    static constexpr const char* kTextKey = "text";
    static constexpr const char* kItemsKey = "items";
    static constexpr const char* kObjectName = "StageInfoPopup";
    static constexpr const char* kNameLabelName = "StageName";
    static constexpr const char* kLevelLabelName = "StageLevel";
    static constexpr const char* kTextLabelName = "StageText";
    static constexpr const char* kItemPrefix = "StageItem";

    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<uikit::UIAtlasSprite> backdrop, frame;
    engine::Handle<uikit::UILabel> nameLabel, levelLabel, textLabel;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> items;

    // Shows the popup over the open windows.
    void Show();
    // Fills it from the row (null: nothing to show).
    void Show(const framework::JsonValue* row, int32_t mode);
    // The tap that closes it.
    void OnTap(engine::GameObject*);

private:
    void Build();
    bool built_ = false;
};

}  // namespace features
