// Opens and closes the driver's screens from outside, for the scripted players.
#pragma once

#include <string_view>

#include "client/qa/qa_access.h"

namespace kvr {

class BuildLibraryItemQueueBridge;

template <class Menu>
Menu& DriverScreen(MatchDriver& driver, std::string_view name) {
    return QaAccess::Member<Menu>(driver, name, "MatchDriver.");
}

// The squad, the editor, the catalogue, the account, the mode chooser and the settings.
void ClosePreparationScreens(MatchDriver& driver);
// The account, the season and the friends.
void CloseSocialScreens(MatchDriver& driver);

// These three find hidden ones too, and give null when there is none.
BuildLibraryVisualUI* FindLibrary();
BuildLibraryItemQueueBridge* FindQueueBridge(const BuildLibraryVisualUI& library);
BuildLibraryVisualUI* OpenLibraryOfTopLane(MatchDriver& driver, std::string_view whenNoEntry);

}  // namespace kvr
