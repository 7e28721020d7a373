// The texts and small controls that the build editor's tabs and the laboratory share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/ui-toolkit/command-deck/deck_controls.h"
#include "contract/perfil.h"

namespace kvr::editor {

// What BuildEditorUI::tipoOlhado may be.
inline constexpr std::string_view ModuleKind = "modulo";
inline constexpr std::string_view ItemKind = "item";

// The size of the rims and bolts of plates that lie within others, and have no room for full ones.
inline constexpr float InnerPlateScale = 0.65f;

// The id of one of several like controls: "editor-tab" and 2 give "editor-tab-2".
std::string ControlName(std::string_view group, int index);
std::string ControlName(std::string_view group, std::string_view member);

const std::string& NomeDaBuild(const BuildSalvaDto& build);

// "350 gold".
std::string Price(int cost);

// What the purchase queue costs, with the language's thousands separator.
std::string QueueCost(const std::vector<std::string>& queue);

// Up to and including the first full stop.
std::string PrimeiraFrase(std::string_view text);
// The width, at most that given, at which a paragraph keeps a short last word, such as the unit
// after a figure, from standing alone on its last line. Only a window narrower than 16:9 narrows
// the paragraph so; the others keep their width.
float WidthKeepingTheTail(std::string_view text, int size, float width);

// Shrinks to fit the width, wraps if it must, and then shrinks to fit the height.
void EditorText(const Rect& rect, std::string_view text, TextSize size, LabelStyle style = {});

// One line, which ends in an ellipsis and the suffix when even the smallest size is too wide.
void EditorElided(const Rect& rect, std::string_view name, TextSize size, LabelStyle style = {});

// The muted, centred text of a panel that has nothing to show.
void Hint(const Rect& rect, std::string_view textKey, TextSize size);

// A list row's plate, which glows darkly while the row is the one being read.
void ReadableRow(const Rect& row, bool beingRead);

// A square at the row's mid-height, that far from its left.
Rect SquareIn(const Rect& row, float left, float side);

// The square minus and plus.
bool EditorModuloControle(const Rect& rect, std::string_view id, std::string_view text,
                          bool enabled);

// The up, down and remove of a queue entry.
bool EditorEquipamentoControle(const Rect& rect, std::string_view id, std::string_view text,
                               bool enabled);

}  // namespace kvr::editor
