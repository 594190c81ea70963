#pragma once
// Makes every gameplay component known to scene data by its qualified name ("Runtime.Fat",
// "GameLoop", "UI.LevelNumber" ...), so that courses and scenes can be loaded from JSON.

namespace bw {
class ComponentRegistry;
}

void RegisterGameplayTypes(bw::ComponentRegistry& registry);
