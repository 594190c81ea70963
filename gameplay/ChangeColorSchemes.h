#pragma once
// Paints the shared road and water materials with the stored colour scheme, and moves on to
// the next scheme when the level cycle starts over.

#include <memory>
#include <vector>

#include "gameplay/ColorScheme.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

class ChangeColorSchemes : public bw::Behaviour {
    BW_COMPONENT(ChangeColorSchemes)
  public:
    static constexpr const char* CurrentSchemeName = "CurrentScheme";

    // Editor-set.
    std::vector<ColorScheme> colorSchemes;
    // 0: the first road material, 1: the second road material, 2: the water material.
    std::vector<std::shared_ptr<bw::Material>> materials;

    // The stored scheme index, read and written through the settings store on every access.
    int CurrentCount() const;
    void SetCurrentCount(int value);

    void SetColorScheme(const ColorScheme& colorScheme);
    // Stores the next scheme index (back to 0 after the last) and applies that scheme.
    void ChangeColor();

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;
    void OnCreated() override;
};
