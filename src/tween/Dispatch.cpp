// The conflict check between tweens of one object, and the dispatch from a
// tween's kind and variant to its target generation and apply operation.
#include <string_view>

#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

namespace key = detail::key;
namespace kind = detail::kind;
namespace variant = detail::variant;

// Compares this tween with the other engines on its object and lets the first running one of the
// same kind decide. It must run before this tween is marked as running, because the component list
// can include this tween too and it would then meet itself as its own duplicate.
void TweenEngine::ConflictCheck() {
    for (const auto& h : gameObject()->GetComponents<TweenEngine>()) {
        TweenEngine* c = h.get();
        if (c == nullptr) continue;
        if (c->kindName == kind::value) return;  // value tweens take no part
        // A tween stopped in this frame is gone, though its component is
        // destroyed only at the frame's end: a new one identical to it must
        // not drop itself for it.
        if (c->disposed_) continue;
        // Kinds do not disturb each other, so a running move and a new scale can share the object.
        if (!c->running || c->kindName != kindName) continue;
        if (c->variantName != variantName) return;
        // Same kind and variant, running: a newer tween with other options
        // replaces it; an identical one drops itself.
        const ArgTable& mine = *argTable;
        // This tween's own table is dereferenced unchecked and must be set before the call. The
        // other's may be null, which counts as a difference.
        const ArgTable* theirs = c->argTable.get();
        // Comparing counts first makes the one-way walk below enough: keys are unique, so if both
        // tables hold two and each key of mine is in theirs, the key sets are equal. Two options
        // against three ends here, with the older tween disposed.
        if (theirs == nullptr || theirs->Count() != mine.Count()) {
            c->Dispose();
            return;
        }
        for (const auto& [k, v] : mine) {
            const engine::Value* other = theirs->Find(k);
            if (other == nullptr) {
                c->Dispose();
                return;
            }
            // The id has to be present in both tables, but its value is not compared: two tweens
            // that differ in nothing but their id count as identical.
            if (k != key::id && !SameOption(*theirs, mine, k)) {
                c->Dispose();
                return;
            }
        }
        // Reached when no option differs: the older tween keeps its progress and this one goes.
        Dispose();
    }
}

// Finds the row for this tween's kind and variant, runs its generator and stores the matching
// apply operation. A pair without a row generates nothing and leaves applyFunction as it was.
void TweenEngine::GenerateTargets() {
    struct Row {
        std::string_view kind, variant;
        void (TweenEngine::*generate)();
        TweenApplyFunction apply;
    };
    // Rows can share functions: move "by" and "add" use one pair, the scale variants use one
    // apply, and rotate "add" and "by" use another. A change to a shared function therefore
    // reaches each of its rows.
    static constexpr Row kRows[] = {
        {kind::value, variant::floatValue, &TweenEngine::GenerateValueFloatTargets,
         &TweenEngine::ApplyValueFloatTargets},
        {kind::value, variant::vector2, &TweenEngine::GenerateValueVector2Targets,
         &TweenEngine::ApplyValueVector2Targets},
        {kind::value, variant::vector3, &TweenEngine::GenerateValueVector3Targets,
         &TweenEngine::ApplyValueVector3Targets},
        {kind::value, variant::colour, &TweenEngine::GenerateValueColourTargets, &TweenEngine::ApplyValueColourTargets},
        {kind::value, variant::rect, &TweenEngine::GenerateValueRectTargets, &TweenEngine::ApplyValueRectTargets},
        {kind::colour, variant::to, &TweenEngine::GenerateColourToTargets, &TweenEngine::ApplyColourTargets},
        {kind::audio, variant::to, &TweenEngine::GenerateAudioToTargets, &TweenEngine::ApplyAudioTargets},
        {kind::move, variant::to, &TweenEngine::GenerateMoveToTargets, &TweenEngine::ApplyMoveToTargets},
        {kind::move, variant::by, &TweenEngine::GenerateMoveByTargets, &TweenEngine::ApplyMoveByTargets},
        {kind::move, variant::add, &TweenEngine::GenerateMoveByTargets, &TweenEngine::ApplyMoveByTargets},
        {kind::scale, variant::to, &TweenEngine::GenerateScaleToTargets, &TweenEngine::ApplyScaleTargets},
        {kind::scale, variant::by, &TweenEngine::GenerateScaleByTargets, &TweenEngine::ApplyScaleTargets},
        {kind::scale, variant::add, &TweenEngine::GenerateScaleAddTargets, &TweenEngine::ApplyScaleTargets},
        {kind::rotate, variant::to, &TweenEngine::GenerateRotateToTargets, &TweenEngine::ApplyRotateToTargets},
        {kind::rotate, variant::add, &TweenEngine::GenerateRotateAddTargets, &TweenEngine::ApplyRotateAddTargets},
        {kind::rotate, variant::by, &TweenEngine::GenerateRotateByTargets, &TweenEngine::ApplyRotateAddTargets},
        {kind::shake, variant::position, &TweenEngine::GenerateShakePositionTargets,
         &TweenEngine::ApplyShakePositionTargets},
        {kind::shake, variant::scale, &TweenEngine::GenerateShakeScaleTargets, &TweenEngine::ApplyShakeScaleTargets},
        {kind::shake, variant::rotation, &TweenEngine::GenerateShakeRotationTargets,
         &TweenEngine::ApplyShakeRotationTargets},
        {kind::punch, variant::position, &TweenEngine::GeneratePunchPositionTargets,
         &TweenEngine::ApplyPunchPositionTargets},
        {kind::punch, variant::rotation, &TweenEngine::GeneratePunchRotationTargets,
         &TweenEngine::ApplyPunchRotationTargets},
        {kind::punch, variant::scale, &TweenEngine::GeneratePunchScaleTargets, &TweenEngine::ApplyPunchScaleTargets},
        {kind::look, variant::to, &TweenEngine::GenerateLookToTargets, &TweenEngine::ApplyLookTargets},
    };

    // Handled ahead of the table because the kind alone decides here, whatever the variant holds.
    if (kindName == kind::soundshot) {
        GenerateSoundShotTargets();
        applyFunction = &TweenEngine::ApplySoundShotTargets;
        return;
    }
    for (const Row& row : kRows) {
        if (row.kind != kindName || row.variant != variantName) continue;
        void (TweenEngine::*generate)() = row.generate;
        TweenApplyFunction apply = row.apply;
        // A move "to" with a path option needs another generator and apply. Both are replaced
        // together, since the apply has to read what its own generator prepared.
        if (kindName == kind::move && variantName == variant::to && argTable->Has(key::path)) {
            generate = &TweenEngine::GenerateMoveToPathTargets;
            apply = &TweenEngine::ApplyMoveToPathTargets;
        }
        (this->*generate)();
        // Stored after the generator returns, so one that throws does not get its apply operation
        // selected here.
        applyFunction = apply;
        return;
    }
}

}  // namespace tween
