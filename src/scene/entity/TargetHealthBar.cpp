/*
 * Shows a target's health as a bar of up to five layers, the front bar drawing the current layer
 * and the back bar the one beneath it. Build makes the widgets and has to come first, since
 * SetTarget shows nothing without the name label. SetTarget takes the record and splits its
 * maximum into layers, then passes the health to SetHealth. That compares the shown record with
 * the selected target before ShowHealth turns the number into a view and writes it to the widgets.
 */
#include "scene/entity/TargetHealthBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Service.h"
#include "engine/core/Value.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Facade.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/EntityNames.h"
#include "ui/UIFactory.h"
#include "ui/util/EntityRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace scene {

// Up to 50000 there is one layer, up to 200000 one for each started 50000, and above that five. A
// maximum of 120000 gives ceil(2.4) = 3 layers of 40000; one of 1000000 gives 5 layers of 200000.
// The integer division drops any remainder.
HealthLayers HealthLayers::ForMaximum(int32_t maximum) {
    HealthLayers l;
    if (maximum >= 200001) {
        l.count = 5;
        l.layerHealth = maximum / 5;
    } else if (maximum <= 50000) {
        l.count = 1;
        l.layerHealth = maximum;
    } else {
        l.count = int32_t(std::ceil(double(maximum) / 50000.0));
        l.layerHealth = maximum / l.count;
    }
    return l;
}

// With layers of 40000, a health of 90000 gives ceil(2.25) = 3, so layer 3 is in front with a fill
// of (90000 - 80000) / 40000 = 0.25 and layer 2 lies behind it. Zero or negative health returns
// the view's defaults.
HealthLayers::View HealthLayers::ForHealth(int32_t health) const {
    View v;
    if (health <= 0) return v;
    v.frontActive = true;
    if (layerHealth <= 0) {
        // No maximum known: a full first layer rather than a division by zero.
        v.layer = 1;
        v.fill = 1;
    } else {
        const double layer = std::ceil(double(health) / double(layerHealth));
        // The remainder dropped from the layer size can lift the quotient past five: 200004 over
        // 40000 rounds up to 6 and is held at 5.
        v.layer = int32_t(std::clamp(layer, 1.0, 5.0));
        v.fill = float(double(health - (v.layer - 1) * layerHealth) / double(layerHealth));
    }
    v.backActive = v.layer != 1;
    v.backLayer = v.layer - 1;
    // The region keeps its size and slides left as the layer empties: a fill of 1 gives an offset
    // of 0, 0.5 gives -145 and 0.25 gives -217.5.
    v.clip = engine::Vector4((v.fill - 1) * 290, 0, 290, 30);
    return v;
}

namespace {

engine::Handle<uikit::UILabel> MakeLabel(engine::GameObject* parent, const char* name, int x, int y, int depth) {
    auto label = ui::UIFactory::CreateLabel(parent, "", x, y, 100, 30, 20);
    if (!label) return label;
    label->SetEffectStyle(2);
    label->SetEffectDistance(engine::Vector2(0.8f, 0.8f));
    label->SetDepth(depth);
    label->gameObject()->SetName(name);
    return label;
}

engine::Handle<uikit::UIAtlasSprite> MakeBar(engine::GameObject* parent, const char* sprite, int panelDepth,
                                             engine::Handle<uikit::UIRenderPanel>* panelOut) {
    // Each bar gets a holder with a panel of its own, so the panel depth orders the two bars and
    // clipping the front one leaves the back one whole.
    auto holder = ui::UIFactory::AddChildAt(parent, 0, 0, 0);
    auto panel = holder->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(panelDepth);
    if (panelOut) *panelOut = panel;
    auto bar = ui::UIFactory::CreateButton(holder.get(), sprite, 58, -3);
    if (bar) {
        bar->SetFillDirection(0);
        bar->SetDimensions(287, 26);
    }
    return bar;
}

}  // namespace

