/*
 * Shows value changes one after another in a single reused popup. RequestShow puts a change in
 * PanelShowQueue, which creates the popup when needed and calls Show; the channel's timers then
 * lead to ApplyChange and on to Close. Close calls closedCallback, which brings control back to
 * the queue for the next change. The popup, its panel and the callback are static, and so is the
 * queue's state, so there is one chain of changes for the whole program.
 */
#include "scene/services/ValueChangePopup.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

namespace scene {

using engine::Vector3;

namespace {

std::shared_ptr<framework::EventChannel> Channel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

}  // namespace

ValueChangePopup::ValueChangePopup() : prefabNames{kPrefabNames[0], kPrefabNames[1]} {}

std::string ValueChangePopup::PrefabPath(int index) {
    return framework::AssetPaths::BundlePath(kPrefabNames[std::size_t(index)], kPrefabFolder);
}

// Returns the living popup if there is one. The two prefabs are requested only on creation and may
// arrive after the first Show, so the rest of the class copes with them being absent.
ValueChangePopup* ValueChangePopup::GetOrCreate() {
    if (current) return current.get();
    engine::Handle<ValueChangePopup> popup =
        ui::UIFactory::AddChildComponent<ValueChangePopup>(ui::GameObjectUtil::FindCached5(), -70, -230, 0);
    current = popup;
    engine::GameObject* go = popup->gameObject();
    go->SetName(kObjectName);
    panel = go->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(ui::WindowManager::depth + 5);
    popup->background = ui::UIFactory::CreateButton(go, kBackgroundSprite, -70, 0);
    popup->background->SetDimensions(90, 56);
    popup->valueNumber = ui::UIFactory::AddChildComponent<ui::SpriteNumber>(go, 0, 0, 0);
    popup->valueNumber->prefix = kValuePrefix;
    popup->valueNumber->spacing = kDigitSpacing;
    popup->sign = ui::UIFactory::CreateButton(go, kGainSprite, 100, 0, nullptr, ui::UIAssets::GetSlot8());
    popup->changeNumber = ui::UIFactory::AddChildComponent<ui::SpriteNumber>(popup->sign->gameObject(), 27, 0, 0);
    popup->changeNumber->prefix = kGainPrefix;
    popup->changeNumber->spacing = kDigitSpacing;
    popup->transform()->SetLocalScale(Vector3(1, 1, 1));
    popup->prefabsRequested = true;
    // The index travels as user data and tells OnPrefabLoaded which of the two prefabs has
    // arrived.
    for (int i = 0; i < 2; ++i)
        framework::ResourceLoader::Instance().LoadBundle(
            PrefabPath(i), framework::LoadCallback(popup.get(), &ValueChangePopup::OnPrefabLoaded), engine::Value(i),
            {}, {}, 2);
    return popup.get();
}

void ValueChangePopup::RequestShow(int32_t first, int32_t second) {
    PanelShowQueue::Instance().Enqueue(PanelShowRequest{first, second});
}

void ValueChangePopup::SetPrefab0Active(bool active) {
    // The object stays null until its bundle has loaded, and a change can be shown before that.
    if (prefabObjects[0]) prefabObjects[0]->SetActive(active);
}

void ValueChangePopup::Show(int32_t oldValue, int32_t change) {
    const bool loss = change < 0;
    changeNumber->prefix = loss ? kLossPrefix : kGainPrefix;
    sign->SetSpriteName(loss ? kLossSprite : kGainSprite);
    // Timers left from an earlier change are dropped first; otherwise an old ApplyChange or Close
    // could cut this change short.
    Channel()->RemoveListener(framework::ChannelListener(this, &ValueChangePopup::ApplyChange));
    Channel()->RemoveListener(framework::ChannelListener(this, &ValueChangePopup::Close));
    valueNumber->SetNumber(oldValue, "");
    // The number's own position counts only once it has started. Until then the place of the last
    // digit is worked out: 1234 has 4 digits, so 27 * 4 - 27 = 81, and the sign goes one digit
    // further, to 108.
    const float x = valueNumber->IsStarted()
                        ? valueNumber->transform()->localPosition().x
                        : float(kDigitSpacing * int32_t(std::to_string(oldValue).size()) - kDigitSpacing);
    sign->transform()->SetLocalPosition(Vector3(x + kDigitSpacing, 0, 0));
    // The change's number is a child of the sign, so both appear here and both vanish in
    // ApplyChange.
    sign->gameObject()->SetActive(true);
    // The change is shown without its sign (a 64-bit magnitude: the lowest
    // change has no 32-bit one).
    changeNumber->SetNumber(int32_t(std::min<int64_t>(std::llabs(int64_t(change)), INT32_MAX)), "");
    Channel()->AddListener(kApplyTicks, 1, framework::ChannelListener(this, &ValueChangePopup::ApplyChange));
    // The sum is taken in 64 bits and clamped to the 32-bit range (with a log
    // line): a plain 32-bit sum near the ends would wrap to the other sign.
    result = engine::CheckedInt<int32_t>(int64_t(oldValue) + int64_t(change), "value change", "new value");
    // Each change takes a depth above what the screen shows now: the main
    // screen's panels take new depths when a window over them closes, and
    // the depth the popup got when it was made may lie under them.
    RaiseDepth();
    gameObject()->SetActive(true);
    SetPrefab0Active(false);
}

// Second stage, run by the timer from Show. It relies on the sum Show has stored: for 1200 and -50
// the popup showed 1200 with a loss of 50, and now turns to 1150. The close timer starts only
// here, so the popup stays up for 60 + 30 ticks.
void ValueChangePopup::ApplyChange() {
    valueNumber->SetNumber(result, "");
    sign->gameObject()->SetActive(false);
    Channel()->AddListener(kCloseTicks, 1, framework::ChannelListener(this, &ValueChangePopup::Close));
    SetPrefab0Active(true);
}

void ValueChangePopup::Close() {
    sign->gameObject()->SetActive(true);
    SetPrefab0Active(false);
    gameObject()->SetActive(false);
    // Has to stay last. The callback may call Show for the next change at once, and hiding the
    // popup after that would hide the new change.
    if (closedCallback) closedCallback();
}

void ValueChangePopup::OnPrefabLoaded(framework::LoadParam& asset) {
    const int32_t* at = asset.userData.TryAs<int32_t>();
    // Without a valid index or a bundle the popup simply goes on without this prefab.
    if (!at || *at < 0 || *at > 1 || !asset.bundle) return;
    const int index = *at;
    engine::Handle<engine::GameObject> copy = asset.bundle->InstantiateGameObject(prefabNames[index]);
    if (!copy) return;
    prefabObjects[index] = copy;
    // The parent is set before the position, scale and angles below, which are all relative to the
    // popup.
    copy->transform()->SetParent(transform());
    // A bundle's copy comes on the default layer, which the UI's camera does
    // not draw: it takes the popup's, so it shows over the main screen.
    uikit::UITools::SetLayer(copy.get(), gameObject()->layer());
    if (index == 0) {
        copy->transform()->SetLocalPosition(Vector3(88, -18, -200));
        copy->transform()->SetLocalScale(Vector3(1, 1.5f, 1));
        copy->transform()->SetLocalEulerAngles(Vector3(180, 0, 0));
        // Prefab 0 appears only from ApplyChange to Close. A copy that arrives after ApplyChange
        // waits for the next change.
        copy->SetActive(false);
    } else {
        copy->transform()->SetLocalPosition(Vector3(-100, 15, 0));
        copy->transform()->SetLocalScale(Vector3(1, 1, 1));
        copy->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    }
}

void ValueChangePopup::RaiseDepth() {
    if (panel) panel->SetDepth(ui::WindowManager::depth + 5);
}

void ValueChangePopup::OnDestroy() {
    // The channel's listeners point to this object and must not outlive it.
    Channel()->RemoveListener(framework::ChannelListener(this, &ValueChangePopup::ApplyChange));
    Channel()->RemoveListener(framework::ChannelListener(this, &ValueChangePopup::Close));
    if (prefabsRequested) {
        for (int i = 0; i < 2; ++i) {
            if (prefabObjects[std::size_t(i)]) engine::Object::Destroy(prefabObjects[std::size_t(i)].get());
            prefabObjects[std::size_t(i)] = {};
            // Released with the same path and callback that GetOrCreate gave to LoadBundle.
            framework::ResourceLoader::Instance().ReleasePath(
                PrefabPath(i), framework::LoadCallback(this, &ValueChangePopup::OnPrefabLoaded));
        }
    }
    // Cleared only if it still names this popup, so a newer one is not forgotten.
    if (current.get() == this) current = {};
}

PanelShowQueue& PanelShowQueue::Instance() {
    static PanelShowQueue instance;
    // Set on each call, so the close handler is in place before a queued change can be shown.
    ValueChangePopup::closedCallback = PanelClosedCallback(&PanelShowQueue::OnPanelClosed);
    return instance;
}

// Needs at least one waiting request: Enqueue has just added one, and OnPanelClosed checks first.
void PanelShowQueue::ShowOldest() {
    const PanelShowRequest request = waiting_.front();
    ValueChangePopup::GetOrCreate()->Show(request.first, request.second);
    waiting_.erase(waiting_.begin());
}

void PanelShowQueue::Enqueue(const PanelShowRequest& request) {
    waiting_.push_back(request);
    if (ready_) {
        // Cleared before showing, so further requests only wait. Of two sent in a row, the first
        // shows at once and the second when Close reports.
        ready_ = false;
        ShowOldest();
    }
}

// While requests remain, ready_ stays false and the next one follows directly; only an empty queue
// lets Enqueue show a change itself again.
void PanelShowQueue::OnPanelClosed() {
    if (!waiting_.empty())
        ShowOldest();
    else
        ready_ = true;
}

void PanelShowQueue::ResetForTests() {
    waiting_.clear();
    ready_ = true;
}

}  // namespace scene
