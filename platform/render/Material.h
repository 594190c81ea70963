#pragma once
// How a surface is drawn: a shading kind, named colour and number properties, an optional
// texture and a rim light. Materials are shared assets: every renderer that uses one sees a
// change to it at once (the road and water colour schemes rely on this). A renderer that
// needs its own colour asks for its instance (MeshRenderer::Material), a copy made once.
//
// The main colour is the colour property "_Color": MainColor() and GetColor("_Color") are the
// same value, so code that sets either is seen by the renderer.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace bw {

enum class ShadingKind {
    Lit,           // diffuse light with ambient and rim
    Unlit,         // the colour (times the texture) as is
    Water,         // animated waves; "_Color" shallow, "_DeepColor" deep
    Additive,      // added onto what is behind (glows, sparks)
    AlphaBlended,  // blended by alpha (smoke, sprites, fading objects)
};

class Material : public Asset {
  public:
    static constexpr std::string_view MainColorName = "_Color";

    explicit Material(std::string name = "Material", ShadingKind kind = ShadingKind::Lit,
                      Color mainColor = Color::White());

    ShadingKind Kind() const { return _kind; }
    void SetKind(ShadingKind kind);
    // Whether the renderer draws it after the opaque surfaces, blended.
    bool IsTransparent() const {
        return _kind == ShadingKind::Additive || _kind == ShadingKind::AlphaBlended;
    }

    Color MainColor() const { return GetColor(MainColorName); }
    void SetMainColor(Color color) { SetColor(MainColorName, color); }

    // Colour properties by name; an unknown name reads as `fallback`.
    Color GetColor(std::string_view name, Color fallback = Color::Clear()) const;
    void SetColor(std::string_view name, Color color);
    bool HasColor(std::string_view name) const { return _colors.find(name) != _colors.end(); }
    const std::map<std::string, Color, std::less<>>& Colors() const { return _colors; }

    // Number properties by name ("_WaveHeight", "_Glossiness" …); unknown names read as `fallback`.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetFloat(std::string_view name, float value);
    bool HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }
    const std::map<std::string, float, std::less<>>& Floats() const { return _floats; }

    // Multiplied with the main colour; none means plain colour.
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Vec2 TextureScale() const { return _textureScale; }
    Vec2 TextureOffset() const { return _textureOffset; }
    void SetTextureScaleAndOffset(Vec2 scale, Vec2 offset);

    // Strength (0 = none) and colour of the soft light around the silhouette of lit surfaces.
    float RimStrength() const { return _rimStrength; }
    Color RimColor() const { return _rimColor; }
    void SetRim(float strength, Color color = Color::White());

    bool DoubleSided() const { return _doubleSided; }
    void SetDoubleSided(bool doubleSided);

    // A new material with every property of this one, named "<name> (Instance)".
    std::shared_ptr<Material> Copy() const;

    // Grows with every change, so the renderer can tell when to refresh what it keeps.
    std::uint64_t Version() const { return _version; }

  private:
    ShadingKind _kind;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
    std::shared_ptr<Texture> _texture;
    Vec2 _textureScale{1, 1};
    Vec2 _textureOffset{0, 0};
    float _rimStrength = 0.0f;
    Color _rimColor = Color::White();
    bool _doubleSided = false;
    std::uint64_t _version = 1;
};

}  // namespace bw
