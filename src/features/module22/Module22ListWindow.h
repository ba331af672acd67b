// Module22's three list windows (E, F, G) and their cells.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0872;
class Msg0875;
class Msg0878;
}  // namespace net
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

class Module22LogCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> firstLabel, secondLabel;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
};

class Module22EntryCell : public ui::ListCell {
public:
    std::vector<engine::Handle<uikit::UILabel>> labels;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
};

class Module22RecordCell : public ui::ListCell {
public:
    std::vector<engine::Handle<uikit::UILabel>> labels;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
};

// The three list windows: F (log lines), G (a paged list), E (records with a
// notice line). Each builds itself, registers its mediator and asks for its
// data; the mediator hands the reply to it.
class Module22ListWindow : public ui::WindowBase {
public:
    enum class Kind { E, F, G };
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UILabel> noticeLabel;
    std::shared_ptr<framework::Mediator> mediator;

    ~Module22ListWindow() override;
    void BuildList();
    void ShowItems(std::vector<engine::Value> items, bool appendPages, size_t dragFrom);
    void LoadMore();
    void Close() override;
    virtual Kind kind() const = 0;

protected:
    void OnBuilt() override;
};

class Module22WindowE : public Module22ListWindow {
public:
    using WindowBase::Show;
    Kind kind() const override { return Kind::E; }
    void Show(std::shared_ptr<net::Msg0875> r);
};
class Module22WindowF : public Module22ListWindow {
public:
    Kind kind() const override { return Kind::F; }
    void ShowList(std::shared_ptr<net::Msg0872> r);
};
class Module22WindowG : public Module22ListWindow {
public:
    Kind kind() const override { return Kind::G; }
    void ShowList(std::shared_ptr<net::Msg0878> r);
};

}  // namespace features
