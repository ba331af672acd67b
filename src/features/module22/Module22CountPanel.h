// The two count panels of Module22's contest maps.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace net {
class Msg0868;
class Msg0869;
}  // namespace net
namespace ui {
class IconCell;
}  // namespace ui
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

class Module22CountPanel : public engine::MonoBehaviour {
public:
    // Set by Awake and emptied by OnDestroy, so it has to be tested before use.
    static inline engine::Handle<Module22CountPanel> Instance;

    engine::Handle<uikit::UILabel> mapLabel, line1, line2, noticeLine, timeLine, line3;
    engine::Handle<ui::IconCell> iconButton;
    // May arrive before the labels exist; Tick counts its seconds down in place.
    std::shared_ptr<net::Msg0868> stored;

    Module22CountPanel();
    // Callable before Start; null drops the stored record and changes no label.
    void Show(std::shared_ptr<net::Msg0868> r);
    void Tick();
    void OpenMainWindow(engine::GameObject*);
    void OpenWindowE(engine::GameObject*);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// Differs from the first panel in its record and map band, and has no notice line or third count
// line.
class Module22CountPanelB : public engine::MonoBehaviour {
public:
    static inline engine::Handle<Module22CountPanelB> Instance;

    engine::Handle<uikit::UILabel> mapLabel, line1, line2, timeLine;
    engine::Handle<ui::IconCell> iconButton;
    // Its seconds keep falling below zero while Tick runs.
    std::shared_ptr<net::Msg0869> stored;

    Module22CountPanelB();
    void Show(std::shared_ptr<net::Msg0869> r);
    void Tick();
    void OpenMainWindow(engine::GameObject*);
    void OpenWindowE(engine::GameObject*);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace features
