/*
 * Shows a window with a turnable 3D model, six item cells and two buttons, and keeps it in step
 * with the server. A request travels as a note through the command to the proxy, and the reply
 * comes back as another note that the mediator hands to the window. The window's start registers
 * the mediator before it asks for the state, so the answer finds a receiver. The model, its
 * attachment and the backdrop arrive through load callbacks, which check that the window can still
 * take them. Turning the model begins only once it is loaded, as a per-tick listener that must be
 * removed again when the window goes.
 */
#include "features/modelviewer/ModelViewer.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/WindowOpenHelper.h"
#include "features/messages/MainConnection.h"
#include "features/modelviewer/ModelViewerNames.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0507.h"
#include "net/messages/Msg0508.h"
#include "net/messages/Msg1014.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kActionText = 100105, kJumpText = 100905, kClosedText = 102219;
constexpr int32_t kItemMode = 12;

// The static lives inside the function, so it is created on first use and does not depend on the
// initialisation order of other files. Build fills it; Close and OnDestroy empty it.
engine::Handle<ModelViewerWindow>& Slot() {
    static engine::Handle<ModelViewerWindow> window;
    return window;
}

std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// The values are matched to the entry's fields by position, so this order has to follow the field
// order of ModelViewerEntry.
ModelViewerEntry EntryOf(const net::Msg1014& m) { return {m.index, m.itemId, m.amount, m.state}; }

// Closing is asked for with the same note that opens windows, not by calling Close directly;
// OnJumpClick sends the same request type with 0 in place of the 2.
void CloseRequest() {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModelViewerWindowName, 0, 2, {}});
}

// Placement by class: model scale, holder position and angles, collider
// centre and size.
struct Placement {
    float scale;
    Vector3 holderPosition, holderAngles, colliderCentre, colliderSize;
};
const Placement kPlacements[3] = {
    {2.0f, {255, -159, -100}, {0, 0, 70}, {-100, 0, 0}, {300, 150, 0}},
    {1.7f, {175, -286, -100}, {0, 0, -114}, {0, 0, 0}, {400, 150, 0}},
    {3.0f, {252, -241, -100}, {0, 0, 70}, {-100, 0, 0}, {300, 150, 0}},
};

}  // namespace

// ---------------------------------------------------------------- proxy

ModelViewerProxy::ModelViewerProxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    framework::OnReply(this, &ModelViewerProxy::OnState);
    // The two replies registered by id arrive as plain packets, because their handlers read
    // nothing but the result code; the OnReply ones arrive as typed messages.
    framework::MessageHub::AddListener(framework::KeyOf(n::kModelViewerActionReplyId),
                                       framework::MessageHandler(this, &ModelViewerProxy::OnActionDone));
    framework::OnReply(this, &ModelViewerProxy::OnFeatureSwitch);
    framework::MessageHub::AddListener(framework::KeyOf(n::kModelViewerAcknowledgeReplyId),
                                       framework::MessageHandler(this, &ModelViewerProxy::OnAcknowledge));
}

void ModelViewerProxy::SendCommand(int32_t commandId) {
    // The proxy may have been built before a connection existed, so a missing one is looked up
    // again at each send. If there is still none, the command is logged and dropped, not queued
    // for later.
    if (!connection_) connection_ = MainConnectionIfAny();
    if (!connection_) {
        engine::Debug::Log("no game connection; request " + std::to_string(commandId) + " dropped");
        return;
    }
    connection_->Send(framework::CommandRequest(commandId));
}

void ModelViewerProxy::OnState(const net::Msg0508& m) {
    BodyTable table;
    // The record is optional in the message, and its key is then left out of the table; the flag
    // and the entry list are always put in, even when the list is empty.
    if (m.detailItem) table[n::kModelViewerRecordKey] = EntryOf(*m.detailItem);
    table[n::kModelViewerFlagKey] = m.actionFlag;
    ModelViewerEntries list;
    // Entries are copied by value, so the table sent with the note does not refer back to the
    // message.
    for (const auto& e : m.items) list.push_back(EntryOf(*e));
    table[n::kModelViewerEntriesKey] = std::move(list);
    framework::Send(framework::AppFacade::Instance(), ModelViewerNote::StateReceived, std::move(table));
}

