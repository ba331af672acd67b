/*
 * Shows a player's model under a root object of its own and turns it by dragging. The look methods
 * rewrite the record in data and hand it to the holder again, which redraws the model from it. The
 * main channel calls Update, which feeds touch and mouse input to one shared state: a press casts
 * a ray, OnHit decides whether a drag begins, and each move changes angle, which ApplyAngle writes
 * to the model. The listener holds a raw pointer to this object, so Destroy and the destructor
 * both take it off; only Destroy also removes the engine objects.
 */
#include "features/models/ModelPreview.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg1029.h"
#include "scene/player/PlayerLook.h"
#include "ui/UIFactory.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"

namespace features {

namespace {

// Looked up by name on each use, so adding and removing the listener must go through the same
// name.
std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(names::kModelPreviewChannel);
}

// The own character's record is required here: callers get an exception, not a null, when it is
// absent.
const framework::LocalPlayerData& Own() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::logic_error("model preview: the own character's data is not there yet");
    return *own;
}

// The shown look's model, folder and display fields, from a player's record.
void CopyModel(framework::PlayerData& to, const framework::PlayerData& from) {
    to.ModelName = from.ModelName;
    to.ModelFolder = from.ModelFolder;
    to.KindText = from.KindText;
    // These last three are fixed for a shown look and do not come from the source record.
    to.ExtraText = std::string();
    to.Field13 = 1;
    to.Kind = ModelPreview::kPlayerKind;
}

}  // namespace

