// Module65's main window: two framed title boxes beside a content view with
// the own participant's four lines, the motto editor, the list, confirm
// and save buttons, the action button with its cooldown, the detail view
// and the five tab pages (Module65Pages.h). Its mediator passes the
// replies' notifications to the window, which forwards each to one page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Records.h"
#include "features/windows/SubView.h"
#include "features/windows/WindowMediator.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class InputField;
class ScrollBox;
class SpriteButton;
}  // namespace ui

namespace features {

struct Module65State;
class Module65Hud;
class Module65InfoPage;
class Module65RequestPage;
class Module65Window;

class Module65ContentView : public SubView {
public:
    static constexpr int32_t kPageCount = 5;

    engine::Handle<uikit::UILabel> NameLabel, NumberLabel, PointsLabel, GroupLabel;
    engine::Handle<ui::InputField> MottoInput;
    engine::Handle<uikit::UILabel> MottoLabel;
    engine::Handle<ui::SpriteButton> ListButton, ConfirmButton, SaveButton;
    engine::Handle<engine::GameObject> DetailView;
    engine::Handle<ui::TabBar> PageGrid;
    engine::Handle<ui::SpriteButton> ActionButton;
    int32_t ActionCooldown = 0;
    engine::Handle<ui::ScrollBox> MottoHolder;
    bool cooldownTicking = false;

    void OnInit() override;
    void BuildMottoLabel(engine::GameObject*);

    // The page component of grid item `index`, when it is a T.
    template <class T>
    T* PageAt(int32_t index) const {
        if (!PageGrid) return nullptr;
        engine::GameObject* page = PageGrid->GetPage(index);
        return page ? page->GetComponent<T>().get() : nullptr;
    }

    void ShowPage1Data(const Module65Body* body);
    // Anything but a state is ignored.
    void ShowState(const Module65State* state);
    void ShowDetail(const Module69Entry* entry);
    void HideDetail();
    void ShowPage2Data(const Module65Body* body);
    void ShowRequestRows(const Module65Body* body);
    void RequestRowsChanged(int32_t kind);
    Module65InfoPage* GetInfoPage() const;
    void SetHudEffectState(int32_t state);
    void RefreshRequestButtons();

    void TickCooldown();
    void OnActionClicked(engine::GameObject*);
    void OnMottoClicked(engine::GameObject*);
    void BeginMottoEdit();
    void OnSaveClicked(engine::GameObject*);
    void OnListClicked(engine::GameObject*);
    void OnConfirmClicked(engine::GameObject*);
    void OnConfirmed();
    // The pages' close, the pending edit start and the cooldown stopped.
    void OnClose() override;
};

class Module65Window : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 974, kHeight = 535;
    // The window's panel depth while it is open.
    static inline int32_t PanelDepth = 0;

    engine::Handle<Module65ContentView> Content;
    engine::Handle<uikit::UIAtlasSprite> UpperFrame, LowerFrame, UpperTitleBar, LowerTitleBar;
    engine::Handle<uikit::UILabel> UpperTitle, LowerTitle;
    bool partsBuilt = false;

    void ShowPage1Data(const Module65Body* body);
    void ShowOwnState();
    void ShowDetail(const Module69Entry* entry);
    void HideDetail();
    void ShowPage2Data(const Module65Body* body);
    void ShowRequestRows(const Module65Body* body);
    void RequestRowsChanged(int32_t kind);
    Module65InfoPage* GetInfoPage() const;
    void SetHudEffectState(int32_t state);
    void Close() override;

protected:
    void OnBuilt() override;
    engine::IEnumerator BuildParts();
};

class Module65Mediator : public WindowMediator<Module65Window> {
public:
    static constexpr const char* NAME = names::kModule65MediatorName;
    explicit Module65Mediator(Module65Window* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// Two buttons over the interface; either toggles the Feature59 window (the
// first Module66's too) and takes the overlay away.
class Module65Overlay : public engine::MonoBehaviour {
public:
    static constexpr int32_t kPanelDepth = 200;
    static inline engine::Handle<Module65Overlay> Instance;

    engine::Handle<ui::SpriteButton> FirstButton, SecondButton;

    static Module65Overlay* Open();
    void SetTexts();
    void Close();
    void OnFirstClicked(engine::GameObject*);
    void OnSecondClicked(engine::GameObject*);
};

void RegisterModule65Window();

}  // namespace features
