#include "scene/services/SceneServices.h"

#include <array>

#include "engine/core/Service.h"
#include "framework/connection/SceneRequests.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "scene/combat/CombatNames.h"
#include "scene/combat/CombatWorld.h"
#include "scene/combat/SkillCaster.h"
#include "scene/main/MainScene.h"
#include "scene/main/SessionGlobals.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/services/DevShortcuts.h"
#include "scene/services/ErrorCodeTable.h"
#include "scene/state/SceneState.h"
#include "ui/popup/PopupServices.h"
#include "ui/widgets/SceneConstants.h"

namespace scene {

namespace {

class ErrorCodes final : public framework::IErrorCodeTable {
public:
    bool IsSilent(int32_t code) const override { return ErrorCodeTable::IsSilent(code); }
    std::string TextOf(int32_t code) const override { return ErrorCodeTable::TextOf(code); }
};

// The action bar's end: the scene's caster back on its basic attack, the
// own model idle, the action-cancel command.
class ActionBarHost final : public IActionBarHost {
public:
    void EnsureBasicAttack() override {
        if (SkillCaster* caster = SkillCaster::Current()) caster->EnsureBasicAttack();
    }
    void ResetPlayerAnimation() override { CombatWorld().PlayOwnAnimation(0, 0, false); }
    void SendActionCancel() override { framework::SceneRequests::SendCommand10400011(); }
};

// On the arena maps the player action menu keeps its chat button only.
class PlayerMenuScene final : public ui::IPlayerMenuScene {
public:
    bool SceneStateFlag() const override { return SceneState::Map30101Flag; }
};

// The basic attack of each character class: the scene constants' default
// ids, which a running guide may change.
class ClassSkills final : public framework::IRouteLookup {
public:
    std::array<int32_t, 4> ClassTable() const override { return ui::SceneConstants::defaultIds; }
};

}  // namespace

void InstallPlayerMenuScene() {
    static PlayerMenuScene playerMenu;
    if (!engine::Service<ui::IPlayerMenuScene>::Installed())
        engine::Service<ui::IPlayerMenuScene>::Install(&playerMenu);
}

void InstallSceneServices() {
    // The own character's look comes from its own record.
    RegisterOwnLookReader();
    // These live as long as the program: the slots may be read until the end.
    static ErrorCodes errorCodes;
    static ActionBarHost actionBarHost;
    static ClassSkills classSkills;
    InstallPlayerMenuScene();
    engine::Service<framework::IErrorCodeTable>::Install(&errorCodes);
    engine::Service<ISkillSender>::Install(&ConnectionSkillSender());
    RegisterSceneTypes();
    if (!engine::Service<IActionBarHost>::Installed()) engine::Service<IActionBarHost>::Install(&actionBarHost);
    if (!engine::Service<framework::IRouteLookup>::Installed())
        engine::Service<framework::IRouteLookup>::Install(&classSkills);
    framework::ConfigTables::Instance().SetErrorCodesHook([](const std::string& text) { ErrorCodeTable::Load(text); });
    InstallMainSceneServices();
    // The session's values live in SessionGlobals (with their defaults).
    if (!engine::Service<framework::ISessionValues>::Installed())
        engine::Service<framework::ISessionValues>::Install(&SessionGlobals::Service());
    struct Profile final : framework::ISessionProfile {
        void ApplyDefaultProfile() override { SessionGlobals::ApplyDefaultProfile(); }
    };
    static Profile profile;
    engine::Service<framework::ISessionProfile>::Install(&profile);
}

}  // namespace scene