void ModelViewerProxy::OnActionDone(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    // A reply that is no packet or carries a non-zero result sends no note, so the window stays
    // open and keeps its highlight when the action fails.
    if (!p || p->ResultCode() != 0) return;
    framework::Send(framework::AppFacade::Instance(), ModelViewerNote::ActionDone);
}

void ModelViewerProxy::OnFeatureSwitch(const net::Msg0507& m) {
    // The global switch is set before the note goes out, so a receiver that reads it already sees
    // the new value.
    ui::GameGlobals::SetFeatureOpen(n::kModelViewerWindowName, m.featureOpen != 0);
    framework::Send(framework::AppFacade::Instance(), ModelViewerNote::FeatureChanged, m.featureOpen);
}

void ModelViewerProxy::OnAcknowledge(const engine::Value& packet) {
    const framework::NetPacket* p = framework::PacketOf(packet);
    if (!p || p->ResultCode() != 0) return;
    framework::Send(framework::AppFacade::Instance(), ModelViewerNote::Acknowledged);
}

// ---------------------------------------------------------------- command

void ModelViewerCommand::Execute(framework::INotification& notification) {
    auto proxy = framework::RetrieveProxy<ModelViewerProxy>();
    // Without a registered proxy the request ends here without a message.
    if (!proxy) return;
    if (ModelViewerNote::RequestState.Matches(notification))
        proxy->RequestState();
    else if (ModelViewerNote::RequestAction.Matches(notification))
        proxy->RequestAction();
}

// ---------------------------------------------------------------- mediator

ModelViewerMediator::ModelViewerMediator(ModelViewerWindow* window) : WindowMediator(NAME, window) {}

ModelViewerWindow* ModelViewerMediator::GetWindow() const { return Window(); }

std::vector<std::string> ModelViewerMediator::ListNotificationInterests() {
    return {ModelViewerNote::StateReceived.Name(), ModelViewerNote::ActionDone.Name(),
            ModelViewerNote::FeatureChanged.Name(), ModelViewerNote::Acknowledged.Name(),
            Module103Note::ResourceChanged.Name()};
}

void ModelViewerMediator::HandleNotification(framework::INotification& notification) {
    ModelViewerWindow* window = GetWindow();
    // The window can be gone while the mediator is still registered, so each note checks for it
    // first.
    if (!window) return;
    if (ModelViewerNote::StateReceived.Matches(notification)) {
        if (const BodyTable* table = framework::BodyOf(ModelViewerNote::StateReceived, notification))
            window->ShowState(*table);
    } else if (ModelViewerNote::ActionDone.Matches(notification)) {
        window->OnActionDone();
    } else if (Module103Note::ResourceChanged.Matches(notification)) {
        // A resource change carries no window data that is used here; the window asks for a fresh
        // state, which comes back through StateReceived.
        window->RequestState();
    }
}

// ---------------------------------------------------------------- window

ModelViewerWindow* ModelViewerWindow::Instance() { return Slot().get(); }

// Keeps the angle within 0 to 360 by jumping to the far end instead of carrying the remainder: 358
// with step 5 gives 363 and becomes 0, 2 with step -5 gives -3 and becomes 360. A step of 0 leaves
// the value alone.
int32_t ModelViewerWindow::TurnAngle(int32_t value, int32_t step) {
    if (step > 0) return value + step >= 361 ? 0 : value + step;
    if (step < 0) return value + step < 0 ? 360 : value + step;
    return value;
}

