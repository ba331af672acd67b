// libFuzzer target: arbitrary bytes as an asset bundle (a ZIP archive with a
// manifest). Loading gives a bundle or null with a reason; every asset of a
// loaded bundle is made or refused, and unloading frees it all.
#include <cstdint>
#include <span>
#include <string>

#include "engine/io/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromMemory(std::span<const uint8_t>(data, size), &error);
    if (!bundle) return 0;
    for (const auto& info : bundle->GetAssetInfo()) (void)bundle->Contains(info.name);
    (void)bundle->LoadAll();
    bundle->Unload(true);
    return 0;
}
