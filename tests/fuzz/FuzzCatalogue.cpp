// The catalogue file: any text either reads as a catalogue or fails with CatalogueError, as
// ReadCatalogueFile reports text that is not JSON.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/catalogue/CatalogueError.h"
#include "app/catalogue/CatalogueReader.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One registry for the whole run; a fresh library per input, as reading adds the
    // catalogue's models to it.
    static bw::ComponentRegistry* registry = [] {
        bw::Log::SetConsole(false);
        return new bw::ComponentRegistry();
    }();
    const nlohmann::json catalogue =
        nlohmann::json::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (catalogue.is_discarded()) return 0;
    bw::AssetLibrary library;
    try {
        app::ReadCatalogue(catalogue, {registry, &library});
    } catch (const app::CatalogueError&) {
    }
    return 0;
}
