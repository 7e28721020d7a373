// One entry of the catalogue in full: an operator, an item, a module or a protocol.
#pragma once

#include "client/menus/catalogo_ui.h"
#include "contract/catalogo.h"

namespace kvr {

// Draws the entry of that key down from the local origin, and returns the height that it took.
float DrawCatalogueDetail(CatalogoUI::Aba tab, std::string_view key, float width);

// Returns the part of the area that is left to the operator's panel, which overlaps the figure.
Rect DrawFigureBesidePanel(const Rect& area, const OperadorDto& operador);

std::string ItemPriceText(const ItemDto& item);

}  // namespace kvr
