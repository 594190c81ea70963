#pragma once
// The game's own layers, beside the engine's built-in ones (bw::Layers): the characters' and
// the screens'. Their numbers and names are the game's project settings: scene data names them,
// the race's collision rule and the screens' layer check rely on them, so they stay as they are.
//
//     art::GameLayers::Register();                                  // at start, per context
//     object.SetLayer(art::GameLayers::Characters);
//     scene.System<bw::RenderSettings>().shadowLayers = art::GameLayers::ShadowCasters;

namespace art {

class GameLayers {
  public:
    // The racers: they pass through one another, only they eat food, they cast blob shadows.
    static constexpr int Characters = 6;
    static constexpr const char* CharactersName = "Characters";
    // The screens' canvas and what it shows.
    static constexpr int UIScreen = 8;
    static constexpr const char* UIScreenName = "UIScreen";
    // The layers whose objects cast blob shadows (bw::RenderSettings::shadowLayers).
    static constexpr unsigned ShadowCasters = 1u << Characters;

    // Names the game's layers in the current platform context, before scene data that names
    // them is read.
    static void Register();
};

}  // namespace art
