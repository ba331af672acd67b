#include "scene/services/SceneServices.h"

#include "engine/core/Service.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "scene/main/MainScene.h"
#include "scene/main/SessionGlobals.h"
#include "scene/services/ErrorCodeTable.h"

namespace scene {

namespace {

class ErrorCodes final : public framework::IErrorCodeTable {
public:
    bool IsSilent(int32_t code) const override { return ErrorCodeTable::IsSilent(code); }
    std::string TextOf(int32_t code) const override { return ErrorCodeTable::TextOf(code); }
};

}  // namespace

void InstallSceneServices() {
    static ErrorCodes errorCodes;  // lives as long as the program: the slot may be read until the end
    engine::Service<framework::IErrorCodeTable>::Install(&errorCodes);
    framework::ConfigTables::Instance().SetErrorCodesHook([](const std::string& text) { ErrorCodeTable::Load(text); });
    InstallMainSceneServices();
    // The session's values live in SessionGlobals (with their defaults).
    if (!engine::Service<framework::ISessionValues>::Installed())
        engine::Service<framework::ISessionValues>::Install(&SessionGlobals::Service());
}

}  // namespace scene
