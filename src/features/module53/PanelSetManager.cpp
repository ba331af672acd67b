/*
 * Brings up a window that shows one entry at a time in a panel picked by the entry's kind. An
 * entry travels as a notification: the mediator, which is registered only while the window is
 * open, passes it to ShowEntry, and that creates the matching panel. Entries may arrive too early
 * at two levels, so the manager holds one until its backdrop exists and a pending panel holds one
 * until its widgets exist. Each replays the held entry at the end of its own build. Close undoes
 * the outside-tap relay, the hidden host views and the mediator.
 */
#include "features/module53/PanelSetManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module53/AnswerPanel.h"
#include "features/module53/ItemDetailPanel.h"
#include "features/module53/ItemInfoPanel.h"
#include "features/module53/Module53Cells.h"
#include "features/module53/Module53Names.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0236.h"
#include "net/messages/Msg0237.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

// Module53's member cells open the panel set with an answer entry.
class PanelSetTipPanel final : public IModule53TipPanel {
public:
    void Open(const Module53TipRequest& request) override {
        // Built as the derived type so the record and answer ids travel along, then posted as the
        // base pointer that the note is declared with. The kind comes from the request unchanged,
        // so ShowEntry still decides which panel appears.
        auto entry = std::make_shared<PanelSetAnswerEntry>();
        entry->kind = request.kind;
        entry->extra = request.selection;
        entry->answerId = request.itemId;
        entry->recordId = request.memberId;
        entry->showActions = request.flag;
        framework::Send(framework::AppFacade::Instance(), PanelSetNote::ShowPanelEntry, PanelSetEntryPtr(entry));
    }
};

}  // namespace

void ShowInPanelSet(const PanelSetEntryPtr& entry) {
    // The open request goes before the entry because the mediator that receives the entry is
    // registered in PanelSetManager::Open.
    auto& facade = framework::AppFacade::Instance();
    // Without the window registered the entry goes out alone.
    if (ui::ComponentRegistry::Instance().Contains(n::kPanelSetWindowName) &&
        framework::WindowNames::ProviderOf(n::kPanelSetWindowName))
        framework::Send(facade, framework::kWindowOpen, framework::WindowOpenRequest{n::kPanelSetWindowName, 0, 0, {}});
    else
        engine::Debug::Log("panel set: no window is registered; the entry is sent alone");
    framework::Send(facade, PanelSetNote::ShowPanelEntry, entry);
}

IPanelSetHostViews& PanelSetHostViews() {
    static IPanelSetHostViews none;
    // Looked up on each call, so a service installed later is picked up. The fallback reports that
    // no view exists, which lets callers skip null checks.
    IPanelSetHostViews* installed = engine::Service<IPanelSetHostViews>::Find();
    return installed ? *installed : none;
}

// ---------------------------------------------------------------- manager

PanelSetManager::PanelSetManager() {
    // Setup passes this size to Init. The width also gives the window's x offset, while the height
    // follows the content through SetContentHeight.
    width = n::kPanelSetWidth;
    height = n::kPanelSetStartHeight;
}

void PanelSetManager::RegisterType() { engine::Class<PanelSetManager>(kRegistryName).Base<ui::WindowBase>(); }

void PanelSetManager::Open(int32_t openArgument) {
    ui::WindowBase::Open(openArgument);
    // Registered under a fixed name, which Close uses to remove it again.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<PanelSetMediator>(this));
    RefreshDepth();
}

void PanelSetManager::Layout() {
    ui::WindowBase::Layout();
    ApplyPanelDepth(n::kPanelSetDepth);
    // The integer division drops a half: a width of 225 would give x = -112. SetContentHeight
    // later replaces the y of 50 with one that depends on the content.
    transform()->SetLocalPosition(Vector3(float(-(width / 2)), 50, -300));
}

void PanelSetManager::OnBuilt() {
    ui::WindowBase::OnBuilt();
    // May already create a panel, since CreateBackground replays an entry that was held back.
    Setup();
    // The panel set has no frame of its own.
    if (frameObject) frameObject->SetActive(false);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    // This is the backdrop of the window base, not backgroundSprite, which ShowEntry turns on.
    if (background) background->gameObject()->SetActive(false);
}

