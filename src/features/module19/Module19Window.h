// Module19's window: one of four pages of configured information (a 3D
// model, the page's picture, title, number and text lines and a sideways
// list of item icons) in its panel (Module19Panel). The panel keeps the
// page; paging asks Module19's command for the stage's entry, which comes
// back through Module19's mediator to ShowEntry. The window reaches the
// command side through the notification names and IModule19WindowHooks
// (installed with the features' services).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module19/Module19Config.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class IconCell;
class ItemIconCell;
class GameSprite;
class TextureView;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class Module19Window;

struct Module19EntryRecord {
    std::string id;
};

// A behaviour that passes a tap on its object on to one callback.
using Module19Callback = std::function<void()>;
class Module19ClickForwarder : public engine::MonoBehaviour {
public:
    Module19Callback callback;
    // Names the object with the forwarder's fixed name.
    void NameObject();
    // Runs the callback, when there is one.
    void Forward();
};

// The panel's paging asks Module19's command for a stage's entry; its
// target button is the command's enter request.
struct Module19WindowNote {};

// Module19's mediator for the window (registered on open, removed on
// close), the module's store reset, and the related window's open mode.
// The default (none installed) logs.
class IModule19WindowHooks {
public:
    static constexpr const char* kServiceName = "features::IModule19WindowHooks";
    virtual ~IModule19WindowHooks() = default;
    virtual void RegisterMediator(Module19Window* window);
    virtual void RemoveMediator();
    virtual void ResetStore();
    virtual void SetModule92OpenMode();
};
IModule19WindowHooks& Module19WindowHooks();

class Module19EntryCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> icon;
    std::shared_ptr<Module19EntryRecord> record;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& element) override;
    void OnTap(engine::GameObject*);
};

class Module19Panel : public engine::MonoBehaviour {
public:
    static inline int32_t page = 0;
    static constexpr int32_t kLastPage = 3;

    engine::Handle<engine::GameObject> container;
    engine::Handle<engine::GameObject> model;
    engine::Handle<Module19Window> owner;
    engine::Handle<ui::TextureView> background;
    engine::Handle<uikit::UILabel> infoLabel, titleLabel, valueLabel, textLabel, fixedLabelA, fixedLabelB;
    engine::Handle<ui::GameSprite> picture, helpButton, decorationA, decorationB;
    engine::Handle<ui::IconCell> previousButton, nextButton, relatedButton;
    engine::Handle<ui::SpriteButton> targetButton;
    std::unique_ptr<ui::ScrollGrid> grid;
    std::vector<std::shared_ptr<Module19EntryRecord>> entries;
    std::string pictures[4];
    std::string titles[4];

    Module19Panel();
    ~Module19Panel() override;

    void Build();
    // The page of the entry's stage, its value and level text, and the item
    // ids of its reward list.
    void SetData(const Module19Entry& entry);
    void OnModelLoaded(framework::LoadParam& loaded);
    void SetModelVisible(bool visible);
    void SetOwner(Module19Window* window);
    void ShowHelp(engine::GameObject*);
    void PreviousPage(engine::GameObject*);
    void NextPage(engine::GameObject*);
    void OpenRelated(engine::GameObject*);
    void OpenTarget(engine::GameObject*);

protected:
    void OnDestroy() override;
};

class Module19Window : public ui::WindowBase, public IModule19EntryView {
public:
    static inline engine::Handle<Module19Window> instance;

    engine::Handle<Module19Panel> panel;
    engine::Handle<ui::GameSprite> marker;

    Module19Window();
    ~Module19Window() override;

    void Init();
    void ShowPage(const Module19Entry& entry);
    // Module19's mediator: a missing entry changes nothing.
    void ShowEntry(const Module19Entry* entry) override;
    void SetMarkerVisible(bool visible);
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
};

void RegisterModule19Windows();
// Registers its test scenes (client --scene list names them).
void RegisterModule19Scenes();

}  // namespace features
