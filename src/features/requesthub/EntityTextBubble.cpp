/*
 * Builds a speech bubble from a panel, a flipped sprite and a label, and lets a timer take it
 * down. Show picks the parent object from the target id, returns false before touching the timer
 * when no root could be made, and otherwise registers a listener that calls Close. That listener
 * owns the bubble, so the caller may drop its own pointer.
 */
#include "features/requesthub/EntityTextBubble.h"

#include "engine/scene/Transform.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/SceneEntity.h"
#include "ui/UIFactory.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/SceneConstants.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

using engine::Vector3;
using framework::TextTable;

bool EntityTextBubble::Show(const std::shared_ptr<EntityTextBubble>& bubble) {
    if (!bubble) return false;
    EntityTextBubble& b = *bubble;
    const std::string id = std::to_string(b.targetId);
    // The kind is read from the first two characters of the decimal id: 1234567 counts as a
    // character only if the prefix constant equals 12.
    if (id.compare(0, 2, names::kHubBubbleCharacterPrefix) == 0) {
        auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(b.targetId));
        if (!entity || !entity->modelReady || !entity->GetGameObject()) return false;
        b.entity = entity;
        engine::Transform* anchor = entity->GetGameObject()->transform()->Find(names::kHubSceneBubbleAnchor);
        engine::GameObject* parent = anchor ? anchor->gameObject() : entity->GetGameObject().get();
        b.root = ui::UIFactory::AddChildAt(parent, 50, -222, 0);
    } else if (id.compare(0, 2, names::kHubBubbleEffectPrefix) == 0) {
        for (const auto& listed : scene::SceneEffectRegistry::Instance().objects) {
            if (listed.id != b.targetId) continue;
            if (listed.object) {
                b.root = ui::UIFactory::AddChildAt(listed.object.get(), 0, 0, 0);
                if (b.root) b.root->transform()->SetLocalRotation(ui::SceneConstants::EffectBubbleRotation);
            }
            // The first entry with the id ends the search; if its object is gone there is no root,
            // and Show returns false below.
            break;
        }
    }
    if (!b.root) return false;
    b.root->AddComponent<uikit::UIRenderPanel>()->SetDepth(2);
    b.sprite = ui::UIFactory::CreateButton(b.root.get(), names::kHubSceneBubbleSprite, 50, 280);
    if (b.sprite) {
        b.sprite->transform()->SetLocalScale(Vector3(1, -1, 1));
        b.sprite->SetPivot(3);
        b.sprite->transform()->SetLocalPosition(Vector3(-80, 280, 0));
    }
    const std::string line = framework::FormatIndexedSafe(TextTable::GetText(names::kHubBubbleFormat), {b.text});
    b.label = ui::UIFactory::CreateLabelB(b.root.get(), line, -70, 295, 250, 50, 20);
    if (b.label) {
        b.label->SetOverflowMethod(3);
        b.label->SetDepth(3);
        b.label->SetText(line);
    }
    // Measured after SetText, so the width follows the final line: a printed width of 120.6 gives
    // 120 + 23 = 143, with the height fixed at 75.
    if (b.sprite && b.label) b.sprite->SetDimensions(int(b.label->GetPrintedSize().x) + kWidthMargin, kHeight);
    std::shared_ptr<EntityTextBubble> keep = bubble;
    // The bubble stores a listener that owns the bubble, a cycle that lasts until Close clears
    // timerEntry.
    b.timerEntry = framework::ChannelListener([keep] { keep->Close(); });
    framework::EventChannels::GetTimer(framework::kMainChannelName)->Add(b.seconds, 1, b.timerEntry);
    return true;
}

void EntityTextBubble::Close() {
    // Both handles are emptied after use, so a second Close does nothing.
    if (timerEntry) {
        framework::EventChannels::GetTimer(framework::kMainChannelName)->Remove(timerEntry);
        timerEntry = {};
    }
    if (root) engine::Object::Destroy(root.get());
    root = {};
}

}  // namespace features
