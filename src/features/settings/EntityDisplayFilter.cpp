/*
 * Decides a display state for each entity in two passes. The first settles the players: the local
 * one in full, others hidden or collected as candidates, which are sorted and cut to the mode's
 * limit. The second handles entities that follow an owner and switches single parts by the
 * settings. It reads the states the first pass has just set, so the order of the passes matters.
 * On maps with one of three flags ShowAll replaces both passes. States from the previous run
 * influence the sorting, so a run is not independent of the last.
 */
#include "features/settings/EntityDisplayFilter.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "features/settings/GameSettings.h"

namespace features {

namespace {

using Class = DisplayTarget::Class;
using Part = DisplayTarget::Part;

// Fetched anew by each caller because GameSettings may replace its data object; a reference kept
// beyond one run could outlive the object.
const GameSettingsData& Settings() { return GameSettings::Instance().Data(); }

bool IsPlayer(Class c) { return c == Class::Player || c == Class::LocalPlayer; }
bool IsOwnedActor(Class c) { return c == Class::OwnedActor || c == Class::LinkedActor; }
bool IsActor(Class c) { return IsPlayer(c) || IsOwnedActor(c) || c == Class::Actor; }

// The owner's state when it exists, is shown and the owned actors are not
// hidden by the settings; hidden otherwise.
int32_t OwnedState(const DisplayTarget& actor) {
    // The result copies the owner's state, so it is only right once the owner has been settled in
    // the same run.
    auto owner = actor.Owner();
    if (!owner || owner->DisplayState() < 1 || Settings().Option3) return EntityDisplayFilter::StateHidden;
    return owner->DisplayState();
}

}  // namespace

bool EntityDisplayFilter::StateDistanceComparer::operator()(const DisplayTargetPtr& a,
                                                            const DisplayTargetPtr& b) const {
    if (a->DisplayState() != b->DisplayState()) return a->DisplayState() > b->DisplayState();
    // Without a local position equal states compare as equivalent, and the stable sort then keeps
    // them in the scene's order.
    if (!from_) return false;
    const float da = engine::Vector2::Distance(a->Position(), *from_);
    const float db = engine::Vector2::Distance(b->Position(), *from_);
    return da < db;
}

EntityDisplayFilter& EntityDisplayFilter::Instance() {
    static EntityDisplayFilter instance;
    return instance;
}

// Having no value differs from a limit of 0: Apply keeps the current Limit for an unknown mode,
// while mode 1 hides the other players.
std::optional<int32_t> EntityDisplayFilter::LimitOf(int32_t mode) {
    switch (mode) {
        case 1:
            return 0;
        case 2:
            return 5;
        case 3:
            return 10;
        case 4:
            return 20;
        default:
            return std::nullopt;
    }
}

void EntityDisplayFilter::Reset() {
    Mode = 3;
    RequireRoute = false;
    Limit = 0;
    Candidates.clear();
}

void EntityDisplayFilter::Apply() {
    if (auto* scene = engine::Service<IDisplayScene>::Find()) Apply(*scene);
}

void EntityDisplayFilter::Apply(IDisplayScene& scene) {
    if (auto limit = LimitOf(Mode)) Limit = *limit;
    // This leaves before Candidates is cleared, so after such a run the list still holds the
    // entities of an earlier one.
    if (scene.MapFlagA() || scene.MapFlagB() || scene.MapFlagC()) {
        ShowAll(scene);
        return;
    }
    const GameSettingsData& settings = Settings();
    Candidates.clear();
    // RequireRoute has an effect only on maps with ids from 20000 up; below that a missing route
    // does not hide a player.
    const bool bigMap = scene.MapId() >= kSmallMapLimit;
    for (const DisplayTargetPtr& e : scene.Players()) {
        const Class c = e->ClassOf();
        if (c == Class::LocalPlayer) {
            e->SetDisplayStateField(StateFull);
            e->SetDisplayState(StateFull);
        } else if (c == Class::Player && e->InView() && scene.ContainsScreen(e->Position())) {
            if (bigMap && RequireRoute && !scene.HasRoute(*e))
                e->SetDisplayState(StateHidden);
            else
                Candidates.push_back(e);
        } else {
            // Reached by players out of view or outside the screen rectangle. They never become
            // candidates, so they use up none of the limit.
            e->SetDisplayState(StateHidden);
        }
    }
    size_t shown = Candidates.size();
    // A negative Limit counts as 0; cast directly to size_t it would become a huge number and let
    // everybody through. Sorting is needed only when someone has to be dropped: with mode 2 and 8
    // candidates, the first 5 after sorting stay and 3 are hidden.
    if (Candidates.size() > size_t(std::max(Limit, 0))) {
        std::stable_sort(Candidates.begin(), Candidates.end(), StateDistanceComparer(scene.LocalPosition()));
        shown = size_t(std::max(Limit, 0));
    }
    for (size_t i = 0; i < Candidates.size(); ++i) {
        DisplayTarget& e = *Candidates[i];
        // A player hidden until now starts at StateBasic, while one already shown keeps its state
        // of 1 to 3. As the sort puts higher states first, players already shown hold their places
        // against nearer newcomers.
        if (i < shown)
            e.SetDisplayState(e.DisplayState() == StateHidden ? StateBasic : e.DisplayState());
        else
            e.SetDisplayState(StateHidden);
    }

    const int32_t mapId = scene.MapId();
    const int64_t ownId = scene.OwnId();
    // Runs after the players are settled, because owned actors and the kind-100 entities below
    // take over their owner's state.
    for (const DisplayTargetPtr& e : scene.All()) {
        const Class c = e->ClassOf();
        if (c == Class::LinkedActor) {
            e->SetDisplayState(StateFull);
        } else if (c == Class::OwnedActor && e->InView()) {
            e->SetDisplayState(OwnedState(*e));
            ApplyPlayerAttachments(*e);
            ApplyKindOptions(*e);
        } else if (mapId == kOwnKindMap && e->DataKind() == kOwnKindEntity && e->InView()) {
            // On this map such an entity follows its owner, looked up by id, and is hidden when
            // the owner is missing or hidden. The player's own one ignores the owner's state and
            // depends on a setting alone.
            const int64_t ownerId = e->OwnerId();
            if (ownerId != ownId) {
                auto owner = scene.Find(ownerId);
                e->SetDisplayState(owner && owner->DisplayState() >= 1 ? owner->DisplayState() : StateHidden);
                ApplyPlayerAttachments(*e);
                ApplyKindOptions(*e);
            } else {
                e->SetDisplayState(settings.HideOwnKindEntity ? StateHidden : StateFull);
            }
        } else {
            // Players get their parts switched here, after the limit has decided whether they are
            // shown. Owned actors out of view also arrive here, and both calls leave them
            // untouched.
            ApplyPlayerAttachments(*e);
            ApplyKindOptions(*e);
        }
    }
}

void EntityDisplayFilter::ShowAll(IDisplayScene& scene) {
    for (const DisplayTargetPtr& e : scene.Players()) {
        if (e->ClassOf() == Class::LocalPlayer) {
            e->SetDisplayStateField(StateFull);
            if (auto attached = e->Attached()) attached->SetDisplayState(StateFull);
            e->SetDisplayState(StateFull);
        } else {
            // Neither the limit nor the screen test applies here. The state is set before the
            // attachments because ApplyPlayerAttachments reads it.
            e->SetDisplayStateField(StateBasic);
            ApplyPlayerAttachments(*e);
            ApplyKindOptions(*e);
        }
    }
    // With flag A or C alone the owned and linked actors keep the states they had.
    if (!scene.MapFlagB()) return;
    for (const DisplayTargetPtr& e : scene.All()) {
        const Class c = e->ClassOf();
        if (c == Class::LinkedActor)
            e->SetDisplayState(StateFull);
        else if (c == Class::OwnedActor && e->InView())
            e->SetDisplayState(OwnedState(*e));
    }
}

void EntityDisplayFilter::ApplyPlayerAttachments(DisplayTarget& e) {
    if (e.ClassOf() != Class::Player || !e.InView()) return;
    const GameSettingsData& s = Settings();
    // A set option hides its part, and a hidden player loses these six parts whatever the options
    // say.
    const bool shown = e.DisplayState() != StateHidden;
    e.Show(Part::AttachmentA, shown && !s.Option0);
    e.Show(Part::AttachmentB, shown && !s.Option2);
    e.Show(Part::AttachmentC, shown && !s.Option13);
    e.Show(Part::AttachmentD, shown && !s.Option14);
    e.Show(Part::AttachmentE, shown && !s.Option15);
    e.Show(Part::AttachmentF, shown && !s.Option16);
}

void EntityDisplayFilter::ApplyKindOptions(DisplayTarget& e) {
    const Class c = e.ClassOf();
    const GameSettingsData& s = Settings();
    if (c == Class::LinkedActor) return;
    if (c == Class::OwnedActor) {
        if (!e.InView()) return;
        // Option3 wins over the owner's state. An actor that is already hidden stays hidden here;
        // only OwnedState can bring it back.
        if (s.Option3 || e.DisplayState() == StateHidden) {
            e.SetDisplayState(StateHidden);
        } else if (auto owner = e.Owner()) {
            e.SetDisplayState(owner->DisplayState());
        }
        return;
    }
    // Owned and linked actors have returned above, so this concerns players and plain actors of
    // the one kind that has the extra part.
    if (IsActor(c) && e.DataKind() == kExtraActorKind && e.InView()) {
        e.Show(Part::Extra, !s.Option4);
    } else if (c == Class::DropItem && e.DataKind() == kExtraDropKind && e.InView()) {
        e.Show(Part::Extra, !s.Option5);
    }
}

}  // namespace features
