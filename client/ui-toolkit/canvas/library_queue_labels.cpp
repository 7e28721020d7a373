/*
 * Finds the text key behind a label or sentence that is known only by its wording, and writes the
 * text of that key in the current language. ResolveKey does the search; Translate uses it for a
 * single sentence, and Capture for the labels under a canvas node. Capture stores each label with
 * its key rather than its wording, so Apply can be called again after a change of language without
 * a new search. Apply reaches only labels that an earlier Capture has bound.
 */
#include "client/ui-toolkit/canvas/library_queue_labels.h"

#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

// A label or a sentence is, letter for letter, the Portuguese text of one of these.
constexpr std::string_view LegacyKeys[] = {"bl.errOrigin",
                                           "bl.errRename",
                                           "bl.errDelete",
                                           "bl.errRoutes",
                                           "bl.errReplacement",
                                           "bl.errOperator",
                                           "bl.errNameLength",
                                           "bl.errReserved",
                                           "bl.errDuplicate",
                                           "iq.errItem",
                                           "iq.errPosition",
                                           "iq.errMove",
                                           "iq.errMissingItem",
                                           "iq.errUndo",
                                           "iq.errCatalog",
                                           "iq.errQueueItem",
                                           "iq.errBuild",
                                           "iq.errAutomatic",
                                           "bl.title",
                                           "bl.private",
                                           "bl.close",
                                           "bl.yours",
                                           "bl.new",
                                           "bl.empty",
                                           "bl.automatic",
                                           "bl.operator",
                                           "bl.select",
                                           "bl.safe",
                                           "bl.guidance",
                                           "bl.rename",
                                           "bl.duplicate",
                                           "bl.favorite",
                                           "bl.delete",
                                           "bl.up",
                                           "bl.down",
                                           "bl.queue",
                                           "bl.use",
                                           "bl.noPending",
                                           "bl.save",
                                           "bl.conflictHelp",
                                           "bl.reload",
                                           "bl.name",
                                           "bl.cancel",
                                           "bl.confirm",
                                           "bl.deleteTitle",
                                           "bl.deleteHelp",
                                           "bl.placeholder",
                                           "iq.header",
                                           "iq.catalog",
                                           "iq.catalogTitle",
                                           "iq.select",
                                           "iq.tap",
                                           "iq.queueTitle",
                                           "iq.empty",
                                           "iq.addAction",
                                           "iq.initialSummary",
                                           "iq.compare",
                                           "iq.guidance",
                                           "iq.apply",
                                           "iq.added",
                                           "iq.undo",
                                           "iq.item",
                                           "iq.zeroGold",
                                           "iq.initialEntry",
                                           "iq.initialMeta"};

}  // namespace

// The whole text must match, so a label with so much as an extra space has no key. The key
// returned is a view into the constant table, not into `value`, and a binding may therefore keep
// it after the label's text has changed.
std::optional<std::string_view> LibraryQueueLabels::ResolveKey(std::string_view value) {
    // Portuguese comes first and decides when a wording exists in both languages under different
    // keys. The English pass is needed because Apply may already have rewritten a label in English
    // by the time it is captured again.
    for (const Textos::Idioma language : {Textos::Idioma::PtBr, Textos::Idioma::En}) {
        // The order of the table settles ties within a language: should "bl.empty" and "iq.empty"
        // read the same, the result is "bl.empty".
        for (const std::string_view key : LegacyKeys) {
            if (Textos::TNoIdioma(language, key) == value) return key;
        }
    }
    return std::nullopt;
}

std::string LibraryQueueLabels::Translate(std::string_view value) {
    const auto key = ResolveKey(value);
    // Text without a key in the table is handed to ProfileRefusalText, whose answer is returned as
    // it is.
    return key ? Textos::T(*key) : ProfileRefusalText(value);
}

// May be called for several roots, or again for the same one: the bindings add up, and those of
// earlier roots remain.
void LibraryQueueLabels::Capture(canvas::Node& root) {
    for (canvas::Text* label : root.FindAll<canvas::Text>()) {
        const auto key = ResolveKey(label->text);
        // Text that is not in the table, such as a name that the player chose, gets no new
        // binding.
        if (!key) continue;
        // A label keeps one binding at most. Without this, each repeated capture would add
        // another, and an old key would still be written before the new one.
        std::erase_if(bindings, [&](const Binding& bound) { return bound.label.Get() == label; });
        bindings.push_back({label, *key});
    }
    // Writes all the bindings, not just the new ones, so labels of earlier roots are brought up to
    // date as well.
    Apply();
}

void LibraryQueueLabels::Apply() const {
    for (const Binding& bound : bindings) {
        // A label that is gone is skipped, though its binding stays in the list. For the others
        // this replaces whatever they show, so a text set elsewhere on a bound label lasts only
        // until the next call.
        if (bound.label) bound.label->text = Textos::T(bound.key);
    }
}

}  // namespace kvr
