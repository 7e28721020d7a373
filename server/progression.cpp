/*
 * Keeps what an account has earned in two places: its accounts row, and one operators row for each
 * hero it has a record with. Hiring and match rewards load a Mastery, change it and save it whole,
 * while the snapshot only reads. FieldedTeam turns the team a client sent into the one that will
 * play, and with an earned roster measures it against those same records. Tactical slots are not
 * stored: they are worked out from the mastery experience whenever they are needed.
 */
#include "server/progression.h"

#include <algorithm>

#include "contract/perfil_limites.h"
#include "server/season.h"
#include "sim/content/progression_rules.h"
#include "sim/content/team_build_codec.h"
#include "sim/content/team_rules.h"

namespace kvr::server {
namespace {

// The mastery experience that unlocks each tactical slot.
constexpr int SlotThresholds[] = {100, 400};

// The default values stand for an operator with no row: not hired, and nothing earned.
struct Mastery {
    bool hired = false;
    int xp = 0;
    int matches = 0;
    int wins = 0;

    // Counts the thresholds reached, and a threshold is reached at its exact value: 99 gives 0
    // slots, 100 gives 1 and 400 gives 2.
    std::size_t Slots() const {
        return std::ranges::count_if(SlotThresholds, [&](int needed) { return xp >= needed; });
    }

