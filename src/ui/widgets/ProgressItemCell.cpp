/*
 * Draws a progress overlay and a text over an item icon, and moves one shared highlight effect
 * between cells. The overlay sprite and the label are made on first need, and both take their
 * depth from the cell's. Progress and highlight exclude each other: showing progress destroys the
 * effect, and ShowEffect refuses a cell whose progress is shown. The effect, its owner and the
 * loading flag are static, so a change made through one cell holds for all of them. Loading is
 * asynchronous: ShowEffect starts it, OnEffectLoaded places an inactive copy, and the delayed
 * CheckLoadedEffect calls ShowEffect again to turn it on.
 */
#include "ui/widgets/ProgressItemCell.h"

#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Model.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace ui {

void ProgressItemCellBase::EnsureFillSprite() {
    if (fillSprite) return;
    fillSprite = uikit::UITools::CreateWidget<uikit::UILegacyFilledSprite>(gameObject());
    fillSprite->gameObject()->SetName(kFillSpriteName);
    fillSprite->SetAtlas(UIAssets::GetAtlasA());
    fillSprite->SetSpriteName(kFillSprite);
    fillSprite->transform()->SetLocalPosition(engine::Vector3(0, 1.5f, -2.1f));
    fillSprite->SetFillAmount(0);
    fillSprite->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    fillSprite->SetDimensions(overlayWidth, overlayHeight);
    // A depth set earlier could not reach a sprite that did not exist, so the cell's depth is
    // applied again now. The call is virtual and also moves the label of a derived cell.
    SetDepth(cellDepth);
}

void ProgressItemCellBase::SetDepth(int32_t value) {
    ItemIconCell::SetDepth(value);
    // The fill lies 3 above the cell and the label of the derived cell 4 above, so at depth 10
    // they get 13 and 14 and the text stays over the overlay.
    if (fillSprite) fillSprite->SetDepth(value + 3);
}

void ProgressItemCellBase::Refresh() {
    ItemIconCell::Refresh();
    // An empty cell takes no clicks even while the gate is open.
    if (collider) collider->SetEnabled(colliderGate && count != 0);
}

void ProgressItemCell::ClearProgress() {
    // The sprite is only emptied, not destroyed, so that the next ShowProgress can reuse it.
    if (progressShown && fillSprite) fillSprite->SetFillAmount(0);
    progressShown = false;
    if (label) label->SetText("");
}

void ProgressItemCell::Clear() {
    ClearProgress();
    MaskedItemCell::Clear();
}

void ProgressItemCell::SetData(const ItemRef& item) {
    ItemIconCell::SetData(item);
    ClearProgress();
}

void ProgressItemCell::Release() {
    ItemIconCell::Release();
    fillSprite = nullptr;
    CancelInvoke(kQuickUseCall);
}

void ProgressItemCell::HideQuickUseMarker() {
    if (quickUseMarker) quickUseMarker->SetActive(false);
}

void ProgressItemCell::EnsureLabel() {
    if (label) return;
    label = UIFactory::CreateLabel(gameObject(), kLabelPlaceholder, 0, 0, 100, 30, 20);
    label->SetText("");
    label->gameObject()->SetName(kLabelName);
    label->SetRawPivot(uikit::UIElementPivot::Center);
    label->transform()->SetLocalPosition(engine::Vector3(0, 0, -4.9f));
    // This has to follow the assignment of label, since SetDepth passes over a label that is not
    // there yet.
    SetDepth(cellDepth);
}

void ProgressItemCell::SetDepth(int32_t value) {
    ProgressItemCellBase::SetDepth(value);
    if (label) label->SetDepth(value + 4);
}

void ProgressItemCell::ShowProgress(int32_t percent, int32_t value, int32_t total) {
    // The counter is shared and goes up before the test for 100, so finishing calls and calls by
    // other cells also move the dots on.
    ++callCount;
    if (percent == 100) {
        ClearProgress();
        return;
    }
    EnsureFillSprite();
    fillSprite->SetColor(kOverlayColor);
    // percent only decides when the progress ends; the fill comes from the other two numbers. 3 of
    // 4 gives 0.75, where an integer division would give 0, and a total of 0 is caught before it
    // divides.
    fillSprite->SetFillAmount(total > 0 ? float(value) / float(total) : 0.0f);
    progressShown = true;
    ReleaseEffect();
    // The label is made before it is written, whatever the value.
    EnsureLabel();
    if (ShowsNumericLabel()) {
        label->SetText(std::to_string(value));
        return;
    }
    label->SetSpacingY(-8);
    std::string text = framework::TextTable::GetTextById(kWaitingTextId) + kWaitingText;
    // The remainder gives zero to three dots: a callCount of 6 adds two, 7 adds three and 8 none.
    for (int32_t i = 0; i < callCount % 4; ++i) text += kDot;
    label->SetText(text);
}

