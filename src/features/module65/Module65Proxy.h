// Module65's server side: the proxy's 44 requests and 51 reply handlers,
// and the command that turns the family's request notifications into
// requests. Replies change Module65Data and the own Module65State, or go on
// as notifications (Module65Names.h) whose bodies are Module65Body tables
// of the records in Module65Records.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Records.h"
#include "framework/mvc/Facade.h"

namespace framework {
class IConnection;
class NetPacket;
}  // namespace framework
namespace net {
class Msg0161;
class Msg0162;
class Msg0163;
class Msg0169;
class Msg0172;
class Msg0174;
class Msg0178;
class Msg0183;
class Msg0206;
class Msg0207;
class Msg0253;
class Msg0254;
class Msg0255;
class Msg0261;
class Msg0359;
class Msg0379;
class Msg0514;
class Msg0516;
class Msg0517;
class Msg0518;
class Msg0520;
class Msg0587;
class Msg0602;
class Msg0615;
class Msg0640;
}  // namespace net

namespace features {

class Module65Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule65ProxyName;

    Module65Proxy();

    // ---- requests, in the command's order
    void SendCommand10100622();
    void SendMsg0157(const std::vector<int32_t>& values);
    void SendMsg0159(const std::vector<engine::Value>& ids);
    void SendMsg0160(int64_t id);
    void SendMsg0158(const Module65Body& body);
    void SendCommand10100608();
    void SendMsg0167(const std::string& text);
    void SendMsg0181(const Module65Body& body);
    void SendMsg0164(int32_t value);
    void SendMsg0166(const Module65Body& body);
    void SendCommand10100627();
    void SendMsg0171(int32_t value);
    void SendMsg0173(int32_t page);
    void SendCommand10100606();
    void SendMsg0175(int64_t id);
    void SendMsg0182(int64_t id);
    void SendMsg0176(int64_t id);
    void SendMsg0168(int32_t value);
    void SendMsg0177(int32_t page);
    void SendMsg0179(const std::vector<int64_t>& ids);
    void SendMsg0180(const std::vector<int64_t>& ids);
    void SendCommand10400301();
    void SendMsg0205(int32_t value);
    void SendCommand10400320();
    void SendMsg0204();
    void SendCommand10400304();
    void SendMsg0260(int32_t id);
    void SendMsg0262();
    void SendMsg0263();
    void SendMsg0453();
    void SendCommand10400319();
    void SendCommand10100631();
    void SendCommand10100626();
    void SendCommand10100641();
    void SendMsg0515(int32_t value);
    void SendCommand10100643();
    void SendCommand10100644();
    void SendMsg0586(int32_t page);
    void SendCommand10100647();
    void SendMsg0636(int32_t value);
    void SendMsg0638(int64_t id);
    void SendMsg0619(int32_t value, const std::string& text);
    // Nothing for a missing or dead view or one without a record; a record
    // id that is no decimal number keeps the view, sends nothing and fails
    // to the caller.
    void SendMsg0639(const std::shared_ptr<IModule65ChatLine>& view);
    void SendCommand10400325();

    // The chat line view of the last accepted SendMsg0639.
    std::weak_ptr<IModule65ChatLine> ChatView;

    // ---- data replies
    void OnMsg0161(const net::Msg0161& m);
    void OnMsg0162(const net::Msg0162& m);
    void OnPlainReply1(const framework::NetPacket& packet);
    void OnPlainReply2(const framework::NetPacket& packet);
    void OnMsg0165(const framework::NetPacket& packet);
    void OnMsg0170(const framework::NetPacket& packet);
    void OnMsg0174(const net::Msg0174& m);
    void OnMsg0163(const net::Msg0163& m);
    void OnMsg0183(const net::Msg0183& m);
    void OnMsg0178(const net::Msg0178& m);
    void OnMsg0172(const net::Msg0172& m);
    void OnMsg0637(const framework::NetPacket& packet);
    void OnMsg0169(const net::Msg0169& m);
    void OnMsg0514(const net::Msg0514& m);
    void OnMsg0516(const net::Msg0516& m);
    void OnMsg0587(const net::Msg0587& m);

    // ---- action replies
    void OnPlainReply3(const framework::NetPacket&);
    void OnPlainReply4(const framework::NetPacket&);
    void OnPlainReply5(const framework::NetPacket&);
    void OnPlainReply6(const framework::NetPacket&);
    void OnPlainReply7(const framework::NetPacket&);
    void OnPlainReply8(const framework::NetPacket&);
    void OnPlainReply9(const framework::NetPacket&);
    void OnPlainReply10(const framework::NetPacket&);
    void OnPlainReply11(const framework::NetPacket&);
    void OnPlainReply12(const framework::NetPacket&);
    void OnPlainReply13(const framework::NetPacket&);
    void OnMsg0206(const net::Msg0206& m);
    void OnMsg0207(const net::Msg0207& m);
    void OnMsg0253(const net::Msg0253& m);
    void OnMsg0254(const net::Msg0254& m);
    void OnPlainReply14(const framework::NetPacket&);
    void OnMsg0255(const net::Msg0255& m);
    void OnMsg0359(const net::Msg0359& m);
    void OnMsg0261(const net::Msg0261& m);
    void OnPlainReply15(const framework::NetPacket&);
    void OnMsg0379(const net::Msg0379& m);
    void OnPlainReply16(const framework::NetPacket&);
    void OnPlainReply17(const framework::NetPacket&);
    // Acts on a failure too: the walk then goes to the fixed fallback.
    void OnMsg0759(const framework::NetPacket& packet);
    void OnPlainReply18(const framework::NetPacket&);
    void OnPlainReply19(const framework::NetPacket&);
    void OnPlainReply20(const framework::NetPacket&);
    void OnMsg0602(const net::Msg0602& m);
    void OnMsg0518(const net::Msg0518& m);
    void OnMsg0517(const net::Msg0517& m);
    void OnPlainReply21(const framework::NetPacket&);
    void OnMsg0520(const net::Msg0520& m);
    void OnPlainReply22(const framework::NetPacket&);
    void OnMsg0615(const net::Msg0615& m);
    void OnMsg0640(const net::Msg0640& m);

private:
    void Command(int32_t id);
    std::shared_ptr<framework::IConnection> connection_;
};

// Each of the 44 request notifications becomes its one request; a body of
// another shape (or no proxy) fails to the notification's sender before
// anything is sent.
class Module65Command : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
    // The 44 names, in case order.
    static const std::vector<std::string>& Names();
};

}  // namespace features
