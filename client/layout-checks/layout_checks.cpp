#include "client/layout-checks/layout_checks.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "client/ui-toolkit/command-deck/readable_type.h"
#include "client/ui-toolkit/text/window_shape.h"

namespace kvr {
namespace {

using gui::ControlKind;
using gui::ControlRecord;
using gui::FrameRecord;
using gui::LabelRecord;
using gui::PanelRecord;
using Kind = LayoutFault::Kind;

// Rounding to whole pixels moves an edge by one; two is what an eye begins to see.
constexpr float Slack = 2;

// A picture as large as this share of the window both ways is a veil or the ground of a window; of
// the band that a tall window lays the screens out in, where a window's ground fills that band.
constexpr float VeilShare = 0.9f;
// The ground of a window is opaque; a veil only darkens what lies beneath.
constexpr float OpaqueVeil = 0.95f;

// A scroll view may end with a margin; a blank this share of its height is a gap.
constexpr float BlankShare = 0.3f;

constexpr std::string_view Ellipsis = "…";

bool Inside(const Rect& inner, const Rect& outer, float slack = Slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.Right() <= outer.Right() + slack && inner.Bottom() <= outer.Bottom() + slack;
}

// They share more than the rounding of an edge, both ways.
bool Cross(const Rect& a, const Rect& b, float slack = Slack) {
    const Rect shared = a.Intersection(b);
    return shared.width > slack && shared.height > slack;
}

std::string Box(const Rect& r) {
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", r.x, r.y, r.width, r.height);
}

std::string Quoted(const LabelRecord& label) {
    return fmt::format("\"{}\" at {}", label.text, Box(label.Visible()));
}

std::string Named(const ControlRecord& control) {
    const std::string name = control.id.name.empty() ? "unnamed" : control.id.name;
    return fmt::format("{} at {}", name, Box(control.Visible()));
}

bool IsControl(const ControlRecord& control) {
    return control.id.kind != ControlKind::ScrollView;
}

// A plate within a control is a part of it, such as a slider's thumb on its track.
bool PartOf(const Rect& panel, const ControlRecord& control) {
    const float slack = std::max(Slack, 0.1f * std::min(control.rect.width, control.rect.height));
    return IsControl(control) && Inside(panel, control.Visible(), slack);
}

bool Seen(const LabelRecord& label) {
    return !label.text.empty() && !label.ink.Empty() && !label.Visible().Empty();
}

// Whether the frame's scroll views cut it: content that scrolls is meant to be cut.
bool Scrolls(int scrollView) {
    return scrollView >= 0;
}

// Its letters pass what clips it. A fifth of a letter may be the tail of a descender or the top of
// an accent.
bool InkCut(const LabelRecord& label) {
    const float overhang = std::max(Slack, 0.2f * label.pixels);
    return !Inside(label.ink, label.clip, overhang);
}

bool ScrollsTooLittle(const FrameRecord& frame, const LabelRecord& label) {
    if (!Scrolls(label.scrollView)) return false;
    const ControlRecord& view = frame.controls[label.scrollView];
    const Vec2 hidden = view.content.Size() - view.rect.Size();
    return (hidden.y > Slack && LessThanALine(hidden.y, label.pixels)) ||
           (hidden.x > Slack && LessThanALine(hidden.x, label.pixels));
}

class Audit {
public:
    Audit(const FrameRecord& frame, const Rect& window, const LayoutFloors& floors)
        : frame(frame), window(window), floors(floors) {
        const Rect screen = LayoutBand(window.Size());
        for (const PanelRecord& panel : frame.panels) {
            const Rect seen = panel.Visible();
            if (panel.kind == PanelRecord::Kind::Picture &&
                seen.width >= VeilShare * screen.width &&
                seen.height >= VeilShare * screen.height) {
                veils.push_back(panel.order);
                if (panel.opacity >= OpaqueVeil) lastGround = std::max(lastGround, panel.order);
            }
        }
    }

    std::vector<LayoutFault> Run() {
        for (const LabelRecord& label : frame.labels) CheckText(label);
        CheckTextsAgainstEachOther();
        CheckPanels();
        CheckControls();
        for (std::size_t i = 0; i < frame.controls.size(); ++i) CheckScrollView(i);
        return std::move(faults);
    }

private:
    void Fault(Kind kind, std::string where) {
        faults.push_back({kind, std::string(LayoutFault::Sentence(kind)), std::move(where)});
    }

