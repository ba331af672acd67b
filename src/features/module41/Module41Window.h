// Module41's window: the gauge of the module's value against its
// configured maximum, a strip of groups paged six at a time
// (Module41GroupView) and the selected group's entries (Module41EntryCell)
// with their claim buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/module41/Module41.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "ui/window/WindowBase.h"

namespace ui {
class FillBar;
class GameSprite;
class ScrollGrid;
class IconCell;
class SpriteButton;
}  // namespace ui

namespace features {

struct Module41GroupSummary {
    int32_t groupId = 0;
    int32_t doneCount = 0;
};

class Module41GroupView : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> NameLabel, CountLabel;
    engine::Handle<ui::GameSprite> CompleteBadge, Frame, Back, Highlight, Ornament;
    engine::Handle<ui::FillBar> Icon;
    const framework::JsonValue* Table = nullptr;
    Module41GroupSummary Summary;
    const framework::JsonValue* GroupNode = nullptr;
    bool Selected = false;
    // The icon's image (1-4 by quarter) and fill of the last refresh.
    int32_t iconImage = 0;
    float iconFill = 0;

    void Refresh();
    void OnClick(engine::GameObject*);
    void SetSelected(bool flag);
    void SetComplete(bool flag);
    void Dispose();

protected:
    void Start() override;
};

class Module41EntryCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> Background, Plate;
    engine::Handle<ui::GameSprite> DoneMark;
    engine::Handle<uikit::UILabel> NameLabel, ConditionLabel, RewardLabel, LinkLabel;
    engine::Handle<ui::SpriteButton> ClaimButton;
    const framework::JsonValue* Table = nullptr;
    std::optional<Module41EntryState> Entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { Refresh(data); }
    void Refresh(const engine::Value& data);
    void OnClaim(engine::GameObject*);
    void OnClaimEffectLoaded(framework::LoadParam& entry);
    void HookC() override;

    // The claim effect in the cell list: one for all cells.
    static inline engine::Handle<engine::GameObject> SharedEffect;

    static std::string FormatLevel(int32_t value);
    // The condition line's two values (t1, t2) for an entry id and progress.
    static std::pair<std::string, std::string> ConditionValues(int32_t entryId, int32_t progress,
                                                               const framework::JsonValue* values);
};

class Module41Window : public ui::WindowBase {
public:
    // The claim effects (bundles of the effect folder, each holding one
    // object of its own name): the cell's, the flight to the gauge and the
    // landing; the landing step runs by this name.
    static constexpr const char* kEffectFolder = "effect";
    static constexpr const char* kClaimEffect = "item_glow";
    static constexpr const char* kFlightEffect = "1001";
    static constexpr const char* kLandingEffect = "1002";
    static constexpr const char* kEffectRootName = "ClaimEffectRoot";
    static constexpr const char* kLandingMethod = "LoadLandingEffect";
    static inline int32_t Page = 1;
    static Module41Window* Instance();

    std::shared_ptr<Module41Mediator> Mediator;
    std::unique_ptr<ui::ScrollGrid> EntryList;
    const framework::JsonValue* Table = nullptr;
    std::vector<Module41EntryState> Entries;
    engine::Handle<uikit::UILabel> MaxLabel, ValueLabel, StatLabel;
    engine::Handle<uikit::UIAtlasSprite> BackgroundA, BackgroundB;
    engine::Handle<ui::GameSprite> Picture;
    engine::Handle<ui::FillBar> Gauge;
    engine::Handle<ui::IconCell> NextButton, PrevButton;
    std::vector<engine::Handle<Module41GroupView>> GroupViews;
    engine::Handle<engine::GameObject> StripRoot;
    engine::Handle<uikit::UIRenderPanel> StripPanel;
    int32_t PageCount = 0;
    // The gauge's fill of the last list (0 when the maximum is 0).
    float gaugeFill = 0;
    // The entries of the selected group in their shown order.
    std::vector<Module41EntryState> shownEntries;
    // The claim effects' parent, the flight and landing effects, and the
    // effect bundles asked for and not yet given back (each load is given
    // back once, so a bundle another feature holds stays loaded).
    engine::Handle<engine::GameObject> EffectRoot, FlightEffect, LandingEffect;
    struct PendingEffect {
        std::string path;
        framework::LoadCallback callback;
    };
    std::vector<PendingEffect> LoadedPaths;

    // The claim effect's later steps (a cell starts them).
    void OnFlightEffectLoaded(framework::LoadParam& entry);
    void LoadLandingEffect();
    void OnLandingEffectLoaded(framework::LoadParam& entry);
    void ClearEffects();
    // Asks for an effect bundle and keeps its path until it is given back.
    void LoadEffect(const char* name, framework::LoadCallback callback);
    // The effect object of a loaded bundle, named and under the parent; the
    // bundle is given back. Null (logged) for a bundle without it.
    engine::Handle<engine::GameObject> TakeEffect(framework::LoadParam& entry, const char* name,
                                                  engine::GameObject* parent, const engine::Vector3& at);

    Module41Window();
    ~Module41Window() override;

    void ShowData(const Module41ListBody& body);
    bool SelectGroup(int32_t groupId, bool apply);
    void ShowPage(int32_t page);
    void OnPrev(engine::GameObject*);
    void OnNext(engine::GameObject*);
    void Close() override;

    // value / max, 0 when the maximum is not above 0.
    static float FillOf(float value, float max);

protected:
    void OnBuilt() override;

private:
    void Build();
    void BuildStrip(const std::vector<Module41GroupSummary>& summaries);
    std::vector<int32_t> Groups() const;
};

}  // namespace features
