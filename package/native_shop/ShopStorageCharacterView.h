#pragma once
// The storage's character preview (the object "StorageCharacterPreview"): a copy of the
// tagged character holding the equipped blade (the active product of type "blade-default"),
// built under the spawn point each time the preview is switched on and after every equip.
// With no blade equipped the character is shown empty-handed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::NativeShop {

class ShopStorageCharacterView : public bw::Behaviour {
    BW_COMPONENT(ShopStorageCharacterView)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.ShopStorageCharacterView";
    static constexpr std::string_view ObjectName = "StorageCharacterPreview";
    static constexpr std::string_view BladeTypeId = "blade-default";
    static constexpr float CharacterScale = 160.0f;
    static constexpr bw::Vec3 CharacterPosition{0.0f, 155.0f, 0.0f};

    ShopStorageCharacterView() = default;
    ShopStorageCharacterView(const ShopStorageCharacterView& other)
        : bw::Behaviour(other),
          characterModelTag(other.characterModelTag),
          characterModelSpawnPoint(other.characterModelSpawnPoint) {}

    // Editor-set.
    std::string characterModelTag = "Player";
    bw::Ref<bw::SceneObject> characterModelSpawnPoint;

    // Builds the preview again.
    void UpdateCharacterModel();
    void InstantiateCharacterModel();
    void InitialProducts();
    void GetActiveBlade();
    void InstantiateBladeModel();
    void InstantiatePlayerSkin();
    // Puts every child of the model's first and second child on the UI layer.
    static void ChangeCharacterModelLayout(bw::SceneNode& node);

    const std::shared_ptr<Store::Product>& ActiveProduct() const { return _activeProduct; }
    bw::SceneObject* BladeModel() const { return _bladeModel.Get(); }
    bw::SceneObject* CharacterModel() const { return _newCharacterModel.Get(); }

    // Throws Store::MissingArgumentError when the catalogue or the tagged character is missing.
    void OnEnabled() override;
    void Fields(bw::FieldVisitor& v) override;

  private:
    void LookUp();

    bw::Ref<Store::ProductsContainer> _container;
    bw::Ref<bw::SceneObject> _characterModel;
    std::vector<std::shared_ptr<Store::Product>> _bladesProducts;
    std::shared_ptr<Store::Product> _activeProduct;
    bw::Ref<bw::SceneObject> _bladeModel;
    bw::Ref<bw::SceneObject> _newCharacterModel;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
