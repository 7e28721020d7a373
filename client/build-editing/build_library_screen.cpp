/*
 * Builds the node tree of the library window and of the queue window nested in it, giving the
 * parts their names, captions and text styles. BuildLibraryScreen makes a hidden root and has one
 * ScreenBuilder fill it in two passes, adding each window's controller after that window's parts.
 * The names matter as much as the structure, because the controllers look their parts up by name
 * through RequirePart and stop with an error when one is missing. List rows are made as inactive
 * templates, and the dialogs start inactive too.
 */
#include "client/build-editing/build_library_screen.h"

#include "base/error.h"
#include "client/build-editing/build_library_visual_ui.h"
#include "client/build-editing/item_queue_visual_ui.h"
#include "client/ui-toolkit/canvas/command_deck_canvas_surface.h"
#include "client/ui-toolkit/canvas/visual_element.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/canvas/stage.h"

namespace kvr {
namespace {

using canvas::Node;
using gui::Align;
using Role = MMVisualRole;

// Only the library's canvas is given this order; BuildQueue sets none on its own canvas.
constexpr int LibrarySortingOrder = 220;
constexpr float RowSpacing = 8;
// Kept free inside the edge of a plate, both beside a button's caption and around the scrolling
// content of the details panel.
constexpr float PlateRim = 8;

constexpr gui::TextStyle BodyText{
    .size = 28, .color = DeckArt::Ink, .align = Align::UpperLeft, .wrap = true, .clip = false};

constexpr gui::TextStyle Styled(int size, Color ink, Align align = Align::MiddleLeft) {
    return {.size = size, .color = ink, .align = align, .wrap = true, .clip = false};
}

// Works on its own copy of the style, so a shared constant can be passed in. Left and right
// padding are overwritten, while top padding stays as it was.
constexpr gui::TextStyle Indented(gui::TextStyle style, float indent = 12) {
    style.padding.left = style.padding.right = indent;
    return style;
}

constexpr gui::TextStyle Headline = Indented(Styled(42, DeckArt::Ink));
constexpr gui::TextStyle Heading = Indented(Styled(28, DeckArt::Amber));
constexpr gui::TextStyle Note = Styled(28, DeckArt::Muted);
constexpr gui::TextStyle Notice = Styled(28, DeckArt::Amber);
constexpr gui::TextStyle Centred = Styled(28, DeckArt::Muted, Align::MiddleCenter);

// The labels are written in Portuguese, by which LibraryQueueLabels knows them.
std::string Label(std::string_view key) {
    return Textos::TNoIdioma(Textos::Idioma::PtBr, key);
}

// Returns the text component and not its node, so a caller can go on to adjust the style or reach
// the node through Owner().
canvas::Text& AddText(Node& parent, std::string name, std::string text,
                      const gui::TextStyle& style) {
    return parent.AddChild(std::move(name)).Add<canvas::Text>(std::move(text), style);
}

// Turns wrapping off on a text already added, because the shared styles all wrap. It changes that
// one text and leaves the constant alone.
canvas::Text& OneLine(canvas::Text& text) {
    text.style.wrap = false;
    return text;
}

// Returns the content.
Node& MakeScrolling(Node& viewport, const std::string& contentName, float inset = 0) {
    // A panel from AddElement already carries its themed image, which must stay. A bare child gets
    // a fully transparent one, so the viewport itself shows nothing.
    if (!viewport.Get<canvas::Image>()) viewport.Add<canvas::Image>(Color::Clear());
    // The scroll view is told its content by name before that child exists, so both must be given
    // the same contentName.
    viewport.Add<canvas::ScrollView>(contentName).thumbColor = DeckArt::Amber.WithAlpha(0.8f);
    Node& content = viewport.AddChild(contentName);
    content.Add<canvas::Clip>(canvas::Clip::To::Parent, inset);
    canvas::HangFromTop(content, 0);
    return content;
}

// Returns the inner "Rows" node, not the named viewport. Templates go into it, and the library's
// controller later puts its clones beside the template there.
Node& AddList(Node& parent, std::string name) {
    Node& rows = MakeScrolling(parent.AddChild(std::move(name)), "Rows");
    rows.Add<canvas::VerticalList>(RowSpacing);
    return rows;
}

// Adds the parts that wear the theme.
class ScreenBuilder {
public:
    void BuildLibrary(Node& root);
    void BuildQueue(Node& root);

private:
    Node& AddElement(Node& parent, std::string name, Role role = Role::Panel);
    Node& AddButton(Node& parent, std::string name, std::string caption, int size = 30);
    Node& AddWindow(Node& root);
    Node& AddRowTemplate(Node& list, std::string name, std::string caption);
    Node& AddDialog(Node& window, std::string name);