    void CheckText(const LabelRecord& label) {
        if (!Seen(label) || Hidden(label.order)) return;
        // A text that may overflow its box is a fault only where it meets something else.
        if (label.cut) Fault(Kind::TextCutByItsBox, Quoted(label));
        if (CutByASliver(frame, label)) Fault(Kind::TextCutByASliver, Quoted(label));
        if (!Scrolls(label.scrollView) && InkCut(label)) {
            Fault(Inside(label.clip, window) && !Inside(window, label.clip)
                      ? Kind::TextCutByThePanel
                      : Kind::TextCutAtTheWindowsEdge,
                  Quoted(label));
        }
        if (floors.Under(label)) {
            Fault(Kind::TextBelowTheFloor,
                  fmt::format("{} ({:.1f} px)", Quoted(label), label.pixels));
        }
        if (ElidedMidWord(label)) {
            Fault(Kind::TextElidedMidWord,
                  fmt::format("{} (\"{}\")", Quoted(label), label.tooltip));
        }
    }

    // Copies of one text drawn over each other are an outline, not a collision.
    void CheckTextsAgainstEachOther() {
        const std::vector<LabelRecord>& labels = frame.labels;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (!Seen(labels[i])) continue;
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const LabelRecord& a = labels[i];
                const LabelRecord& b = labels[j];
                const float slack = std::max(Slack, 0.2f * std::min(a.pixels, b.pixels));
                if (!Together(a, b) || AnyHidden(a, b) || a.text == b.text || !Seen(b) ||
                    !Cross(a.Visible(), b.Visible(), slack)) {
                    continue;
                }
                Fault(Kind::TextsOverlap, fmt::format("{} and {}", Quoted(a), Quoted(b)));
            }
            for (const PanelRecord& panel : frame.panels) {
                if (panel.kind != PanelRecord::Kind::Plate || !Together(panel, labels[i]) ||
                    AnyHidden(panel, labels[i]) || panel.order < labels[i].order ||
                    !Cross(labels[i].Visible(), panel.Visible())) {
                    continue;
                }
                Fault(Kind::TextCoveredByAPanel,
                      fmt::format("{} under {}", Quoted(labels[i]), Box(panel.Visible())));
            }
        }
    }

    // A later plate lies on an earlier one, or within it as a card does.
    void CheckPanels() {
        const std::vector<PanelRecord>& panels = frame.panels;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            if (panels[i].kind != PanelRecord::Kind::Plate) continue;
            for (std::size_t j = i + 1; j < panels.size(); ++j) {
                const PanelRecord& under = panels[i];
                const PanelRecord& over = panels[j];
                if (over.kind != PanelRecord::Kind::Plate || !Together(over, under) ||
                    AnyHidden(over, under) || !Cross(under.Visible(), over.Visible()) ||
                    Inside(over.Visible(), under.Visible()) || OneControl(under, over)) {
                    continue;
                }
                Fault(Kind::PanelsOverlap,
                      fmt::format("{} over {}", Box(over.Visible()), Box(under.Visible())));
            }
        }
    }

    bool OneControl(const PanelRecord& a, const PanelRecord& b) const {
        return std::ranges::any_of(frame.controls, [&](const ControlRecord& control) {
            return PartOf(a.Visible(), control) && PartOf(b.Visible(), control);
        });
    }

    void CheckControls() {
        const std::vector<ControlRecord>& controls = frame.controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const ControlRecord& a = controls[i];
            if (Hidden(a.order)) continue;
            // Cut by a panel within the window, it is hidden rather than out of reach.
            if (!Scrolls(a.scrollView) && !Inside(a.rect, window) && Inside(window, a.clip)) {
                Fault(
                    IsControl(a) ? Kind::ControlOutsideTheWindow : Kind::ScrollViewOutsideTheWindow,
                    fmt::format("{} at {}", a.id.name, Box(a.rect)));
            }
            if (!IsControl(a) || a.Visible().Empty()) continue;
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const ControlRecord& b = controls[j];
                if (!IsControl(b) || !Together(a, b) || Hidden(b.order) ||
                    !Cross(a.Visible(), b.Visible()) || Inside(a.Visible(), b.Visible()) ||
                    Inside(b.Visible(), a.Visible())) {
                    continue;
                }
                Fault(Kind::ControlsOverlap, fmt::format("{} and {}", Named(a), Named(b)));
            }
            for (const PanelRecord& panel : frame.panels) {
                if (panel.kind != PanelRecord::Kind::Plate || !Together(panel, a) ||
                    Hidden(panel.order) || panel.order < a.order ||
                    !Cross(a.Visible(), panel.Visible()) || PartOf(panel.Visible(), a) ||
                    Inside(a.Visible(), panel.Visible())) {
                    continue;
                }
                Fault(Kind::ControlCoveredByAPanel,
                      fmt::format("{} under {}", Named(a), Box(panel.Visible())));
            }
        }
    }

    bool Within(int scrollView, std::size_t view) const {
        for (int at = scrollView; at >= 0; at = frame.controls[at].scrollView) {
            if (at == static_cast<int>(view)) return true;
        }
        return false;
    }

    // A view that holds more below, yet shows a blank at its foot, hides what belongs there.
    void CheckScrollView(std::size_t index) {
        const ControlRecord& view = frame.controls[index];
        const Rect shown = view.Visible();
        if (view.id.kind != ControlKind::ScrollView || !view.enabled || shown.Empty() ||
            Hidden(view.order) || view.content.Bottom() <= view.rect.Bottom() + Slack) {
            return;
        }
        float lowest = shown.y;
        const LabelRecord* last = nullptr;
        const auto reach = [&](const Rect& drawn) {
            const Rect seen = drawn.Intersection(shown);
            if (seen.Empty()) return false;
            lowest = std::max(lowest, seen.Bottom());
            return true;
        };
        for (const LabelRecord& label : frame.labels) {
            if (Within(label.scrollView, index) && reach(label.Visible()) &&
                (!last || label.ink.Bottom() >= last->ink.Bottom())) {
                last = &label;
            }
        }
        for (const PanelRecord& panel : frame.panels) {
            if (Within(panel.scrollView, index)) reach(panel.Visible());
        }
        for (const ControlRecord& control : frame.controls) {
            if (&control != &view && Within(control.scrollView, index)) reach(control.Visible());
        }
        if (shown.Bottom() - lowest < BlankShare * shown.height) return;
        Fault(Kind::SectionWithNothingBeneath,
              fmt::format("{} in {}, blank below {:.0f}",
                          last ? Quoted(*last) : std::string("nothing"), Named(view), lowest));
    }

    // Under the ground of a window drawn later over the whole screen, nothing shows.
    bool Hidden(int order) const { return order < lastGround; }

    template <class... Records>
    bool AnyHidden(const Records&... records) const {
        return (Hidden(records.order) || ...);
    }

    // What lies on a veil or window drawn over the whole screen is apart from what lies beneath.
    int Sheet(int layer, int order) const {
        const auto under = std::ranges::count_if(veils, [&](int veil) { return veil <= order; });
        return layer * 1000 + static_cast<int>(under);
    }

    template <class A, class B>
    bool Together(const A& a, const B& b) const {
        return Sheet(a.layer, a.order) == Sheet(b.layer, b.order);
    }

    const FrameRecord& frame;
    const Rect window;
    std::vector<int> veils;
    int lastGround = -1;
    const LayoutFloors floors;
    std::vector<LayoutFault> faults;
};

}  // namespace

