// The development world's sound table plays what the client asks for by a
// fixed name: each such sound has a row with a kind that plays and a clip
// bundle in the built resource sample.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/sound/SoundFacade.h"
#include "framework/sound/SoundSettings.h"
#include "scene/entity/EntityNames.h"

namespace {

namespace fs = std::filesystem;

framework::JsonValue DevSoundTable() {
    const fs::path path =
        fs::path(DEVDATA_DIR) / "res" / "config" / (std::string(framework::SoundSettings::kTableName) + ".json.gz");
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return framework::Json::Deserialize(framework::ConfigTables::Decompress(bytes));
}

// A bundle of the clip's name (whatever the platform's ending) in the
// sample's sound folder.
bool HasClipBundle(const std::string& clip) {
    const fs::path folder = fs::path(DEVDATA_DIR) / "res" / std::string(framework::AssetPaths::SoundFolder).substr(1);
    if (!fs::is_directory(folder)) return false;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(clip + ".")) return true;
    return false;
}

}  // namespace

TEST(DevSounds, EveryFixedSoundHasARowAndAClip) {
    using framework::SoundFacade;
    namespace en = scene::entity_names;
    std::vector<std::string> names = {
        SoundFacade::kStartupMusic, en::kDropSoundItem, en::kDropSoundCurrency, en::kDeathSound1,
        en::kDeathSound2,           en::kDeathSound3,   en::kDeathSound4};
    for (const char* fixed : SoundFacade::kFixedSounds)
        if (*fixed) names.emplace_back(fixed);
    const framework::JsonValue table = DevSoundTable();
    ASSERT_TRUE(table.IsObject());
    for (const auto& name : names) {
        const framework::JsonValue* row = table.Find(name);
        ASSERT_TRUE(row && row->IsObject()) << name;
        const framework::JsonValue* kind = row->Find(std::string(framework::SoundSettings::kKindSuffix).substr(1));
        const framework::JsonValue* clip = row->Find(std::string(framework::SoundSettings::kClipSuffix).substr(1));
        ASSERT_TRUE(kind && kind->IsInt() && clip) << name;
        EXPECT_GE(kind->AsInt(), 1) << name;
        EXPECT_LE(kind->AsInt(), 6) << name;
        EXPECT_TRUE(HasClipBundle(clip->ToText())) << name << ": " << clip->ToText();
    }
}
