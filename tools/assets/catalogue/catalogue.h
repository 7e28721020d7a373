// The game's content as players read it, made from the simulation's tables and data/texts/.
#pragma once

#include "contract/catalogo.h"
#include "tools/assets/catalogue/wording.h"
#include "tools/assets/frame/job.h"

namespace kvr::assets {

Catalogo BuildCatalogue(const Workshop& workshop, Language language);

Jobs CatalogueJobs(const Workshop& workshop);

}  // namespace kvr::assets
