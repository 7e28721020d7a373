// The screen that greets a new account.
#pragma once

namespace kvr {

enum class AcaoDeOnboarding { Nenhuma, Jogar, VerEquipe, IrAoLobby };

class OnboardingUI {
public:
    // The caller records that onboarding was completed.
    static AcaoDeOnboarding Desenhar();
};

}  // namespace kvr
