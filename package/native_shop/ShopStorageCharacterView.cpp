/*
 * Rebuilds the preview from the catalogue and the scene's tagged character. One call leads to the
 * next: the update drops the old blade and looks up the sources, then the blades are collected,
 * the active one is cloned, and the character is cloned last. The clones are kept in references so
 * that the next rebuild can remove them.
 */
#include "package/native_shop/ShopStorageCharacterView.h"

#include "package/native_shop/CatalogueLookup.h"
#include "package/native_shop/ProductModelDisplay.h"
#include "package/native_shop/ShopStorageBladeTransform.h"
#include "package/store/MissingArgumentError.h"
#include "package/store/ShopWrapper.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::NativeShop {
namespace {

// Hidden at once and gone at the end of the frame.
void Retire(bw::Ref<bw::SceneObject>& object) {
    if (bw::SceneObject* old = object.Get()) {
        // Destroy waits for the end of the frame, so without this the old and new models would
        // show together for that frame.
        old->SetActive(false);
        bw::Destroy(*old);
    }
    object = nullptr;
}

}  // namespace

void ShopStorageCharacterView::OnEnabled() {
    LookUp();
    UpdateCharacterModel();
}

void ShopStorageCharacterView::LookUp() {
    bw::Scene& scene = *GetScene();
    _container = &CatalogueLookup::On(scene, CatalogueLookup::DefaultObjectName);
    _characterModel = scene.FindWithTag(characterModelTag);
    // Thrown before anything is cloned.
    if (!_characterModel)
        throw Store::MissingArgumentError("Can't find the character tagged '" + characterModelTag + "'");
}

void ShopStorageCharacterView::UpdateCharacterModel() {
    Retire(_bladeModel);
    InstantiateCharacterModel();
}

void ShopStorageCharacterView::InstantiateCharacterModel() {
    // Looked up on each rebuild, so the character and catalogue are those the scene has now.
    LookUp();
    InitialProducts();
    InstantiateBladeModel();
}

void ShopStorageCharacterView::InitialProducts() {
    _bladesProducts.clear();
    for (const std::shared_ptr<Store::Product>& product : _container->Products()) {
        // Empty catalogue entries are skipped here, so the loop in GetActiveBlade can use each
        // pointer unchecked.
        if (product && product->TypeId() == BladeTypeId) _bladesProducts.push_back(product);
    }
    GetActiveBlade();
}

void ShopStorageCharacterView::GetActiveBlade() {
    for (const std::shared_ptr<Store::Product>& blade : _bladesProducts) {
        // The first active blade in catalogue order wins.
        if (Store::ShopWrapper::GetActiveStatus(blade->TypeId(), blade->Id())) {
            _activeProduct = blade;
            return;
        }
    }
}

void ShopStorageCharacterView::InstantiateBladeModel() {
    bw::SceneObject& spawn = characterModelSpawnPoint.Checked();
    if (_activeProduct) {
        // Show returns null for a product without a model; the character is still built below.
        if (bw::SceneObject* blade = ProductModelDisplay::Show(
                *_activeProduct, spawn, ProductModelDisplay::StorageScale, bw::Vec3{0.0f, 0.0f, 0.0f})) {
            _bladeModel = blade;
            if (auto* placement = blade->GetComponent<ShopStorageBladeTransform>()) {
                placement->SetSpawnPoint(&spawn);
                // Must follow Show, because the marker's height depends on the scale and position
                // the clone was given. It then replaces the clone's local position, product offset
                // included.
                placement->PlaceBlade();
            }
        }
    }
    InstantiatePlayerSkin();
}

void ShopStorageCharacterView::InstantiatePlayerSkin() {
    // The old character goes here and not in UpdateCharacterModel, so a direct call to this method
    // also leaves just one.
    Retire(_newCharacterModel);
    bw::SceneObject& character =
        bw::Instantiate(_characterModel.Checked(), characterModelSpawnPoint.Checked());
    character.Node().SetLocalScale({CharacterScale, CharacterScale, CharacterScale});
    character.Node().SetLocalPosition(CharacterPosition);
    _newCharacterModel = &character;
    ChangeCharacterModelLayout(character.Node());
}

void ShopStorageCharacterView::ChangeCharacterModelLayout(bw::SceneNode& node) {
    // The bound on ChildCount lets a model with one child or none pass. The two parts themselves
    // are not put on the layer, only their direct children.
    for (std::size_t part = 0; part < 2 && part < node.ChildCount(); ++part) {
        const bw::SceneNode& child = node.Child(part);
        for (std::size_t i = 0; i < child.ChildCount(); ++i)
            child.Child(i).Owner().SetLayer(bw::Layers::UI);
    }
}

void ShopStorageCharacterView::Fields(bw::FieldVisitor& v) {
    v("characterModelTag", characterModelTag);
    v("characterModelSpawnPoint", characterModelSpawnPoint);
}

}  // namespace Packages::Scripts::Runtime::NativeShop