    void AddBuildList(Node& window);
    void AddBuildDetails(Node& window);
    void AddDialogs(Node& window);
    void AddCatalog(Node& window);
    void AddItemAndQueue(Node& window);
    void AddQueueFooter(Node& window);

    // One theme serves both windows, since the same builder fills them.
    std::shared_ptr<MMVisualTheme> theme = MMVisualTheme::Packaged();
};

// The image and the visual element go together on each themed part. MakeScrolling counts on that
// image when such a part serves as its viewport.
Node& ScreenBuilder::AddElement(Node& parent, std::string name, Role role) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<canvas::Image>();
    node.Add<MMVisualElement>(theme, role);
    return node;
}

Node& ScreenBuilder::AddButton(Node& parent, std::string name, std::string caption, int size) {
    Node& button = AddElement(parent, std::move(name), Role::Button);
    button.Add<canvas::Button>();
    // The child must be called "Label", because RefreshActions finds the favourite button's
    // caption by that name. With a rim of 8 on both sides, a button 200 wide leaves 184 for the
    // caption.
    AddText(button, "Label", std::move(caption), Styled(size, DeckArt::Ink, Align::MiddleCenter))
        .Owner()
        .Stretch({.left = PlateRim, .right = PlateRim});
    return button;
}

// With its backdrop, which hides and shields all that lies beneath, and its header.
Node& ScreenBuilder::AddWindow(Node& root) {
    root.Add<canvas::Scaler>();
    Node& overlay = AddElement(root, "Overlay", Role::Background);
    overlay.Stretch();
    Node& window = AddElement(overlay, "Window", Role::Window);
    // Both windows get a CloseButton from here, which is one of the names that a search from the
    // library's root could confuse.
    AddButton(AddElement(window, "Header", Role::TopBar), "CloseButton", Label("bl.close"));
    return window;
}

Node& ScreenBuilder::AddRowTemplate(Node& list, std::string name, std::string caption) {
    Node& row = AddElement(list, std::move(name), Role::Row);
    // The template stays hidden for good; whoever clones it has to activate the clone, as AddRow
    // does in the library's controller.
    row.SetActive(false);
    row.Add<canvas::Button>();
    canvas::HangFromTop(row, 0);
    AddText(row, "Label", std::move(caption), Styled(28, DeckArt::Ink));
    return row;
}

Node& ScreenBuilder::AddDialog(Node& window, std::string name) {
    Node& dialog = AddElement(window, std::move(name), Role::Modal);
    dialog.SetActive(false);
    return dialog;
}

void ScreenBuilder::AddBuildList(Node& window) {
    Node& panel = AddElement(window, "ListPanel");
    // The extra top padding is set on the text just added, so other headings that use the same
    // constant do not move.
    AddText(panel, "ListTitle", Label("bl.yours"), Heading).style.padding.top = 12;
    Node& row =
        AddRowTemplate(AddList(panel, "RowsViewport"), "RowTemplate", Label("bl.automatic"));
    row.Find("Label")->Stretch({.left = 28, .right = 28});
    // Each clone takes this component with it, and AddRow reaches the row's label and button
    // through it.
    row.Add<BuildLibraryVisualRow>();
    // Begins 210 below the top of the panel because it is shown while the list still holds one
    // row, which it should not cover.
    AddText(panel, "EmptyText", Label("bl.empty"), Centred)
        .Owner()
        .Stretch({.left = 32, .top = 210, .right = 32, .bottom = 32});
}

void ScreenBuilder::AddBuildDetails(Node& window) {
    // The panel itself is the viewport here, so the clip is drawn in by the rim to keep scrolled
    // content off the panel's edge.
    Node& content = MakeScrolling(AddElement(window, "DetailsPanel"), "DetailsContent", PlateRim);
    AddText(content, "SelectedBuildName", Label("bl.automatic"), Headline);
    AddText(content, "OperatorLabel", Label("bl.operator"),
            Indented(Styled(30, DeckArt::Amber, Align::MiddleRight)));
    AddText(content, "SelectedBuildMeta", Label("bl.select"), Indented(Note));
    // Node name and caption key of each button. Apart from EditQueueButton, the names are looked
    // up by WireButtons in the library's controller, where a name that no longer matches raises
    // StateError. The favourite caption is only a first value, which RefreshActions replaces.
    constexpr std::pair<const char*, const char*> Buttons[] = {
        {"EditQueueButton", "bl.queue"},   {"UseButton", "bl.use"},
        {"RenameButton", "bl.rename"},     {"DuplicateButton", "bl.duplicate"},
        {"FavoriteButton", "bl.favorite"}, {"DeleteButton", "bl.delete"},
        {"MoveUpButton", "bl.up"},         {"MoveDownButton", "bl.down"},
    };
    for (const auto& [name, key] : Buttons) AddButton(content, name, Label(key));

    Node& guidance = AddElement(content, "GuidancePanel");
    AddText(guidance, "GuidanceTitle", Label("bl.safe"), Heading).style.padding.top = 12;
    AddText(guidance, "GuidanceText", Label("bl.guidance"), Indented(BodyText));
}

void ScreenBuilder::AddDialogs(Node& window) {
    // Without it, another build could be selected between the question and the answer.
    Node& scrim = window.AddChild("ModalScrim");
    // Added after the window's ordinary parts and before the dialogs, so it stands between them in
    // the tree. It is not hidden here: ShowDialog switches it on and off together with the
    // dialogs.
    scrim.Add<canvas::Image>(Color::Black().WithAlpha(0.6f));
    scrim.Stretch();

    Node& naming = AddDialog(window, "NameModal");
    AddText(naming, "NameModalTitle", Label("bl.name"), Headline);
    Node& input = AddElement(naming, "NameInput", Role::Input);
    input.Add<canvas::InputField>();
    // Shared by the placeholder and the typed text, so that both begin at the same place in the
    // field.
    const gui::TextStyle typed = Indented(Styled(34, DeckArt::Ink), 28);
    Node& placeholder = AddText(input, "Placeholder", Label("bl.placeholder"), typed).Owner();
    placeholder.Add<canvas::Group>().alpha = 0.4f;
    placeholder.Stretch();
    AddText(input, "Text", "", typed).Owner().Stretch();
    AddText(naming, "NameError", "", Indented(Notice));
    AddButton(naming, "NameCancelButton", Label("bl.cancel"));
    AddButton(naming, "NameConfirmButton", Label("bl.confirm"));

    Node& deleting = AddDialog(window, "DeleteModal");
    AddText(deleting, "DeleteModalTitle", Label("bl.deleteTitle"), Headline);
    // A first text only; OpenDeleteModal writes in the build's name or the lanes that use it.
    AddText(deleting, "DeleteMessage", Label("bl.deleteHelp"), Indented(Styled(34, DeckArt::Ink)));
    AddButton(deleting, "DeleteCancelButton", Label("bl.cancel"));
    AddButton(deleting, "DeleteConfirmButton", Label("bl.delete"));

    Node& conflict = AddDialog(window, "ConflictPanel");
    AddText(conflict, "ConflictText", Label("bl.conflictHelp"), Indented(Styled(34, DeckArt::Ink)));
    AddButton(conflict, "RetryButton", Label("bl.reload"));
}

void ScreenBuilder::BuildLibrary(Node& root) {
    root.Add<canvas::Canvas>().sortingOrder = LibrarySortingOrder;
    Node& window = AddWindow(root);
    // AddWindow has just made the header, so this lookup finds it and can be dereferenced at once.
    Node& header = *window.Find("Header");
    AddText(header, "TitleText", Label("bl.title"), Headline);
    AddText(header, "BuildCountText", Label("bl.private"), Indented(Note));
    AddBuildList(window);
    AddBuildDetails(window);
    AddButton(window, "CreateButton", Label("bl.new"));
    AddText(window, "StatusText", Label("bl.noPending"), Indented(Notice)).ellipsis = true;
    AddButton(window, "SaveButton", Label("bl.save"));
    AddDialogs(window);
    // Comes after all parts of the window are in place. The controller asks this surface for a new
    // layout each time it has rebuilt its rows.
    root.Add<CommandDeckCanvasSurface>(/*queue=*/false);
}

void ScreenBuilder::AddCatalog(Node& window) {
    Node& panel = AddElement(window, "CatalogPanel");
    AddText(panel, "CatalogTitle", Label("iq.catalogTitle"), Heading).style.padding.top = 4;
    Node& row =
        AddRowTemplate(AddList(panel, "CatalogScroll"), "CatalogTemplate", Label("iq.item"));
    OneLine(AddText(row, "Cost", Label("iq.zeroGold"), BodyText));
    // A button within a row that is a button itself, so adding an item and choosing it for reading
    // stay separate clicks.
    AddButton(row, "QuickAddButton", "+", 56);
}

void ScreenBuilder::AddItemAndQueue(Node& window) {
    // Details and queue share one scrolling column. The item's description and the queue's rows
    // each have a scroller of their own inside it.
    Node& content = MakeScrolling(window.AddChild("RightViewport"), "RightContent");
    Node& detail = AddElement(content, "DetailPanel");
    AddText(detail, "DetailTitle", Label("iq.select"), Heading).style.padding.top = 8;
    gui::TextStyle description = Indented(BodyText);
    description.padding.top = 8;
    MakeScrolling(detail.AddChild("DetailBodyViewport"), "DetailBody")
        .Add<canvas::Text>(Label("iq.tap"), description);
    AddButton(detail, "AddSelectedButton", Label("iq.addAction"));

    Node& queue = AddElement(content, "QueuePanel");
    AddText(queue, "QueueTitle", Label("iq.queueTitle"), Heading).style.padding.top = 8;
    Node& row =
        AddRowTemplate(AddList(queue, "QueueScroll"), "QueueTemplate", Label("iq.initialEntry"));
    OneLine(AddText(row, "Meta", Label("iq.initialMeta"), BodyText));
    AddButton(row, "UpButton", "▲", 28);
    AddButton(row, "DownButton", "▼", 28);
    // The library's details panel has a DuplicateButton as well, so the library's controller must
    // have found its own before this one exists.
    AddButton(row, "DuplicateButton", "❐");
    AddButton(row, "RemoveButton", "✖");
    AddText(queue, "EmptyQueueText", Label("iq.empty"), Indented(Centred));
}

void ScreenBuilder::AddQueueFooter(Node& window) {
    Node& footer = AddElement(window, "Footer");
    Node& reading = MakeScrolling(footer.AddChild("FooterReadingViewport"), "FooterReadingContent");
    AddText(reading, "SummaryText", Label("iq.initialSummary"), Indented(Notice));
    AddText(reading, "ComparisonText", Label("iq.compare"), Indented(BodyText));
    // Hangs from the footer and not from the reading area, so it does not scroll away with the
    // summary and the comparison.
    AddText(footer, "WarningText", Label("iq.guidance"), Indented(Note));
    AddButton(footer, "ApplyButton", Label("iq.apply"), 28);

    Node& toast = AddElement(footer, "ToastPanel");
    AddText(toast, "ToastText", Label("iq.added"), Indented(Styled(28, DeckArt::Ink)));
    AddButton(toast, "UndoButton", Label("iq.undo"), 28);
}

void ScreenBuilder::BuildQueue(Node& root) {
    root.Add<canvas::Canvas>();
    root.Add<canvas::Group>();
    Node& window = AddWindow(root);
    Node& header = *window.Find("Header");
    OneLine(AddText(header, "BuildNameText", Label("iq.header"), Headline)).ellipsis = true;
    AddText(header, "CatalogVersionText", Label("iq.catalog"), Indented(Note));
    AddCatalog(window);
    AddItemAndQueue(window);
    AddQueueFooter(window);
    root.Add<CommandDeckCanvasSurface>(/*queue=*/true);
}

}  // namespace

Node& BuildLibraryScreen() {
    Node& root = canvas::Stage::Create("MM_Screen_BuildLibrary");
    // Hidden before it has any parts, so a half-built window is not shown. Open in the library's
    // controller makes it visible.
    root.SetActive(false);
    ScreenBuilder builder;
    builder.BuildLibrary(root);
    // Before the queue's parts exist, some of which have the same names.
    root.Add<BuildLibraryVisualUI>();

    Node& queue = root.AddChild("ItemQueue");
    builder.BuildQueue(queue);
    queue.Add<ItemQueueVisualUI>();
    // Added last, when both controllers are already on their nodes.
    root.Add<BuildLibraryItemQueueBridge>();
    return root;
}

// FindNamed gives null for an unknown name, and this turns that into an error that says which part
// is missing. Without a SaveButton, the library's root would yield "A tela MM_Screen_BuildLibrary
// não tem SaveButton."
Node& RequirePart(Node& root, std::string_view name) {
    Node* part = root.FindNamed(name);
    if (!part) throw StateError("A tela " + root.name + " não tem " + std::string(name) + ".");
    return *part;
}

}  // namespace kvr
