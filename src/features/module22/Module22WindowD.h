// Module22's match window and its list's row.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0874;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

// A row of the match window's list: the summary (round and state) or one id
// entry (its number and which side took it). Every call sets every label.
class Module22WindowDCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> label1, label2, label3, statusLabel;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void EmptyHook() {}
};

// The match window: the two sides' names, a mark at the side of the record's
// marked id, and the list of the summary and the ids from last to first.
class Module22WindowD : public ui::WindowBase {
public:
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UILabel> firstName, secondName;
    engine::Handle<uikit::UIAtlasSprite> firstMark, secondMark;
    std::shared_ptr<framework::Mediator> mediator;

    using WindowBase::Show;
    ~Module22WindowD() override;
    void Build();
    void Show(std::shared_ptr<net::Msg0874> r);
    void Close() override;
    // The list rows of a record (string-keyed dictionaries).
    static std::vector<engine::Value> Items(const net::Msg0874& r);

protected:
    void OnBuilt() override;
};

}  // namespace features