ModelPreview::ModelPreview(engine::GameObject* parentObject, const std::string&,
                           std::shared_ptr<framework::PlayerData> shown, const void*, scene::PreviewSlot onBuilt) {
    angle = kStartAngle;
    parent = engine::Handle<engine::GameObject>(parentObject);
    root = ui::UIFactory::AddChildAt(parentObject, 0, 0, 0);
    root->SetName(names::kModelPreviewRootName);
    if (shown) {
        // The caller's record is shared, not copied: the look methods below write into it. The own
        // character gets a fresh record instead, so that changing the preview leaves the live data
        // alone.
        data = std::move(shown);
    } else {
        const framework::LocalPlayerData& own = Own();
        data = std::make_shared<framework::PlayerData>();
        data->Field6 = own.Field6;
        data->Field5 = own.Field5;
        CopyModel(*data, own);
        data->ItemsA = own.ItemsA;
        data->ItemsB = own.ItemsB;
        data->Field31 = own.Field31;
        data->Field32 = own.Field32;
        data->Field40 = own.Field40;
        data->Field41Step = own.Field41Step;
        data->Field42 = own.Field42;
        scene::PlayerLook& look = scene::LookOf(*data);
        // An own character without a look keeps the new record's default piece and attachment.
        if (const scene::PlayerLook* ownLook = scene::FindLook(own)) {
            look.piece = ownLook->piece;
            look.attachmentValue = ownLook->attachmentValue;
            look.attachmentLevel = ownLook->attachmentLevel;
        }
        look.variant = true;
        data->Field12 = 0;
    }
    holder = std::make_unique<scene::PlayerModelPreview>();
    // The starting angle of 170 is also the turn the model is built with, so the first drag step
    // goes on from what is seen, to 175 or 165.
    holder->Build(root.get(), data, std::move(onBuilt), 0, 0, 0, 0, float(angle), 0, kModelScale);
    // Kept out of sight until the touch area and the listener are in place.
    holder->SetVisible(false);
    touchArea = uikit::UITools::AddBoxCollider(root.get());
    touchArea->SetCenter(engine::Vector3(0, 150, -10));
    touchArea->SetTrigger(true);
    touchArea->SetSize(engine::Vector3(300, 350, 300));
    MainChannel()->AddListener(0, 0, framework::ChannelListener(this, &ModelPreview::Update), nullptr, -1);
    subscribed_ = true;
    holder->SetAnimState(0);
    holder->SetVisible(true);
    // The model's own box would catch the ray before the touch area on root, so it is switched off
    // if the model is already there.
    if (auto model = holder->GetModelData())
        if (auto box = model->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

ModelPreview::~ModelPreview() { Unsubscribe(); }

// The flag lets Destroy and the destructor both call this while the listener is removed once. The
// listener is rebuilt from the same object and method that were added.
void ModelPreview::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    MainChannel()->RemoveListener(framework::ChannelListener(this, &ModelPreview::Update));
}

// The tilt of -10 goes on root while drags turn the model beneath it, so turning does not lose the
// tilt.
void ModelPreview::Place(float x, float y, float z) {
    root->transform()->SetLocalPosition(engine::Vector3(x, y, z));
    root->transform()->SetLocalEulerAngles(engine::Vector3(-10, 0, 0));
}

// For use after data has been changed from outside; the holder is given the record again.
void ModelPreview::Refresh() { holder->SetDisplayData(data); }

// Takes over another player's look in full, so nothing of the previous one shows through. Field6
// is left as it was.
void ModelPreview::CopyAppearance(const framework::PlayerData& source) {
    data->Field5 = source.Field5;
    CopyModel(*data, source);
    data->ItemsA = source.ItemsA;
    data->ItemsB = source.ItemsB;
    scene::PlayerLook& look = scene::LookOf(*data);
    look.variant = true;
    data->Field31 = source.Field31;
    data->Field32 = source.Field32;
    data->Field40 = source.Field40;
    data->Field41Step = source.Field41Step;
    data->Field42 = source.Field42;
    const scene::PlayerLook* from = scene::FindLook(source);
    // A source without a look clears the piece and, below, the attachment, which would otherwise
    // remain from the look shown before.
    look.piece = from ? from->piece : std::nullopt;
    // The worn pair goes whole: its stage and the level that picks the
    // stage's parts.
    look.attachmentValue = from ? from->attachmentValue : 0;
    look.attachmentLevel = from ? from->attachmentLevel : 0;
    holder->SetDisplayData(data);
}

// The common start of the ShowOwn methods. It does not touch the item lists or the look, so
// whatever a caller does not set afterwards carries over from the previous display.
void ModelPreview::WriteOwnBase() {
    const framework::LocalPlayerData& own = Own();
    data->Field5 = own.Field5;
    CopyModel(*data, own);
    data->Field6 = own.Field6;
}

// The given items take the place of ItemsA, while ItemsB comes from the own character; piece and
// attachment stay as they were.
void ModelPreview::ShowOwnWithItem(const Items& items) {
    WriteOwnBase();
    data->ItemsA = items;
    data->ItemsB = Own().ItemsB;
    scene::LookOf(*data).variant = true;
    holder->SetDisplayData(data);
}

// Tries a piece on the own character: the second value of the pair becomes the piece, and ItemsA
// stays as last shown.
void ModelPreview::ShowOwnWithPairValue(const net::Msg1029& value) {
    WriteOwnBase();
    data->ItemsB = Own().ItemsB;
    scene::PlayerLook& look = scene::LookOf(*data);
    look.piece = value.second;
    look.variant = true;
    data->Field31 = 0;
    data->Level = 0;
    holder->SetDisplayData(data);
}

void ModelPreview::ShowOwnWithExtraLook(int32_t value) {
    WriteOwnBase();
    data->ItemsB = Own().ItemsB;
    scene::PlayerLook& look = scene::LookOf(*data);
    look.variant = true;
    data->Field31 = 0;
    data->Level = 0;
    look.attachmentValue = value;
    holder->SetDisplayData(data);
}

// Turns on from the model's present yaw and sets the other two axes to 0; angle, from which drags
// work, is not changed. Call it once the model is built.
void ModelPreview::RotateBy(int32_t degrees) {
    engine::Transform* t = GetModel()->transform();
    t->SetLocalEulerAngles(engine::Vector3(0, t->localEulerAngles().y + float(degrees), 0));
}

engine::Handle<engine::GameObject> ModelPreview::GetModel() const { return holder->GetModelData(); }

// Works on root, so the touch area scales along with the model; SetModelScale changes the model
// alone.
void ModelPreview::SetScale(float x, float y, float z) { root->transform()->SetLocalScale(engine::Vector3(x, y, z)); }

void ModelPreview::SetModelScale(float x, float y, float z) {
    if (auto model = GetModel()) model->transform()->SetLocalScale(engine::Vector3(x, y, z));
}

void ModelPreview::SetColliderCenter(float x, float y, float z) { touchArea->SetCenter(engine::Vector3(x, y, z)); }

// The depth becomes 0 here, in place of the 300 set at construction.
void ModelPreview::SetColliderSize(float w, float h) { touchArea->SetSize(engine::Vector3(w, h, 0)); }

void ModelPreview::SetVisible(bool visible) { root->SetActive(visible); }

void ModelPreview::Destroy() {
    // First, so that no Update arrives for objects that are about to go.
    Unsubscribe();
    if (auto model = GetModel()) {
        holder->Destroy();
        // Tested again because the holder's own Destroy may already have removed the model.
        if (model) engine::Object::Destroy(model.get());
    }
    if (root) engine::Object::Destroy(root.get());
}

// Serves touches as well as the mouse: the ray goes through the mouse position in both cases and
// reaches 100 units.
void ModelPreview::HitTest() {
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kHitDistance)) return;
    lastHit = hit;
    OnHit(lastHit);
}

