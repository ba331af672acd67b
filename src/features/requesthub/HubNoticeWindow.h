// The hub notice window (585 x 390): a fixed picture and two headings, the
// body text of a configuration row and the row's entries (an icon and a
// name each). Its callers add it, show it and hand it the row, which waits
// for the build when it comes first.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "framework/resources/Json.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

class HubNoticeWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 585, kHeight = 390;
    static constexpr float kBodyTallHeight = 140;

    engine::Handle<uikit::UILabel> bodyLabel;
    std::optional<framework::JsonValue> row;
    bool built = false;
    // The entries' icons and names, in the order they were added.
    std::vector<engine::Handle<uikit::UIAtlasSprite>> entryIcons;
    std::vector<engine::Handle<uikit::UILabel>> entryNames;

    void Build();
    void ShowRow(const framework::JsonValue& value);

protected:
    void OnBuilt() override;
};

}  // namespace features