std::string_view LayoutFault::Sentence(Kind kind) {
    switch (kind) {
        case Kind::TextCutByItsBox: return "text cut by its box";
        case Kind::TextCutByASliver: return "text cut by a box that scrolls by less than a line";
        case Kind::TextCutByThePanel: return "text cut by the panel around it";
        case Kind::TextCutAtTheWindowsEdge: return "text cut at the window's edge";
        case Kind::TextBelowTheFloor: return "text below the smallest size";
        case Kind::TextElidedMidWord: return "text elided in the middle of a word";
        case Kind::TextsOverlap: return "texts overlap";
        case Kind::TextCoveredByAPanel: return "text covered by a panel";
        case Kind::PanelsOverlap: return "panels overlap";
        case Kind::ControlOutsideTheWindow: return "control outside the window";
        case Kind::ScrollViewOutsideTheWindow: return "scroll view outside the window";
        case Kind::ControlsOverlap: return "controls overlap";
        case Kind::ControlCoveredByAPanel: return "control covered by a panel";
        case Kind::SectionWithNothingBeneath: return "a section with nothing beneath";
    }
    return "layout fault";
}

LayoutFloors LayoutFloors::OfToolkit(float interfaceFactor) {
    return {.textPixels = SmallestTextPixels(interfaceFactor)};
}

std::vector<LayoutFault> CheckLayout(const gui::FrameRecord& frame, const Rect& window,
                                     const LayoutFloors& floors) {
    return Audit(frame, window, floors).Run();
}

bool ElidedMidWord(const gui::LabelRecord& label) {
    if (!label.text.ends_with(Ellipsis)) return false;
    const std::string_view kept =
        std::string_view(label.text).substr(0, label.text.size() - Ellipsis.size());
    if (kept.empty() || !label.tooltip.starts_with(kept) || label.tooltip.size() == kept.size()) {
        return false;
    }
    const std::u32string before = ToUtf32(kept);
    const std::u32string after = ToUtf32(std::string_view(label.tooltip).substr(kept.size()));
    return IsLetterOrDigit(before.back()) && IsLetterOrDigit(after.front());
}

bool CutByASliver(const gui::FrameRecord& frame, const gui::LabelRecord& label) {
    return InkCut(label) && ScrollsTooLittle(frame, label);
}

}  // namespace kvr
