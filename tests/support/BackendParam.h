// Tests that run once per rendering backend (OpenGL and software): a
// parameter list, readable test names ("/gl", "/software") and a check that
// the backend asked for is the one drawing. OpenGL must not quietly fall
// back to software here: the tests run on Mesa's llvmpipe where there is no
// GPU, and a machine without it fails them.
#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Display.h"

namespace engine {
// How gtest shows the parameter in test listings.
inline void PrintTo(RendererKind kind, std::ostream* os) { *os << Display::RendererName(kind); }
}  // namespace engine

namespace backendtest {

inline auto BothBackends() { return ::testing::Values(engine::RendererKind::GL, engine::RendererKind::Software); }

inline std::string BackendName(const ::testing::TestParamInfo<engine::RendererKind>& info) {
    return engine::Display::RendererName(info.param);
}

// Sets the backend for the next frames; fails the test when it is not the
// one drawing them.
inline void UseBackend(engine::RendererKind kind) {
    engine::Display::SetRenderer(kind);
    ASSERT_EQ(engine::Display::renderer(), kind)
        << "the " << engine::Display::RendererName(kind) << " backend is not available (see the log)";
}

}  // namespace backendtest
