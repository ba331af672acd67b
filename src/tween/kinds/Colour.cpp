// Colour and fade tweens of GUI textures, GUI texts, renderer materials and
// lights (the first of these the object has), the camera fade of the
// overlay, and the smoothed StepColour / StepFade.
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/GUIElements.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

using engine::Color;
using engine::Value;
namespace key = detail::key;
namespace kind = detail::kind;
namespace variant = detail::variant;
namespace msg = detail::msg;

namespace {

// The object's colour holder, by precedence.
struct Holder {
    // At most one of these is set after HolderOf, and all stay null for an object with nothing to
    // colour. They are plain pointers that own nothing, looked up afresh in each method and not
    // kept between calls.
    engine::GUITexture* guiTexture = nullptr;
    engine::GUIText* guiText = nullptr;
    engine::Renderer* renderer = nullptr;
    engine::Light* light = nullptr;
};

// Returns at the first component found, so an object with both a renderer and a light has its
// renderer coloured and its light left alone.
Holder HolderOf(engine::GameObject& go) {
    Holder h;
    if ((h.guiTexture = go.GetComponent<engine::GUITexture>().get())) return h;
    if ((h.guiText = go.GetComponent<engine::GUIText>().get())) return h;
    if ((h.renderer = go.GetComponent<engine::Renderer>().get())) return h;
    h.light = go.GetComponent<engine::Light>().get();
    return h;
}

// The colour the entries and the Step operations read and write: the main
// colour of a renderer's (first) material.
Color MainColour(engine::GameObject& go) {
    Holder h = HolderOf(go);
    if (h.guiTexture) return h.guiTexture->color();
    if (h.guiText) return h.guiText->color();
    if (h.renderer) return h.renderer->material()->color();
    if (h.light) return h.light->color();
    // An object without a holder reads as transparent black, which lets the callers go on;
    // SetMainColour then writes nothing.
    return Color(0, 0, 0, 0);
}

void SetMainColour(engine::GameObject& go, const Color& c) {
    // Uses the same lookup as MainColour, so a colour read there is written back to the same
    // component.
    Holder h = HolderOf(go);
    if (h.guiTexture)
        h.guiTexture->SetColor(c);
    else if (h.guiText)
        h.guiText->SetColor(c);
    else if (h.renderer)
        h.renderer->material()->SetColor(c);
    else if (h.light)
        h.light->SetColor(c);
}

// `colour`, else the channel options, over `c`.
void ColourOptions(const ArgTable& t, Color& c) {
    // A full colour ends the method, so channel options beside it are ignored. Without it,
    // channels that are not given keep the value in c: white with an alphachannel of 0.5 gives (1,
    // 1, 1, 0.5).
    if (t.Has(key::colour)) {
        c = detail::Read<Color>(t, key::colour);
        return;
    }
    if (t.Has(key::redchannel)) c.r = detail::ReadFloat(t, key::redchannel);
    if (t.Has(key::greenchannel)) c.g = detail::ReadFloat(t, key::greenchannel);
    if (t.Has(key::bluechannel)) c.b = detail::ReadFloat(t, key::bluechannel);
    if (t.Has(key::alphachannel)) c.a = detail::ReadFloat(t, key::alphachannel);
}

// Children are included unless the option is present and false.
bool WithChildren(const ArgTable& t) { return !t.Has(key::withchildren) || detail::ReadBool(t, key::withchildren); }

// Each direct child gets the same entry with its own copy of the table,
// marked so that its tween sends no callbacks.
void ForChildren(engine::GameObject& go, const ArgTablePtr& args, void (*entry)(const GameObjectRef&, ArgTablePtr)) {
    if (!WithChildren(*args)) return;
    engine::Transform* tr = go.transform();
    // The children are gathered before any entry runs, so a change of the hierarchy during an
    // entry cannot shift the indices. Only direct children are listed; deeper ones are reached
    // because the entry calls ForChildren again for each child.
    std::vector<GameObjectRef> children;
    for (int i = 0; i < tr->childCount(); ++i) children.emplace_back(tr->GetChild(i)->gameObject());
    for (const GameObjectRef& child : children) {
        // An earlier entry may have destroyed this child.
        if (!child) continue;
        // The entries write into their table: StartColourFrom stores the object's own colour
        // there. With one shared table, that colour would pass from one child to the next.
        ArgTablePtr copy = args->Copy();
        copy->Set(key::childcopy, true);
        entry(child, copy);
    }
}

void LaunchColour(const GameObjectRef& target, const ArgTablePtr& args) {
    args->Set(key::kind, std::string(kind::colour));
    args->Set(key::variant, std::string(variant::to));
    TweenEngine::Launch(target, args);
}

}  // namespace