void ProgressItemCell::ShowWaiting() {
    // Writes only into a label that already exists, and only while the cell has no fill sprite; it
    // creates neither.
    if (label && !fillSprite) label->SetText(framework::TextTable::GetTextById(kWaitingTextId));
}

void ProgressItemCell::SetHighlighted(bool on) {
    highlighted = on;
    if (on)
        effectOwner = engine::Handle<engine::GameObject>(gameObject());
    else if (effect)
        effect->SetActive(false);
}

void ProgressItemCell::ReleaseEffect() {
    if (effect) engine::Object::Destroy(effect.get());
    effect = nullptr;
    effectOwner = nullptr;
}

std::string ProgressItemCell::EffectPath() { return framework::AssetPaths::BundlePath(kEffectName, kEffectBundleName); }

// A cell that does not qualify destroys the shared effect, even if it sits on another cell. A bag
// without a known capacity never qualifies; with a capacity of 30 only a cell with item key 30
// can.
void ProgressItemCell::ShowEffect() {
    IItemCellHooks& hooks = Hooks();
    // While the next bag slot's unlocking counts down, the cells stay as they are.
    if (hooks.SlotUnlockCounting()) return;
    const std::optional<int32_t> capacity = hooks.BagCapacity();
    const bool kindFits = contextKind == kEffectContextKinds[0] || contextKind == kEffectContextKinds[1];
    if (progressShown || !highlighted || !kindFits || !capacity || itemKey != *capacity) {
        ReleaseEffect();
        return;
    }
    if (effect) {
        effect->SetActive(true);
        engine::Transform* t = effect->transform();
        t->SetParent(transform(), false);
        const float k = framework::SceneContext::ContentScale;
        t->SetLocalScale(engine::Vector3(k, k, k));
        t->SetLocalPosition(engine::Vector3(0, 0, 0));
    } else if (!effectLoading) {
        effectLoading = true;
        framework::ResourceLoader::Instance().LoadBundle(
            EffectPath(), framework::LoadCallback(this, &ProgressItemCell::OnEffectLoaded), {},
            framework::LoadStatusCallback(this, &ProgressItemCell::OnEffectFailed), {}, 2);
    }
    EnsureLabel();
    // Cancelling first keeps a single check pending per cell, however often ShowEffect is called.
    CancelInvoke(kEffectCheckMethod);
    Invoke(kEffectCheckMethod, kEffectCheckDelay);
}

void ProgressItemCell::CheckLoadedEffect() {
    if (effect && !effect->activeSelf()) {
        ShowEffect();
        return;
    }
    // The checks end by themselves: once the effect is active, or the load has failed and cleared
    // effectLoading, neither branch applies and nothing is scheduled.
    if (!effect && effectLoading) Invoke(kEffectCheckMethod, kEffectCheckDelay);
}

void ProgressItemCell::OnEffectFailed(framework::LoadRequest& request) {
    // A later ShowEffect asks again.
    effectLoading = false;
    engine::Debug::LogWarning("progress cell: the effect " + request.path() + " did not load");
}

void ProgressItemCell::OnEffectLoaded(framework::LoadParam& asset) {
    effectLoading = false;
    if (!sprite) return;
    ReleaseEffect();
    // The effect is a prefab or a model of the bundle.
    engine::Handle<engine::Object> prefab = asset.bundle ? asset.bundle->LoadAsset(kEffectName) : nullptr;
    // A missing bundle or asset leaves prefab null, both casts then give null, and the code ends
    // in the warning below.
    if (auto* model = dynamic_cast<engine::ModelAsset*>(prefab.get()))
        effect = model->Instantiate();
    else if (auto* go = dynamic_cast<engine::GameObject*>(prefab.get()))
        effect = engine::Object::Instantiate(engine::Handle<engine::GameObject>(go));
    if (effect) {
        effect->SetName(kEffectObjectName);
        // It must start inactive, because CheckLoadedEffect takes an inactive effect as the sign
        // that it still has to be shown.
        effect->SetActive(false);
        engine::Transform* t = effect->transform();
        t->SetParent(transform(), false);
        const float k = framework::SceneContext::ContentScale;
        t->SetLocalScale(engine::Vector3(k, k, k));
        t->SetLocalPosition(engine::Vector3(0, 0, 0));
        GameObjectUtil::RefreshShaders(t, false);
    } else {
        engine::Debug::LogWarning("progress cell: the bundle " + asset.path + " holds no " + kEffectName);
    }
    framework::ResourceLoader::Instance().Release(asset.path);
}

}  // namespace ui
