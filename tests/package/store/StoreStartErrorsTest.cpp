// Cells and shelves that miss a piece of the scene report it by name when they start, and
// the rest of the scene goes on.

#include <gtest/gtest.h>

#include <string>

#include "package/store/ProductInit.h"
#include "package/store/ShelfClass.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/core/support/ScreenTestScene.h"
#include "tests/package/store/SetReference.h"
#include "tests/package/store/ShopTestParts.h"

namespace shoptest {
namespace {

// Each flag leaves out one piece of the scene; with no flag set the scene is complete, so
// `StartErrors({})` is the control run.
struct Missing {
    bool catalogue = false;
    bool shelf = false;
    bool product = false;
    bool lockedSprite = false;
    bool modelHolder = false;
    bool costText = false;
    bool diamonds = false;
};

// One shelf with one cell, built with the pieces not listed as missing; returns the errors
// logged while they start.
std::string StartErrors(const Missing& missing) {
    bwtest::package::PackageTestEnvironment env;
    bwtest::package::ScreenTestScene s;
    bw::ComponentRegistry registry;
    RegisterTypes(registry);
    CatalogueParts catalogue({{"Skins", "Skins"}}, Products("S", 1, 1, "skin", "Skins"));
    // Capturing opens before anything is built, so errors logged during the build count as well as
    // those from the first frame.
    bw::LogCapture log;
    {
        // The block closes the build before the frame below runs, so the objects meet their first
        // frame as a finished tree.
        bw::SceneBuild build(s.Scene());
        if (!missing.catalogue) catalogue.Load(s.Scene(), registry);
        if (!missing.diamonds) DiamondsPanel panel(s);
        bw::SceneObject& screen = s.AddScreen("StoreScreen");
        bw::Button& random = s.AddButton(screen, "ButtonUnlockRandom");
        if (!missing.costText) s.AddText(random.Owner(), "Text_Cost", "100");
        bw::SceneObject& shelf = s.AddRect(screen, "Shelf0").Owner();
        if (!missing.shelf) SetReference(shelf.AddComponent<Store::ShelfClass>(), "_getRandomButton", random);
        bw::SceneObject& cell = s.AddButton(shelf, "Cell").Owner();
        auto& init = cell.AddComponent<Store::ProductInit>();
        // The product comes from `catalogue` itself, not from the scene, so the cell has one even
        // when Load was skipped, and the errors then concern the container.
        if (!missing.product) init.SetProduct(catalogue.Get("S0"));
        if (!missing.modelHolder) s.AddRect(cell, "3dObject");
        if (!missing.lockedSprite) s.AddImage(cell, "LockedSprite");
    }
    s.Frame();
    std::string errors;
    for (const auto& line : log.Lines()) {
        if (line.level == bw::LogLevel::Error) errors += line.text + "\n";
    }
    return errors;
}

TEST(StoreStartErrors, EachMissingPieceIsReportedByName) {
    // The complete scene has to stay silent; otherwise a message found below could come from the
    // set-up and not from the piece left out.
    EXPECT_EQ(StartErrors({}), "");
    struct Case {
        Missing missing;
        std::string message;
    };
    // The catalogue has two rows because its absence must give both messages. The escape U+0421 is
    // the Cyrillic letter that looks like a Latin C; with the Latin letter the search would not
    // match.
    const Case cases[] = {
        {{.product = true}, "Product not found"},
        {{.shelf = true}, "Can't find ShelfClass in parent object"},
        {{.catalogue = true}, "Can't find Products\u0421ontainer"},
        {{.catalogue = true}, "Products\u0421ontainer not found"},
        {{.lockedSprite = true}, "Can't find locked sprite"},
        {{.modelHolder = true}, "Can't find product 3D object"},
        {{.costText = true}, "Cost text component not found"},
        {{.diamonds = true}, "game diamonds number not found or tag does not exist"},
    };
    for (const Case& c : cases) {
        const std::string errors = StartErrors(c.missing);
        // A substring search, since one absent piece may cause further errors.
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.message << "\nlogged:\n" << errors;
    }
}

}  // namespace
}  // namespace shoptest
