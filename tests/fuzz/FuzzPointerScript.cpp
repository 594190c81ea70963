// Pointer scripts (`breezeway --input FILE`): any text either reads as events in time order or
// fails with PointerScriptError, as PointerScript::Load reports text that is not JSON.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/harness/PointerScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json events =
        nlohmann::json::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (events.is_discarded()) return 0;
    try {
        const app::PointerScript script = app::PointerScript::FromJson(events);
        const auto& read = script.Events();
        for (std::size_t i = 1; i < read.size(); ++i) {
            if (read[i].t < read[i - 1].t) {
                std::fputs("pointer events out of time order\n", stderr);
                std::abort();
            }
        }
    } catch (const app::PointerScriptError&) {
    }
    return 0;
}
