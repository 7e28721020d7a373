// The single-line text field: caret, selection and clipboard.
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "platform/app/process.h"
#include "platform/app/time.h"
#include "platform/gui/context.h"

namespace kvr::gui {
namespace {

// The caret shows during the first half of each period, counted from its last move, so it is
// visible right after a key or a click.
constexpr double BlinkPeriod = 1.06;
constexpr Color SelectionColor{0.72f, 0.49f, 0.19f, 0.55f};

// Edits a text through the caret and the selection that the focus remembers.
class Editor {
public:
    // Keeps references, so edits go straight into the caller's text and the remembered focus. The
    // editor must not outlive either.
    Editor(std::string& text, TextEdit& edit, int maxLength)
        : text(text), edit(edit), maxLength(maxLength) {
        // The caller may have changed the text since the last pass.
        edit.caret = StopAtOrBefore(edit.caret);
        // Every method below expects both places to be byte offsets at a stop within the text. If
        // "abcdef" was shortened to "abc", a caret at 5 comes back to 3.
        edit.anchor = StopAtOrBefore(edit.anchor);
    }

    // The anchor is the fixed end of the selection and the caret the moving one. When not
    // selecting they meet, which leaves the selection empty.
    void MoveTo(std::size_t place, bool selecting) {
        edit.caret = place;
        if (!selecting) edit.anchor = place;
        edit.changedAt = Time::Unscaled();
    }

    std::size_t StopNearest(float x, const TextStyle& style) const {
        // Measures the text up to each stop, so a click on the right half of a letter lands behind
        // it. Stops() holds at least 0, and a minimum needs an element to return.
        const auto distance = [&](std::size_t stop) { return std::fabs(Offset(stop, style) - x); };
        return std::ranges::min(Stops(), {}, distance);
    }

    float Offset(std::size_t place, TextStyle style) const {
        // TextWidth adds the padding to every result, which would shift all offsets to the right.
        style.padding = {};
        return TextWidth(std::string_view(text).substr(0, place), style);
    }

    // Replaces the selection with as much of the input as there is room for.
    void Type(std::string_view input) {
        // Dropping control characters keeps the line feeds of a pasted text out of the single
        // line.
        std::string printable;
        for (const char32_t character : ToUtf32(input)) {
            if (!IsControl(character)) AppendCodePoint(printable, character);
        }
        // Taken before the erasure, while caret and anchor still describe the old text. They are
        // out of step with it until MoveTo below.
        const std::size_t start = Start();
        text.erase(start, End() - start);
        // Room is counted after the erasure, so the replaced selection frees its own, and in
        // UTF-16 units rather than bytes. With a maximum of 10 and 8 units left standing, "abcd"
        // is cut to "ab". A value already over the maximum takes nothing more, thanks to the max
        // with 0.
        const std::string_view kept =
            Utf16Prefix(printable, std::max(0, maxLength - Utf16Length(text)));
        text.insert(start, kept);
        MoveTo(start + kept.size(), false);
    }

    // False for a key that a field has no use for.
    bool Press(const Event& event) {
        // A combination that Command has no use for falls through, so Control with an arrow moves
        // like the arrow alone.
        if (event.control && Command(event.key)) return true;
        // With a selection and no Shift, an arrow goes to the selection's edge instead of one step
        // on: with anchor 2 and caret 5, Left goes to 2 and Right to 5.
        const bool collapses = Start() != End() && !event.shift;
        switch (event.key) {
            case Key::Left: MoveTo(collapses ? Start() : Previous(), event.shift); return true;
            case Key::Right: MoveTo(collapses ? End() : Next(), event.shift); return true;
            case Key::Home: MoveTo(0, event.shift); return true;
            case Key::End: MoveTo(text.size(), event.shift); return true;
            case Key::Backspace: EraseUpTo(Previous()); return true;
            case Key::Delete: EraseUpTo(Next()); return true;
            default: return false;
        }
    }

    std::size_t Start() const { return std::min(edit.caret, edit.anchor); }
    std::size_t End() const { return std::max(edit.caret, edit.anchor); }

private:
    bool Command(Key key) {
        if (key == Key::A) {
            // The anchor is set first, and selecting then keeps MoveTo from pulling it along to
            // the end.
            edit.anchor = 0;
            MoveTo(text.size(), true);
        } else if (key == Key::V) {
            Type(Process::Clipboard());
        } else if ((key == Key::C || key == Key::X) && Start() != End()) {
            Process::SetClipboard(text.substr(Start(), End() - Start()));
            // Typing nothing erases the selection, so the copy has to be made before.
            if (key == Key::X) Type("");
        } else {
            return false;
        }
        return true;
    }

    void EraseUpTo(std::size_t place) {
        // Without a selection, one is made from the caret to the place, and typing nothing then
        // removes it. Backspace at the very start selects nothing and so erases nothing.
        if (Start() == End()) edit.anchor = place;
        Type("");
    }

    // The places where the caret can stand: never between a letter and its accent.
    std::vector<std::size_t> Stops() const {
        // Byte offsets, starting with 0 even for an empty text. In UTF-8 an "e" with a combining
        // accent takes 3 bytes and gives the stops 0 and 3.
        std::vector<std::size_t> stops{0};
        for (const std::string_view grapheme : Graphemes(text)) {
            stops.push_back(stops.back() + grapheme.size());
        }
        return stops;
    }

