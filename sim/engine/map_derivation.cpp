/*
 * Works out a map's lanes, objective pits and jungle sites from its walls, by way of a grid of
 * walkable cells. Each of the three public functions builds its own grid and shares nothing with
 * the others, so they can be called in any order. Lanes are cell paths straightened into
 * polylines, while pits and camps are picked by ranking cells on clearance and position. Pits and
 * jungle sites that the definition gives in full are used instead of derived ones. A map that
 * cannot meet a requirement ends in a StateError that names it.
 */
#include "sim/engine/map_derivation.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include <fmt/core.h>

#include "base/error.h"
#include "sim/engine/sampled_line.h"

namespace kvr {
namespace {

using Half = WalkGrid::Half;

// A side lane aims to run this many cells from the map's edge, and may stray this many from that.
constexpr int AlvoBorda = 3;
constexpr int DesvioBordaMax = 6;
constexpr int NearMiddlePenalty = 1'000'000;

// Clearances are in thirds of a cell.
constexpr int MinPitClearance = 4;
constexpr int MinCampClearance = 3;
constexpr int MinCampCellsFromMiddle = 5;
constexpr Fix CampSpacing = Fix::FromInt(8);
constexpr int CampsPerSide = 2;

// Being noreturn, it lets callers use an optional or a path right after the check that refuses an
// empty one.
[[noreturn]] void Refuse(const MapDefinition& def, std::string_view reason) {
    throw StateError(fmt::format("Mapa '{}': {}", def.Id, reason));
}

// A point exactly on the diagonal counts as below it.
bool AboveDiagonal(SimVec2 p) {
    return p.Y > p.X;
}

bool SegmentoLivre(SimVec2 de, SimVec2 ate, const PointTest& forbidden) {
    return !forbidden(de) && !SampledLine(de, ate).AnyBetween(ThinLineStep, forbidden) &&
           !forbidden(ate);
}

// A polyline from base to base along the cells, cutting every corner that it may.
std::vector<SimVec2> Polilinha(const WalkGrid& grade, std::span<const int> celulas,
                               const PointTest& forbidden) {
    // The exact base positions are the ends, so there are at least two points even without cells.
    std::vector<SimVec2> points{grade.BaseT1};
    for (const int id : celulas) points.push_back(grade.Pos(id));
    points.push_back(grade.BaseT2);

    std::vector<SimVec2> line{points.front()};
    for (std::size_t at = 0; at + 1 < points.size();) {
        // Tries the farthest point first and steps back until the straight line is clear. The next
        // point in order is accepted untested, so the loop always advances and the line always
        // reaches the second base.
        std::size_t next = points.size() - 1;
        while (next > at + 1 && !SegmentoLivre(points[at], points[next], forbidden)) --next;
        line.push_back(points[next]);
        at = next;
    }
    return line;
}

// Hugs the map's edge and keeps away from the middle lane, except near the bases.
std::vector<SimVec2> SideLane(const MapDefinition& def, const WalkGrid& grade, Half half,
                              std::span<const int> distMeio, const PointTest& bloqueado) {
    const bool top = half == Half::Top;
    // An eighth of the grid's width, but at least 2 cells: 64 gives 8, and 10 gives 2 rather than
    // 1.
    const int faixa = std::max(grade.width / 8, 2);
    // How far a cell's distance from the lane's two edges is from AlvoBorda. For the top lane with
    // last = 63, cell (10, 61) is min(10, 2) = 2 from the edge, so it strays by 1.
    const auto desvio = [&](int id) {
        const int x = grade.X(id);
        const int y = grade.Y(id);
        const int last = grade.width - 1;
        return std::abs((top ? std::min(x, last - y) : std::min(y, last - x)) - AlvoBorda);
    };

    std::vector<int> pena(grade.Total());
    for (int id = 0; id < grade.Total(); ++id) {
        // Cells near the middle lane are made very dear and not closed, because near the bases the
        // lanes have to share ground.
        pena[id] = distMeio[id] <= faixa ? NearMiddlePenalty : 2 * desvio(id);
    }
    const std::vector<int> celulas = grade.Caminho(half, pena);
    if (celulas.empty()) {
        Refuse(def, top ? "não há rota de cima caminhável." : "não há rota de baixo caminhável.");
    }

    // Squared, to compare with squared distances: a map of size 100 exempts 25 units around each
    // base, held as 625.
    const Fix quadradoIsencao = Fix::FromInt(def.Tamanho / 4).Squared();
    // The penalties shape only the path of cells. Without this test, cutting corners could pull
    // the line back across the ground that the path went around.
    const auto permitido = [&](SimVec2 p) {
        // One unit of overlap past the diagonal is allowed. This comes before the exemption, so it
        // holds near the bases too.
        if (top ? p.X > p.Y + Fix::One : p.Y > p.X + Fix::One) return false;
        if (std::min(DistanceSq(p, grade.BaseT1), DistanceSq(p, grade.BaseT2)) < quadradoIsencao) {
            return true;
        }
        const int id = grade.Nearest(p);
        return distMeio[id] > faixa && desvio(id) <= DesvioBordaMax;
    };
    return Polilinha(grade, celulas, [&](SimVec2 p) { return bloqueado(p) || !permitido(p); });
}

// The gap between x + y and the axis value, not a true perpendicular distance. With an axis of
// 100, the point (30, 64) gives 6, and points on the axis give 0.
Fix FromAxis(SimVec2 p, Fix eixo) {
    const Fix offset = p.X + p.Y - eixo;
    return std::max(offset, -offset);
}

// The roomiest clearing near the mirror axis in one half; any on the axis beats any beside it.
SimVec2 MelhorObjetivo(const MapDefinition& def, const WalkGrid& grade, std::span<const int> folga,
                       Half half) {
    const Fix band = Fix::FromInt(def.Tamanho / 6);
    std::optional<SimVec2> best;
    std::tuple<bool, int> bestRank;
    for (int id = 0; id < grade.Total(); ++id) {
        const SimVec2 p = grade.Pos(id);
        const Fix fromAxis = FromAxis(p, Fix::FromInt(def.Tamanho));
        const bool inHalf = half == Half::Top ? p.Y > p.X : p.X > p.Y;
        if (!inHalf || folga[id] < MinPitClearance || fromAxis > band) continue;
        // Tuples compare from the left, so clearance counts only between cells that are both on
        // the axis or both off it. On a full tie the lowest id stays.
        const std::tuple rank(fromAxis == Fix::Zero, folga[id]);
        if (!best || rank > bestRank) {
            best = p;
            bestRank = rank;
        }
    }
    if (!best) Refuse(def, "sem clareira para objetivo perto do eixo do espelho.");
    return *best;
}

// Both teams must be equally far from a pit, so nearness to the axis outweighs everything else.
SimVec2 PitNoEixo(const MapDefinition& def, const WalkGrid& grade, std::span<const int> folga,
                  SimVec2 alvo) {
    // A Fix has 32 fractional bits, so one unit off the axis weighs as much as a million squared
    // units of distance, or 1000 units away from alvo. The product would outgrow 64 bits at an
    // offset of about 2147 units, hence the wider type.
    constexpr __int128 AxisWeight = 1'000'000;
    std::optional<SimVec2> best;
    __int128 bestScore = 0;
    for (int id = 0; id < grade.Total(); ++id) {
        if (!grade.Caminhavel(id)) continue;
        const SimVec2 p = grade.Pos(id);
        // Clearance is subtracted from raw values, where one unit of ground is 2^32, so it settles
        // little more than ties.
        const __int128 score = DistanceSq(p, alvo).Raw +
                               AxisWeight * FromAxis(p, Fix::FromInt(def.Tamanho)).Raw - folga[id];
        if (!best || score < bestScore) {
            best = p;
            bestScore = score;
        }
    }
    if (!best) Refuse(def, "nenhuma célula caminhável no eixo do espelho.");
    return *best;
}

// The open ground of Team 1's half, away from the middle lane, roomiest first.
std::vector<SimVec2> CampCandidates(const MapDefinition& def, const WalkGrid& grade) {
    const std::vector<int> meio = grade.Caminho();
    if (meio.empty()) Refuse(def, "as bases não se conectam (selva).");
    const std::vector<int> dist = grade.Distancias(meio);
    const std::vector<int> folga = grade.CampoDeFolga();

    std::vector<int> cells;
    for (int id = 0; id < grade.Total(); ++id) {
        const SimVec2 p = grade.Pos(id);
        if (folga[id] >= MinCampClearance && dist[id] >= MinCampCellsFromMiddle &&
            p.X + p.Y < Fix::FromInt(def.Tamanho)) {
            cells.push_back(id);
        }
    }
    // Stable, so cells of equal clearance stay in id order and the same map gives the same sites.
    std::ranges::stable_sort(cells, std::greater(), [&](int id) { return folga[id]; });

    std::vector<SimVec2> candidates;
    candidates.reserve(cells.size());
    for (const int id : cells) candidates.push_back(grade.Pos(id));
    return candidates;
}

MapaPontoDto ToMapPoint(SimVec2 p) {
    return {.X = p.X.Floor(), .Y = p.Y.Floor()};
}

}  // namespace

std::vector<std::vector<SimVec2>> MapDerivation::DerivarRotas(const MapDefinition& def,
                                                              const PointTest& bloqueado) {
    const WalkGrid grade(def, bloqueado);
    // Checked before the path, so that a base with no cell to anchor to gets its own message.
    if (grade.Ancorar(grade.BaseT1) < 0 || grade.Ancorar(grade.BaseT2) < 0) {
        Refuse(def, "bases fora do espaço caminhável.");
    }
    const std::vector<int> meio = grade.Caminho();
    if (meio.empty()) Refuse(def, "as bases não se conectam.");

    const std::vector<int> distMeio = grade.Distancias(meio);
    // The result's order is middle, top, bottom.
    return {Polilinha(grade, meio, bloqueado), SideLane(def, grade, Half::Top, distMeio, bloqueado),
            SideLane(def, grade, Half::Bottom, distMeio, bloqueado)};
}

MapDerivation::Objetivos MapDerivation::DerivarObjetivos(const MapDefinition& def,
                                                         const PointTest& bloqueado) {
    // Both must be given; with only one, both are derived.
    if (def.ObjetivoA && def.ObjetivoB) {
        const Objetivos given{ToSimVec2(*def.ObjetivoA), ToSimVec2(*def.ObjetivoB)};
        if (bloqueado(given.objetivoA)) Refuse(def, "objetivoA dentro de muro.");
        if (bloqueado(given.objetivoB)) Refuse(def, "objetivoB dentro de muro.");
        return given;
    }
    const WalkGrid grade(def, bloqueado);
    const std::vector<int> folga = grade.CampoDeFolga();
    // First finds a roomy clearing in the half, then moves to the walkable cell that lies best on
    // the axis near it.
    const auto pit = [&](Half half) {
        return PitNoEixo(def, grade, folga, MelhorObjetivo(def, grade, folga, half));
    };
    return {.objetivoA = pit(Half::Top), .objetivoB = pit(Half::Bottom)};
}

MapDerivation::Selva MapDerivation::DerivarSelva(const MapDefinition& def,
                                                 const PointTest& bloqueado) {
    if (!def.MeiosCamps.empty() && !def.MeiosBuffsAzuis.empty() &&
        !def.MeiosBuffsVermelhos.empty()) {
        return {def.MeiosCamps, def.MeiosBuffsAzuis, def.MeiosBuffsVermelhos};
    }
    const std::vector<SimVec2> candidates = CampCandidates(def, WalkGrid(def, bloqueado));

    std::vector<SimVec2> camps;
    // Sees the camps chosen so far. Camps exactly 8 units apart are allowed.
    const auto clearOfCamps = [&](SimVec2 p) {
        return std::ranges::none_of(
            camps, [&](SimVec2 camp) { return DistanceSq(p, camp) < CampSpacing.Squared(); });
    };
    for (const SimVec2 p : candidates) {
        // Candidates come roomiest first, so each side of the diagonal takes its best two that
        // keep their spacing, and a third on the same side is passed over.
        const auto onItsSide = std::ranges::count(camps, AboveDiagonal(p), AboveDiagonal);
        if (onItsSide < CampsPerSide && clearOfCamps(p)) camps.push_back(p);
    }
    // With at most two to a side, a total of four means that both sides are full.
    if (camps.size() < 2 * CampsPerSide) {
        Refuse(def, "a selva não tem espaço para 4 acampamentos na metade do Time 1.");
    }

    // Runs once the camps are final, and takes the roomiest remaining spot on the wanted side that
    // keeps its distance from them all.
    const auto buff = [&](bool above, SimVec2 fallback) {
        const auto site = std::ranges::find_if(
            candidates, [&](SimVec2 p) { return AboveDiagonal(p) == above && clearOfCamps(p); });
        return ToMapPoint(site != candidates.end() ? *site : fallback);
    };
    Selva selva{.blueBuffs = {buff(true, camps[0])}, .redBuffs = {buff(false, camps[1])}};
    for (const SimVec2 camp : camps) selva.camps.push_back(ToMapPoint(camp));
    return selva;
}

}  // namespace kvr
