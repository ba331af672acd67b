// The guard against duplicate teleport requests: one request is pending
// from its send until its reply (any result code), a failure to send, or a
// time-out. Cleared by the reply alone, one lost reply or one request that
// never left would block every teleport for the rest of the session.
// Module83's proxy holds one. Times are engine real time.
#pragma once

namespace ui {

class TeleportGuard {
public:
    static constexpr float kTimeoutSeconds = 10.0f;

    // True (and pending from now) when no request is pending or the pending
    // one has timed out; false while one is pending.
    bool TryBegin(float now);
    // The reply arrived, or the request could not be sent.
    void OnReply() { pending_ = false; }
    void OnFailure() { pending_ = false; }
    bool Pending(float now) const { return pending_ && now - since_ < kTimeoutSeconds; }

private:
    bool pending_ = false;
    float since_ = 0;
};

}  // namespace ui