// Guards the lookups by class: the result is 1, 2 or 3, so callers may index three-element arrays
// with the result minus one. A missing player or another class throws instead of reading outside
// an array.
int32_t ModelViewerWindow::OwnClass() {
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    if (!player) throw std::runtime_error("ModelViewerWindow: no own character");
    const int32_t c = player->Field6;
    if (c < 1 || c > 3) throw std::out_of_range("ModelViewerWindow: class " + std::to_string(c));
    return c;
}

// Attachment and model names are picked by class minus one, so their order must match kPlacements.
// The hidden part names are not tied to a class; OnSceneLoaded goes through all three.
ModelViewerWindow::ModelViewerWindow()
    : attachmentNames{n::kModelViewerAttachment1, n::kModelViewerAttachment2, n::kModelViewerAttachment3},
      hiddenPartNames{n::kModelViewerHidden1, n::kModelViewerHidden2, n::kModelViewerHidden3},
      modelNames{n::kModelViewerModel1, n::kModelViewerModel2, n::kModelViewerModel3} {}

ModelViewerWindow::~ModelViewerWindow() = default;

void ModelViewerWindow::OnBuilt() {
    Init(974, 535);
    // Build appends its cells, so the list has to be empty first for cell indices to match entry
    // indices in ShowState.
    itemCells.clear();
    Build();
}

void ModelViewerWindow::Start() {
    WindowBase::Start();
    // The mediator must be registered before the request below, since it is what passes the
    // resulting state to this window.
    mediator = std::make_shared<ModelViewerMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    framework::Send(framework::AppFacade::Instance(), ModelViewerNote::RequestState);
}

void ModelViewerWindow::Build() {
    // From here on Instance() returns this window, even though its models have not loaded yet.
    Slot() = engine::Handle<ModelViewerWindow>(this);
    if (background) background->gameObject()->SetActive(false);
    if (titleBar) titleBar->gameObject()->SetActive(false);
    engine::GameObject* root = contentRoot.get();
    closeButton = UIFactory::CreateIconCell(
        root, n::kModelViewerCloseName, n::kModelViewerCloseSprite, n::kModelViewerCloseSprite, "", 975, -4,
        uikit::UIObjectEventHandler::Callback(this, &ModelViewerWindow::OnCloseClick), n::kModelViewerButtonStyle,
        true);
    closeButton->SetDepth(10);
    // The action and the jump button share one look; the action's selected
    // look shows that the action is there to take.
    auto button = [&](const std::string& name, int32_t text, int x,
                      void (ModelViewerWindow::*handler)(engine::GameObject*)) {
        auto b = UIFactory::CreateIconCell(root, name, n::kModelViewerButtonSprite, n::kModelViewerButtonSelectedSprite,
                                           "", x, -434, uikit::UIObjectEventHandler::Callback(this, handler),
                                           n::kModelViewerButtonStyle, false);
        b->SetSize(125, 60);
        b->labelFontSize = 24;
        b->SetText(TextTable::GetTextById(text), true);
        b->SetPartColor(1, 1, 1, 1);
        b->SetPartPosition(0, 0, 0);
        b->SetDepth(1);
        return b;
    };
    actionButton = button(n::kModelViewerActionName, kActionText, 409, &ModelViewerWindow::OnActionClick);
    jumpButton = button(n::kModelViewerButtonSprite, kJumpText, 591, &ModelViewerWindow::OnJumpClick);
    picture =
        UIFactory::CreateSprite(root,
                                framework::AssetPaths::BundlePathMapped(
                                    n::kModelViewerPictureFolder, n::kModelViewerPicture, n::kModelViewerUiFolder),
                                503, -256, 0, 1, 1);
    // The skin's panel under the picture: the window's ground while the
    // picture loads (and where the picture's bundle is missing).
    pictureGround = UIFactory::CreateButton(root, n::kModelViewerGroundSprite, 487, -256);
    pictureGround->SetDimensions(974, 535);
    // The negative depth puts the panel behind the buttons, which sit at depths 1 and 10.
    pictureGround->SetDepth(-1);
    gridRoot = UIFactory::AddChildAt(root, 524, -224, 0);
    gridRoot->SetName(n::kModelViewerGridName);
    for (int32_t i = 0; i < 6; ++i) {
        auto go = UIFactory::AddChildAt(gridRoot.get(), 0, 0, 0);
        go->SetName(n::kModelViewerCellPrefix + std::to_string(i));
        auto cell = go->AddComponent<ui::ItemIconCell>();
        // Three columns and two rows: the remainder gives x and the whole quotient gives y. Cell 4
        // has column 1 and row 1, so it lands at x = 100 - 120 = -20 and y = -87 - 39 = -126.
        cell->SetPosition(float((i % 3) * 100 - 120), float((i / 3) * -87 - 39), -1);
        cell->SetShowMode(5);
        cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        cell->SetContextKind(kItemMode);
        itemCells.push_back(cell);
    }
    for (float x : {182.0f, 826.0f}) {
        auto effect = UIFactory::CreateScaledChild(
            root, framework::AssetPaths::BundlePath(n::kModelViewerEffect, n::kModelViewerEffectFolder), x, -410, 0);
        // These two effects stay in shownObjects for later states; ShowState removes only the
        // highlights it made itself.
        shownObjects.push_back(engine::Handle<engine::GameObject>(effect->gameObject()));
    }
    // Read before either load starts, so a missing player or a class outside 1 to 3 throws before
    // anything is requested.
    const int32_t c = OwnClass();
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(
            framework::FormatIndexedSafe(n::kModelViewerModelPattern, {std::to_string(c)}), n::kModelViewerModelFolder),
        framework::LoadCallback(this, &ModelViewerWindow::OnModelLoaded), {}, {}, {}, 2);
    // The backdrop is the same for every class and loads separately from the model. Neither
    // callback relies on the other, so they may finish in either order.
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModelViewerBackdrop, n::kModelViewerModelFolder),
        framework::LoadCallback(this, &ModelViewerWindow::OnSceneLoaded), {}, {}, {}, 2);
}

