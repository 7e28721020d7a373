/*
 * Plans the icons as a list of jobs, each a path under Icones/ with a closure that draws the
 * bitmap. Each group reads its own recipe table and resolves pictograms and colours while the list
 * is built, so a missing recipe throws then and not during drawing. The closures hold their tiles
 * and shapes by value and need nothing from the plan afterwards. The order of the groups matters,
 * because a tile's seed is the number of jobs queued before it.
 */
#include "tools/assets/icons/icons.h"

#include "base/error.h"
#include "contract/icon_key.h"
#include "sim/content/hero_roster.h"
#include "sim/content/rune.h"
#include "sim/content/shop.h"
#include "tools/assets/icons/pictograms.h"
#include "tools/assets/icons/tiles.h"

namespace kvr::assets {
namespace {

constexpr Rgb Ember{0.88f, 0.42f, 0.22f};
constexpr Rgb Verdigris{0.45f, 0.72f, 0.52f};
constexpr Rgb SteelBlue{0.47f, 0.64f, 0.78f};
constexpr Rgb Heather{0.64f, 0.53f, 0.78f};

Rgb ColourOf(Corp corp) {
    // With no default, compilers can warn about an enumerator that lacks a case; Steel catches
    // values outside the list.
    switch (corp) {
        case Corp::Vantor: return palette::Amber;
        case Corp::Helion: return Ember;
        case Corp::Kessler: return SteelBlue;
        case Corp::Meridiano: return Verdigris;
        case Corp::Orfico: return Heather;
    }
    return palette::Steel;
}

Rgb ColourOf(RuneSlot family) {
    switch (family) {
        case RuneSlot::Vermelha: return {0.88f, 0.28f, 0.22f};
        case RuneSlot::Verde: return {0.38f, 0.74f, 0.36f};
        case RuneSlot::Azul: return {0.3f, 0.55f, 0.95f};
    }
    return palette::Steel;
}

Rgb ColourOf(ItemCategory category) {
    const auto [red, green, blue] = ItemCategoryColour(ToString(category));
    return {red, green, blue};
}

// The rows of a table, found by their first cell.
class Recipes {
public:
    // The path member is declared before rows and so is set first. The table has to be read
    // through this->path, as the parameter has been moved from by then.
    Recipes(const Workshop& workshop, std::string path, std::size_t columns)
        : path(std::move(path)), rows(workshop.ReadTable(this->path, columns)) {}

    // The first row with the key wins if there are duplicates. The reference points into this
    // object and lasts only as long as it does.
    const Workshop::Row& For(const std::string& key) const {
        for (const Workshop::Row& row : rows) {
            if (row.front() == key) return row;
        }
        throw DataError("data/" + path + " has no row for \"" + key + '"');
    }

private:
    std::string path;
    std::vector<Workshop::Row> rows;
};

class IconPlan {
public:
    explicit IconPlan(const Workshop& workshop) : workshop(workshop), pictograms(workshop) {}

    Jobs Take() && {
        AddItems();
        AddAbilities();
        AddLoadout();
        return std::move(jobs);
    }

private:
    void Add(const std::string& path, std::function<Bitmap()> draw) {
        jobs.push_back(PngJob("Icones/" + path, std::move(draw)));
    }

    // Call this before the matching Add: the first tile gets seed 0, the next 1. An entry inserted
    // early shifts the seeds of the tiles after it.
    Tile MakeTile(const std::string& recipe, Rgb colour) const {
        return {.pictogram = pictograms.Get(recipe), .colour = colour, .seed = int(jobs.size())};
    }

    void AddItems() {
        const Recipes recipes(workshop, "art/item-icons.txt", 3);
        for (const Item& item : Shop::Todos()) {
            const Workshop::Row& row = recipes.For(item.Name);
            const Tile tile = MakeTile(row[1], ColourOf(item.Category));
            // A "-" in the third cell gives an empty shape, and ItemTile then draws no badge.
            const Shape badge = pictograms.Get(row[2]);
            Add("Itens/" + ItemIconKey(item.Name),
                [=, tier = item.Tier] { return ItemTile(tile, badge, tier); });
        }
    }

    void AddAbilities() {
        const Recipes recipes(workshop, "art/ability-icons.txt", 4);
        for (const HeroDef& hero : HeroRoster::Todos()) {
            const std::vector<Ability> kit = hero.CreateKit();
            for (int slot = 0; slot < std::ssize(kit); ++slot) {
                // Cell 0 is the hero's id, so slot 0 reads cell 1. Four columns leave room for
                // three abilities; a fourth makes at() throw instead of reading past the row.
                const Tile tile = MakeTile(recipes.For(hero.Id).at(slot + 1), ColourOf(hero.Corp));
                Add("Habilidades/" + AbilityIconKey(hero.Id, slot),
                    [=, ultimate = kit[slot].IsUltimate()] { return AbilityTile(tile, ultimate); });
            }
        }
    }

    void AddLoadout() {
        const Recipes recipes(workshop, "art/loadout-icons.txt", 2);
        for (const RuneSlot family : RuneCatalog::Colours) {
            for (const Rune* rune : RuneCatalog::Da(family)) {
                const std::string key = ModuleIconKey(rune->Name);
                const Tile tile = MakeTile(recipes.For(key)[1], ColourOf(family));
                Add("Modulos/" + key, [=] { return ModuleTile(tile); });
            }
        }

        constexpr std::pair<std::string_view, Rgb> Protocols[] = {{"Golpear", palette::Amber},
                                                                  {"Piscar", SteelBlue},
                                                                  {"Ignição", Ember},
                                                                  {"Purificar", Verdigris}};
        for (const auto& [name, colour] : Protocols) {
            const std::string key = ProtocolIconKey(name);
            const Tile tile = MakeTile(recipes.For(key)[1], colour);
            Add("Protocolos/" + key, [=] { return ProtocolTile(tile); });
        }

        // Typed as std::string because "rota-" + lane would not compile for two character
        // pointers.
        for (const std::string lane : {"topo", "selva", "meio", "atirador", "suporte"}) {
            const Shape pictogram = pictograms.Get(recipes.For("rota-" + lane)[1]);
            Add("Rotas/rota-" + lane, [=] { return Stencil(pictogram); });
        }
    }

    // Held by reference, so the workshop must outlive the plan.
    const Workshop& workshop;
    const Pictograms pictograms;
    Jobs jobs;
};

}  // namespace

Jobs IconJobs(const Workshop& workshop) {
    return IconPlan(workshop).Take();
}

}  // namespace kvr::assets