    // The count of open slots serves as the index of the next threshold, so the thresholds must
    // stay in ascending order. With 250 experience one slot is open and 400 - 250 = 150 remain;
    // from 400 on the result is 0, which also keeps the index within the array.
    int XpToNextSlot() const {
        return Slots() < std::size(SlotThresholds) ? SlotThresholds[Slots()] - xp : 0;
    }
};

Mastery MasteryOf(Database& db, const AccountId& account, const HeroDef& hero) {
    const auto row =
        db.Find("SELECT * FROM operators WHERE account = ? AND operator = ?", account, hero.Id);
    if (!row) return {};
    return {.hired = row->Flag("hired"),
            .xp = row->Int("xp"),
            .matches = row->Int("matches"),
            .wins = row->Int("wins")};
}

// Replaces the whole row, with values matched to columns by position. Callers therefore start from
// MasteryOf, since a field left at its default would wipe what was stored.
void SaveMastery(Database& db, const AccountId& account, const HeroDef& hero,
                 const Mastery& mastery) {
    db.Run("REPLACE INTO operators VALUES (?, ?, ?, ?, ?, ?)", account, hero.Id, mastery.hired,
           mastery.xp, mastery.matches, mastery.wins);
}

// Changes the build in place. Modules are dropped from the end, so with 250 experience only the
// first stays; taking the smaller of the two sizes keeps a shorter list from being padded with
// empty entries.
void RestrictToEarned(const Call& call, OperatorBuild& build) {
    // Left open, the match would draw any operator of the role.
    if (build.HeroId.empty()) build.HeroId = ProgressionRules::Starter(build.Role).Id;
    const HeroDef& hero = *build.Resolver();
    const Mastery mastery = MasteryOf(call.db, call.account, hero);
    if (!mastery.hired && !ProgressionRules::IsStarter(hero)) {
        throw Refusal(HttpStatus::Forbidden, "Contrate " + hero.Name + " para jogar neste modo.");
    }
    // Not refused: the player would be kept out of the queue with no hint of which build to mend.
    build.TacticalModuleIds.resize(std::min(build.TacticalModuleIds.size(), mastery.Slots()));
}

}  // namespace

// Walks the roster rather than the table, so that a hero without a row is still reported, with
// zeros and the full distance to its first slot.
Json ProgressionJson(const Context& context, const AccountId& account) {
    std::vector<Json> hired;
    std::vector<Json> masteries;
    for (const HeroDef& hero : HeroRoster::Todos()) {
        const Mastery mastery = MasteryOf(context.db, account, hero);
        if (mastery.hired) hired.emplace_back(hero.Id);
        masteries.push_back(
            Json::Object({{"operatorId", hero.Id},
                          {"xp", mastery.xp},
                          {"matches", mastery.matches},
                          {"wins", mastery.wins},
                          {"unlockedTacticalSlots", static_cast<int>(mastery.Slots())},
                          {"nextSlotXp", mastery.XpToNextSlot()}}));
    }

    const Row row = context.db.Get("SELECT * FROM accounts WHERE id = ?", account);
    return Json::Object({{"fragments", row.Int("fragments")},
                         {"accountLevel", row.Int("level")},
                         {"accountXp", row.Int("xp")},
                         {"matchesPlayed", row.Int("matches")},
                         {"casualMatches", row.Int("casual_matches")},
                         {"totalKills", row.Int("kills")},
                         {"totalWins", row.Int("wins")},
                         {"nextHeroCost", ProgressionRules::HireCost},
                         {"unlockedOperatorIds", hired},
                         {"operatorMastery", masteries},
                         {"ranked", RankedJson(context, account)}});
}

Reply HireOperator(const Call& call) {
    const HeroDef* hero = HeroRoster::FindById(call.body.Text("operatorId"));
    if (!hero) throw Refusal(HttpStatus::NotFound, "Operador desconhecido.");
    Mastery mastery = MasteryOf(call.db, call.account, *hero);
    if (mastery.hired || ProgressionRules::IsStarter(*hero)) {
        throw Refusal(HttpStatus::Conflict, "Este operador já faz parte do seu elenco.");
    }
    // Balance check and charge are one statement, so the fragments cannot fall below zero here: an
    // account one fragment short matches no row and is charged nothing.
    if (!call.db.Find("UPDATE accounts SET fragments = fragments - ?1 "
                      "WHERE id = ?2 AND fragments >= ?1 RETURNING id",
                      ProgressionRules::HireCost, call.account)) {
        throw Refusal(HttpStatus::Conflict, "Fragmentos insuficientes.");
    }
    // Only the flag changes, so mastery gained before the hire is kept.
    mastery.hired = true;
    SaveMastery(call.db, call.account, *hero, mastery);
    return ProgressionJson(call, call.account);
}

std::string FieldedTeam(const Call& call, Roster roster) {
    const TeamBuild sent = TeamBuildCodec::Ler(call.body.Text("teamBuild"));
    // Checked before any build is used; of several problems the client is told only the first.
    if (const auto problems = TeamRules::Problemas(sent); !problems.empty()) {
        throw Refusal(HttpStatus::BadRequest, problems.front());
    }

    std::vector<OperatorBuild> builds;
    // Yields one build for each role, in the roster's order, whether or not the client sent it. A
    // role not sent starts with no hero, and stays so unless the roster is an earned one.
    for (const HeroRole role : HeroRoster::Roles) {
        OperatorBuild& build =
            builds.emplace_back(sent.Para(role) ? *sent.Para(role) : OperatorBuild{.Role = role});
        // The replay's summary could not hold a longer queue.
        if (build.BuildOrder.size() > PerfilLimites::OrdemDeCompra) {
            throw Refusal(HttpStatus::BadRequest, PerfilRecusa::FilaCheia);
        }
        if (roster == Roster::Earned) RestrictToEarned(call, build);
    }
    return TeamBuildCodec::Gravar(TeamBuild(sent.TeamDoctrineId, std::move(builds)));
}

Earnings GrantMatchReward(Database& db, const AccountId& account, const MatchPlayed& played) {
    const Row row = db.Get("SELECT * FROM accounts WHERE id = ?", account);
    // The reward is worked out from the match count and balance as they stood before this match.
    const Earnings earned{.fragments = ProgressionRules::FragmentReward(
                              played.won, row.Int("matches"), row.Int("fragments")),
                          .xp = ProgressionRules::XpReward(played.won)};
    int level = row.Int("level");
    int xp = row.Int("xp") + earned.xp;
    ProgressionRules::LevelUp(level, xp);
    db.Run(
        "UPDATE accounts SET fragments = fragments + ?, level = ?, xp = ?, matches = matches + 1, "
        "casual_matches = casual_matches + ?, kills = kills + ?, wins = wins + ? WHERE id = ?",
        earned.fragments, level, xp, played.casual, played.kills, played.won, account);

    // Each fielded hero gains the full experience, not a share of it. The record is loaded afresh
    // on each pass, so that a hero met twice would add up instead of overwriting itself.
    for (const HeroRole role : HeroRoster::Roles) {
        const OperatorBuild* build = played.team.Para(role);
        const HeroDef* hero = build ? build->Resolver() : nullptr;
        if (!hero) continue;
        Mastery mastery = MasteryOf(db, account, *hero);
        mastery.xp += earned.xp;
        mastery.matches += 1;
        mastery.wins += played.won;
        SaveMastery(db, account, *hero, mastery);
    }
    return earned;
}

}  // namespace kvr::server