void ModelViewerWindow::ShowState(const BodyTable& table) {
    state = table;
    auto flag = table.find(n::kModelViewerFlagKey);
    // A flag that is missing or not an int32_t counts as off; any non-zero value selects the
    // action button.
    actionHighlighted = flag != table.end() && flag->second.TryAs<int32_t>() && *flag->second.TryAs<int32_t>() != 0;
    if (actionButton) actionButton->SetSelected(actionHighlighted);
    auto list = table.find(n::kModelViewerEntriesKey);
    const ModelViewerEntries* found = list != table.end() ? list->second.TryAs<ModelViewerEntries>() : nullptr;
    entries = found ? *found : ModelViewerEntries{};
    const ModelViewerEntry& record = BodyValue<ModelViewerEntry>(table, n::kModelViewerRecordKey);
    featuredItemId = std::to_string(record.itemId);
    featuredValue = record.value;
    // This check stands before the highlights and cells are touched, so a state without entries
    // leaves those as they were.
    if (!found) throw std::invalid_argument("ModelViewerWindow: a state without its entries");
    // The highlights of the state before go: each state shows its own two.
    for (auto& h : highlights)
        if (h) {
            // Taken out of the shared list before it is destroyed, so SetModelsActive no longer
            // goes over a highlight of an earlier state.
            std::erase(shownObjects, h);
            engine::Object::Destroy(h.get());
        }
    highlights.clear();
    // At most six entries are shown, and never more than there are cells; with eight entries the
    // last two are ignored.
    for (size_t i = 0; i < entries.size() && i <= 5 && i < itemCells.size(); ++i) {
        const ModelViewerEntry& e = entries[i];
        const std::string id = std::to_string(e.itemId);
        std::shared_ptr<framework::ItemData> item;
        if (i == 0) {
            // The first entry is filled from its id alone and gets no count; the later ones are
            // looked up as items and do get one.
            auto general = std::make_shared<framework::GeneralItemData>();
            general->Fill(id);
            item = general;
        } else {
            item = ui::ItemUtil::GetItemDataFor(id);
            // The lookup can come back empty; the cell is then handed a null item, which is why
            // count and state are set only behind a check.
            if (item) item->count = e.count;
        }
        if (item) item->State = e.state;
        itemCells[i]->SetOrClearData(item);
        // Only the first two cells get a highlight. It is a child of its cell and is listed twice:
        // in highlights for removal at the next state, in shownObjects for hiding.
        if (i <= 1) {
            auto effect = UIFactory::CreateScaledChild(
                itemCells[i]->gameObject(),
                framework::AssetPaths::BundlePath(n::kModelViewerHighlight, n::kModelViewerEffectFolder), 0, 0, 0);
            engine::Handle<engine::GameObject> go(effect->gameObject());
            highlights.push_back(go);
            shownObjects.push_back(go);
        }
    }
}

