// The member list page of Module22's group pages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module22/Module22Windows.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/TabBar.h"

namespace net {
class Msg0800;
class Msg1045;
}  // namespace net
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

class Module22ListViewCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> label1, label2, label3;
    std::shared_ptr<net::Msg1045> entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void OnFirstButton(engine::GameObject*);
    void OnSecondButton(engine::GameObject*);
    static std::string FormatLevel(int32_t v) { return Module22FormatLevel(v); }
};

// The member list page: a titled list of members with two actions each; a
// page of a tab bar (its page operations are the five hooks).
class Module22ListView : public engine::MonoBehaviour, public ui::ITabPage {
public:
    std::unique_ptr<ui::ScrollGrid> grid;

    ~Module22ListView() override;
    void Build();
    void Show(const net::Msg0800& r);
    void HookA();
    void HookB() {}
    int32_t ValueOne() const { return 1; }
    std::string FixedText() const;
    std::string EmptyText() const { return ""; }

    void OnShow() override { HookA(); }
    void OnHide() override { HookB(); }
    bool IsAvailable() const override { return ValueOne() != 0; }
    std::string GetTitle() const override { return FixedText(); }
    std::string GetName() const override { return EmptyText(); }

protected:
    void Start() override;
};

}  // namespace features
