// The development resources as the client's downloaded ones, while a
// DevResources lives (the persistent data folder at DEVDATA_DIR, the phone
// platform); pictures, atlases and bundles load while the loader ticks, which
// Loading does before each check of a wait.
#pragma once

#include "engine/core/Application.h"
#include "framework/resources/ResourceLoader.h"

#ifndef DEVDATA_DIR
#error "DevResources needs DEVDATA_DIR, the development sample's folder"
#endif

namespace support {

struct DevResources {
    template <class F>
    static auto Loading(F done) {
        return [done] {
            framework::ResourceLoader::Instance().Tick();
            return done();
        };
    }
    engine::RuntimePlatform platform = engine::Application::platform();
    DevResources() {
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    }
    ~DevResources() {
        engine::Application::SetPlatform(platform);
        engine::Application::SetPersistentDataPath("");
    }
};

}  // namespace support