// Clears the highlight locally without waiting for a new state, then asks for the window to be
// closed.
void ModelViewerWindow::OnActionDone() {
    actionHighlighted = false;
    if (actionButton) actionButton->SetSelected(false);
    CloseRequest();
}

void ModelViewerWindow::RequestState() {
    framework::Send(framework::AppFacade::Instance(), ModelViewerNote::RequestState);
}

void ModelViewerWindow::OnCloseClick(engine::GameObject*) { CloseRequest(); }

void ModelViewerWindow::OnActionClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), ModelViewerNote::RequestAction);
}

void ModelViewerWindow::OnJumpClick(engine::GameObject*) {
    // The target window opens only while this switch is on; otherwise the player gets a notice.
    if (ui::GameGlobals::Switch06)
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{Module21Entry::kWindowName, 0, 0, {}});
    else
        ui::NoticeManager::Instance().Show(TextTable::GetTextById(kClosedText));
}

void ModelViewerWindow::Close() {
    // The loop runs over the members' addresses, so that resetting the handle empties the member
    // itself and not a copy.
    for (auto* button : {&jumpButton, &actionButton, &closeButton}) {
        if (*button) (*button)->DestroyCell();
        *button = {};
    }
    for (auto& cell : itemCells)
        if (cell) {
            // Each cell lets go of its own content before its object is destroyed.
            cell->Release();
            engine::Object::Destroy(cell.get());
        }
    itemCells.clear();
    if (picture) picture->DestroySprite();
    picture = {};
    WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(ModelViewerMediator::NAME);
    MainChannel()->RemoveListener(framework::ChannelListener(this, &ModelViewerWindow::Tick));
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModelViewerPictureFolder, n::kModelViewerUiFolder));
    // Cleared only while it still points here: if another window has been built since, it owns the
    // slot and must stay reachable through Instance().
    if (Slot().get() == this) Slot() = {};
}

void ModelViewerWindow::OnDestroy() {
    // Repeats the clean-up of Close for a window that is destroyed without being closed; a
    // listener left behind would keep calling Tick on a destroyed object.
    MainChannel()->RemoveListener(framework::ChannelListener(this, &ModelViewerWindow::Tick));
    if (Slot().get() == this) Slot() = {};
    WindowBase::OnDestroy();
}

// ---------------------------------------------------------------- 3D part