void PanelSetManager::Setup() {
    transform()->SetLocalPosition(Vector3(-112, 240, 0));
    gameObject()->SetName(kRegistryName);
    Init(width, height);
    // Comes after the position and Init because a held entry is shown from inside this call, and
    // its panel may resize and move the window through SetContentHeight.
    CreateBackground();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    // The relay sits on the parent object, so it does not go away with this window and Close has
    // to destroy it. Without a parent, no outside tap is heard.
    if (engine::Transform* parent = transform()->parent()) {
        clickRelay = uikit::UIEventRelay::Get(parent->gameObject());
        clickRelay->onClick = uikit::UIObjectEventHandler::Callback(this, &PanelSetManager::OnOutsideClick);
    }
}

void PanelSetManager::CreateBackground() {
    // A second build replaces the backdrop of the first.
    if (backgroundSprite) engine::Object::Destroy(backgroundSprite->gameObject());
    // The first shared atlas that has the sprite gives it (none: no atlas).
    backgroundSprite = ui::UIFactory::CreateButton(gameObject(), n::kPanelSetBackgroundSprite, 0, 0);
    backgroundSprite->SetDepth(-1);
    backgroundSprite->SetPivot(0);
    backgroundSprite->gameObject()->SetName(n::kPanelSetBackgroundName);
    backgroundSprite->transform()->SetLocalScale(Vector3(1, 1, 1));
    backgroundSprite->transform()->SetLocalPosition(Vector3(1, 1, 1));
    backgroundSprite->gameObject()->SetActive(false);
    // Must be set before the replay below, or ShowEntry would just hold the entry again.
    built = true;
    if (!pending) return;
    pending = false;
    ShowEntry(pendingEntry);
}

template <class P>
void PanelSetManager::CreatePanel(Group group, const char* objectName, const PanelSetEntryPtr& entry) {
    auto go = engine::GameObject::Create(objectName);
    // A new object does not take over its parent's layer, so the window's layer is copied by hand.
    go->SetLayer(gameObject()->layer());
    auto panel = go->AddComponent<P>();
    panels[std::size_t(group)] = engine::Handle<PanelSetPanel>(panel.get());
    go->transform()->SetParent(transform(), false);
    go->transform()->SetLocalPosition(Vector3(0, 0, -0.1f));
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    // Comes last, when the panel is already parented and placed. A panel that is not built yet
    // keeps the entry until its OnInit.
    panel->Show(entry, this);
}

void PanelSetManager::ShowEntry(const PanelSetEntryPtr& entry) {
    if (!entry) return;
    // Only one entry is held: if two arrive before the build, the later one is shown.
    pendingEntry = entry;
    if (!built) {
        pending = true;
        return;
    }
    // The info kind is refined by looking up the item. The new kind is written into the shared
    // entry itself, so the caller's copy changes too. An unreadable payload or an unknown item
    // ends the call with no panel made.
    if (entry->kind == n::kPanelSetKindInfo) {
        auto m = framework::MessageHub::Deserialize<net::Msg0237>(entry->payload);
        if (!m) return;
        std::shared_ptr<framework::ItemData> item;
        try {
            item = ui::ItemUtil::GetItemData(std::to_string(m->itemId));
        } catch (const std::exception&) {
            // A lookup that throws is treated like one that finds nothing.
            item = nullptr;
        }
        if (!item) return;
        item->State = m->rowValue4;
        if (item->kindNumber == n::kPanelSetModelItemKind)
            entry->kind = n::kPanelSetKindModel;
        else if (item->kindNumber == n::kPanelSetPackItemKind)
            entry->kind = n::kPanelSetKindPack;
    }
    // Read only now, so that it sees a kind rewritten above.
    const int32_t kind = entry->kind;
    if (kind > 70000) {
        if (kind == n::kPanelSetKindAnswer) CreatePanel<AnswerPanel>(kAnswer, n::kPanelSetAnswerPanelName, entry);
    } else if (kind == n::kPanelSetKindDetail) {
        auto m = framework::MessageHub::Deserialize<net::Msg0236>(entry->payload);
        if (!m) return;
        // The marker on the item id chooses between two panel types, which share an object name
        // but are kept in separate groups.
        if (ui::ItemUtil::HasMarker(std::to_string(m->itemId)))
            CreatePanel<PanelSetEquipPanel>(kEquip, n::kPanelSetDetailPanelName, entry);
        else
            CreatePanel<ItemDetailPanel>(kDetail, n::kPanelSetDetailPanelName, entry);
    } else if (kind == n::kPanelSetKindInfo) {
        CreatePanel<ItemInfoPanel>(kInfo, n::kPanelSetInfoPanelName, entry);
    } else if (kind == n::kPanelSetKindPreview) {
        CreatePanel<EquipPreviewPanel>(kPreview, n::kPanelSetPreviewPanelName, entry);
    } else if (kind == n::kPanelSetKindPack) {
        CreatePanel<ItemPackPanel>(kPack, n::kPanelSetPackPanelName, entry);
    } else if (kind == n::kPanelSetKindModel) {
        CreatePanel<ItemModelPanel>(kModel, n::kPanelSetModelPanelName, entry);
    }
    if (backgroundSprite) backgroundSprite->gameObject()->SetActive(true);
}

