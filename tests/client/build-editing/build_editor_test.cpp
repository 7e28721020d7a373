/*
 * Drives the build editor the way a player does, by clicking controls by name, and then checks
 * both sides of it: the labels and boxes in the last drawn frame, and the profile that the clicks
 * changed. Interface size, language, window and the training roster are global settings, and the
 * sheet tests set them before they open the editor. Where a test writes to the profile directly
 * after opening, a frame has to be drawn, by a step or a click, before the screen can show it. The
 * tests fall into layout checks, which go over window shapes, sizes and languages, and behaviour
 * checks on saving, refusals and limits. One test leaves the editor out and normalises a bare
 * build.
 */
#include "tests/client/build-editing/build_editor_test.h"

#include <algorithm>

#include <fmt/core.h>

#include "client/build-editing/module_slots.h"
#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "contract/perfil_limites.h"
#include "platform/app/screen.h"
#include "platform/gui/frame_record.h"
#include "tests/client/menus/menu_test.h"

namespace kvr {
namespace {

using namespace testing;
using editor::ControlName;
using test::BuildEditor;
using Aba = BuildEditorUI::Aba;

// The first tabs are checked on the automatic build, where a duplicate button offers a way to
// edit, and the rest on a custom build, whose modules and gear are checked both empty and filled.
TEST_F(BuildEditor, EveryTabFitsEveryWindow) {
    Open();
    ExpectFitsEveryWindow("editor-operator");
    ClickTab(Aba::Modulos);
    ExpectFitsEveryWindow("editor-protected");

    // The reference is used again after several clicks and tab changes, so it has to stay bound to
    // the build that the editor is showing.
    BuildSalvaDto& build = OpenCustom(Aba::Modulos);
    ExpectFitsEveryWindow("editor-modules-empty");
    Click("editor-module-more-0");
    screen.MostrarModuloParaCaptura();
    ExpectFitsEveryWindow("editor-modules");

    ClickTab(Aba::Equipamentos);
    ExpectFitsEveryWindow("editor-gear-empty");
    // The items go straight into the stored queue instead of through the catalogue, so no save is
    // expected for them.
    for (const int item : {20, 25, 30, 35, 2}) build.OrdemDeCompra.push_back(ItemName(item));
    screen.MostrarItemParaCaptura();
    ExpectFitsEveryWindow("editor-gear");

    ClickTab(Aba::Personalidade);
    ExpectFitsEveryWindow("editor-personality");
    screen.PrepararFaseParaCaptura();
    ExpectFitsEveryWindow("editor-phases");
    ClickTab(Aba::Estrategia);
    ExpectFitsEveryWindow("editor-strategy");
    ClickTab(Aba::Protocolo);
    ExpectFitsEveryWindow("editor-protocol");
}

TEST_F(BuildEditor, EveryOperatorModuleItemAndTriggerFitsItsPlace) {
    // Without the training roster, opening replaces a locked operator with an unlocked one, and
    // the loop below would check the same sheet again under another operator's id.
    ProgressionSystem::TrainingRosterEnabled = true;
    ConfiguracoesJogo::InMemory().Interface = TamanhoDaInterface::Ampliada;
    for (const Textos::Idioma language : {Textos::Idioma::En, Textos::Idioma::PtBr}) {
        Textos::SetAtual(language);
        for (const OperadorDto& operador : CatalogoStore::Atual().Operadores) {
            perfil->Rota(operador.Rota)->Operador = operador.Id;
            Open(/*persist=*/false, operador.Rota);
            EXPECT_THAT(CutLabels(), IsEmpty()) << operador.Id;
        }
        for (const std::string_view lane : Rotas) {
            Open(/*persist=*/false, std::string(lane));
            screen.PrepararFaseParaCaptura();
            // The phase prepared above is needed here, since Fases[0] must exist. Its trigger is
            // changed behind the editor's back, so each change takes a step before the labels are
            // read.
            for (const GatilhoFaseDto& trigger : CatalogoStore::GatilhosDeFase()) {
                perfil->BuildPorId(perfil->Rota(lane)->BuildId)->Fases[0].Gatilho = trigger.Id;
                Step();
                EXPECT_THAT(CutLabels(), IsEmpty()) << trigger.Id;
            }
            ClickTab(Aba::Estrategia);
            EXPECT_THAT(CutLabels(), IsEmpty()) << lane;
        }
        // The catalogues are checked once per language, outside the lane loop, in the editor that
        // the last lane left open.
        ClickTab(Aba::Modulos);
        for (int family = 0; family < std::ssize(ModuleFamilies); ++family) {
            Click(ControlName("editor-module-family", family));
            // The row count differs between families, so the loop runs until a row has no read
            // control.
            for (int row = 0; Has(ControlName("editor-module-read", row)); ++row) {
                Click(ControlName("editor-module-read", row));
                EXPECT_THAT(CutLabels(), IsEmpty());
            }
        }
        ClickTab(Aba::Equipamentos);
        for (int item = 0; item < std::ssize(CatalogoStore::Atual().Itens); ++item) {
            // Controls are numbered by the item's place in the whole catalogue, not on its page. A
            // missing control therefore means that the item is on the next page, and one click
            // must be enough to reach it. Going back from an item's details has to return to the
            // same page for this to hold.
            if (!Has(ControlName("editor-item-read", item))) Click("editor-item-catalog-next");
            Click(ControlName("editor-item-read", item));
            EXPECT_THAT(CutLabels(), IsEmpty());
            Click("editor-item-catalog-back");
        }
        // With the last item read there must be no page left over after it.
        EXPECT_FALSE(IsEnabled("editor-item-catalog-next"));
    }
}

// A 16:9 window keeps the corporation at 22 and the attributes at 20 at least, also where a safe
// area, such as a phone's cut-out, leaves the sheet too narrow for their larger type.
TEST_F(BuildEditor, TheSheetsCorporationAndAttributesKeepTheirSmallestSizeInWideWindows) {
    ProgressionSystem::TrainingRosterEnabled = true;
    Screen::SetResolution(1920, 1080);
    for (const float inset : {0.0f, 200.0f, 400.0f, 560.0f}) {
        // The inset is taken from both sides while the height stays whole: at 560 the area is 1920
        // - 1120 = 800 wide and 1080 high.
        Screen::OverrideSafeArea({inset, 0, 1920 - 2 * inset, 1080});
        for (const TamanhoDaInterface size :
             {TamanhoDaInterface::Compacta, TamanhoDaInterface::Padrao,
              TamanhoDaInterface::Ampliada}) {
            ConfiguracoesJogo::InMemory().Interface = size;
            for (const Textos::Idioma language : {Textos::Idioma::En, Textos::Idioma::PtBr}) {
                Textos::SetAtual(language);
                for (const OperadorDto& operador : CatalogoStore::Atual().Operadores) {
                    SCOPED_TRACE(fmt::format("inset {}, {:.1f}, {}: {}", inset,
                                             ConfiguracoesJogo::FatorInterface(), L("pt", "en"),
                                             operador.Id));
                    perfil->Rota(operador.Rota)->Operador = operador.Id;
                    Open(/*persist=*/false, operador.Rota);
                    const std::string corporation = operador.Corporacao + " / " + operador.Subtipo;
                    // The size checks below run only on labels that are found, so a sheet without
                    // them would pass unnoticed. The count and the flag prevent that, and the
                    // count also fails if an attribute is drawn twice.
                    int attributes = 0;
                    bool corporationShown = false;
                    for (const gui::LabelRecord& label : gui::LastFrame().labels) {
                        // A label whose text is not the whole string can still carry it in its
                        // tooltip, and it counts for the size check all the same.
                        if (label.text == corporation || label.tooltip == corporation) {
                            corporationShown = true;
                            EXPECT_GE(label.size, 22);
                        }
                        for (const char* key : {"attr.vida", "attr.dano", "attr.blindagem",
                                                "attr.isolamento", "attr.carga"}) {
                            if (label.text != Textos::T(key)) continue;
                            ++attributes;
                            EXPECT_GE(label.size, 20) << label.text;
                        }
                    }
                    EXPECT_TRUE(corporationShown);
                    EXPECT_EQ(attributes, 5);
                }
            }
        }
    }
}

// At 16:9 and wider a phase's caption stands 12 units in from its row.
TEST_F(BuildEditor, APhasesCaptionStandsWhereTheLayoutPutsItInAWideWindow) {
    Open(/*persist=*/false);
    screen.PrepararFaseParaCaptura();
    test::ForEachWideSetting([&] {
        Step();
        // Turns layout units into pixels. With a factor of 1 and a height of 1080, a unit is 1080
        // / 941, about 1.15 pixels, so the 12 units come to about 13.8.
        const float scale = ConfiguracoesJogo::FatorInterface() * Screen::Height() / 941;
        // Phases count from one in the text and from zero in control names, so "phase 1" here
        // belongs to editor-phase-select-0 below.
        const std::string caption = Textos::T("editor.deck.phase", 1) + " · ";
        const auto row = std::ranges::find_if(gui::LastFrame().labels, [&](const auto& label) {
            return label.tooltip.starts_with(caption);
        });
        // The iterator is dereferenced next, so a missing label has to stop here. The assertion
        // leaves only the lambda, and the remaining settings still run.
        ASSERT_NE(row, gui::LastFrame().labels.end());
        EXPECT_NEAR(row->rect.x - RectOf("editor-phase-select-0").x, 12 * scale, 0.5f);
    });
}

TEST_F(BuildEditor, PagingEitherWayShowsEveryAbilityOfTheKit) {
    ProgressionSystem::TrainingRosterEnabled = true;
    ConfiguracoesJogo::InMemory().Interface = TamanhoDaInterface::Ampliada;
    // Returns how many abilities never came into view while paging with one button. The list is
    // taken by value, so each call starts from the full kit. Each page is read before the button
    // is tested, or the last page would be missed. The limit of 30 ends the loop if the button
    // never goes dead, and the check after it then fails.
    const auto skippedBy = [](std::string_view button, std::vector<HabilidadeDto> unseen) {
        for (int page = 0; page < 30; ++page) {
            std::erase_if(unseen, [](const auto& ability) { return Shows(ability.Descricao); });
            if (!IsEnabled(button)) break;
            Click(button);
        }
        EXPECT_FALSE(IsEnabled(button));
        return unseen.size();
    };
    for (const int width : {960, 1280}) {
        Screen::SetResolution(width, 720);
        for (const OperadorDto* operador : CatalogoStore::OperadoresDa("Top")) {
            SCOPED_TRACE(operador->Id + " at " + std::to_string(width));
            Top().Operador = operador->Id;
            Open(/*persist=*/false);
            EXPECT_EQ(skippedBy("editor-operator-detail-next", operador->Kit), 0u);
            // Starts on the last page, where the call before it stopped. With the two calls
            // swapped, the button would be dead at once and only the first page would have been
            // read.
            EXPECT_EQ(skippedBy("editor-operator-detail-previous", operador->Kit), 0u);
        }
    }
}

// With an enlarged interface these leave the operator's sheet as short of room as a narrow window.
constexpr test::WindowShape EnlargedWide[] = {{960, 540},   {1280, 720},  {1920, 1080},
                                              {2400, 1080}, {2560, 1080}, {3440, 1440}};

// Wherever its room is short, every operator's sheet either fits its view or scrolls it by at
// least a line of any text that it cuts, at its top and paged to its end: a view that hides only a
// sliver cuts a line and shows no more for scrolling. A compact interface in a very wide window
// leaves the sheet a little short of its view too.
TEST_F(BuildEditor, TheOperatorSheetFitsOrScrollsByAWholeLine) {
    using enum TamanhoDaInterface;
    ProgressionSystem::TrainingRosterEnabled = true;
    // Checks each operator's sheet under whatever window, size and language the caller has set,
    // first at the top and then after paging down. A sheet that fits offers no next page, so the
    // second check then looks at the same view.
    const auto check = [&] {
        for (const OperadorDto& operador : CatalogoStore::Atual().Operadores) {
            SCOPED_TRACE(operador.Id);
            perfil->Rota(operador.Rota)->Operador = operador.Id;
            Open(/*persist=*/false, operador.Rota);
            Step();  // the view takes the sheet's height from the frame before
            EXPECT_THAT(test::CutByASliver("editor-operator-detail"), IsEmpty());
            for (int page = 0; page < 10 && IsEnabled("editor-operator-detail-next"); ++page) {
                Click("editor-operator-detail-next");
            }
            EXPECT_THAT(test::CutByASliver("editor-operator-detail"), IsEmpty()) << "at the end";
        }
    };
    test::ForEachNarrowSetting(check);
    // The same windows are used for both sizes, as the sheet can run short of room at either end
    // of the scale.
    for (const TamanhoDaInterface size : {Ampliada, Compacta}) {
        ConfiguracoesJogo::InMemory().Interface = size;
        for (const test::WindowShape window : EnlargedWide) {
            Screen::SetResolution(window.width, window.height);
            for (const Textos::Idioma language : {Textos::Idioma::En, Textos::Idioma::PtBr}) {
                Textos::SetAtual(language);
                SCOPED_TRACE(fmt::format("{}x{} at size {}", window.width, window.height,
                                         static_cast<int>(size)));
                check();
            }
        }
    }
}

// An enlarged interface leaves a 16:9 or wider window as short of room as a narrow one: there too
// the kit's first card stands under its heading, cut by the view if need be, rather than left out.
TEST_F(BuildEditor, TheKitsFirstCardIsDrawnWithAnEnlargedInterface) {
    ProgressionSystem::TrainingRosterEnabled = true;
    ConfiguracoesJogo::InMemory().Interface = TamanhoDaInterface::Ampliada;
    for (const test::WindowShape window : EnlargedWide) {
        Screen::SetResolution(window.width, window.height);
        for (const Textos::Idioma language : {Textos::Idioma::En, Textos::Idioma::PtBr}) {
            Textos::SetAtual(language);
            for (const OperadorDto& operador : CatalogoStore::Atual().Operadores) {
                SCOPED_TRACE(fmt::format("{} at {}x{}", operador.Id, window.width, window.height));
                perfil->Rota(operador.Rota)->Operador = operador.Id;
                Open(/*persist=*/false, operador.Rota);
                const HabilidadeDto& first = operador.Kit.front();
                // The ultimate's card has a prefix before its name, so the bare name would not
                // match if the kit began with it.
                const std::string name =
                    first.Ultimate ? Textos::T("hab.ult") + first.Nome : first.Nome;
                EXPECT_TRUE(std::ranges::any_of(gui::LastFrame().labels, [&](const auto& label) {
                    const bool named = label.text == name || label.tooltip == name;
                    // Matching text is not enough: some part of the label's box must lie inside
                    // its clip. A card that is partly cut passes, one scrolled wholly out of view
                    // does not.
                    return named && !label.rect.Intersection(label.clip).Empty();
                }));
            }
        }
    }
}

// In a window narrower than 16:9 the sheet is as wide as in a 16:9 one, so that the kit's first
// card stands under its heading, with its whole name, and is not left for the next page.
TEST_F(BuildEditor, TheKitsFirstCardIsInViewInNarrowWindows) {
    ProgressionSystem::TrainingRosterEnabled = true;
    test::ForEachNarrowSetting([&] {
        for (const OperadorDto& operador : CatalogoStore::Atual().Operadores) {
            SCOPED_TRACE(operador.Id);
            perfil->Rota(operador.Rota)->Operador = operador.Id;
            Open(/*persist=*/false, operador.Rota);
            // Taking the front requires that each operator has at least one ability; an empty kit
            // would be undefined behaviour here.
            const HabilidadeDto& first = operador.Kit.front();
            // Stricter than the enlarged case above, where a partly cut name is accepted.
            EXPECT_TRUE(
                test::ShownWhole(first.Ultimate ? Textos::T("hab.ult") + first.Nome : first.Nome));
        }
    });
}

TEST_F(BuildEditor, OpeningReplacesALockedOperatorButWritesNothingUntilThePlayerLeaves) {
    const std::vector<const OperadorDto*> operators = CatalogoStore::OperadoresDa("Top");
    // The second operator is locked in this profile, so the editor has to show the first one in
    // its place.
    Top().Operador = operators[1]->Id;
    const int revision = PerfilStore::RevisaoLocal();
    // Held by reference, so that the entry added when the player leaves can be counted at the end.
    const auto& left = Open();
    EXPECT_TRUE(Shows(NomeCurto(operators[0]->Nome) + " / topo"));
    // Clicking the locked operator must change nothing: the first one is still the choice that
    // gets written on return.
    Click("editor-operator-" + operators[1]->Id);
    Click("editor-library");
    EXPECT_TRUE(screen.ConsumirPedidoBiblioteca());
    // Reading the request also takes it away, so one click opens the library once.
    EXPECT_FALSE(screen.ConsumirPedidoBiblioteca());
    // The profile still names the locked operator although the sheet shows another. Only leaving
    // by the return button writes the replacement.
    EXPECT_EQ(Top().Operador, operators[1]->Id);
    EXPECT_EQ(PerfilStore::RevisaoLocal(), revision);

    ClickAndExpectASave("editor-return");
    EXPECT_THAT(left, SizeIs(1));
    EXPECT_EQ(Top().Operador, operators[0]->Id);
}

TEST_F(BuildEditor, ChoosingAnOperatorOpensItsAutomaticBuild) {
    const BuildSalvaDto& custom = OpenCustom(Aba::Operador);
    // The operator is already chosen, yet the click saves, because it moves the lane from the
    // custom build to the automatic one.
    ClickAndExpectASave("editor-operator-" + custom.Operador);
    EXPECT_EQ(Top().BuildId, PerfilDto::IdPadrao(custom.Operador));

    Top().BuildId = custom.Id;
    // The build was switched in the profile and not by a click, so the editor has to reload its
    // selection before the next frame can show it.
    screen.RecarregarSelecao();
    Step();
    EXPECT_TRUE(Shows("Muralha · PERSONALIZADA"));
}

TEST_F(BuildEditor, TheTrainingSquadIsEditedWithoutSaving) {
    ProgressionSystem::TrainingRosterEnabled = true;
    // Starts from an empty profile, and opening must leave its squad empty even though the editor
    // has operators to show.
    perfil = std::make_shared<PerfilDto>();
    const int revision = PerfilStore::RevisaoLocal();
    Open(/*persist=*/false);
    EXPECT_THAT(perfil->Equipe, IsEmpty());

    const std::string second = CatalogoStore::OperadoresDa("Top")[1]->Id;
    Click("editor-operator-" + second);
    ClickTab(Aba::Protocolo);
    Click("editor-duplicate");
    Click("editor-protocol-0");
    Click("editor-back");
    EXPECT_TRUE(Shows("Ajustes temporários de treino."));
    // The edits do reach the profile in memory, as resolving it shows. What must not move is the
    // store's revision.
    EXPECT_EQ(perfil->Resolver().Operadores.at(0).Operador, second);
    EXPECT_NE(perfil->Resolver().Operadores.at(0).Protocolo, "");
    EXPECT_EQ(PerfilStore::RevisaoLocal(), revision);
}

TEST_F(BuildEditor, AnAutomaticBuildIsProtectedUntilItIsDuplicatedUnderAFreeName) {
    std::string erro;
    // Takes the name "variante 2" beforehand, so that the duplicate made below has to move on to
    // "variante 3".
    perfil->Duplicar(Top().Operador, PerfilDto::NomePadrao, "variante 2", erro);
    Open();
    for (int tab = 0; tab < BuildEditorUI::TabCount; ++tab) {
        ClickTab(static_cast<Aba>(tab));
        EXPECT_EQ(Has("editor-duplicate"), tab != 0) << tab;
    }
    // Tab numbers just below and just above the valid range must be ignored. The loop ended on the
    // last tab, and the protocol control found at the end shows that it is still open.
    screen.TrocarAba(-1);
    screen.TrocarAba(BuildEditorUI::TabCount);
    ClickAndExpectASave("editor-duplicate");
    EXPECT_EQ(Top().Build, "variante 3");
    EXPECT_TRUE(Has("editor-protocol-0"));
}

TEST_F(BuildEditor, WithoutStableIdsOnlyTheQueueCanBeStartedFromAnAutomaticBuild) {
    TurnStableIdsOff();
    Open();
    // Gear comes last because the item is added from that tab right after the loop. It has no
    // duplicate button, since adding to the queue makes the new build by itself.
    for (const Aba tab : {Aba::Modulos, Aba::Personalidade, Aba::Estrategia, Aba::Equipamentos}) {
        ClickTab(tab);
        EXPECT_EQ(Has("editor-duplicate"), tab != Aba::Equipamentos);
    }
    Click("editor-item-add-1");
    EXPECT_THAT(perfil->BuildPorId(Top().BuildId)->OrdemDeCompra, ElementsAre(ItemName(1)));
    EXPECT_TRUE(Shows("Sua fila agora vive em variante 1."));
    // The notice about the new build is temporary; once it has run out, the usual saved notice
    // takes its place.
    StepSeconds(3.6);
    EXPECT_TRUE(Shows("Ajustes salvos automaticamente."));

    Click("editor-library");
    // Without stable ids the library button makes no request to leave the editor, and the builds
    // are listed inside it instead.
    EXPECT_FALSE(screen.ConsumirPedidoBiblioteca());
    ExpectFitsEveryWindow("editor-legacy");
    ClickAndExpectASave("editor-legacy-new");
    EXPECT_EQ(Top().Build, "variante 2");
    // The new build is not blank: it comes with the one item queued in the build it was made from.
    EXPECT_THAT(perfil->BuildPorId(Top().BuildId)->OrdemDeCompra, SizeIs(1));
    Click("editor-library");
    ClickAndExpectASave("editor-legacy-build-0");
    EXPECT_EQ(Top().Build, "padrão");
}

TEST_F(BuildEditor, WhatTheProfileRefusesIsShownInPlaceOfTheSavedNotice) {
    BuildSalvaDto& build = OpenCustom(Aba::Equipamentos);
    // Fills the queue exactly to its limit, so that a single further item is refused.
    build.OrdemDeCompra.assign(PerfilLimites::OrdemDeCompra, ItemName(0));
    Click("editor-item-add-0");
    EXPECT_TRUE(Shows(PerfilRecusa::FilaCheia));

    // The doctrine is one character too long while the click below changes the protocol, so an
    // edit is refused even when the fault lies in a field that it does not touch.
    build.Doutrina.assign(PerfilLimites::Texto + 1, 'x');
    ClickTab(Aba::Protocolo);
    Click("editor-protocol-0");
    EXPECT_TRUE(Shows(PerfilRecusa::TextoLongo));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

// Covers two kinds of stored list. Three entries stand for one module per family, and each fills
// its family's ten slots, an empty one leaving them empty. Other lengths are padded or cut to 30.
TEST(ModuleSlots, AnyStoredLengthBecomesThirty) {
    BuildSalvaDto build;
    build.Modulos = {"a", "", "c"};
    NormalizarModulos(build);
    EXPECT_EQ(ContarModulo(build, 0, "a"), 10);
    EXPECT_EQ(ContarNaCor(build, 1), 0);
    EXPECT_EQ(ContarModulo(build, 2, "c"), 10);

    for (const int length : {0, 12, 31}) {
        build.Modulos.assign(length, "a");
        NormalizarModulos(build);
        EXPECT_THAT(build.Modulos, SizeIs(30));
        // The second family holds slots 10 to 19. A list of 12 leaves 2 modules in it, one of 31
        // fills all 10, and an empty one gives 0 where the bare subtraction would give -10.
        EXPECT_EQ(ContarNaCor(build, 1), Clamp(length - 10, 0, 10));
    }
}

TEST_F(BuildEditor, ModulesFillTheirFamilyFromTheFrontAndLeaveItFromTheBack) {
    const BuildSalvaDto& build = OpenCustom(Aba::Modulos);
    const std::vector<const ModuloDto*> green = CatalogoStore::ModulosDa("Verde");
    const std::string a = green[0]->Nome;
    const std::string b = green[4]->Nome;
    Click("editor-module-family-1");
    EXPECT_FALSE(IsEnabled("editor-module-less-0"));
    for (const char* control : {"more-0", "more-4", "more-0", "more-4", "less-0"}) {
        ClickAndExpectASave(ControlName("editor-module", control));
    }
    // The span covers slots 9 to 14, and this family starts at slot 10. The clicks store a, b, a,
    // b there, and removing a takes the later one, from slot 12. The gap stays open and the b
    // after it does not move up.
    EXPECT_THAT(std::span(build.Modulos).subspan(9, 6), ElementsAre("", a, b, "", b, ""));

    // Three slots are in use, so seven more fill the family: the first goes into the gap and the
    // others follow the last b.
    for (int i = 0; i < 7; ++i) Click("editor-module-more-1");
    EXPECT_TRUE(Shows("blindagem 10/10"));
    EXPECT_FALSE(IsEnabled("editor-module-more-0"));

    Open();
    ClickTab(Aba::Modulos);
    EXPECT_TRUE(Shows(a)) << "the family outlasts the opening";
}

TEST_F(BuildEditor, TheQueueIsFilledReorderedAndEmptied) {
    const BuildSalvaDto& build = OpenCustom(Aba::Equipamentos);
    ClickAndExpectASave("editor-item-add-0");
    // A lone item is both first and last, so it can move neither way.
    EXPECT_FALSE(IsEnabled("editor-queue-up-0") || IsEnabled("editor-queue-down-0"));
    Click("editor-item-read-1");
    // Adding from the item's details is the second way into the queue and must save just as the
    // catalogue's own button does.
    ClickAndExpectASave("editor-item-detail-add");
    ClickAndExpectASave("editor-queue-up-1");
    EXPECT_THAT(build.OrdemDeCompra, ElementsAre(ItemName(1), ItemName(0)));
    ClickAndExpectASave("editor-queue-down-0");
    // The queue is back to item 0, item 1 after the move down, so removing the first row leaves
    // item 1.
    ClickAndExpectASave("editor-queue-remove-0");
    EXPECT_THAT(build.OrdemDeCompra, ElementsAre(ItemName(1)));
    ClickAndExpectASave("editor-queue-remove-0");
    EXPECT_TRUE(Has("editor-queue-empty-0"));
}

TEST_F(BuildEditor, TheQueueAlwaysComesToRestOnWholeRows) {
    ConfiguracoesJogo::InMemory().Interface = TamanhoDaInterface::Ampliada;
    OpenCustom(Aba::Equipamentos).OrdemDeCompra.assign(7, ItemName(0));
    Step();
    // The place of the first row at rest. The rows that later come to the top are compared with
    // it.
    const float top = RectOf("editor-queue-remove-0").y;
    const Rect view = RectOf("editor-queue");
    const Vec2 middle = view.Center();
    ASSERT_FALSE(Has("editor-queue-remove-1")) << "one row fills the view";

    Wheel(middle, -1);
    EXPECT_FALSE(Has("editor-queue-remove-0"));
    EXPECT_NEAR(RectOf("editor-queue-remove-1").y, top, 0.1);
    // The drag covers 0.7 of the view, which is not a whole row, so the queue has to settle on row
    // 2 by itself.
    Drag(middle, middle - Vec2(0, 0.7f * view.height));
    EXPECT_NEAR(RectOf("editor-queue-remove-2").y, top, 0.1);
    // Far more than the queue can scroll: it stops with its last row, number 6 of seven, in the
    // same place as the first.
    Wheel(middle, -20);
    EXPECT_NEAR(RectOf("editor-queue-remove-6").y, top, 0.1);
}

TEST_F(BuildEditor, PhasesStartFromTheBuildsWeightsAndStopAtThree) {
    const BuildSalvaDto& build = OpenCustom(Aba::Personalidade);
    // Changes one weight from 50 to 51 before any phase exists, so that phases copying the build's
    // weights can be told from phases starting at a plain 50.
    ClickAndExpectASave("editor-weights-5-more");
    ClickTab(Aba::Fases);
    for (int i = 0; i < 3; ++i) ClickAndExpectASave("editor-phase-add");
    EXPECT_FALSE(Has("editor-phase-add"));
    // The phase added last is the selected one, so this lowers the third phase and leaves the
    // build's own weights alone.
    ClickAndExpectASave("editor-phase-weight-0-less");
    EXPECT_THAT(build.Personalidade, ElementsAre(50, 50, 50, 50, 50, 51));
    EXPECT_THAT(build.Fases[2].Personalidade, ElementsAre(49, 50, 50, 50, 50, 51));

    ClickAndExpectASave("editor-phase-remove-0");
    ClickAndExpectASave("editor-phase-weight-0-less");
    // The third phase, already at 49, has moved to index 1. The selection moved with it, so one
    // more click gives 48.
    EXPECT_EQ(build.Fases.at(1).Personalidade[0], 48) << "the selection is the last that remains";
    EXPECT_TRUE(Has("editor-phase-add"));
    // The later phase goes first, because removing index 0 would leave no phase at index 1.
    Click("editor-phase-remove-1");
    Click("editor-phase-remove-0");
    EXPECT_FALSE(Has("editor-trigger-picker"));
}

TEST_F(BuildEditor, AThresholdStaysWithinItsTrigger) {
    BuildSalvaDto& build = OpenCustom(Aba::Fases);
    // A stored trigger that the catalogue does not know is shown as invalid, and its threshold
    // cannot be raised.
    build.Fases = {{.Gatilho = "retired", .Valor = 1000, .Personalidade = {}}};
    Step();
    EXPECT_TRUE(Shows("FASE 1 · GATILHO INVÁLIDO"));
    EXPECT_FALSE(IsEnabled("editor-phase-threshold-more"));

    for (const GatilhoFaseDto& trigger : CatalogoStore::GatilhosDeFase()) {
        // Put far too high again for each trigger, so that choosing the trigger has to bring the
        // value down to its maximum.
        build.Fases[0].Valor = 1000;
        Click("editor-trigger-picker");
        ClickAndExpectASave("editor-trigger-" + trigger.Id);
        EXPECT_EQ(build.Fases[0].Valor, trigger.Maximo);
        EXPECT_FALSE(IsEnabled("editor-phase-threshold-more"));
        Click("editor-phase-threshold-less");
        // Lowering stops at 1. A maximum of 40 gives 39 and the label ends in " 39"; a maximum of
        // 1 stays at 1, and the label is then the trigger's name without a number.
        const int lowered = std::max(1, trigger.Maximo - 1);
        const std::string number = trigger.Maximo < 2 ? "" : " " + std::to_string(lowered);
        EXPECT_THAT(Labels(), Contains(trigger.Nome + number));
    }
}

TEST_F(BuildEditor, TacticalModulesFollowTheUnlockedSlots) {
    const BuildSalvaDto& build = OpenCustom(Aba::Estrategia);
    const std::string first = CatalogoStore::ModulosTaticos()[0].Id;
    const std::string second = CatalogoStore::ModulosTaticos()[1].Id;
    const std::string doctrine = CatalogoStore::DoutrinasDa("Top").back()->Id;
    ClickAndExpectASave("editor-doctrine-" + doctrine);
    EXPECT_EQ(build.Doutrina, doctrine);
    // No slot is unlocked yet, so the click must leave the list empty.
    Click("editor-tactical-" + first);
    EXPECT_THAT(build.ModulosTaticos, IsEmpty());
    EXPECT_TRUE(Shows("Todos os espaços liberados"));

    // One slot, with the next one at 300 XP. The second module takes the slot, which blocks the
    // first.
    SetMastery(1, 300);
    ClickAndExpectASave("editor-tactical-" + second);
    EXPECT_FALSE(IsEnabled("editor-tactical-" + first));
    EXPECT_TRUE(Shows("Próximo espaço: 300 XP"));

    SetMastery(2, 0);
    Click("editor-tactical-" + first);
    // Modules are kept in the order in which they were chosen, not in that of the catalogue.
    EXPECT_THAT(build.ModulosTaticos, ElementsAre(second, first));
    EXPECT_TRUE(Shows("Todos os espaços liberados"));

    SetMastery(0, 100);
    // With no slots left, a module chosen earlier can still be taken out, and the other one stays.
    ClickAndExpectASave("editor-tactical-" + second);
    EXPECT_THAT(build.ModulosTaticos, ElementsAre(first));
}

TEST_F(BuildEditor, AProtocolIsReplacedByAnotherAndClearedByItself) {
    const BuildSalvaDto& build = OpenCustom(Aba::Protocolo);
    ClickAndExpectASave("editor-protocol-0");
    ClickAndExpectASave("editor-protocol-3");
    // A protocol is stored by its name, whereas doctrines and tactical modules are stored by id.
    EXPECT_EQ(build.Protocolo, CatalogoStore::Atual().Protocolos[3].Nome);
    // A click on the protocol already chosen clears it to an empty string, and this counts as a
    // change to save.
    ClickAndExpectASave("editor-protocol-3");
    EXPECT_EQ(build.Protocolo, "");
}

}  // namespace
}  // namespace kvr
