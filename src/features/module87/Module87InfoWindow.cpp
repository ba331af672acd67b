/*
 * Builds the rules window in two stages. OnBuilt requests the atlas and lays out the frame, the
 * close button and the scrolling text without waiting for it; OnAtlasLoaded adds the title once
 * the atlas is there. The board is read from Module87Board::Id while the window is built, so it
 * must be set beforehand, and a later change does not alter the text shown. Close releases the
 * atlas that OnBuilt requested.
 */
#include "features/module87/Module87InfoWindow.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65Data.h"
#include "features/module87/Module87Data.h"
#include "features/module87/Module87Names.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using ui::UIFactory;
constexpr int32_t kCloseTextId = 102412;
}  // namespace

// Any board other than kFirstBoard gets the second text. A lookup that yields no value gives an
// empty string, the same result as one that throws.
std::string Module87InfoWindow::RulesText(int32_t boardId) {
    const char* key = boardId == Module87Board::kFirstBoard ? n::kModule87RulesKeyA : n::kModule87RulesKeyB;
    try {
        return ui::ConfigPath::GetString(Module65Data::GetTable(), key).value_or("");
    } catch (const std::exception&) {
        return {};  // a missing or malformed entry shows no rules
    }
}

void Module87InfoWindow::OnBuilt() {
    WindowBase::OnBuilt();
    framework::ResourceLoader::Instance().LoadAtlas(
        framework::AssetPaths::BundlePath(n::kModule87AtlasBundle, n::kModule87AtlasFolder),
        framework::LoadCallback(this, &Module87InfoWindow::OnAtlasLoaded), {}, {}, {}, 2);
    Init(kWidth, kHeight);
    // The inherited close button is hidden because closeButtonB takes its place.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    engine::GameObject* go = gameObject();
    if (auto* parent = go->transform()->parent())
        if (auto panel = parent->gameObject()->GetComponent<uikit::UIRenderPanel>()) {
            // The render queue is set on the parent's panel, if it has one, not on the window's
            // own object.
            panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
            panel->startingRenderQueue = kRenderQueue;
        }
    closeButtonB = UIFactory::CreateWidget(go, framework::TextTable::GetTextById(kCloseTextId), 160, -360, 125, 60, 24);
    closeButtonB->SetDepth(1);
    closeButtonB->gameObject()->SetName(n::kModule87InfoCloseName);
    closeButtonB->onClick = uikit::UIObjectEventHandler::Callback(this, &Module87InfoWindow::OnCloseClick);
    frame = UIFactory::CreateButton(go, n::kModule87InfoFrameSprite, 162, -176);
    frame->SetDimensions(284, 316);
    frame->gameObject()->SetName(n::kModule87InfoBackgroundName);
    text = UIFactory::CreateLabel(go, "", 30, -77, 100, 30, 20);
    text->SetPivot(0);
    text->SetOverflowMethod(3);
    text->SetDimensions(kClipSide, 100);
    text->SetColor(4 / 255.0f, 77 / 255.0f, 131 / 255.0f, 1);
    text->SetEffectStyle(0);
    text->SetSpacingY(5);
    text->SetDepth(2);
    text->gameObject()->SetName(n::kModule87InfoTextName);
    text->SetText(RulesText(Module87Board::Id));
    engine::GameObject* textObject = text->gameObject();
    auto clip = textObject->AddComponent<uikit::UIRenderPanel>();
    // Set relative to the window's own panel depth, so the clipped text keeps its place above it.
    clip->SetDepth(GetPanelDepth() + 5);
    clip->SetClipping(3);
    // Centre first, then size: 130 ± 130 covers x from 0 to 260, and -120 ± 130 covers y from -250
    // to 10.
    clip->SetBaseClipRegion(engine::Vector4(130, -120, kClipSide, kClipSide));
    // Measured only after SetText and the label's dimensions are in place, because the collider
    // height depends on the wrapped text.
    const float printed = text->GetPrintedSize().y;
    textCollider = textObject->AddComponent<engine::BoxCollider>();
    textCollider->SetSize(engine::Vector3(float(kClipSide), printed, 0));
    // The text runs down from its origin, so the centre lies half the height below it: a printed
    // height of 400 gives -200 and covers 0 to -400.
    textCollider->SetCenter(engine::Vector3(130, -printed / 2, 0));
    auto drag = textObject->AddComponent<uikit::UILegacyDragPanel>();
    // Zero on x and z limits the scrolling to the vertical axis.
    drag->axisScale = engine::Vector3(0, 1, 0);
    drag->keepInsidePanel = true;
    // A drag on the text moves the panel.
    textObject->AddComponent<uikit::UILegacyDragContents>()->dragPanel = drag;
    zOffset = kOrdering;
}

void Module87InfoWindow::OnCloseClick(engine::GameObject* clicked) { OnCloseClicked(clicked); }

void Module87InfoWindow::OnAtlasLoaded(framework::LoadParam& asset) {
    titleAtlas = dynamic_cast<uikit::UISpriteAtlas*>(asset.atlas.get());
    // The cast gives null for a missing atlas or one of another type, and the callback may come
    // after the window is destroyed; no title is built then.
    if (!titleAtlas || IsDestroyed()) return;
    // A repeated load replaces the title instead of stacking a second one on it.
    if (title) engine::Object::Destroy(title->gameObject());
    title = UIFactory::CreateButton(gameObject(), n::kModule87InfoTitleSprite, 160, -40, nullptr, titleAtlas);
    title->SetDimensions(84, 24);
    title->SetDepth(1);
    title->gameObject()->SetName(n::kModule87InfoTitleName);
}

void Module87InfoWindow::Close() {
    // Must name the same bundle and folder as the LoadAtlas call in OnBuilt.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule87AtlasBundle, n::kModule87AtlasFolder));
    // A plain pointer that does not own the atlas, so it is cleared once the atlas is released.
    titleAtlas = nullptr;
    WindowBase::Close();
}

}  // namespace features
