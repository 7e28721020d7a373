// A build's thirty module slots: ten for each of the three families, which are given by index.
#pragma once

#include <string_view>

#include "contract/perfil.h"

namespace kvr {

// Makes the slots exactly thirty, which the other operations require. Three entries are the older
// form, in which one module fills its whole family.
void NormalizarModulos(BuildSalvaDto& build);

// The family's filled slots.
int ContarNaCor(const BuildSalvaDto& build, int family);
int ContarModulo(const BuildSalvaDto& build, int family, std::string_view nome);

// Fills the family's first empty slot, if any.
void PorModulo(BuildSalvaDto& build, int family, std::string_view nome);
// Empties the last slot that holds the module, if any.
void TirarModulo(BuildSalvaDto& build, int family, std::string_view nome);

}  // namespace kvr
