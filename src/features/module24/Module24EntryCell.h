// An entry of Module24's list window.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "ui/grid/ListItemView.h"

namespace net {
class Msg1120;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

// The base class's hooks OnBuild and HookB only pass on to Build and SetData.
class Module24EntryCell : public ui::ListCell {
public:
    // One pair for all cells, so one entry is marked at a time.
    static inline engine::Handle<uikit::UIAtlasSprite> MarkerA, MarkerB;

    // Shared with the list's rows; null until SetData brings a matching value.
    std::shared_ptr<net::Msg1120> record;
    engine::Handle<uikit::UILabel> label;
    engine::Handle<uikit::UIAtlasSprite> background, badge;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject* clicked);
    void ShowBadge(bool show);
};

}  // namespace features
