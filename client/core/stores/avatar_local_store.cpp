/*
 * Keeps the account's picture twice: as the encoded file in the data folder and as a decoded
 * texture in one shared state. Textura loads the file on first use and then answers from memory.
 * An import reads, checks and decodes the new picture before it writes the file, and replaces the
 * texture last. Removing deletes the files and remembers that there is nothing to load, while
 * Invalidar forgets everything so that the next read goes to the file again.
 */
#include "client/core/stores/avatar_local_store.h"

#include <filesystem>

#include <fmt/core.h>

#include "base/error.h"
#include "base/text.h"
#include "client/core/stores/conta_local_store.h"
#include "platform/app/log.h"
#include "platform/app/process.h"
#include "platform/io/files.h"
#include "platform/render/texture.h"

namespace kvr {
namespace {

namespace fs = std::filesystem;

constexpr int MinSide = 32;
constexpr int MaxSide = 2048;

struct State {
    TextureRef textura;
    // Tells "no picture" from "not looked yet". Without it, a player without an avatar would cause
    // a file read on each call to Textura.
    bool tentouCarregar = false;
};

State& Shared() {
    static State state;
    return state;
}

// The header is judged before any pixel is unpacked.
ProblemaDeAvatar Decodificar(ByteView bytes, TextureRef& textura) {
    // Repeats the limit of LerArquivo, because Carregar reads the stored file without going
    // through it.
    if (bytes.empty() || bytes.size() > AvatarLocalStore::MaxBytes) {
        return ProblemaDeAvatar::ArquivoMuitoGrande;
    }
    const std::optional<ImageSize> size = PeekImageSize(bytes);
    if (!size) return ProblemaDeAvatar::TipoNaoSuportado;
    for (const int side : {size->width, size->height}) {
        // Both limits are allowed: sides of 32 and 2048 pass, 31 and 2049 do not. At most 2048 x
        // 2048 pixels are unpacked, however much a small file claims to hold.
        if (side < MinSide || side > MaxSide) return ProblemaDeAvatar::DimensoesInvalidas;
    }
    std::optional<Image> image = DecodeImage(bytes);
    // The limits were checked against the header, so the decoded picture has to match it for them
    // to mean anything.
    if (!image || image->width != size->width || image->height != size->height) {
        return ProblemaDeAvatar::DecodificacaoFalhou;
    }
    // Set only on success; a failure leaves the caller's texture untouched.
    textura = std::make_shared<Texture>(std::move(*image));
    return ProblemaDeAvatar::Nenhum;
}

// Where files cannot be replaced in one step, an interrupted replacement leaves a backup behind.
void RecuperarBackupSeNecessario(const std::string& path) {
    const std::string backup = path + ".bak";
    if (!FileExists(path)) {
        // If this write throws, the backup is not removed below and can be used next time.
        if (const std::optional<Bytes> bytes = ReadFile(backup)) WriteFileAtomically(path, *bytes);
    }
    // By now the main file is there or there was nothing to restore, so the backup has served its
    // purpose.
    RemoveFile(backup);
}

// The avatar, its backup, and the drafts that interrupted writes left beside it.
std::vector<std::string> FilesOf(const std::string& path) {
    std::vector<std::string> files = {path};
    std::error_code noFolder;
    // With an error code, a missing folder gives an empty loop rather than an exception.
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path(), noFolder)) {
        // For "a.image" this takes "a.image.bak" but not "ab.image", so pictures of other accounts
        // stay.
        if (entry.path().string().starts_with(path + '.')) files.push_back(entry.path());
    }
    return files;
}

void Carregar() {
    // Set before reading, so a missing or damaged file is tried once and not on every frame.
    Shared().tentouCarregar = true;
    try {
        const std::string path = AvatarLocalStore::CaminhoPersistido();
        RecuperarBackupSeNecessario(path);
        const std::optional<Bytes> bytes = ReadFile(path);
        if (!bytes) return;
        const ProblemaDeAvatar problema = Decodificar(*bytes, Shared().textura);
        if (problema != ProblemaDeAvatar::Nenhum) {
            Log::Warning(fmt::format("[avatar] cache local ignorado: {}.", ToString(problema)));
        }
    } catch (const IoError& error) {
        Log::Warning(fmt::format("[avatar] cache local não pôde ser lido: {}", error.what()));
    }
}