void ModelPreview::OnHit(const engine::RaycastHit& hit) {
    if (!hit.collider) {
        dragging = false;
        return;
    }
    // Compared by name, so a hit on any direct child of an object with the parent's name starts a
    // drag, root included. The identity test at the end covers a preview without a parent.
    if (parent && hit.transform && hit.transform->parent() &&
        hit.transform->parent()->gameObject()->name() == parent->name()) {
        dragging = true;
        return;
    }
    dragging = hit.collider->gameObject() == root.get();
}

void ModelPreview::ApplyAngle() { GetModel()->transform()->SetLocalEulerAngles(engine::Vector3(0, float(angle), 0)); }

void ModelPreview::OnTouch(const engine::Touch& touch) {
    lastTouch = touch;
    if (touch.phase == engine::TouchPhase::Began) {
        HitTest();
        return;
    }
    if (!dragging) return;
    if (touch.phase == engine::TouchPhase::Moved) {
        lastDeltaX = touch.deltaPosition.x;
        // A move to the left raises the angle and one to the right lowers it. The range is 0 to
        // 360 with both ends kept: from 360 a step gives 365, which becomes 0, and from 0 a step
        // gives -5, which becomes 360.
        if (lastDeltaX < 0) {
            angle += kDragStep;
            if (angle >= 361) angle = 0;
        } else if (lastDeltaX > 0) {
            angle -= kDragStep;
            if (angle < 0) angle = 360;
        }
        ApplyAngle();
    } else if (touch.phase == engine::TouchPhase::Ended) {
        dragging = false;
    }
}

void ModelPreview::OnMouse(bool pressed, bool held, float axis) {
    if (pressed) HitTest();
    // A mouse drag goes on only while the button is held; the release needs no step of its own.
    if (!dragging || !held) return;
    // Same directions as for touch: a positive axis lowers the angle. A zero axis writes the
    // unchanged angle again.
    if (axis > 0) {
        angle -= kDragStep;
        if (angle < 0) angle = 360;
    } else if (axis < 0) {
        angle += kDragStep;
        if (angle >= 361) angle = 0;
    }
    ApplyAngle();
}

void ModelPreview::Update() {
    // Only the first touch counts. The mouse step runs in the same call, and both share dragging
    // and angle.
    if (engine::Input::touchCount() > 0) OnTouch(engine::Input::GetTouch(0));
    OnMouse(engine::Input::GetMouseButtonDown(0), engine::Input::GetMouseButton(0),
            engine::Input::GetAxis(names::kModelPreviewAxis));
}

}  // namespace features
