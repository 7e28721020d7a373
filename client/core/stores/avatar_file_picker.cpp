/*
 * Runs one picture choice at a time. TentarEscolher stores the callbacks in a single static
 * record, opens the system dialog and starts a routine that polls it once a frame. The chosen file
 * is read under the avatar store's size limit and copied to a temporary folder, and the callback
 * gets the path of that copy. A running pick ends through Conclude, which empties the record
 * before a callback runs, so no pick is answered twice.
 */
#include "client/core/stores/avatar_file_picker.h"

#include <filesystem>
#include <utility>

#include "base/crypto.h"
#include "base/error.h"
#include "base/scope_exit.h"
#include "client/core/stores/avatar_local_store.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/app/image_dialog.h"
#include "platform/app/process.h"
#include "platform/app/routine.h"
#include "platform/io/files.h"

namespace kvr {
namespace {

namespace fs = std::filesystem;

constexpr const char* LaunchFailed = "launch_failed";
constexpr const char* ReadFailed = "read_failed";

struct Pick {
    AvatarFilePicker::Escolhido aoEscolher;
    AvatarFilePicker::Cancelado aoCancelar;
    AvatarFilePicker::Falhou aoFalhar;
    RoutineHandle watch;
};

// Empty while no pick is running.
Pick& Running() {
    static Pick pick;
    return pick;
}

// Ends the pick before any callback runs, so that a callback may start the next one.
Pick Conclude() {
    Running().watch.Stop();
    // Leaves an empty record, so a second conclusion finds no callbacks and calls nothing.
    return std::exchange(Running(), {});
}

std::string CopiesFolder() {
    return Process::TemporaryFolder() + "/kvr-avatar-picker/";
}

// Only inside the folder of copies: any other path may be the player's own picture.
void RemoveTemporaryCopy(const std::string& path) {
    std::error_code ignored;
    // Canonical paths have links and ".." resolved, so a path cannot merely look as if it were
    // inside the folder.
    const std::string folder = fs::canonical(CopiesFolder(), ignored);
    const std::string file = fs::canonical(path, ignored);
    // An empty folder, left by a failed lookup, would make the prefix "/" and match every absolute
    // path. The added slash also keeps out a neighbour such as "kvr-avatar-picker-old".
    if (!folder.empty() && file.starts_with(folder + '/')) fs::remove(path, ignored);
}

void ConcludeWithCopyOf(const std::string& original) {
    Bytes bytes;
    // Checks only that the file can be read and is not too large; whether it is a picture is left
    // to the import.
    const ProblemaDeAvatar problema = AvatarLocalStore::LerArquivo(original, bytes);
    if (problema != ProblemaDeAvatar::Nenhum) {
        const bool tooLarge = problema == ProblemaDeAvatar::ArquivoMuitoGrande;
        return AvatarFilePicker::ConcluirFalha(tooLarge ? "too_large" : ReadFailed);
    }
    const std::string copy = CopiesFolder() + RandomId();
    try {
        WriteFileAtomically(copy, bytes, FileAccess::OwnerOnly);
    } catch (const IoError&) {
        return AvatarFilePicker::ConcluirFalha(ReadFailed);
    }
    AvatarFilePicker::ConcluirEscolhido(copy);
}

// Lasts as long as the pick, and takes the dialog with it when it is stopped.
Routine Watch(std::unique_ptr<ImageDialog> dialog) {
    std::optional<ImageDialog::Answer> answer;
    while (!answer) {
        // Waiting before the first poll keeps the promise that callbacks come in a later frame,
        // after TentarEscolher has returned.
        co_await NextFrame();
        answer = dialog->Poll();
    }
    switch (answer->outcome) {
        case ImageDialog::Outcome::Chosen: ConcludeWithCopyOf(answer->path); break;
        case ImageDialog::Outcome::Cancelled: AvatarFilePicker::ConcluirCancelado(); break;
        case ImageDialog::Outcome::Failed: AvatarFilePicker::ConcluirFalha(LaunchFailed); break;
    }
}

}  // namespace

bool AvatarFilePicker::EmAndamento() {
    return static_cast<bool>(Running().watch);
}

bool AvatarFilePicker::TentarEscolher(Escolhido escolhido, Cancelado cancelado, Falhou falhou) {
    if (EmAndamento()) {
        // Answers the new caller only; the running pick keeps its own callbacks.
        if (falhou) falhou("busy");
        return false;
    }
    // Stored before the dialog opens, so that a failed launch can reach the caller through
    // ConcluirFalha.
    Running() = {std::move(escolhido), std::move(cancelado), std::move(falhou)};
    auto dialog = ImageDialog::Open(L("Escolha uma foto de perfil", "Choose a profile picture"));
    if (!dialog) {
        ConcluirFalha(LaunchFailed);
        return false;
    }
    // Static, because the routine must live on after this call returns.
    static RoutineGroup routines;
    routines.Start(Watch(std::move(dialog)), Running().watch);
    return true;
}

void AvatarFilePicker::ConcluirEscolhido(const std::string& caminho) {
    if (caminho.empty()) return ConcluirFalha(ReadFailed);
    // Runs when the function is left, so the copy exists during the callback and is deleted even
    // if the callback throws or no pick was running.
    const ScopeExit cleanUp([&] { RemoveTemporaryCopy(caminho); });
    if (const Pick pick = Conclude(); pick.aoEscolher) pick.aoEscolher(caminho);
}

void AvatarFilePicker::ConcluirCancelado() {
    if (const Pick pick = Conclude(); pick.aoCancelar) pick.aoCancelar();
}

void AvatarFilePicker::ConcluirFalha(const std::string& codigo) {
    if (const Pick pick = Conclude(); pick.aoFalhar)
        pick.aoFalhar(codigo.empty() ? ReadFailed : codigo);
}

void AvatarFilePicker::Reset() {
    // The returned record is discarded, and its callbacks go with it uncalled.
    Conclude();
}

}  // namespace kvr
