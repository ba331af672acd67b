// A sample window of Module75: ten generated records as large picture
// cells in a vertical list and one button. It takes no data from the
// server or the own lists; nothing opens it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "features/module75/Module75Data.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UILabel;
}
namespace ui {
class ScrollGrid;
class TextureView;
}  // namespace ui

namespace features {

class Module75SampleCell : public ui::ListCell {
public:
    engine::Handle<ui::TextureView> picture;
    engine::Handle<uikit::UILabel> caption;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { Refresh(item); }
    void Refresh(const engine::Value& item);
    int64_t GetRecordId() const;
};

class Module75SampleWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 450, kHeight = 480;
    static constexpr int32_t kRecordCount = 10;

    std::unique_ptr<ui::ScrollGrid> grid;

    Module75SampleWindow();
    ~Module75SampleWindow() override;

    // Ten records with ids of 1 to 999 (two may share one), the sample
    // name, level 100 and kind 1.
    static Module75List SampleRecords();

    void Build();
    void OnCell() {}
    void OnButton(engine::GameObject*) {}
    // Waits two seconds and does nothing after.
    engine::IEnumerator WaitRoutine();
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
