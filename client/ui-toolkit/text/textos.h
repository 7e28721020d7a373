// The wording of every screen, in Portuguese and English. The texts are in
// data/texts/interface.txt.
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"

namespace kvr {

class Textos {
public:
    // A stored value outside the enumeration is kept, and reads as English.
    enum class Idioma : int { PtBr, En };

    // Takes the stored language, or else the system's. Writes nothing.
    static void Iniciar();

    static Idioma Atual() { return atual; }
    // Writes the preference, which the caller then saves.
    static void SetAtual(Idioma idioma);

    // A missing key gives the key itself. The reference stays valid for the whole process.
    static const std::string& T(std::string_view chave) { return TNoIdioma(atual, chave); }
    static const std::string& TNoIdioma(Idioma idioma, std::string_view chave);

    template <class First, class... Rest>
    static std::string T(std::string_view chave, const First& first, const Rest&... rest) {
        return Format(T(chave), first, rest...);
    }

    // Null for a missing key: for keys composed from data, where the caller has its own fallback.
    static const std::string* Find(std::string_view chave);

private:
    friend struct QaAccess;

    static inline Idioma atual = Idioma::PtBr;
};

// Picks from a pair of texts written where they are shown.
inline std::string L(std::string_view portuguese, std::string_view english) {
    return std::string(Textos::Atual() == Textos::Idioma::PtBr ? portuguese : english);
}

}  // namespace kvr
