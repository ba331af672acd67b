// Tab B of Module22's main window: the list of rows.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"

namespace net {
class Msg0805;
class Msg1129;
}  // namespace net
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

class Module22RowCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, secondLabel, fourthLabel, thirdLabel, fifthLabel;
    std::shared_ptr<net::Msg1129> entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void OnOpenClick(engine::GameObject*);
};

class Module22TabPanelB : public engine::MonoBehaviour {
public:
    std::unique_ptr<ui::ScrollGrid> grid;
    bool appending = false;
    std::shared_ptr<net::Msg0805> pending;

    ~Module22TabPanelB() override;
    void Build();
    void LoadMore();
    // A page that comes before the build is shown by the build.
    void Show(std::shared_ptr<net::Msg0805> r);
    void Refresh();

protected:
    void Start() override { Build(); }
    // The tab asks for the team list each time it shows.
    void OnEnable() override { Refresh(); }
};

}  // namespace features
