// The editor's state: which build is open, and what happens to the profile when it changes.
#include "client/build-editing/build_editor_ui.h"

#include <utility>

#include "client/build-editing/editor_kit.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/core/stores/product_telemetry.h"
#include "client/core/stores/progression_system.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "contract/perfil_codec.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

constexpr double ToastSeconds = 3.5;
// A scroll offset that stands for the end, so that the content need not be measured.
constexpr float PastAnyContent = 100000;

// Keeps the stored operator when it is usable, and also when no other is.
std::string UsableOperator(const std::string& stored, std::string_view rota) {
    if (!stored.empty() && ProgressionSystem::IsHeroUnlocked(stored)) return stored;
    // The first unlocked operator in the catalogue's order for this route wins.
    for (const OperadorDto* candidate : CatalogoStore::OperadoresDa(rota)) {
        if (ProgressionSystem::IsHeroUnlocked(candidate->Id)) return candidate->Id;
    }
    return stored;
}

}  // namespace

// Starts a fresh session on a profile shared with the caller. The operator has to be settled
// before RecarregarSelecao, because the open build is looked up under it. A null profile is
// accepted here, but Desenhar then draws nothing.
void BuildEditorUI::Abrir(std::shared_ptr<PerfilDto> perfilAlvo, std::string rotaAlvo,
                          bool persistirAlteracoes) {
    perfil = std::move(perfilAlvo);
    rota = std::move(rotaAlvo);
    persistir = persistirAlteracoes;

    const EscolhaDeRotaDto* choice = perfil ? perfil->Rota(rota) : nullptr;
    operador = UsableOperator(choice ? choice->Operador : "", rota);
    // These defaults stand when the profile has no choice for the route; otherwise
    // RecarregarSelecao replaces them.
    buildAbertaId.clear();
    buildAberta = PerfilDto::NomePadrao;
    RecarregarSelecao();

    TrocarAba(0);
    scrollFila = scrollAbas = Vec2(0);
    mostrarBuildsLegado = false;
    pediuBiblioteca = false;
    Aberto = true;
}

// Returns true in the frame in which the user leaves, after the selection has been written to the
// profile. Aberto is not changed here.
bool BuildEditorUI::Desenhar() {
    if (!Aberto || !perfil || !deck.Ready()) return false;

    // Decided before the frame is made, since the frame's style depends on it. The comparison
    // relies on the order of the Aba values: tabs after Equipamentos get the generic frame.
    const bool approved =
        aba <= Aba::Equipamentos && !mostrarBuildsLegado && !Protected(*BuildAtual());
    const DeckFrame frame({.referenceStyle = approved});
    deck.Begin(frame);
    const Rect page = frame.SafeArea().Inset(20, 16);
    const bool leaving = approved ? DrawApprovedFrame(page) : DrawGenericFrame(page);
    if (leaving) {
        Aplicar();
        SalvarSeNecessario();
    }
    return leaving;
}

bool BuildEditorUI::ConsumirPedidoBiblioteca() {
    // Reading the request also clears it, so one request is reported once.
    return std::exchange(pediuBiblioteca, false);
}

// The stored id and name are only a starting point: BuildAtual resolves them, and OpenBuild then
// overwrites both with those of the build that was found.
void BuildEditorUI::RecarregarSelecao() {
    if (!perfil) return;
    if (const EscolhaDeRotaDto* choice = perfil->Rota(rota)) {
        buildAbertaId = choice->BuildId;
        buildAberta = choice->Build;
    }
    OpenBuild(*BuildAtual());
}

// An index outside the tabs is ignored. Measurements and scroll offsets belong to the tab being
// left, so they are reset along with what was being read.
void BuildEditorUI::TrocarAba(int indice) {
    if (indice < 0 || indice >= TabCount) return;
    aba = static_cast<Aba>(indice);
    alinharAba = true;
    alturaDetalhe = UnmeasuredDetailHeight;
    StopReading();
    scrollPrincipal = scrollDetalhe = Vec2(0);
}

void BuildEditorUI::PrepararFaseParaCaptura() {
    // Must come first, because Protected depends on the current tab.
    TrocarAba(static_cast<int>(Aba::Fases));
    if (!perfil) return;
    if (Protected(*BuildAtual())) Duplicate(PerfilDto::NomePadrao);
    // Looked up after the duplication, which may have changed the open build.
    const BuildRef build = BuildAtual();
    // AppendPhase runs only when the build has no phases yet; either way the first one ends up
    // selected, unless the append fails.
    if (!build->Fases.empty() || AppendPhase(*build)) faseSelecionada = 0;
}

void BuildEditorUI::RolarGatilhosParaCaptura(bool fim) {
    scrollDetalhe = {0, fim ? PastAnyContent : 0};
}

