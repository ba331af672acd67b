// Clips made in a test: one channel that runs from 0 to 1 over a second.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Model.h"

namespace support {

inline std::shared_ptr<engine::AnimationClip> SecondLongClip(const std::string& name, engine::WrapMode wrap) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    engine::AnimationChannel channel;
    channel.times = {0, 1};
    channel.values = {engine::Vector4(0, 0, 0, 0), engine::Vector4(1, 0, 0, 0)};
    clip->AddChannel(channel);
    clip->SetWrapMode(wrap);
    return clip;
}

}  // namespace support
