/*
 * Formats business events as log lines, reading the level from the player state at each call, so a
 * line shows the level at that moment.
 */
#include "package/core/ScreenAnalyticsImpl.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace Packages::Scripts::Runtime::Screens::ScreenUtils {

ScreenAnalyticsImpl::ScreenAnalyticsImpl(std::shared_ptr<GameState::ScreenProperties> screenProperties)
    : _screenProperties(std::move(screenProperties)) {}

void ScreenAnalyticsImpl::GetMoreKeysReceived() {
    bw::Log::Info(fmt::format("{0}, KeysReceived", _screenProperties->Level()));
}

void ScreenAnalyticsImpl::NewItemApplied(const std::string& prizeId) {
    bw::Log::Info(fmt::format("{0}, {1}", _screenProperties->Level(), prizeId));
}

// Same layout as NewItemApplied: at level 3 with prize "hat" both write "3, hat".
void ScreenAnalyticsImpl::ChestBoxOpened(const std::string& prizeId) {
    bw::Log::Info(fmt::format("{0}, {1}", _screenProperties->Level(), prizeId));
}

}  // namespace Packages::Scripts::Runtime::Screens::ScreenUtils
