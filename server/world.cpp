#include "server/world.h"

#include <filesystem>

#include "base/embedded_file.h"
#include "server/queue.h"
#include "server/season.h"
#include "server/streaming.h"

namespace kvr {

std::span<const EmbeddedFile> EmbeddedServerFiles();

namespace server {
namespace {

std::string DatabasePath(const std::string& folder) {
    std::filesystem::create_directories(folder);
    return folder + "/karvu.sqlite3";
}

}  // namespace

std::string_view ServerFile(std::string_view name) {
    for (const EmbeddedFile& file : EmbeddedServerFiles()) {
        if (file.name == name) return file.text;
    }
    return {};
}

World::World(Options settings)
    : options(std::move(settings)), db(DatabasePath(options.dataFolder), ServerFile("schema.sql")) {
    // A database made before the column was added.
    db.Transact([&] {
        if (!db.Find("SELECT 1 FROM pragma_table_info('seats') WHERE name = 'result_read_at'")) {
            db.Run("ALTER TABLE seats ADD COLUMN result_read_at INTEGER");
        }
    });
}

void World::Transact(const std::function<void(const Context&)>& action) {
    const std::lock_guard lock(mutex);
    const Context context{
        .db = db, .options = options, .now = options.clock(), .newAccounts = &newAccounts};
    // Apart from the action, so that its refusal does not undo them.
    db.Transact([&] {
        SeatBots(context);
        SettleMatches(context);
        CloseEndedSeasons(context);
    });
    db.Transact([&] { action(context); });
}

}  // namespace server
}  // namespace kvr