void BuildEditorUI::MostrarModuloParaCaptura() {
    for (const ModuleFamily& family : ModuleFamilies) {
        const std::vector<const ModuloDto*> modules = CatalogoStore::ModulosDa(family.column);
        // Stops at the first family that has a module, so empty families are passed over.
        if (!modules.empty()) return Read(editor::ModuleKind, modules.front()->Nome);
    }
}

void BuildEditorUI::MostrarItemParaCaptura() {
    const std::vector<ItemDto>& items = CatalogoStore::Atual().Itens;
    if (!items.empty()) Read(editor::ItemKind, items.front().Nome);
}

// Needs a profile; the methods here that call it check for one first.
BuildRef BuildEditorUI::BuildAtual() const {
    return perfil->ResolverBuild(operador, buildAbertaId, buildAberta);
}

const OperadorDto* BuildEditorUI::OperadorAtual() const {
    CatalogoStore::Atual();  // a lookup alone would not notice a change of language
    return CatalogoStore::Operador(operador);
}

// Only automatic builds can be protected, and not on the operator tab. On the equipment tab the
// feature flag decides; on the remaining tabs an automatic build is protected.
bool BuildEditorUI::Protected(const BuildSalvaDto& build) const {
    if (build.Kind != BuildKind::Automatic || aba == Aba::Operador) return false;
    // Without the library, the equipment tab makes a build of its own for the first item.
    return aba != Aba::Equipamentos || ProductFeatureFlags::BuildStableIdsV1();
}

void BuildEditorUI::OpenBuild(const BuildSalvaDto& build) {
    buildAberta = build.Nome;
    buildAbertaId = build.Id;
}

// Writes the open operator and build into the profile's choice for this route, adding an entry if
// there is none. The entry is replaced whole, so a field not named here returns to its default.
void BuildEditorUI::Aplicar() {
    if (!perfil) return;
    EscolhaDeRotaDto* choice = perfil->Rota(rota);
    if (!choice) choice = &perfil->Equipe.emplace_back();
    *choice = {.Rota = rota, .Operador = operador, .BuildId = buildAbertaId, .Build = buildAberta};
    SalvarSeNecessario();
}

void BuildEditorUI::SalvarSeNecessario() {
    // Without `persistir` the change stays in the shared profile and no save is attempted. A
    // failed save becomes a notice.
    if (persistir && !PerfilStore::Salvar()) Avisar(PerfilCodec::Recusa(*perfil));
}

// A new notice replaces the previous one and restarts the time: raised at 10.0, it shows until
// 13.5.
void BuildEditorUI::Avisar(std::string_view mensagem) {
    avisoFila = ProfileRefusalText(mensagem);
    avisoFilaAte = Time::Unscaled() + ToastSeconds;
}

const std::string& BuildEditorUI::StatusLine() const {
    // An expired notice keeps its text; the time check is what hides it.
    if (!avisoFila.empty() && Time::Unscaled() < avisoFilaAte) return avisoFila;
    return Textos::T(persistir ? "editor.deck.saved" : "editor.deck.training");
}

std::string BuildEditorUI::FreeVariantName() {
    // Counting starts at the number of builds the operator has: with 2 builds the first name tried
    // carries 2, then 3, until one is free.
    for (std::size_t number = perfil->BuildsDe(operador).size();; ++number) {
        std::string name = Textos::T("editor.variante", number);
        if (!perfil->Build(operador, name)) return name;
    }
}

void BuildEditorUI::Duplicate(std::string sourceName) {
    std::string erro;
    const BuildRef copy =
        perfil->Duplicar(operador, std::move(sourceName), FreeVariantName(), erro);
    // On refusal the open build stays as it was and nothing is applied.
    if (!copy) return Avisar(erro);
    OpenBuild(*copy);
    Aplicar();
}

void BuildEditorUI::AdicionarAFila(std::string_view itemName) {
    if (!perfil || itemName.empty()) return;
    std::string erro;
    BuildRef build = BuildAtual();
    // An automatic build does not take the item itself: a build is created, opened and applied
    // first, and the item goes into that one.
    if (build->Kind == BuildKind::Automatic) {
        build = perfil->CriarBuild(operador, buildAbertaId, FreeVariantName(), erro);
        if (!build) return Avisar(erro);
        OpenBuild(*build);
        Aplicar();
        Avisar(Textos::T("editor.buildCriadaParaFila", build->Nome));
    }
    int position = 0;
    // If the item is refused, a build created above stays open and applied, and the refusal
    // replaces the notice about its creation.
    if (!perfil->AddItem(build->Id, itemName, &CatalogoStore::Atual(), position, erro)) {
        return Avisar(erro);
    }
    SalvarSeNecessario();
}

void BuildEditorUI::Read(std::string_view kind, std::string_view name) {
    tipoOlhado = kind;
    olhando = name;
}

}  // namespace kvr
