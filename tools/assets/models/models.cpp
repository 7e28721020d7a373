#include "tools/assets/models/models.h"

#include "tools/assets/models/props.h"

namespace kvr::assets {

Jobs ModelJobs(const Workshop& workshop) {
    return PropJobs(workshop);
}

}  // namespace kvr::assets