ProblemaDeAvatar Importar(const std::string& caminho) {
    Bytes bytes;
    TextureRef textura;
    ProblemaDeAvatar problema = AvatarLocalStore::LerArquivo(caminho, bytes);
    // Everything that can reject the picture happens before the stored file is touched.
    if (problema == ProblemaDeAvatar::Nenhum) problema = Decodificar(bytes, textura);
    if (problema != ProblemaDeAvatar::Nenhum) return problema;
    try {
        const std::string path = AvatarLocalStore::CaminhoPersistido();
        RecuperarBackupSeNecessario(path);
        WriteFileAtomically(path, bytes);
    } catch (const IoError&) {
        return ProblemaDeAvatar::GravacaoFalhou;
    }
    // Only after the file is written does the new texture replace the old one, which keeps memory
    // and file in step.
    Shared() = {.textura = std::move(textura), .tentouCarregar = true};
    return ProblemaDeAvatar::Nenhum;
}

}  // namespace

std::string_view ToString(ProblemaDeAvatar problema) {
    switch (problema) {
        case ProblemaDeAvatar::Nenhum: return "Nenhum";
        case ProblemaDeAvatar::ArquivoAusente: return "ArquivoAusente";
        case ProblemaDeAvatar::ArquivoMuitoGrande: return "ArquivoMuitoGrande";
        case ProblemaDeAvatar::TipoNaoSuportado: return "TipoNaoSuportado";
        case ProblemaDeAvatar::DimensoesInvalidas: return "DimensoesInvalidas";
        case ProblemaDeAvatar::DecodificacaoFalhou: return "DecodificacaoFalhou";
        case ProblemaDeAvatar::GravacaoFalhou: return "GravacaoFalhou";
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return "";
}

const Texture* AvatarLocalStore::Textura() {
    // The file's path contains the account's id, so the account must be ready before the first
    // load.
    ContaLocalStore::AssegurarInicializada();
    if (!Shared().tentouCarregar) Carregar();
    return Shared().textura.get();
}

ProblemaDeAvatar AvatarLocalStore::LerArquivo(const std::string& caminho, Bytes& bytes) {
    // Fails for anything but a regular file, so a device or a pipe is never opened.
    std::error_code unusable;
    const std::uintmax_t size = fs::file_size(caminho, unusable);
    if (unusable) return ProblemaDeAvatar::ArquivoAusente;
    // Judged from the file's size, so an oversized file is never read into memory. Exactly
    // MaxBytes, 5,242,880 bytes, still passes.
    if (size > MaxBytes) return ProblemaDeAvatar::ArquivoMuitoGrande;
    try {
        std::optional<Bytes> content = ReadFile(caminho);
        // The file can disappear between the size check and the read.
        if (!content) return ProblemaDeAvatar::ArquivoAusente;
        bytes = std::move(*content);
        return ProblemaDeAvatar::Nenhum;
    } catch (const IoError&) {
        return ProblemaDeAvatar::ArquivoAusente;
    }
}

bool AvatarLocalStore::TentarImportar(const std::string& caminho, ProblemaDeAvatar& problema) {
    problema = Importar(caminho);
    return problema == ProblemaDeAvatar::Nenhum;
}

bool AvatarLocalStore::Remover(ProblemaDeAvatar& problema) {
    try {
        for (const std::string& file : FilesOf(CaminhoPersistido())) RemoveFile(file);
    } catch (const IoError&) {
        problema = ProblemaDeAvatar::GravacaoFalhou;
        return false;
    }
    // Marks the load as done, so Textura answers null without looking for the deleted file.
    Shared() = {.tentouCarregar = true};
    problema = ProblemaDeAvatar::Nenhum;
    return true;
}

void AvatarLocalStore::Invalidar() {
    // Also drops the shared texture, so a pointer taken from Textura earlier must not be used
    // after this.
    Shared() = {};
}

std::string AvatarLocalStore::CaminhoPersistido() {
    // The account's id gives each account its own file. A dot in the slot key becomes an
    // underscore, as in "avatar.x" to "avatar_x".
    const std::string slot = ReplaceAll(ContaLocalStore::ChavePorSlotQa("avatar"), ".", "_");
    return fmt::format("{}/conta/kvr-{}-{}.image", Process::DataFolder(), slot,
                       ContaLocalStore::IdCurto());
}

}  // namespace kvr
