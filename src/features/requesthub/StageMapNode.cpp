/*
 * Builds the look of one stage node from sprites that are made when first needed and afterwards
 * only shown, hidden or given another sprite name. Setup stores the kind and state, chooses the
 * open or locked look and ends in UpdateStars, which reads the stored state. A click travels from
 * the collider's relay to OnClick, then to the owner's handler, and last to the highlight. The
 * highlight is static and shared, so Cleanup leaves it alone and the owner drops it through
 * ClearHighlight.
 */
#include "features/requesthub/StageMapNode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/resources/AssetPaths.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GameSprite.h"

namespace features {

namespace {

namespace n = names;

constexpr float kHitWidth = 111, kHitHeight = 115;
constexpr float kMarkerX = 5, kMarkerY = -17;
constexpr float kBarY = -74, kStarY = 2, kStarStep = 29.7f, kStarStart = -29;
constexpr float kHighlightX = -1, kHighlightY = -27;

// A sprite of the stage map's atlas bundle.
std::string StageSprite(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kHubStageWindowBundle, name, n::kHubStageBundleFolder);
}

// Pixel-perfect (size 1 x 1) from the stage map's atlas.
engine::Handle<ui::GameSprite> MakeSprite(engine::GameObject* parent, const std::string& name, float x, float y,
                                          int32_t depth) {
    auto sprite = ui::UIFactory::CreateSprite(parent, StageSprite(name), x, y, 0, 1, 1);
    sprite->SetDepth(depth);
    return sprite;
}

// An empty handle is skipped, so Setup can hide parts that have not been made yet.
void Show(const engine::Handle<ui::GameSprite>& sprite, bool shown) {
    if (sprite) sprite->gameObject()->SetActive(shown);
}

// Emptying the handle matters as much as destroying the object: Setup and UpdateStars test the
// handles to decide whether a part must be created.
void Release(engine::Handle<ui::GameSprite>& sprite) {
    if (sprite) engine::Object::Destroy(sprite->gameObject());
    sprite = {};
}

std::string IconName(int32_t kind) { return n::kHubStageNodeIconPrefix + std::to_string(kind); }

}  // namespace

void StageMapNode::Setup(int32_t nodeKind, int32_t nodeState, bool marked, float x, float y, float z) {
    transform()->SetLocalPosition(engine::Vector3(x, y, z));
    kind = nodeKind;
    state = nodeState;
    // The collider and its click relay are added once. A later Setup only switches the collider on
    // again, because an earlier locked state may have switched it off.
    if (!hitBox) {
        hitBox = gameObject()->AddComponent<engine::BoxCollider>();
        hitBox->SetSize(engine::Vector3(kHitWidth, kHitHeight, 0));
        uikit::UIEventRelay::Get(gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &StageMapNode::OnClick);
    } else {
        hitBox->SetEnabled(true);
    }
    if (!marked) {
        Show(marker, false);
    } else if (!marker) {
        marker = MakeSprite(gameObject(), n::kHubStageNodeMarkerSprite, kMarkerX, kMarkerY, 5);
    } else {
        Show(marker, true);
    }
    // Every negative state counts as locked. The collider was made or enabled above, so it has to
    // be switched off here, after that step.
    if (state < 0) {
        hitBox->SetEnabled(false);
        Show(icon, false);
        Show(frame, false);
        if (!lockedIcon) {
            lockedIcon = MakeSprite(gameObject(), IconName(kind) + n::kHubStageNodeLockedSuffix, 0, 0, 1);
            lockedIcon->gameObject()->SetName(n::kHubStageNodeLockedName);
        } else {
            lockedIcon->SetSpriteName(StageSprite(IconName(kind) + n::kHubStageNodeLockedSuffix));
            Show(lockedIcon, true);
        }
    } else {
        Show(lockedIcon, false);
        if (!icon) {
            icon = MakeSprite(gameObject(), IconName(kind), 0, 0, 3);
        } else {
            icon->SetSpriteName(StageSprite(IconName(kind)));
            Show(icon, true);
        }
        // Kinds 3 and 8 sit slightly off centre. The position is set on each open Setup because a
        // kept icon may have shown another kind before.
        const engine::Vector3 at = kind == 3   ? engine::Vector3(-3, 6, 0)
                                   : kind == 8 ? engine::Vector3(0, 7, 0)
                                               : engine::Vector3(0, 0, 0);
        icon->transform()->SetLocalPosition(at);
        if (!frame)
            frame = MakeSprite(gameObject(), n::kHubStageNodeFrameSprite, 0, 0, 1);
        else
            Show(frame, true);
    }
    UpdateStars();
}

int32_t StageMapNode::ShownStars() const { return std::clamp(state, 0, kMaxStars); }

void StageMapNode::UpdateStars() {
    if (!starBar) {
        starBar = MakeSprite(gameObject(), n::kHubStageNodeBarSprite, 0, kBarY, 1);
        starBar->gameObject()->SetName(n::kHubStageNodeBarName);
    }
    // A locked node's -1 becomes 0 here, so it keeps its bar but shows no stars.
    const int32_t shown = ShownStars();
    for (int32_t i = 0; i < kMaxStars; ++i) {
        const size_t slot = size_t(i);
        if (i < shown) {
            if (slot < stars.size() && stars[slot]) {
                Show(stars[slot], true);
            } else {
                // The step is truncated before the start is added, which gives whole positions: 0
                // - 29 = -29, 29 - 29 = 0 and 59 - 29 = 30.
                const float x = std::trunc(float(i) * kStarStep) + kStarStart;
                stars.push_back(MakeSprite(starBar->gameObject(), n::kHubStageNodeStarSprite, x, kStarY, 2));
            }
        } else if (slot < stars.size()) {
            Show(stars[slot], false);
        }
    }
}

// Without a handler the click does nothing, and the highlight stays where it is.
void StageMapNode::OnClick(engine::GameObject*) {
    if (!onClick) return;
    onClick(gameObject());
    ShowHighlight();
}

void StageMapNode::ShowHighlight() {
    // Depth 2 puts the ring above the frame (1) and below the open icon (3).
    if (!highlight) highlight = MakeSprite(gameObject(), n::kHubStageNodeHighlightSprite, 0, 0, 2);
    highlight->transform()->SetParent(transform(), false);
    highlight->transform()->SetLocalPosition(engine::Vector3(kHighlightX, kHighlightY, 0));
    highlight->gameObject()->SetActive(true);
}

void StageMapNode::HideHighlight() {
    if (highlight) highlight->gameObject()->SetActive(false);
}

void StageMapNode::ClearHighlight() { Release(highlight); }

void StageMapNode::Cleanup() {
    Release(lockedIcon);
    Release(frame);
    // The stars are children of the bar, so they are released before it.
    for (auto& star : stars) Release(star);
    stars.clear();
    Release(starBar);
    Release(icon);
    Release(marker);
}

int32_t StageMapNode::GetWidth() const { return icon ? icon->GetWidth() : 0; }
int32_t StageMapNode::GetHeight() const { return icon ? icon->GetHeight() : 0; }

}  // namespace features
