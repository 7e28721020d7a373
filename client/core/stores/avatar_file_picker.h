// Lets the player choose a picture with the system's file dialog, while the frames go on.
#pragma once

#include <functional>
#include <string>

namespace kvr {

class AvatarFilePicker {
public:
    // Receives the path of a temporary copy, which is deleted when the callback returns.
    using Escolhido = std::function<void(const std::string& caminho)>;
    using Cancelado = std::function<void()>;
    // Receives "busy", "launch_failed", "read_failed" or "too_large".
    using Falhou = std::function<void(const std::string& codigo)>;

    static bool Disponivel() { return true; }
    static bool EmAndamento();

    // Exactly one of the callbacks runs: in a later frame when this returns true, else at once.
    // Any of them may be empty.
    static bool TentarEscolher(Escolhido escolhido, Cancelado cancelado, Falhou falhou);

    // How a picker answers. Without a running pick these call nothing.
    static void ConcluirEscolhido(const std::string& caminho);
    static void ConcluirCancelado();
    static void ConcluirFalha(const std::string& codigo);

    // Closes a running pick without calling back.
    static void Reset();
};

}  // namespace kvr