// Each part is made only while its handle is empty, so a repeated call keeps the existing widgets
// and tries again for those that could not be made.
void TargetHealthBar::Build() {
    engine::GameObject* root = gameObject();
    if (!portrait) {
        portrait = ui::UIFactory::CreateButton(root, entity_names::kHealthPortraitSprite, 8, -3.2f);
        if (portrait) portrait->gameObject()->SetName(entity_names::kHealthPortraitName);
    }
    if (!frontBar) {
        backBar = MakeBar(root, entity_names::kHealthBackSprite, -2, nullptr);
        frontBar = MakeBar(root, entity_names::kHealthFrontSprite, 0, &frontClipPanel);
        if (frontClipPanel) {
            frontClipPanel->clipping = uikit::PanelClipping::SoftEdge;
            // A starting region only; ShowHealth replaces it with the view's clip at the first
            // positive health.
            frontClipPanel->SetBaseClipRegion(engine::Vector4(-300, 0, 280, 30));
        }
    }
    if (!nameLabel) nameLabel = MakeLabel(root, entity_names::kHealthNameLabel, -79, 24, 2);
    if (!levelLabel) levelLabel = MakeLabel(root, entity_names::kHealthLevelLabel, 75, 24, 0);
    if (!countLabel) {
        countLabel = MakeLabel(root, entity_names::kHealthCountLabel, 0, 0, 0);
        if (countLabel) {
            countLabel->SetPivot(4);
            countLabel->transform()->SetLocalPosition(engine::Vector3(32, -4, 0));
        }
    }
    if (!crossSprite) {
        crossSprite = ui::UIFactory::CreateButton(root, entity_names::kHealthCrossSprite, 142, -3);
        if (crossSprite) {
            crossSprite->SetDimensions(15, 18);
            crossSprite->gameObject()->SetName(entity_names::kHealthCrossName);
        }
    }
    if (!layerSprite) {
        layerSprite = ui::UIFactory::CreateButton(root, std::string(entity_names::kHealthLayerPrefix) + "1", 157, -2);
        if (layerSprite) layerSprite->gameObject()->SetName(entity_names::kHealthLayerName);
    }
}

void TargetHealthBar::SetTarget(std::shared_ptr<ActorData> target) {
    // The record is replaced before the checks: a null target clears it and leaves the widgets as
    // they were, and a target set before Build is kept but not shown.
    data = std::move(target);
    if (!data || !nameLabel) return;
    nameLabel->SetText(SceneEntity::LabelText(data->ExtraText.value_or("")));
    if (levelLabel) levelLabel->SetText(entity_names::kHealthLevelPrefix + std::to_string(data->level));
    // The maximum and the layers must be in place before SetHealth, which would otherwise divide
    // the new health by the previous target's layers.
    maximum = data->maxHp;
    layers = HealthLayers::ForMaximum(maximum);
    if (countLabel)
        countLabel->SetText(std::to_string(maximum) + entity_names::kHealthSeparator + std::to_string(maximum));
    SetHealth(data->hp);
}

namespace {

IActorRules* Rules() { return engine::Service<IActorRules>::Find(); }

}  // namespace

void TargetHealthBar::SetHealth(int32_t health) {
    // Keeping in step with the selection: the shown data is not the selected
    // target's. The selected target's own record is not asked for again (a
    // record without a maximum would otherwise be shown over and over).
    const int64_t selected = Rules() ? Rules()->SelectedTargetId() : 0;
    // A selected id of 0 means no selection, which skips both this step and the search for another
    // monster below. The last condition compares record pointers, so a record already shown is not
    // announced again.
    if (selected != 0 && (maximum == 0 || !data || data->EntityId != selected))
        if (auto entity = std::dynamic_pointer_cast<SceneEntity>(ui::EntityRegistry::Get(selected));
            entity && entity->data && entity->data != data)
            framework::Facade::InstanceBase().SendNotification(entity_names::kTargetSelected,
                                                               engine::Value(entity->data));
    ShowHealth(health);
    // The shown entity has left the registry while a target is still selected, so the rules are
    // asked to select another one.
    if (selected != 0 && data && !ui::EntityRegistry::Get(data->EntityId) && Rules()) Rules()->SelectNearestMonster();
}

void TargetHealthBar::ShowHealth(int32_t health) {
    const HealthLayers::View v = layers.ForHealth(health);
    const std::string tail = entity_names::kHealthSeparator + std::to_string(maximum);
    if (health <= 0) {
        if (frontBar) frontBar->gameObject()->SetActive(false);
        if (layerSprite) layerSprite->SetSpriteName(entity_names::kHealthEmptyLayer);
        if (countLabel) countLabel->SetText("0" + tail);
        return;
    }
    // Undoes the hiding done at zero health, for a target that is healed or replaced.
    if (frontBar && !frontBar->gameObject()->activeSelf()) frontBar->gameObject()->SetActive(true);
    if (countLabel) countLabel->SetText(std::to_string(health) + tail);
    if (layerSprite) layerSprite->SetSpriteName(entity_names::kHealthLayerPrefix + std::to_string(v.layer));
    if (frontBar) {
        frontBar->SetSpriteName(entity_names::kHealthBarPrefix + std::to_string(v.layer));
        frontBar->SetFillAmount(v.fill);
    }
    // On layer 1 nothing lies beneath, so the back bar is hidden and no sprite name is built for a
    // layer 0.
    if (backBar) {
        backBar->gameObject()->SetActive(v.backActive);
        if (v.backActive) backBar->SetSpriteName(entity_names::kHealthBarPrefix + std::to_string(v.backLayer));
    }
    if (v.layer >= 2) layerFill = v.fill;
    if (frontClipPanel) frontClipPanel->SetBaseClipRegion(v.clip);
}

}  // namespace scene
