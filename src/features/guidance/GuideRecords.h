// The guide's step record (one per step of a guide or story script) and the
// dialogue line record of the guide's talk window.
//
//   Module96Params record;             // Value 1, TrackView and AutoContinue set
//   record.Kind = names::kGuideKindWalkTo;
//   record.Position = {1239, 3687, 0};
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "features/names/FeatureNames.h"

namespace features {

struct Module96Params {
    int32_t Id = 0;
    std::optional<std::string> Folder;
    std::optional<std::string> Kind;
    std::optional<std::string> Name;
    std::optional<std::string> Sound;
    std::optional<std::string> Text;
    int64_t EntityId = 0;
    std::optional<std::string> PanelText;
    int32_t Value = 1;
    engine::Vector3 Position{0, 0, 0};
    engine::Vector2 EndPosition{0, 0};
    engine::Vector3 Rotation{0, 0, 0};
    float Delay = 0;
    float LingerTime = 0;
    float ResetDelay = 0;
    int32_t ResetState = 0;
    int32_t ActionState = 0;
    int32_t Direction = 0;
    bool TrackView = true;
    bool ReadyValue = false;
    bool Enabled = false;
    int32_t WindowValue = 0;
    int32_t NoticeValue = 0;
    int32_t QuestState = 0;
    bool AutoContinue = true;

    bool IsKind(const char* kind) const { return Kind && *Kind == kind; }
};

using StepRecord = std::shared_ptr<Module96Params>;
// A guide script: records taken from the front.
using ScriptList = std::deque<StepRecord>;

// One line of the talk window: who speaks, how the speaker is named and
// shown, and what is said.
struct Module96Data {
    std::optional<std::string> Speaker;
    std::optional<std::string> SpeakerId;
    std::optional<std::string> SpeakerName;
    std::optional<std::string> LineText;
    std::optional<std::string> Portrait;
    std::optional<std::string> VariantA;
    std::optional<std::string> VariantB;

    // The first text field is the speaker id.
    void SetText(std::optional<std::string> text) { SpeakerId = std::move(text); }
    // The speaker id when set, else the portrait path.
    std::optional<std::string> GetText() const { return SpeakerId ? SpeakerId : Portrait; }
};

}  // namespace features