void TweenEngine::StartColour(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    engine::GameObject& go = detail::Live(target);
    // The children are handled before the table is tagged for this object. The cast picks the
    // overload that takes a table.
    ForChildren(go, args, static_cast<void (*)(const GameObjectRef&, ArgTablePtr)>(&TweenEngine::StartColour));
    if (!args->Has(key::easing)) args->Set(key::easing, EasingKind::Linear);
    LaunchColour(target, args);
}

void TweenEngine::StartColour(const GameObjectRef& target, const Color& colour, float duration) {
    StartColour(target, BuildArgs({"colour", colour, "duration", duration}));
}

// Sets the object to the given colour at once and tweens it back to the colour it had. An object
// at (1, 0, 0, 1) with amount 0 becomes (1, 0, 0, 0) here, and the launched tween ends at (1, 0,
// 0, 1).
void TweenEngine::StartColourFrom(const GameObjectRef& target, ArgTablePtr args) {
    args = CleanArgs(args);
    engine::GameObject& go = detail::Live(target);
    // Must come before the changes below: the children need the caller's colour, amount and alpha,
    // not this object's colour.
    ForChildren(go, args, static_cast<void (*)(const GameObjectRef&, ArgTablePtr)>(&TweenEngine::StartColourFrom));
    if (!args->Has(key::easing)) args->Set(key::easing, EasingKind::Linear);
    const Color current = MainColour(go);
    Color from = current;
    ColourOptions(*args, from);
    // Here too amount goes before alpha, and either one overrides the alpha that came from the
    // colour options.
    if (args->Has(key::amount)) {
        from.a = detail::ReadFloat(*args, key::amount);
        // Taken out once used, because GenerateColourToTargets applies amount after colour. Left
        // in, it would replace the alpha being restored, and the example above would tween from 0
        // to 0.
        args->Remove(key::amount);
    } else if (args->Has(key::alpha)) {
        from.a = detail::ReadFloat(*args, key::alpha);
        args->Remove(key::alpha);
    }
    SetMainColour(go, from);
    // Replaces the caller's colour with the goal. Channel options may stay in the table, as
    // ColourOptions ignores them once a colour is present.
    args->Set(key::colour, current);
    LaunchColour(target, args);
}

void TweenEngine::StartColourFrom(const GameObjectRef& target, const Color& colour, float duration) {
    StartColourFrom(target, BuildArgs({"colour", colour, "duration", duration}));
}

// A fade is a colour tween whose table carries alpha or amount; with no colour or channel options
// the red, green and blue ends equal their starts.
void TweenEngine::StartFade(const GameObjectRef& target, ArgTablePtr args) { StartColour(target, std::move(args)); }
void TweenEngine::StartFade(const GameObjectRef& target, float alpha, float duration) {
    StartFade(target, BuildArgs({"alpha", alpha, "duration", duration}));
}
void TweenEngine::StartFadeFrom(const GameObjectRef& target, ArgTablePtr args) {
    StartColourFrom(target, std::move(args));
}
void TweenEngine::StartFadeFrom(const GameObjectRef& target, float alpha, float duration) {
    StartFadeFrom(target, BuildArgs({"alpha", alpha, "duration", duration}));
}

void TweenEngine::StartCameraFade(ArgTablePtr args) {
    // Without an overlay the call is logged and dropped, whereas passing the empty reference on
    // would reach detail::Live.
    if (!fadeOverlay) {
        engine::Debug::LogError(msg::CameraFadeMissing);
        return;
    }
    StartColour(fadeOverlay, std::move(args));
}
void TweenEngine::StartCameraFade(float amount, float duration) {
    if (!fadeOverlay) {
        engine::Debug::LogError(msg::CameraFadeMissing);
        return;
    }
    // The value travels as amount, which GenerateColourToTargets writes to the end alpha just as
    // it does alpha.
    StartCameraFade(BuildArgs({"amount", amount, "duration", duration}));
}
void TweenEngine::StartCameraFadeFrom(ArgTablePtr args) {
    if (!fadeOverlay) {
        engine::Debug::LogError(msg::CameraFadeMissing);
        return;
    }
    // The overlay jumps to the given amount at once and tweens back to its present colour.
    StartColourFrom(fadeOverlay, std::move(args));
}
void TweenEngine::StartCameraFadeFrom(float amount, float duration) {
    if (!fadeOverlay) {
        engine::Debug::LogError(msg::CameraFadeMissing);
        return;
    }
    StartCameraFadeFrom(BuildArgs({"amount", amount, "duration", duration}));
}

