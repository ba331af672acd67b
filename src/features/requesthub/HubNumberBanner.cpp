/*
 * Shows two numbers in a banner under the UI root, with a sweep effect that plays after each
 * update. Show creates the banner if none is live and passes the values to SetValues, which only
 * stores them while the parts are missing. When the atlas arrives, BuildOver creates the parts,
 * replays the stored values and registers Tick on the main channel. Tick moves the sweep and
 * closes the banner outside its two map bands. Close and OnDestroy both give up the slot and the
 * listener, and OnDestroy also releases the atlas.
 */
#include "features/requesthub/HubNumberBanner.h"

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteNumber.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace {

namespace n = names;
using scene::SceneState;

engine::Handle<HubNumberBanner>& BannerSlot() {
    static engine::Handle<HubNumberBanner> slot;
    return slot;
}

std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

// An atlas without a texture counts as missing too. The sprite itself must not be null, so callers
// test it first.
bool AtlasMissing(const uikit::UIAtlasSprite* sprite) {
    uikit::UISpriteAtlas* a = sprite->GetAtlas();
    return !a || !a->GetTexture();
}

}  // namespace

HubNumberBanner* HubNumberBanner::Instance() { return BannerSlot().get(); }

HubNumberBanner::HubNumberBanner() = default;

HubNumberBanner::~HubNumberBanner() {
    if (BannerSlot().get() == this) BannerSlot() = {};
}

// Takes the second number before the first, the same order as SetValues. A live banner is reused
// and keeps its position; a new one is placed 400 to the left of the root's own local x.
void HubNumberBanner::Show(int32_t second, int32_t first) {
    if (!Instance()) {
        engine::GameObject* root = ui::GameObjectUtil::FindCached14();
        if (!root) return;  // no UI root to show it under
        const float x = root->transform()->localPosition().x - 400;
        BannerSlot() = ui::UIFactory::AddChildComponent<HubNumberBanner>(root, x, -255, 0);
    }
    if (auto* banner = Instance()) banner->SetValues(second, first);
}

std::string HubNumberBanner::AtlasBundlePath() {
    return HubAtlasBundlePath(n::kHubBannerAtlas, n::kHubBannerBundleSuffix, n::kHubBannerPathCut);
}

void HubNumberBanner::Load() {
    // Stays set after the load has finished, so OnDestroy releases the path whether the atlas has
    // arrived or is still on its way.
    loading_ = true;
    framework::ResourceLoader::Instance().LoadAtlas(
        AtlasBundlePath(), framework::LoadCallback(this, &HubNumberBanner::OnLoaded), {}, {}, {}, 2);
}

