// A group row of Module22's request list.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "ui/grid/ListItemView.h"

namespace net {
class Msg1129;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

// A group row with its request button; a click is pending for half a second,
// and the server's confirmation inside that time marks the row requested.
class Module22RequestCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, secondLabel, thirdLabel, fourthLabel, buttonLabel;
    engine::Handle<uikit::UIAtlasSprite> requestButton;
    bool pending = false;
    std::shared_ptr<net::Msg1129> entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void OnRequestClick(engine::GameObject*);
    void ClearPending();
    void MarkDone();
};

}  // namespace features
