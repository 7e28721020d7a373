/*
 * Joins the jobs of RiggedJobs and, after them, those of PropJobs into one list.
 */
#include "tools/assets/models/models.h"

#include "tools/assets/models/props.h"
#include "tools/assets/models/rigged.h"

namespace kvr::assets {

Jobs ModelJobs(const Workshop& workshop) {
    Jobs jobs = RiggedJobs(workshop);
    for (Job& job : PropJobs(workshop)) jobs.push_back(std::move(job));
    return jobs;
}

}  // namespace kvr::assets
