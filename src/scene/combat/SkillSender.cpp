// The skill module's senders, which the scene's services install: each
// request goes out as the scene's request (Msg0054, Msg0311, Msg0863 and the
// start-gathering command, built by the module that owns them), and the
// caster's handler of the skill reply.
#include <memory>

#include "engine/core/Service.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SceneRequests.h"
#include "net/messages/Msg0054.h"
#include "scene/combat/CastPresentation.h"
#include "scene/combat/SkillCaster.h"

namespace scene {

namespace {

class ConnectionSender final : public ISkillSender {
public:
    void SendSkill(const SkillRequest& request) override {
        framework::SceneRequests::SendAction(engine::Value(request));
    }
    void SendInteract(int64_t entityId) override { framework::SceneRequests::SendMsg0311(entityId); }
    void SendOpen(int64_t entityId) override { framework::SceneRequests::SendMsg0863(entityId); }
    void SendStartGather() override { framework::SceneRequests::SendCommand10400010(); }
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
