// The edits of a build's item purchase queue. The sentences have no accents, and the screens know
// them as they are.
#include <algorithm>

#include "base/text.h"
#include "contract/perfil.h"
#include "contract/perfil_codec.h"

namespace kvr {
namespace {

using Queue = std::vector<std::string>;

constexpr const char* BadPosition = "Posicao invalida na fila.";

// Sets `erro` to the sentence unless the condition holds.
bool Require(bool condition, const char* sentence, std::string& erro) {
    // Success clears the text, so `erro` tells the outcome of the latest check only.
    erro = condition ? "" : sentence;
    return condition;
}

// Gives the build that an edit may change, or null with the reason in `erro`. The && matters: the
// second check reads build->Kind, so it may run only once the first has ruled out null.
BuildRef TryEditableBuild(const PerfilDto& perfil, std::string_view buildId, std::string& erro) {
    const BuildRef build = perfil.BuildPorId(buildId);
    const bool editable = Require(build != nullptr, "Build nao encontrada.", erro) &&
                          Require(build->Kind != BuildKind::Automatic,
                                  "A build automatica nao pode ser editada.", erro);
    return editable ? build : nullptr;
}

// A null catalogue contains nothing and a blank name is never found. Names must match exactly,
// including case.
bool CatalogContains(const Catalogo* catalogo, std::string_view itemName) {
    return catalogo && !IsBlank(itemName) &&
           std::any_of(catalogo->Itens.begin(), catalogo->Itens.end(),
                       [&](const ItemDto& item) { return item.Nome == itemName; });
}

// Takes 64 bits so that MoveItem can pass a sum that would not fit an int. An index equal to the
// size is outside.
bool Holds(const Queue& queue, std::int64_t index) {
    return index >= 0 && index < std::ssize(queue);
}

// Stamps the queue with the catalogue revision that QueueNeedsReview later compares; without a
// catalogue the stamp is 0.
void TouchQueue(BuildSalvaDto& build, const Catalogo* catalogo) {
    build.CatalogVersion = catalogo ? catalogo->Revisao : 0;
    build.AtualizadaEmUnixMs = PerfilDto::AgoraUnixMs();
}

// Returns the place, or -1 when the longer queue would not fit the profile's record.
int Insert(PerfilDto& perfil, BuildSalvaDto& build, int place, std::string item,
           const Catalogo* catalogo, std::string& erro) {
    Queue& queue = build.OrdemDeCompra;
    // The item goes in before the check because Recusa measures the whole profile, so `build` must
    // be one of the builds of `perfil`. With 4096 items queued, the 4097th is inserted, refused
    // and erased again.
    const auto inserted = queue.insert(queue.begin() + place, std::move(item));
    erro = PerfilCodec::Recusa(perfil);
    if (!erro.empty()) {
        // Recusa only reads the profile, so the iterator is still valid and the erase restores the
        // old order. The stamps have not been touched yet.
        queue.erase(inserted);
        return -1;
    }
    TouchQueue(build, catalogo);
    return place;
}

}  // namespace

// Copies the queue as it is now, so it has to be taken before the edit that UndoMutation should
// revert. An unknown id still gives a snapshot, but undoing it then fails on the missing build.
QueueMutationSnapshot PerfilDto::QueueSnapshot(std::string_view buildId) const {
    QueueMutationSnapshot snapshot{.BuildId = std::string(buildId)};
    if (const BuildRef build = BuildPorId(buildId)) {
        snapshot.OrdemDeCompra = build->OrdemDeCompra;
        snapshot.CatalogVersion = build->CatalogVersion;
    }
    return snapshot;
}

// Appends to the end of the queue. `position` stays -1 through each refusal, which is also how the
// result is decided.
bool PerfilDto::AddItem(std::string_view buildId, std::string_view itemName,
                        const Catalogo* catalogo, int& position, std::string& erro) {
    position = -1;
    const BuildRef build = TryEditableBuild(*this, buildId, erro);
    if (build &&
        Require(CatalogContains(catalogo, itemName), "Item inexistente no catalogo atual.", erro)) {
        const int end = static_cast<int>(build->OrdemDeCompra.size());
        position = Insert(*this, *build, end, std::string(itemName), catalogo, erro);
    }
    return position >= 0;
}

bool PerfilDto::DuplicateItem(std::string_view buildId, int index, const Catalogo* catalogo,
                              int& position, std::string& erro) {
    position = -1;
    const BuildRef build = TryEditableBuild(*this, buildId, erro);
    if (!build || !Require(Holds(build->OrdemDeCompra, index), BadPosition, erro)) return false;
    const std::string& item = build->OrdemDeCompra[static_cast<std::size_t>(index)];
    if (Require(CatalogContains(catalogo, item), "O item nao existe no catalogo atual.", erro)) {
        // The copy lands right behind its source: duplicating index 2 puts it at 3. Insert takes
        // the item by value, so the reference into the queue has been copied before the insertion
        // can move the storage.
        position = Insert(*this, *build, index + 1, item, catalogo, erro);
    }
    return position >= 0;
}

bool PerfilDto::RemoveItem(std::string_view buildId, int index, const Catalogo* catalogo,
                           std::string& erro) {
    const BuildRef build = TryEditableBuild(*this, buildId, erro);
    if (!build || !Require(Holds(build->OrdemDeCompra, index), BadPosition, erro)) return false;
    // No trial write and no catalogue lookup are needed: removal only shortens the record, and an
    // item that has left the catalogue can still be taken out.
    build->OrdemDeCompra.erase(build->OrdemDeCompra.begin() + index);
    TouchQueue(*build, catalogo);
    return true;
}

bool PerfilDto::MoveItem(std::string_view buildId, int index, int delta, std::string& erro) {
    const BuildRef build = TryEditableBuild(*this, buildId, erro);
    if (!build) return false;
    Queue& queue = build->OrdemDeCompra;
    // Widened before adding, so an extreme delta cannot overflow and is refused as out of range.
    const std::int64_t target = std::int64_t{index} + delta;
    if (!Require(Holds(queue, index) && Holds(queue, target), "Movimento invalido na fila.",
                 erro)) {
        return false;
    }
    std::string item = std::move(queue[static_cast<std::size_t>(index)]);
    queue.erase(queue.begin() + index);
    // `target` is the place in the finished queue, so it needs no correction after the erase.
    // Moving index 0 of A B C D by 2 leaves B C D, and inserting at 2 gives B C A D.
    queue.insert(queue.begin() + target, std::move(item));
    // CatalogVersion stays as it was, since reordering checks nothing against a catalogue.
    build->AtualizadaEmUnixMs = AgoraUnixMs();
    return true;
}

bool PerfilDto::UndoMutation(const std::optional<QueueMutationSnapshot>& snapshot,
                             std::string& erro) {
    if (!Require(snapshot.has_value(), "Nao existe alteracao para desfazer.", erro)) return false;
    const BuildRef build = TryEditableBuild(*this, snapshot->BuildId, erro);
    if (!build) return false;
    // Queue and catalogue revision go back together, so QueueNeedsReview judges the restored items
    // by their own revision. The update time moves forward instead, as undoing is itself an edit.
    build->OrdemDeCompra = snapshot->OrdemDeCompra;
    build->CatalogVersion = std::max(snapshot->CatalogVersion, 0);
    build->AtualizadaEmUnixMs = AgoraUnixMs();
    return true;
}

bool PerfilDto::QueueNeedsReview(std::string_view buildId, const Catalogo* catalogo) const {
    const BuildRef build = BuildPorId(buildId);
    // Without a build or a catalogue nothing can be confirmed, so the answer is yes. An empty
    // queue needs no review whatever its revision.
    if (!build || !catalogo) return true;
    const Queue& queue = build->OrdemDeCompra;
    if (queue.empty()) return false;
    // Equal revisions are not enough: AddItem checks only the new item but stamps the whole queue,
    // so older entries may be absent from that catalogue.
    return build->CatalogVersion != catalogo->Revisao ||
           !std::all_of(queue.begin(), queue.end(),
                        [&](const std::string& item) { return CatalogContains(catalogo, item); });
}

}  // namespace kvr
