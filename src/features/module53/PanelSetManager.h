// The panel set: a small code-built window that shows the details of one
// tapped thing (an item or equipment link of a chat line, a record of
// Module53's pages) in one of seven panels chosen by the entry's kind. A
// caller opens the window and posts the entry in one go:
//
//   auto entry = std::make_shared<PanelSetEntry>();
//   entry->kind = names::kPanelSetKindInfo;
//   entry->payload = bytesOfAMsg0237;
//   ShowInPanelSet(entry);
//
// The window's mediator hands the entry to PanelSetManager::ShowEntry,
// which makes the panel of the kind on a new child object and shows it; the
// panel lays itself out and calls SetContentHeight, which sizes the window
// around it. A tap outside the window closes it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/SubView.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UIEventRelay;
}  // namespace uikit

namespace features {

// What the panel set shows: the caller's id, the kind (which panel), the
// payload (a message in wire form: Msg0237 for 10002, 10004, 10005, Msg0236
// for 10001, Msg0238 for 10003), Module53's selection for kind 70001 and
// whether the answer panel shows its buttons. ShowEntry may rewrite 10002
// to 10004 or 10005.
struct PanelSetEntry {
    virtual ~PanelSetEntry() = default;
    int64_t id = 0;
    int32_t kind = 0;
    std::vector<uint8_t> payload;
    std::shared_ptr<Module53Selection> extra;
    bool showActions = false;
};

// An entry that the answer panel answers: the id of Module53's current
// record when it was made, and the answer id sent back.
struct PanelSetAnswerEntry : PanelSetEntry {
    int64_t recordId = 0;
    int32_t answerId = 0;
};

using PanelSetEntryPtr = std::shared_ptr<PanelSetEntry>;

struct PanelSetNote {
    static constexpr framework::NotificationDef<PanelSetEntryPtr> ShowPanelEntry{names::kPanelSetShowEntryNote};
};

// Opens the panel-set window (the window-open request with 0 and 0) and
// posts the entry.
void ShowInPanelSet(const PanelSetEntryPtr& entry);

// The views of Module53 that the answer panel hides while it is shown and
// the window shows again when it closes. None installed: there are none.
class IPanelSetHostViews {
public:
    static constexpr const char* kServiceName = "features::IPanelSetHostViews";
    enum class View { A, B, C, D };
    virtual ~IPanelSetHostViews() = default;
    virtual bool Exists(View) { return false; }
    virtual void SetVisible(View, bool) {}
};
IPanelSetHostViews& PanelSetHostViews();

class PanelSetManager;

// A panel of the panel set: made on a fresh child object and shown at
// once; a show that comes before the panel's build is kept and finished at
// the end of the build. Once laid out, the panel calls SetContentHeight on
// the manager it was given.
class PanelSetPanel : public SubView {
public:
    virtual void Show(const PanelSetEntryPtr& entry, PanelSetManager* manager) = 0;
};

class PanelSetManager : public ui::WindowBase {
public:
    static constexpr const char* kRegistryName = names::kPanelSetWindowName;
    // The panel groups, one kept reference each.
    enum Group { kDetail, kEquip, kInfo, kPreview, kPack, kModel, kAnswer, kGroupCount };

    PanelSetManager();
    static void RegisterType();

    engine::Handle<uikit::UIEventRelay> clickRelay;
    engine::Handle<uikit::UIAtlasSprite> backgroundSprite;
    std::array<engine::Handle<PanelSetPanel>, kGroupCount> panels;
    bool built = false;
    bool pending = false;
    PanelSetEntryPtr pendingEntry;

    void ShowEntry(const PanelSetEntryPtr& entry);
    void SetContentHeight(int32_t contentHeight);
    void Open(int32_t openArgument) override;
    void Close() override;
    void OnOutsideClick(engine::GameObject* clicked);
    void Setup();
    void CreateBackground();

protected:
    void OnBuilt() override;
    // The refresh of the build, after the window base has placed the window.
    void Layout() override;

private:
    template <class P>
    void CreatePanel(Group group, const char* objectName, const PanelSetEntryPtr& entry);
};

// A panel whose widgets are built once at its start and filled from an
// entry: a show that comes before the build waits for it.
class PendingPanelSetPanel : public PanelSetPanel {
public:
    PanelSetEntryPtr entry;
    engine::Handle<PanelSetManager> manager;

    void OnInit() override;
    void Show(const PanelSetEntryPtr& shown, PanelSetManager* owner) override;

protected:
    virtual void BuildWidgets() = 0;
    virtual void Fill(const PanelSetEntry& shown) = 0;
};

class PanelSetMediator : public WindowMediator<PanelSetManager> {
public:
    explicit PanelSetMediator(PanelSetManager* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// The window's registration (its class by registry name and its panels).
void RegisterPanelSet();
// Module53's tip panel (its member cells' taps) through the panel set.
void InstallPanelSetServices();

}  // namespace features
