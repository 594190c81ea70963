#pragma once
// Whether the network can be reached: true when a non-loopback interface is up with an
// address. Tests put a fixed answer in place.

namespace bw {

class NetworkReachability {
  public:
    // Leaves every platform context that holds it.
    virtual ~NetworkReachability();
    virtual bool IsReachable() const = 0;

    // The current context's answer, else the device's.
    static NetworkReachability& Active();
};

class InterfaceReachability final : public NetworkReachability {
  public:
    bool IsReachable() const override;
};

class FixedReachability final : public NetworkReachability {
  public:
    explicit FixedReachability(bool reachable) : _reachable(reachable) {}
    bool IsReachable() const override { return _reachable; }
    void Set(bool reachable) { _reachable = reachable; }

  private:
    bool _reachable;
};

}  // namespace bw
