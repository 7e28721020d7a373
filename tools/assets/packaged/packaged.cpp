/*
 * Lists the jobs that copy the hand-made files and each font in the table.
 */
#include "tools/assets/packaged/packaged.h"

namespace kvr::assets {

Jobs PackagedJobs(const Workshop& workshop) {
    Jobs jobs{{"hand-made files", &Workshop::CopyHandMade}};
    for (const Workshop::Row& row : workshop.ReadTable("art/fonts.txt", 2)) {
        // The job holds its own copy of the row, so it can run after this loop.
        jobs.push_back({row[0], [row](const Workshop& out) { out.Copy(row[0] + ".ttf", row[1]); }});
    }
    return jobs;
}

}  // namespace kvr::assets
