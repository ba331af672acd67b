// The skill module's senders on the main connection (Msg0054, Msg0311,
// Msg0863; the start-gathering command goes out as the scene's request),
// which the scene's services install, and the caster's handler of the
// skill reply.
#include <memory>

#include "engine/core/OutsideNumbers.h"
#include "engine/core/Service.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SceneRequests.h"
#include "net/messages/Msg0054.h"
#include "net/messages/Msg0311.h"
#include "net/messages/Msg0863.h"
#include "net/messages/Msg1021.h"
#include "scene/combat/CastPresentation.h"
#include "scene/combat/SkillCaster.h"
#include "scene/combat/SkillTargetState.h"

namespace scene {

namespace {

// None before the session has made its connections (nothing is sent then).
std::shared_ptr<framework::IConnection> MainConnection() {
    return framework::ConnectionRegistry::Find(framework::ConnectionRegistry::DefaultName);
}

class ConnectionSender final : public ISkillSender {
public:
    void SendSkill(const SkillRequest& request) override {
        if (!MainConnection()) return;
        SkillCaster::lastRequestTime = SkillCaster::Now();
        SkillCaster::requestGap = 0.5;
        net::Msg0054 m;
        m.skillId = request.skillId;
        m.selectedTargetId = SkillTargetState::selectedTargetId;
        m.x = engine::CheckedInt<int32_t>(request.point.x, "Msg0054", "x");
        m.y = engine::CheckedInt<int32_t>(request.point.y, "Msg0054", "y");
        for (int64_t id : request.targetIds) {
            auto entry = std::make_unique<net::Msg1021>();
            entry->entityId = id;
            m.targets.push_back(std::move(entry));
        }
        m.comboStep = request.comboStep;
        Send(m);
    }
    void SendInteract(int64_t entityId) override {
        net::Msg0311 m;
        m.entityId = entityId;
        Send(m);
    }
    void SendOpen(int64_t entityId) override {
        net::Msg0863 m;
        m.entityId = entityId;
        Send(m);
    }
    void SendStartGather() override { framework::SceneRequests::SendCommand10400010(); }

private:
    static void Send(net::MessageBase& m) {
        if (auto c = MainConnection()) c->Send(m);
    }
};

}  // namespace

ISkillSender& ConnectionSkillSender() {
    static ConnectionSender onConnection;
    return onConnection;
}

ISkillSender& SkillSenderInUse() {
    if (auto* sender = engine::Service<ISkillSender>::Find()) return *sender;
    return ConnectionSkillSender();
}

// The skill reply: a body-less frame under the skill request's id; any code
// but 0 is a refusal.
void SkillReplyHandler::OnReply(const engine::Value& argument) {
    const framework::NetPacket* packet = framework::detail::ReplyPacket(
        argument, net::Msg0054::kMessageId, net::Msg0054::kName, framework::ReplyCodes::Any);
    if (packet && packet->ResultCode() != 0 && caster) caster->OnSkillFailed();
}

void SkillCaster::RegisterReplies() {
    replies_ = std::make_shared<SkillReplyHandler>();
    replies_->caster = this;
    framework::MessageHub::AddListener(framework::KeyOf(net::Msg0054::kMessageId),
                                       framework::MessageHandler(replies_, &SkillReplyHandler::OnReply));
    castReports_ = CastReportHandler::Register();
}

}  // namespace scene