// Moves the colour one frame's share towards the goal and launches nothing, so it has to be called
// repeatedly to get there.
void TweenEngine::StepColour(const GameObjectRef& target, const ArgTablePtr& args) {
    CleanArgs(args);
    const ArgTable& t = *args;
    engine::GameObject& go = detail::Live(target);
    if (WithChildren(t)) {
        engine::Transform* tr = go.transform();
        std::vector<GameObjectRef> children;
        for (int i = 0; i < tr->childCount(); ++i) children.emplace_back(tr->GetChild(i)->gameObject());
        // The children are stepped first and share this table; no copy or childcopy mark is made,
        // as no tween is launched that could send callbacks. The recursion covers the whole
        // subtree.
        for (const GameObjectRef& child : children)
            if (child) StepColour(child, args);
    }
    const float smoothing = detail::StepSmoothing(t);
    const Color current = MainColour(go);
    // Channels without an option have their goal at the current value.
    Color end = current;
    ColourOptions(t, end);
    const float dt = engine::Time::deltaTime();
    SetMainColour(go, Color(detail::SmoothStep(current.r, end.r, smoothing, dt),
                            detail::SmoothStep(current.g, end.g, smoothing, dt),
                            detail::SmoothStep(current.b, end.b, smoothing, dt),
                            detail::SmoothStep(current.a, end.a, smoothing, dt)));
}

void TweenEngine::StepColour(const GameObjectRef& target, const Color& colour, float duration) {
    StepColour(target, BuildArgs({"colour", colour, "duration", duration}));
}

void TweenEngine::StepFade(const GameObjectRef& target, const ArgTablePtr& args) {
    // Checked here because the table is written to before StepColour sees it.
    if (!args) detail::ThrowNull("argument table");
    // ColourOptions does not know alpha, so the value is passed on under the channel name. This
    // writes into the caller's table, and a colour option there would still win over it.
    args->Set(key::alphachannel, args->Get(key::alpha));
    StepColour(target, args);
}

void TweenEngine::StepFade(const GameObjectRef& target, float alpha, float duration) {
    StepFade(target, BuildArgs({"alpha", alpha, "duration", duration}));
}

void TweenEngine::GenerateColourToTargets() {
    engine::GameObject& go = *gameObject();
    const std::string property(ColourPropertyName(colourPropertyKind));
    Holder h = HolderOf(go);
    workColours.clear();
    // Each row holds start, end and latest eased colour, in that order; the end begins as a copy
    // of the start.
    auto row = [&](const Color& c) { workColours.push_back({c, c, Color()}); };
    if (h.guiTexture)
        row(h.guiTexture->color());
    else if (h.guiText)
        row(h.guiText->color());
    else if (h.renderer) {
        // One row per material, in the renderer's order. An empty material slot gets a row too,
        // which keeps row i matched to material i in ApplyColourTargets.
        for (const auto& m : h.renderer->materials()) row(m ? m->GetColor(property) : Color());
    } else if (h.light)
        row(h.light->color());
    else
        row(Color(0, 0, 0, 0));

    const ArgTable& t = *argTable;
    for (auto& r : workColours) {
        // The same options go over each row's own colour. Materials at (1, 0, 0, 1) and (0, 0, 1,
        // 1) with alpha 0 end at (1, 0, 0, 0) and (0, 0, 1, 0), so each keeps its hue.
        ColourOptions(t, r[1]);
        // Applied after ColourOptions, so it also replaces the alpha of a colour option.
        if (t.Has(key::amount))
            r[1].a = detail::ReadFloat(t, key::amount);
        else if (t.Has(key::alpha))
            r[1].a = detail::ReadFloat(t, key::alpha);
    }
}

void TweenEngine::ApplyColourTargets() {
    for (auto& r : workColours) {
        r[2].r = easingFunction(r[0].r, r[1].r, progress);
        r[2].g = easingFunction(r[0].g, r[1].g, progress);
        r[2].b = easingFunction(r[0].b, r[1].b, progress);
        r[2].a = easingFunction(r[0].a, r[1].a, progress);
    }
    // At a progress of exactly 1 the stored end is used, so the final colour does not depend on
    // how the easing rounds.
    const int column = progress == 1.0f ? 1 : 2;
    Holder h = HolderOf(*gameObject());
    // The branches for textures, texts and lights read row 0 without a check of their own.
    if (workColours.empty()) return;
    if (h.guiTexture)
        h.guiTexture->SetColor(workColours[0][std::size_t(column)]);
    else if (h.guiText)
        h.guiText->SetColor(workColours[0][std::size_t(column)]);
    else if (h.renderer) {
        // Must be the same property that GenerateColourToTargets read, or the eased values would
        // start from another colour.
        const std::string property(ColourPropertyName(colourPropertyKind));
        const auto materials = h.renderer->materials();
        // The number of materials may have changed since the rows were made. Both limits are
        // checked, so extra materials are left untouched and surplus rows unused.
        for (std::size_t i = 0; i < materials.size() && i < workColours.size(); ++i)
            if (materials[i]) materials[i]->SetColor(property, workColours[i][std::size_t(column)]);
    } else if (h.light)
        h.light->SetColor(workColours[0][std::size_t(column)]);
}

}  // namespace tween