void PanelSetManager::SetContentHeight(int32_t contentHeight) {
    // For a content height of 300 the backdrop becomes 320 high, the window 300, and its y 150.
    if (backgroundSprite) backgroundSprite->SetDimensions(width, contentHeight + 20);
    Init(width, contentHeight);
    transform()->SetLocalPosition(Vector3(float(-(width / 2)), float(contentHeight / 2), -300));
}

void PanelSetManager::OnOutsideClick(engine::GameObject* clicked) {
    if (clickRelay) engine::Object::Destroy(clickRelay.get());
    clickRelay = {};
    // A null object drops the relay but leaves the window open.
    if (clicked) Close();
}

void PanelSetManager::Close() {
    if (clickRelay) engine::Object::Destroy(clickRelay.get());
    clickRelay = {};
    IPanelSetHostViews& views = PanelSetHostViews();
    using View = IPanelSetHostViews::View;
    // Shows again whichever host views exist. C is then hidden once more if D exists too, so those
    // two do not end up visible together.
    for (View v : {View::B, View::A, View::C})
        if (views.Exists(v)) views.SetVisible(v, true);
    if (views.Exists(View::C) && views.Exists(View::D)) views.SetVisible(View::C, false);
    panels[kAnswer] = {};
    panels[kInfo] = {};
    panels[kDetail] = {};
    if (backgroundSprite) backgroundSprite->gameObject()->SetActive(false);
    // With the object already gone, the relay, view and panel cleanup above has still run, but the
    // mediator removal and the base close are skipped.
    if (!gameObject()) return;
    framework::AppFacade::Instance().RemoveMediator(n::kPanelSetMediatorName);
    ui::WindowBase::Close();
}

// ---------------------------------------------------------------- mediator

PanelSetMediator::PanelSetMediator(PanelSetManager* window) : WindowMediator(n::kPanelSetMediatorName, window) {}

std::vector<std::string> PanelSetMediator::ListNotificationInterests() { return {PanelSetNote::ShowPanelEntry.Name()}; }

void PanelSetMediator::HandleNotification(framework::INotification& notification) {
    if (!PanelSetNote::ShowPanelEntry.Matches(notification)) return;
    PanelSetManager* window = Window();
    if (!window) return;
    const PanelSetEntryPtr* entry = framework::BodyOf(PanelSetNote::ShowPanelEntry, notification);
    // A note without a body becomes a null entry, which ShowEntry ignores.
    window->ShowEntry(entry ? *entry : nullptr);
}

// ---------------------------------------------------------------- registration

void RegisterPanelSet() {
    // ShowInPanelSet asks for the window only if its name is in the component registry and also
    // has a provider, which the last call here supplies.
    PanelSetManager::RegisterType();
    RegisterItemPanelTypes();
    RegisterDetailPanelSetTypes();
    engine::Class<AnswerPanel>("AnswerPanel").Base<engine::MonoBehaviour>();
    framework::WindowNames::Provide(n::kPanelSetWindowName, "PanelSet");
}

void InstallPanelSetServices() {
    // Static, because the service keeps a pointer to it. A tip panel installed earlier stays in
    // place, and repeated calls change nothing.
    static PanelSetTipPanel tips;
    if (!engine::Service<IModule53TipPanel>::Installed()) engine::Service<IModule53TipPanel>::Install(&tips);
}

// ---------------------------------------------------------------- panels

void PendingPanelSetPanel::OnInit() {
    // The widgets must exist before built is set, since Show calls Fill directly from then on.
    BuildWidgets();
    built = true;
    if (!pending) return;
    pending = false;
    Show(entry, manager.get());
}

void PendingPanelSetPanel::Show(const PanelSetEntryPtr& shown, PanelSetManager* owner) {
    if (!shown) return;
    entry = shown;
    manager = owner;
    if (!built) {
        pending = true;
        return;
    }
    // On the replay from OnInit, shown refers to the entry member itself, so clearing that member
    // also empties shown. The local copy keeps the entry alive through Fill.
    const PanelSetEntryPtr kept = entry;
    entry = nullptr;
    Fill(*kept);
}

}  // namespace features
