/*
 * Loads the UI font and four atlases, one bundle after another, and hands them to ui::UIAssets.
 * Start launches LoadFromBundle for the first of `names`; a run deals with one name, takes it off
 * the front and launches the next. SlotOf turns the bundle name into the place where the asset is
 * kept. A bundle that does not load, or a font bundle without a usable font, sets `stopped` and
 * ends the chain, while an atlas bundle without an atlas only logs a warning. The last run logs
 * how much is in place.
 */
#include "UIAssetLoader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Download.h"
#include "engine/text/Font.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/skin/SkinAtlas.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UIFont.h"

namespace boot {

namespace {

enum class Slot { Font, Slot8, A, B, C, None };

// Compares the whole name, folder part included; a name outside the table gives None.
Slot SlotOf(const std::string& name) {
    if (name == uiassets::kFontBundle) return Slot::Font;
    if (name == uiassets::kSlot8Bundle) return Slot::Slot8;
    if (name == uiassets::kAtlasABundle) return Slot::A;
    if (name == uiassets::kAtlasBBundle) return Slot::B;
    if (name == uiassets::kAtlasCBundle) return Slot::C;
    return Slot::None;
}

// Takes atlases only: Font and None fall to the default and store nothing. A null atlas is passed
// on to the setter like any other.
void Store(Slot slot, uikit::UISpriteAtlas* atlas) {
    switch (slot) {
        case Slot::Slot8:
            ui::UIAssets::SetSlot8(atlas);
            break;
        case Slot::A:
            ui::UIAssets::SetAtlasA(atlas);
            break;
        case Slot::B:
            ui::UIAssets::SetAtlasB(atlas);
            break;
        case Slot::C:
            ui::UIAssets::SetAtlasC(atlas);
            break;
        default:
            break;
    }
}

// The last part of a bundle name ("ui/devskin" -> "devskin").
std::string BaseName(const std::string& name) {
    // A name without a slash is returned whole.
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

// The development data reads the suffix from this area's name table.
static_assert(std::string_view(uiassets::kAtlasSuffix) == ui::SkinAtlas::kAtlasSuffix);

engine::Handle<uikit::UISpriteAtlas> AtlasFromBundle(engine::AssetBundle& bundle, const std::string& bundleName) {
    return ui::SkinAtlas::FromAddress(bundle, bundleName);
}

// The bundle brings only a JSON text asset with the size and style; the glyphs come from the
// engine's default font. A missing or unreadable description gives an empty handle, which makes
// LoadFromBundle stop the chain.
engine::Handle<uikit::UIFont> FontFromBundle(engine::AssetBundle& bundle, const std::string& bundleName) {
    const std::string asset = BaseName(bundleName);
    if (!bundle.Contains(asset)) return {};
    engine::Handle<engine::TextAsset> desc = bundle.LoadAsset<engine::TextAsset>(asset);
    if (!desc) return {};
    framework::JsonValue root;
    try {
        root = framework::Json::Deserialize(desc->text());
    } catch (const framework::JsonError&) {
        return {};
    }
    if (!root.IsObject()) return {};
    engine::Handle<engine::Font> dynamic = engine::Font::GetDefault();
    if (!dynamic) return {};
    // Created only after the checks above, so a failed load leaves no stray object behind.
    // DontDestroyOnLoad lets the font outlive a change of scene.
    auto go = engine::GameObject::Create("UIFont " + asset);
    engine::Object::DontDestroyOnLoad(go);
    engine::Handle<uikit::UIFont> font = go->AddComponent<uikit::UIFont>();
    font->dynamicFont = dynamic;
    const framework::JsonValue* size = root.Find("size");
    const framework::JsonValue* style = root.Find("style");
    // Both settings are optional: when one is absent or not an integer, the new UIFont keeps its
    // own value. Others are brought into range, so size 0 becomes 1 and style 7 becomes 3.
    if (size && size->IsInt())
        font->dynamicFontSize =
            std::clamp(engine::CheckedInt<int>(size->AsInt(), "font settings", "size"), 1, engine::Font::kMaxSize);
    if (style && style->IsInt())
        font->dynamicFontStyle = std::clamp(engine::CheckedInt<int>(style->AsInt(), "font settings", "style"), 0, 3);
    return font;
}

// ------------------------------------------------------------ UIAssetLoader

UIAssetLoader::UIAssetLoader()
    : warmUp(framework::BuiltinText::Get(uiassets::kWarmUpKey)),
      names{uiassets::kFontBundle, uiassets::kSlot8Bundle, uiassets::kAtlasABundle, uiassets::kAtlasBBundle,
            uiassets::kAtlasCBundle} {}

// Also serves as the test for whether a bundle is still needed: null means that nothing is in its
// slot, or that the name is unknown.
engine::Object* UIAssetLoader::GetLoadedAsset(const std::string& name) {
    switch (SlotOf(name)) {
        case Slot::Font:
            return ui::UIAssets::GetFont();
        case Slot::Slot8:
            return ui::UIAssets::GetSlot8();
        case Slot::A:
            return ui::UIAssets::GetAtlasA();
        case Slot::B:
            return ui::UIAssets::GetAtlasB();
        case Slot::C:
            return ui::UIAssets::GetAtlasC();
        default:
            return nullptr;
    }
}

std::string UIAssetLoader::BundleAddress(const std::string& name) {
    using framework::AssetPaths;
    if (!AssetPaths::UseRemote) return AssetPaths::BundlePath(name, uiassets::kBundleFolder);
    // The mapping switch: the mapped form, without the pattern text.
    std::string path = AssetPaths::BundlePathMapped(name, "", uiassets::kBundleFolder);
    // Cuts out the pattern wherever the search finds it, going on from the place of the cut: with
    // the pattern "_m", "ui_m/a_m" becomes "ui/a". An empty pattern would match without removing
    // anything and the loop would not end, hence the test.
    const std::string& pattern = AssetPaths::MappedPattern;
    if (!pattern.empty())
        for (size_t at = path.find(pattern); at != std::string::npos; at = path.find(pattern, at))
            path.erase(at, pattern.size());
    return path;
}

void UIAssetLoader::Start() {
    // Atlas C is the last name the constructor lists, so finding it in place is taken as a sign
    // that the chain has already run.
    if (ui::UIAssets::GetAtlasC() || names.empty()) return;
    StartCoroutine(LoadFromBundle(names.front()));
}

// The name is taken by value because the coroutine goes on after its caller, and because the erase
// below destroys the very string that names.front() referred to.
engine::IEnumerator UIAssetLoader::LoadFromBundle(std::string name) {
    // An asset already in place costs no request; the run goes straight on to the next name.
    if (!GetLoadedAsset(name)) {
        ++requests;
        // A base address, when set, replaces BundleAddress altogether; only the bundle extension
        // is added to the name.
        auto dl = engine::Download::Get(baseUrl.empty() ? BundleAddress(name)
                                                        : baseUrl + framework::AssetPaths::WithBundleExtension(name));
        co_yield dl;
        engine::Handle<engine::AssetBundle> bundle = dl->error().empty() ? dl->assetBundle() : nullptr;
        if (!bundle) {
            engine::Debug::LogError("UI assets: the bundle " + name + " did not load (" + dl->error() +
                                    "); the UI assets after it are not loaded");
            // The failed name stays at the front of `names`, since the erase below is not reached.
            stopped = true;
            co_return;
        }
        const Slot slot = SlotOf(name);
        if (slot == Slot::Font) {
            engine::Handle<uikit::UIFont> font = FontFromBundle(*bundle, name);
            // Unloading before the check covers the failing path too. The font no longer needs the
            // bundle, as its glyphs come from the engine's default font.
            bundle->Unload(false);
            if (!font || !font->GetDynamicFont()) {
                engine::Debug::LogError("UI assets: the bundle " + name +
                                        " holds no font; the UI assets after it are not loaded");
                stopped = true;
                co_return;
            }
            ui::UIAssets::SetFont(font.get());
            // Asks for the warm-up characters now, so that their glyphs can be in the font's
            // texture before labels need them.
            font->GetDynamicFont()->RequestCharactersInTexture(warmUp, uiassets::kWarmUpSize,
                                                               engine::FontStyle::Normal);
        } else {
            engine::Handle<uikit::UISpriteAtlas> atlas = AtlasFromBundle(*bundle, name);
            if (!atlas) engine::Debug::LogWarning("UI assets: the bundle " + name + " holds no atlas");
            Store(slot, atlas.get());
            // Comes after the atlas was taken out; false keeps the objects already loaded from the
            // bundle alive.
            bundle->Unload(false);
        }
    }
    if (!names.empty()) names.erase(names.begin());
    if (!names.empty()) {
        // Starts the next run and ends this one without waiting for it, so one bundle is handled
        // at a time.
        StartCoroutine(LoadFromBundle(names.front()));
        co_return;
    }
    // Counts the filled slots and not the downloads: an atlas that was already there counts, an
    // empty one does not, so a bundle without its atlas gives 3 of 4.
    int atlases = 0;
    for (const char* atlas :
         {uiassets::kSlot8Bundle, uiassets::kAtlasABundle, uiassets::kAtlasBBundle, uiassets::kAtlasCBundle})
        if (GetLoadedAsset(atlas)) ++atlases;
    engine::Debug::Log("UI assets: the font and " + std::to_string(atlases) + " of 4 atlases are in place (" +
                       std::to_string(requests) + " bundle requests)");
}

}  // namespace boot
