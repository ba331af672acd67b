// Module24's list window of kinds 1-5: entries on the left, the selected
// entry's detail page on the right.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "features/module24/Module24Data.h"
#include "features/module24/Module24EntryCell.h"
#include "features/windows/SubView.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0749;
class Msg1108;
}  // namespace net
namespace ui {
class IconCell;
class ScrollGrid;
class TextureView;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
}  // namespace uikit

namespace features {

class Module24EntryWindow : public ui::WindowBase, public IModule24KindWindow {
public:
    static constexpr int32_t kDragFrom = 8;

    int32_t kind = 0;
    std::array<engine::Handle<SubView>, 4> pages;
    engine::Handle<ui::TextureView> banner;
    engine::Handle<uikit::UIAtlasSprite> frame, title;
    engine::Handle<ui::IconCell> closeIcon;
    std::unique_ptr<ui::ScrollGrid> entryList;
    size_t shownEntries = 0;
    int32_t activePage = 3;

    Module24EntryWindow();
    ~Module24EntryWindow() override;
    void OpenKind();
    void BuildWindow();
    void Close() override;
    void OnCloseClicked(engine::GameObject* sender) override;
    // The page of a type code: 0 for 1043, 1017; 1 for 1014, 1015; 2 for 1032; else 3.
    static int32_t PageOf(int32_t typeCode);

    void ShowEntries(net::Msg0749& entries) override;
    void ShowDetail(const std::shared_ptr<net::Msg1108>& record) override;
    void MarkBadges(const std::vector<int32_t>& ids) override;
    void RefreshListPage() override;
    void SetBadge(int32_t id, bool show);
    std::vector<Module24EntryCell*> Cells() const;

protected:
    virtual void StartKind() = 0;
    void OnBuilt() override { StartKind(); }
};

// One class per kind (kind 3 is the one Module25 serves as its own window).
template <int32_t Kind>
class Module24EntryWindowOfKind : public Module24EntryWindow {
public:
    static inline engine::Handle<Module24EntryWindowOfKind> Instance;

protected:
    void StartKind() override {
        Instance = this;
        kind = Kind;
        Module24KindWindows::Set(Kind, this);
        OpenKind();
    }
};

using Module24EntryWindowKind1 = Module24EntryWindowOfKind<1>;
using Module24EntryWindowKind2 = Module24EntryWindowOfKind<2>;
using Module24EntryWindowKind3 = Module24EntryWindowOfKind<3>;
using Module24EntryWindowKind4 = Module24EntryWindowOfKind<4>;
using Module24EntryWindowKind5 = Module24EntryWindowOfKind<5>;

}  // namespace features