    std::size_t StopAtOrBefore(std::size_t place) const {
        const std::vector<std::size_t> stops = Stops();
        // The first stop past the place has a predecessor because the list starts with 0. With
        // stops 0, 3 and 4, place 2 gives 0, place 3 gives 3 and place 9 gives 4.
        return *(std::ranges::upper_bound(stops, place) - 1);
    }

    // One byte back lies within the previous grapheme, which rounds down to its start. Zero is
    // handled apart because the unsigned subtraction would wrap round.
    std::size_t Previous() const { return edit.caret == 0 ? 0 : StopAtOrBefore(edit.caret - 1); }

    std::size_t Next() const {
        const std::vector<std::size_t> stops = Stops();
        const auto next = std::ranges::upper_bound(stops, edit.caret);
        return next == stops.end() ? text.size() : *next;
    }

    std::string& text;
    TextEdit& edit;
    int maxLength;
};

void PaintFocused(const Rect& room, TextLayout layout, const TextStyle& style, const Editor& editor,
                  TextEdit& edit) {
    // The layout is a copy, so it can be shifted by the scroll before it is painted.
    TextLine& line = layout.lines.front();
    const float caretWidth = style.size / 16.0f;
    const float caret = line.pen.x + editor.Offset(edit.caret, style);
    // How far the text and a caret at its end reach past the room. Capping the scroll with it
    // draws the text back after a deletion.
    const float hidden = std::max(0.0f, line.pen.x + line.width + caretWidth - room.Right());
    // The limits then keep the caret in view. In a room from 0 to 100, with text 150 wide and a
    // caret 1 wide, a caret at the end moves the scroll from 0 to 51; moving it to 20 brings the
    // scroll down to 20.
    edit.scroll =
        Clamp(std::min(edit.scroll, hidden), caret + caretWidth - room.Right(), caret - room.x);
    line.pen.x -= edit.scroll;
    layout.ink.x -= edit.scroll;

    const Rect row(line.pen.x, line.pen.y - style.size * 0.9f, 0, style.size * 1.15f);
    const float start = editor.Offset(editor.Start(), style);
    // Painted before the text, so that the letters stand on top of the highlight.
    Fill(row.At(start, 0, editor.Offset(editor.End(), style) - start, row.height), SelectionColor);
    PaintText(layout, style);
    if (std::fmod(Time::Unscaled() - edit.changedAt, BlinkPeriod) < BlinkPeriod / 2) {
        // `caret` was worked out before the scroll was taken off the pen, so it is taken off here.
        Fill({caret - edit.scroll, row.y, caretWidth, row.height}, style.color);
    }
}

}  // namespace

// Runs in every pass and returns the text as edited in that pass. The focus keeps caret, anchor
// and scroll but not the text, so the caller has to store the result and hand it back as `value`.
std::string TextField(const Rect& rect, std::string_view value, int maxLength,
                      const TextStyle& fieldStyle, const ControlOptions& options) {
    Context& context = TheContext();
    const ControlId id = Declare(ControlKind::TextField, rect, options);
    const EventKind pointer = TrackPointer(id, rect, options);
    const auto focused = [&] { return context.focus && context.focus->field == id; };
    // Focus is given before it is tested below, so the same press also places the caret. A field
    // that already has it keeps its selection and scroll.
    if (pointer == EventKind::Press && !focused()) context.focus = TextEdit{.field = id};

    std::string text(value);
    TextStyle style = fieldStyle;
    style.wrap = false;
    if (!focused() || !options.enabled || !Enabled()) {
        Label(rect, text, style);
        return text;
    }

    context.pass.focusDrawn = true;
    TextEdit& edit = *context.focus;
    Editor editor(text, edit, maxLength);
    const Event& event = CurrentEvent();
    if (pointer == EventKind::Press || pointer == EventKind::Drag) {
        // Where the text starts on screen, with the scroll that the last painting settled on, so a
        // click meets the letter that the user sees.
        const float start = LayOutText(rect, text, style).lines.front().pen.x - edit.scroll;
        editor.MoveTo(editor.StopNearest(Pointer().x - start, style),
                      pointer == EventKind::Drag || event.shift);
    } else if (event.kind == EventKind::Text) {
        editor.Type(event.text);
        UseEvent();
    } else if (event.kind == EventKind::Key) {
        // A key that the editor declines is not used up, so it stays available to others.
        if (editor.Press(event)) UseEvent();
    } else if (Painting()) {
        context.pass.record.labels.push_back({.text = text,
                                              .rect = ToScreen(rect),
                                              .clip = Clip(),
                                              .size = style.size,
                                              .ink = ToScreen(rect),
                                              .pixels = style.size * GetTransform().Scale(),
                                              .layer = context.pass.layer,
                                              .scrollView = context.pass.regions.back().scrollView,
                                              .order = NextOrder()});
        // Cuts at the left and right padding but not above or below, where the highlight and the
        // caret may reach into the padding.
        const Rect room = rect.Inset(style.padding.left, 0, style.padding.right, 0);
        const StateScope scope;
        PushClip(room);
        PaintFocused(room, LayOutText(rect, text, style), style, editor, edit);
    }
    return text;
}

}  // namespace kvr::gui