void HubNumberBanner::OnLoaded(framework::LoadParam& loaded) {
    BuildOver(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
}

void HubNumberBanner::BuildOver(uikit::UISpriteAtlas* loadedAtlas) {
    if (background) return;  // built already
    atlas = engine::Handle<uikit::UISpriteAtlas>(loadedAtlas);
    engine::GameObject* go = gameObject();
    background = ui::UIFactory::CreateButton(go, n::kHubBannerBackSprite, -2, 40, nullptr, loadedAtlas);
    // An existing panel on the object is reused, and one is added only when there is none.
    framePanel = go->GetComponent<uikit::UIRenderPanel>();
    if (!framePanel) framePanel = go->AddComponent<uikit::UIRenderPanel>();
    framePanel->SetDepth(3);
    framePanel->SetClipping(uikit::PanelClipping::SoftEdge);
    framePanel->SetClipOffset(0, 0);
    framePanel->SetBaseClipRegion(engine::Vector4(0, 0, 300, 200));
    if (background) background->gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(1);
    auto sweepObject = ui::UIFactory::AddChildAt(go, -13, 37, 0);
    sweepPanel = sweepObject->AddComponent<uikit::UIRenderPanel>();
    sweepPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    sweepPanel->SetClipOffset(float(sweepStep), 0);
    sweepPanel->SetBaseClipRegion(engine::Vector4(23, 12, 230, 144));
    sweepPanel->SetDepth(2);
    sweep = ui::UIFactory::CreateButton(sweepObject.get(), n::kHubBannerSweepSprite, 0, 0, nullptr, loadedAtlas);
    cover = ui::UIFactory::CreateButton(go, n::kHubBannerCoverSprite, 0, 0, nullptr, loadedAtlas);
    if (cover) cover->SetDepth(-1);
    auto number = [&](float x, float y, int32_t step) {
        auto made = ui::UIFactory::AddChildComponent<ui::SpriteNumber>(go, x, y, 0);
        made->prefix = n::kHubBannerDigitPrefix;
        made->spacing = step;
        made->atlas = atlas;
        made->SetPosition(int32_t(x), int32_t(y), 0);
        return made;
    };
    firstNumber = number(40, 25, 27);
    // The x of 26 holds only until SetValues runs below, which puts this number at x 48 or slides
    // it there.
    secondNumber = number(26, -26, 20);
    secondNumber->SetDigitSize(20, 30);
    // The stored values again; a second value other than 0 slides in.
    const int32_t previousSecond = shownSecond;
    // Showing 0 first makes the next call see a change. With a stored 5, this call sets
    // shownSecond to 0, and the following one finds 5 different from 0 and starts the slide. The
    // old value is saved beforehand because this call overwrites it.
    SetValues(0, shownFirst);
    SetValues(previousSecond, shownFirst);
    // The flag keeps Tick registered once and tells Close and OnDestroy whether there is a
    // listener to remove.
    if (!listening_) {
        MainChannel()->AddListener(1, -1, framework::ChannelListener(this, &HubNumberBanner::Tick));
        listening_ = true;
    }
}

void HubNumberBanner::SetValues(int32_t second, int32_t first) {
    gameObject()->SetActive(true);
    // Every update restarts the sweep from 0, even when both values are unchanged.
    sweepStep = 0;
    if (firstNumber) {
        firstNumber->atlas = atlas;
        firstNumber->SetNumber(first, "");
        if (secondNumber) {
            secondNumber->atlas = atlas;
            secondNumber->SetNumber(second, "");
            engine::GameObject* go = secondNumber->gameObject();
            // Only a changed second number slides, from y -96 up to -26; an unchanged one is put
            // straight at its resting place. The comparison needs the old shownSecond, so the
            // fields are updated further down.
            if (second != shownSecond) {
                go->transform()->SetLocalPosition(engine::Vector3(48, -96, 0));
                if (auto* tween = uikit::UIPositionTween::Begin(go, 0.1f, engine::Vector3(48, -26, 0)))
                    tween->method = uikit::UITweenEasing::EaseInOut;
            } else {
                go->transform()->SetLocalPosition(engine::Vector3(48, -26, 0));
            }
        }
        // Undoes the clip shift that Tick makes at the end of a sweep.
        if (framePanel) framePanel->SetClipOffset(0, 0);
    }
    shownFirst = first;
    shownSecond = second;
    // Without its own atlas the banner borrows the countdown ring's.
    if (background && AtlasMissing(background.get())) {
        if (auto* widget = CountdownWidget::Instance(); widget && widget->atlas) {
            for (auto* sprite : {background.get(), sweep.get(), cover.get()})
                if (sprite) sprite->SetAtlas(widget->atlas.get());
        }
    }
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void HubNumberBanner::Tick() {
    // Each call moves the sweep clip one unit left, from 0 to -159, which takes 160 calls. The
    // last of them leaves the step at -160, so the block below shifts the frame's clip within the
    // same call.
    if (sweepStep >= -159) {
        if (sweepPanel) sweepPanel->SetClipOffset(float(sweepStep), 0);
        --sweepStep;
    }
    if (sweepStep == -160) {
        if (framePanel) framePanel->SetClipOffset(0, -100);
        sweepStep = kSweepEnded;
    }
    if (!SceneState::IsMapBand203() && !SceneState::IsMapBand201()) {
        Close();
        // Close has already asked for the object to be destroyed, so nothing more may be done with
        // it here.
        return;
    }
    // Hides the banner while its background has no texture to draw; the next SetValues activates
    // it again and retries the borrowed atlas.
    if (background && AtlasMissing(background.get())) gameObject()->SetActive(false);
}

void HubNumberBanner::Close() {
    // With the slot emptied at once, a Show that follows directly creates a new banner and does
    // not reuse the one being destroyed.
    if (BannerSlot().get() == this) BannerSlot() = {};
    if (listening_) MainChannel()->RemoveListener(framework::ChannelListener(this, &HubNumberBanner::Tick));
    listening_ = false;
    engine::Object::Destroy(gameObject());
}

void HubNumberBanner::OnDestroy() {
    // After Close the slot may already hold a newer banner, which this check leaves in place.
    if (BannerSlot().get() == this) BannerSlot() = {};
    // Destroyed with its parent: the frame listener goes too.
    if (listening_) MainChannel()->RemoveListener(framework::ChannelListener(this, &HubNumberBanner::Tick));
    listening_ = false;
    // The atlas's texture is the banner's own (its bundle holds nothing
    // else); it is taken before the release, which may drop the atlas.
    engine::Handle<engine::Object> texture;
    if (atlas)
        if (engine::Texture* t = atlas->GetTexture()) texture = engine::Handle<engine::Object>(t);
    // The load path with its cut made is the bundle's plain path: the kept
    // bundle is released under it, a load still on its way is cancelled.
    if (loading_)
        framework::ResourceLoader::Instance().ReleasePath(AtlasBundlePath(),
                                                          framework::LoadCallback(this, &HubNumberBanner::OnLoaded));
    loading_ = false;
    // Runs after the release, once the bundle has been given up; without an atlas or texture there
    // is nothing to unload.
    if (texture) engine::Resources::UnloadAsset(texture);
}

}  // namespace features
