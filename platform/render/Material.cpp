/*
 * Stores the properties of a material and counts the changes to them. Each setter here raises the
 * version, even when the value stays the same, so a reader can compare versions instead of
 * properties. The main colour sits in the colour map from construction on.
 */
#include "platform/render/Material.h"

namespace bw {

Material::Material(std::string name, ShadingKind kind, Color mainColor)
    : Asset(std::move(name)), _kind(kind) {
    _colors.emplace(std::string(MainColorName), mainColor);
}

void Material::SetKind(ShadingKind kind) {
    _kind = kind;
    ++_version;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? fallback : it->second;
}

void Material::SetColor(std::string_view name, Color color) {
    // The map's std::less<> compares the view directly; a std::string is built only to insert a
    // new name.
    auto it = _colors.find(name);
    if (it == _colors.end()) {
        _colors.emplace(std::string(name), color);
    } else {
        it->second = color;
    }
    ++_version;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
    auto it = _floats.find(name);
    if (it == _floats.end()) {
        _floats.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
    ++_version;
}

void Material::SetTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    ++_version;
}

void Material::SetTextureScaleAndOffset(Vec2 scale, Vec2 offset) {
    _textureScale = scale;
    _textureOffset = offset;
    ++_version;
}

void Material::SetRim(float strength, Color color) {
    _rimStrength = strength;
    _rimColor = color;
    ++_version;
}

void Material::SetDoubleSided(bool doubleSided) {
    _doubleSided = doubleSided;
    ++_version;
}

std::shared_ptr<Material> Material::Copy() const {
    // The copy constructor duplicates the property maps but shares the texture pointer, so both
    // materials use one Texture.
    auto copy = std::make_shared<Material>(*this);
    copy->SetName(Name() + " (Instance)");
    // The copy counts from 1 again, so versions compare only within one material.
    copy->_version = 1;
    return copy;
}

}  // namespace bw
