// The skill module's handlers of the casts the server reports: each record
// becomes a SkillRequest for the cast presentation. They listen for as long
// as the caster that registered them.
#include "engine/core/Service.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Replies.h"
#include "net/messages/Msg0057.h"
#include "net/messages/Msg0441.h"
#include "net/messages/Msg0594.h"
#include "net/messages/Msg1021.h"
#include "scene/combat/CastPresentation.h"
#include "scene/combat/SkillCaster.h"

namespace scene {

namespace {

// Appends the targets' entity ids in the report's order and skips null entries, so the request can
// hold fewer ids than the report had targets. Nothing is cleared first, which is why each handler
// passes a fresh request.
template <class List>
void CopyTargets(const List& targets, SkillRequest& request) {
    for (const auto& t : targets)
        if (t) request.targetIds.push_back(t->entityId);
}

}  // namespace

// Of the three handlers, this one alone fills the combo step, the time value and spareValue3,
// which carries the report's link id.
void CastReportHandler::OnCastStart(const net::Msg0057& m) {
    auto r = std::make_shared<SkillRequest>();
    r->casterId = m.casterId;
    r->spareValue3 = m.linkId;
    r->skillId = m.skillId;
    r->castValue = m.castValue;
    r->comboStep = m.comboStep;
    r->point = engine::Vector2(float(m.x), float(m.y));
    CopyTargets(m.targets, *r);
    r->timeValue = static_cast<float>(m.timeValue);
    SceneSharedFlags::Instance().OnCastStart(r);
}

// The caster comes from entityId and the skill from configId here. The combo step and time value
// are not in this request's copy and keep SkillRequest's defaults.
void CastReportHandler::OnCastHit(const net::Msg0441& m) {
    auto r = std::make_shared<SkillRequest>();
    r->casterId = m.entityId;
    r->skillId = m.configId;
    r->castValue = m.castValue;
    r->point = engine::Vector2(float(m.x), float(m.y));
    CopyTargets(m.targets, *r);
    SceneSharedFlags::Instance().OnCastHit(r);
}

// The effect mode is copied by this handler alone; the other two leave the request's default.
void CastReportHandler::OnCastTurn(const net::Msg0594& m) {
    auto r = std::make_shared<SkillRequest>();
    r->casterId = m.entityId;
    r->skillId = m.skillId;
    r->castValue = m.castValue;
    r->point = engine::Vector2(float(m.x), float(m.y));
    r->castEffectMode = m.castEffectMode;
    CopyTargets(m.targets, *r);
    SceneSharedFlags::Instance().OnCastTurn(r);
}

// The caller must keep the returned pointer: the hub is given the raw address, and the handlers
// fall silent once the object goes.
std::shared_ptr<CastReportHandler> CastReportHandler::Register() {
    auto handler = std::make_shared<CastReportHandler>();
    // The three records are handed over whatever their result code.
    framework::OnReply(handler.get(), &CastReportHandler::OnCastStart, framework::ReplyCodes::Any);
    framework::OnReply(handler.get(), &CastReportHandler::OnCastHit, framework::ReplyCodes::Any);
    framework::OnReply(handler.get(), &CastReportHandler::OnCastTurn, framework::ReplyCodes::Any);
    return handler;
}

}  // namespace scene
