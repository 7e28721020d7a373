// Where the parts of the build library go: the list on the left, the details on the right.
#include <algorithm>

#include "client/ui-toolkit/canvas/build_library_visual_row.h"
#include "client/ui-toolkit/canvas/window_layout.h"

namespace kvr::window_layout {
namespace {

// Two to a line.
constexpr std::string_view ActionButtons[] = {"RenameButton", "DuplicateButton", "FavoriteButton",
                                              "DeleteButton", "MoveUpButton",    "MoveDownButton"};

void LayOutList(Box panel, const Rect& rect, float target) {
    panel.Place(rect);
    (panel / "ListTitle").Place({16, 0, rect.width - 32, 74});
    (panel / "RowsViewport").Place({8, 86, rect.width - 16, rect.height - 94});
    // A Box may stand for a missing node, but the search below needs a real one.
    if (!panel.Get()) return;
    for (const auto* row : panel.Get()->FindAll<BuildLibraryVisualRow>()) {
        const float label = row->Label ? row->Label->PreferredHeight() : 0;
        // With a target of 92 a row is at least 116 high, and a label taller than 88 makes it
        // grow: one of 100 gives 128.
        Box(&row->Owner()).SetRowHeight(std::max(target + 24, label + 28));
    }
}

// It explains why a build cannot be renamed. Returns the height that it takes.
float LayOutGuidance(Box content, float width, float top) {
    // The panel shows only while the rename button exists and is disabled. Otherwise it takes no
    // height, and the caller's running position stays where it was.
    const Box panel = content / "GuidancePanel";
    if (!panel.Get()) return 0;
    const auto* rename = content.Get()->Get<canvas::Button>("RenameButton");
    panel.Get()->SetActive(rename && !rename->interactable);
    if (!panel.Get()->ActiveSelf()) return 0;

    (panel / "GuidanceTitle").Place({16, 8, width - 72, 42});
    // The text starts at 56 and has 8 clear beneath it, hence the 64.
    const float height = 64 + (panel / "GuidanceText").PlaceText({16, 56, width - 72, 116}, 8);
    panel.Place({20, top + 12, width - 40, height});
    // Twelve above the panel and twelve below: a panel of 180 takes 204.
    return height + 24;
}

// Works downwards with `y` as the top of the next part. Texts are placed before what lies under
// them, because their height is known only once they are wrapped.
void LayOutDetails(Box content, Vec2 panel, float target) {
    const float width = panel.x;
    const float nameHeight =
        (content / "SelectedBuildName").PlaceText({20, 8, width - 240, 84}, 16);
    (content / "OperatorLabel").Place({width - 216, 8, 196, nameHeight});
    float y = nameHeight + 16;
    y += (content / "SelectedBuildMeta").PlaceText({20, y, width - 40, 112}, 12) + 16;

    // Margins of 20 on both sides and a gap of 12 make the 52. A width of 1052 gives halves of
    // 500, at 20 and at 532.
    const float half = (width - 52) / 2;
    (content / "EditQueueButton").Place({20, y, half, target});
    (content / "UseButton").Place({half + 32, y, half, target});
    for (int i = 0; const std::string_view name : ActionButtons) {
        const int column = i % 2;
        const int line = i++ / 2;
        (content / name)
            .Place(
                {20 + column * (half + 12), y + target + 24 + line * (target + 12), half, target});
    }
    // The last line of actions ends at 4 * target + 48, and 12 more keep the next part clear. The
    // sum must follow any change to the number of lines or their gaps.
    y += 4 * target + 60;
    y += LayOutGuidance(content, width, y);
    content.SetHeight(std::max(panel.y, y + 12));
}

// One table serves all three dialogs. Each holds only some of these parts, and names that it lacks
// are skipped, so parts of different dialogs may share a place.
void LayOutDialog(Box dialog, const Metrics& at) {
    constexpr float Height = 600;
    constexpr float ButtonsTop = 430;
    const float width = std::min(at.w - 48, 980.0f);
    const Rect inner(24, 0, width - 48, Height);
    const Rect cancel(24, ButtonsTop, 0.48f * width - 24, at.target);
    // At a width of 980 cancel runs from 24 to 470.4 and confirm from 509.6 to 956, which leaves
    // 24 on either side.
    const Rect confirm(0.52f * width, ButtonsTop, cancel.width, at.target);
    const auto band = [&](float y, float height) { return inner.At(0, y, inner.width, height); };

    dialog.Place(Rect::Around({at.w / 2, at.h / 2}, width, Height));
    // The error line fills what is left between the input and the buttons, 16 clear of both: with
    // a target of 92 it runs from 246 to 414.
    const std::pair<std::string_view, Rect> parts[] = {
        {"NameModalTitle", band(24, 84)},
        {"DeleteModalTitle", band(24, 84)},
        {"NameInput", band(138, at.target)},
        {"NameError", band(154 + at.target, ButtonsTop - 170 - at.target)},
        {"DeleteMessage", band(126, 252)},
        {"ConflictText", band(48, 300)},
        {"NameConfirmButton", confirm},
        {"DeleteConfirmButton", confirm},
        {"NameCancelButton", cancel},
        {"DeleteCancelButton", cancel},
        {"RetryButton", band(ButtonsTop, at.target)},
    };
    for (const auto& [name, rect] : parts) (dialog / name).Place(rect);
}

}  // namespace

void LibraryLayout(Box window, const Metrics& at) {
    const Rect body = at.Body();
    // The list takes 35 % of the window within its limits, so 1600 gives 560, and the details get
    // the rest after a gap of 24.
    const Rect list = body.At(0, 0, Clamp(0.35f * at.w, 330, 600), body.height);
    const Rect details = body.Inset(list.width + 24, 0, 0, 0);
    LayOutList(window / "ListPanel", list, at.target);
    (window / "DetailsPanel").Place(details);
    LayOutDetails(window / "DetailsPanel/DetailsContent", details.Size(), at.target);

    const float y = at.h - at.Footer() + 12;
    // Status and save share the width of the details with 24 between them: of 1000 the status
    // takes 468, and save 508 from 492 on.
    const float split = 0.48f * details.width;
    (window / "CreateButton").Place({0, y, list.width, at.target});
    // About the line of the buttons, and as high as the band between the body and the frame: three
    // lines fit, and more are shortened.
    (window / "StatusText").Place({details.x, y - 12, split - 12, at.target + 24});
    (window / "SaveButton")
        .Place({details.x + split + 12, y, details.width - split - 12, at.target});

    // Laid out on every pass, open or not, since the opening of a dialog is not among the inputs
    // that call for a new layout.
    for (const std::string_view name : {"NameModal", "DeleteModal", "ConflictPanel"}) {
        LayOutDialog(window / name, at);
    }
}

}  // namespace kvr::window_layout
