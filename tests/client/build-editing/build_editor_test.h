// The build editor on a fresh profile, for the tests of its tabs and of its narrow windows.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/build-editing/build_editor_ui.h"
#include "client/build-editing/editor_kit.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/core/stores/product_telemetry.h"
#include "client/core/stores/progression_system.h"
#include "tests/client/menus/menu_test.h"

namespace kvr::test {

inline constexpr const char* StableIdsVariable = "KVR_BUILD_STABLE_IDS_V1";

class BuildEditor : public MenuTest {
protected:
    using Aba = BuildEditorUI::Aba;

    // The variable belongs to the whole process, so it is removed after each test; otherwise a
    // test that called TurnStableIdsOff would leave its "0" to the next one.
    ~BuildEditor() override { unsetenv(StableIdsVariable); }

    static void TurnStableIdsOff() {
        // The variable is set before the reset, so that flags read after the reset find the "0".
        setenv(StableIdsVariable, "0", 1);
        ProductFeatureFlags::Reset();
    }

    const std::vector<bool>& Open(bool persist = true, std::string lane = "Top") {
        screen.Abrir(perfil, std::move(lane), persist);
        return ShowChoices([this] { return screen.Desenhar(); });
    }

    static void ClickTab(Aba tab) {
        Click(editor::ControlName("editor-tab", static_cast<int>(tab)));
    }

    // Puts a fresh custom build on the top lane and opens the editor on that tab of it.
    BuildSalvaDto& OpenCustom(Aba tab, const std::string& name = "Muralha") {
        // The build starts as a copy of the default one and is selected on the lane before Open,
        // so that the editor finds it in use when it opens.
        std::string erro;
        const BuildRef build = perfil->Duplicar(Top().Operador, PerfilDto::NomePadrao, name, erro);
        EXPECT_TRUE(perfil->SelecionarBuild("Top", Top().Operador, build->Id, erro)) << erro;
        Open();
        ClickTab(tab);
        return *build;
    }

    EscolhaDeRotaDto& Top() { return *perfil->Rota("Top"); }

    // The revision must grow strictly: a click that changes only the screen leaves it equal and
    // fails, with the control's name in the message.
    static void ClickAndExpectASave(std::string_view control) {
        const int before = PerfilStore::RevisaoLocal();
        Click(control);
        EXPECT_GT(PerfilStore::RevisaoLocal(), before) << control;
    }

    void SetMastery(int slots, int nextSlotXp) {
        api::Progression snapshot;
        // The entry must carry the operator of the top lane, or the slots would count for another
        // one. The snapshot goes in as a server's answer does, not field by field.
        auto& mastery = snapshot.operatorMastery.emplace_back();
        mastery.operatorId = Top().Operador;
        mastery.unlockedTacticalSlots = slots;
        mastery.nextSlotXp = nextSlotXp;
        ProgressionSystem::ApplyServerSnapshot(snapshot);
    }

    static const std::string& ItemName(int index) {
        return CatalogoStore::Atual().Itens[index].Nome;
    }

    BuildEditorUI screen;
    std::shared_ptr<PerfilDto> perfil = PerfilStore::Atual();
};

}  // namespace kvr::test
