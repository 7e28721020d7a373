// The generated pictures and fonts, read as the game reads them.

#include <map>

#include <gtest/gtest.h>

#include "contract/catalogo_codec.h"
#include "platform/io/image.h"
#include "platform/io/resources.h"

namespace kvr {
namespace {

// Takes the names by value and changes that copy in place.
std::vector<std::string> Under(const std::string& folder, std::vector<std::string> names) {
    for (std::string& name : names) name = folder + '/' + name;
    return names;
}

Image Picture(const std::string& path) {
    // Either value() throws when the file is absent or does not decode, so the test fails there
    // and no empty image is compared.
    return DecodeImage(Resources::Read(path, ".png").value()).value();
}

TEST(PackagedPictures, EverythingInTheCatalogueHasAnIconOfItsOwn) {
    const Catalogo catalogue =
        CatalogoCodec::Desserializar(Resources::Read("catalogo", ".bin").value());
    // The lanes are listed by hand, since the catalogue does not supply them here; the other icons
    // follow from its keys.
    std::vector<std::string> icons =
        Under("Rotas", {"rota-topo", "rota-selva", "rota-meio", "rota-atirador", "rota-suporte"});
    for (const ItemDto& item : catalogue.Itens) icons.push_back("Itens/" + item.Chave);
    for (const ModuloDto& module : catalogue.Modulos) icons.push_back("Modulos/" + module.Chave);
    for (const ProtocoloDto& protocol : catalogue.Protocolos) {
        icons.push_back("Protocolos/" + protocol.Chave);
    }
    for (const OperadorDto& hero : catalogue.Operadores) {
        for (const HabilidadeDto& ability : hero.Kit)
            icons.push_back("Habilidades/" + ability.Chave);
    }
    // Guards against a catalogue that reads as nearly empty, with which the loop below would pass
    // having checked next to nothing.
    ASSERT_GT(icons.size(), 200u);

    // The game caches icons by their bare names, whatever the folder.
    std::map<std::string, std::string> owners;
    for (const std::string& icon : icons) {
        // The key is what follows the folder, so "Itens/x" and "Modulos/x" both give "/x" and
        // clash. emplace keeps the first owner and returns it, which lets the message name both
        // icons.
        const auto [owner, fresh] = owners.emplace(icon.substr(icon.find('/')), icon);
        EXPECT_TRUE(fresh) << icon << " is hidden by " << owner->second;
        const std::optional<Bytes> png = Resources::Read("Icones/" + icon, ".png");
        // Presence is not enough: the size must be readable from the bytes as well.
        EXPECT_TRUE(png && PeekImageSize(*png)) << icon;
    }
}

TEST(PackagedPictures, WhatTheGameAsksForByNameIsThere) {
    // Paths are only looked up here, not decoded. Names may contain folders of their own, such as
    // "Season/rank-insignia".
    for (const auto& paths : {
             Under("UI/CommandDeck",
                   {"squad-background", "command-icons", "reading-scrim-v2", "squad-row-neutral",
                    "squad-row-selected-v2", "squad-header-plate", "squad-footer-plate",
                    "button-secondary", "button-primary", "Season/rank-insignia",
                    "Season/reward-crate"}),
             Under("Icones/Marca", {"marca-logo", "marca-logo-real", "marca-wordmark"}),
             Under("UI/IndustrialPilot/sprites",
                   {"frame/full", "frame/corner_br", "strip/cap_right", "scrollbar/cap_bottom"}),
             Under("Textures/Vantor",
                   {"lichen_albedo", "lichen_nrm", "path_albedo", "path_nrm", "arena_albedo",
                    "arena_nrm", "rock_albedo", "rock_nrm", "surface_albedo", "surface_nrm"}),
             Under("Ceu", {"forja"}),
         }) {
        for (const std::string& path : paths) EXPECT_TRUE(Resources::Exists(path, ".png")) << path;
    }
    for (const std::string& font :
         Under("UI", {"CommandDeck/Fonts/Display", "CommandDeck/Fonts/DisplayWide",
                      "CommandDeck/Fonts/Body", "CommandDeck/Fonts/BodyBold", "Fonts/Fallback"})) {
        EXPECT_TRUE(Resources::Exists(font, ".ttf")) << font;
    }
    // These two pass as soon as the text can be loaded, whatever it says.
    EXPECT_TRUE(Resources::Text("UI/CommandDeck/materials"));
    EXPECT_TRUE(Resources::Text("Materials/MapLore/objects"));
}

// How much two rows and two columns differ, summed along them.
int Difference(const Image& image, int a, int b) {
    int sum = 0;
    for (int i = 0; i < image.width; ++i) {
        sum += std::abs(image.At(a, i).g - image.At(b, i).g);
        sum += std::abs(image.At(i, a).g - image.At(i, b).g);
    }
    return sum;
}

TEST(PackagedPictures, SurfacesTileWithoutASeam) {
    for (const std::string path :
         {"UI/IndustrialProcedural/graphite-albedo-v2",
          "UI/IndustrialProcedural/graphite-albedo-v3", "UI/IndustrialProcedural/ochre-albedo-v2",
          "Textures/Superficies/concrete", "Textures/Superficies/ground",
          "Textures/Superficies/metal"}) {
        const Image image = Picture(path);
        // An assertion and not an expectation, because Difference would read outside an image that
        // is wider than it is high.
        ASSERT_EQ(image.width, image.height) << path;
        // The picture is its own yardstick: a rough surface may have a rougher join than a smooth
        // one. In a picture 4 pixels wide, the steps 0-1, 1-2 and 2-3 set the limit for the step
        // 3-0, where two tiles meet.
        int sharpestInside = 0;
        for (int i = 1; i < image.width; ++i) {
            sharpestInside = std::max(sharpestInside, Difference(image, i - 1, i));
        }
        // An equal difference still passes. Rows and columns are summed together, so one limit
        // covers both directions of tiling.
        EXPECT_LE(Difference(image, image.width - 1, 0), sharpestInside) << path;
    }
}

}  // namespace
}  // namespace kvr