void ModelViewerWindow::OnModelLoaded(framework::LoadParam& asset) {
    // The load can finish after the window was closed or destroyed, and nothing may be built on it
    // then.
    if (IsDestroyed() || !isOpen) return;
    const int32_t c = OwnClass();
    holder = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    // OnPick recognises the model by this name, so the name and the collider must stay on the same
    // object.
    holder->SetName(n::kModelViewerPickName);
    holder->AddComponent<uikit::UILabel>();
    model = scene::InstantiateAsset(asset.bundle, modelNames[size_t(c - 1)]);
    if (!model) throw std::runtime_error("ModelViewerWindow: no model " + modelNames[size_t(c - 1)]);
    model->transform()->SetParent(holder->transform(), false);
    model->transform()->SetLocalPosition(Vector3(0, 0, 0));
    uikit::UITools::SetLayer(model.get(), holder->layer());
    auto box = holder->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    const Placement& p = kPlacements[c - 1];
    box->SetCenter(p.colliderCentre);
    box->SetSize(p.colliderSize);
    shownObjects.push_back(model);
    model->transform()->SetLocalScale(Vector3(p.scale, p.scale, p.scale));
    // The model starts untilted and the class tilt goes on the holder below. ApplyAngle overwrites
    // all of the model's own angles, so a tilt stored here would be lost at the first drag.
    model->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    holder->transform()->SetLocalPosition(p.holderPosition);
    holder->transform()->SetLocalEulerAngles(p.holderAngles);
    scene::GameObjectUtil::RefreshShaders(model->transform(), false);
    uikit::UIEventRelay::Get(holder.get())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &ModelViewerWindow::OnModelClick);
    // Input is read only from now on, since before this there is no model to pick or turn.
    MainChannel()->AddListener(0, 0, framework::ChannelListener(this, &ModelViewerWindow::Tick));
    // Comes last because the attachment is parented to the model and is skipped without one.
    LoadAttachment();
}

void ModelViewerWindow::LoadAttachment() {
    attachmentName = attachmentNames[size_t(OwnClass() - 1)];
    // An attachment already present under this name is not loaded a second time.
    if (!model || model->transform()->Find(attachmentName)) return;
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(attachmentName, n::kModelViewerModelFolder),
        framework::LoadCallback(this, &ModelViewerWindow::OnAttachmentLoaded), engine::Value(attachmentName), {}, {},
        2);
}

void ModelViewerWindow::OnAttachmentLoaded(framework::LoadParam& asset) {
    // The model is needed as the parent, so a copy that arrives after the model is gone is
    // dropped.
    if (IsDestroyed() || !model) return;
    const std::string* name = asset.userData.TryAs<std::string>();
    if (!name) return;
    engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(asset.bundle, *name);
    if (!copy) throw std::runtime_error("ModelViewerWindow: no attachment " + *name);
    // Gives the copy the exact name that LoadAttachment searches for among the model's children.
    copy->SetName(*name);
    copy->transform()->SetParent(model->transform(), false);
    copy->transform()->SetLocalScale(Vector3(1, 1, 1));
    copy->transform()->SetLocalPosition(Vector3(0, 0, 0));
    copy->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    scene::GameObjectUtil::RefreshShaders(copy->transform(), false);
}

void ModelViewerWindow::OnSceneLoaded(framework::LoadParam& asset) {
    if (IsDestroyed() || !isOpen) return;
    backdropHolder = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    backdropHolder->SetName(n::kModelViewerBackdropName);
    backdropHolder->AddComponent<uikit::UILabel>();
    backdrop = scene::InstantiateAsset(asset.bundle, n::kModelViewerBackdrop);
    if (!backdrop) throw std::runtime_error("ModelViewerWindow: no backdrop");
    backdrop->transform()->SetParent(backdropHolder->transform(), false);
    uikit::UITools::SetLayer(backdrop.get(), backdropHolder->layer());
    backdrop->transform()->SetLocalScale(Vector3(1, 1, 1));
    backdrop->transform()->SetLocalPosition(Vector3(826, -370, -200));
    backdrop->transform()->SetLocalEulerAngles(Vector3(0, 180, 0));
    scene::GameObjectUtil::RefreshShaders(backdrop->transform(), false);
    shownObjects.push_back(backdrop);
    // Parts are looked up by name in the new copy, and a name that is not found is passed over.
    for (const std::string& part : hiddenPartNames)
        if (engine::Transform* child = backdrop->transform()->Find(part)) child->gameObject()->SetActive(false);
}

