// Network reachability in a web page: what the browser tells (navigator.onLine is false when
// no network connection is up at all).

#include <emscripten/emscripten.h>

#include "platform/system/NetworkReachability.h"

namespace {

// clang-format off
EM_JS(int, BreezewayOnLine, (), { return navigator.onLine === false ? 0 : 1; });
// clang-format on

}  // namespace

namespace bw {

bool InterfaceReachability::IsReachable() const {
    return BreezewayOnLine() != 0;
}

}  // namespace bw