void ModelViewerWindow::OnPick(const engine::RaycastHit* hit) {
    if (!hit) return;
    lastHit = *hit;
    if (!hit->collider) {
        dragging = false;
        return;
    }
    // A drag starts only when the collider hit belongs to the holder; hitting some other object
    // ends it.
    dragging = hit->collider->gameObject()->name() == n::kModelViewerPickName;
}

void ModelViewerWindow::PickModel() {
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    OnPick(engine::Physics::Raycast(ray, hit, kPickDistance) ? &hit : nullptr);
}

void ModelViewerWindow::ApplyAngle() {
    // Turns around the x axis only and replaces the earlier rotation, so angle holds the full turn
    // and not a change.
    if (model) model->transform()->SetLocalEulerAngles(Vector3(float(angle), 0, 0));
}

void ModelViewerWindow::OnTouch(const engine::Touch& touch) {
    lastTouch = touch;
    // The target is chosen once, when the finger goes down. Later moves turn the model even if the
    // finger has left it, until the touch ends.
    if (touch.phase == engine::TouchPhase::Began) {
        PickModel();
        return;
    }
    if (!dragging) return;
    if (touch.phase == engine::TouchPhase::Moved) {
        lastDelta = touch.deltaPosition.x;
        // Only the direction of the move counts, not its length: a move to the left adds one step,
        // a move to the right takes one away, and a purely vertical one changes nothing.
        angle = TurnAngle(angle, lastDelta < 0 ? kStep : (lastDelta > 0 ? -kStep : 0));
        ApplyAngle();
    } else if (touch.phase == engine::TouchPhase::Ended) {
        dragging = false;
    }
}

void ModelViewerWindow::OnMouse(bool pressed, bool held, float axis) {
    if (pressed) PickModel();
    // Releasing the button does not clear dragging; the held check is what stops the turning, and
    // the next press picks again.
    if (!dragging || !held) return;
    angle = TurnAngle(angle, axis > 0 ? -kStep : (axis < 0 ? kStep : 0));
    ApplyAngle();
}

// Only the first finger is followed. The mouse is read in the same tick, whether or not there is a
// touch.
void ModelViewerWindow::Tick() {
    if (engine::Input::touchCount() >= 1) OnTouch(engine::Input::GetTouch(0));
    OnMouse(engine::Input::GetMouseButtonDown(0), engine::Input::GetMouseButton(0),
            engine::Input::GetAxis(n::kModelPreviewAxis));
}

// Opens the item from the record of the latest state, not one of the six cells.
void ModelViewerWindow::OnModelClick(engine::GameObject*) {
    auto item = std::make_shared<framework::GeneralItemData>();
    item->Fill(featuredItemId);
    item->number4 = featuredValue;
    WindowOpenHelper::OpenForItem(kItemMode, item);
}

void ModelViewerWindow::SetModelsActive(bool active) {
    // Covers the model, the backdrop, the two ground effects and the current highlights; handles
    // whose object is gone are skipped.
    for (auto& go : shownObjects)
        if (go) go->SetActive(active);
}

// ---------------------------------------------------------------- registration

void RegisterModelViewer() {
    // Both request notes lead to the same command, which tells them apart by name in Execute; a
    // new request note has to be added in both places.
    framework::AppFacade::SetCommandEntry<ModelViewerCommand>(
        framework::CommandSlot::ModelViewerCommand,
        {ModelViewerNote::RequestState.Name(), ModelViewerNote::RequestAction.Name()});
    framework::AppFacade::SetProxyEntry<ModelViewerProxy>(framework::ProxySlot::ModelViewerProxy);
    framework::WindowNames::Provide(n::kModelViewerWindowName, "ModelViewer");
    engine::Class<ModelViewerWindow>(n::kModelViewerWindowName).Base<ui::WindowBase>();
}

}  // namespace features
