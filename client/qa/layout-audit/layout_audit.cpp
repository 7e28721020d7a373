/*
 * Walks the chosen screens in a fixed nesting, language outermost, then screen, window shape and
 * interface size, and judges one painted frame at each stop. Boot adds the component, Start runs
 * Run as a routine, and Run reads the choice and awaits Walk, which awaits Visit, which awaits
 * Judge. Judge sorts what it finds into rows and allowed, and Finish turns these into the report
 * and the exit code. The walk writes to settings and an account that the whole game shares, so Run
 * saves them first and puts them back before it calls Finish.
 */
#include "client/qa/layout-audit/layout_audit.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/crypto.h"
#include "base/error.h"
#include "base/text.h"
#include "client/core/driver/match_driver.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/conta_local_store.h"
#include "client/match-ui/hud/configuration_panel.h"
#include "client/match-ui/hud/match_hud.h"
#include "client/match-ui/hud/replay_hud.h"
#include "client/qa/capture_folder.h"
#include "client/qa/evidence.h"
#include "client/qa/json_report.h"
#include "client/qa/layout-audit/audit_screens.h"
#include "client/qa/layout-audit/layout_allowances.h"
#include "client/qa/photograph.h"
#include "client/qa/qa_access.h"
#include "client/qa/qa_switches.h"
#include "contract/perfil.h"
#include "platform/app/app.h"
#include "platform/app/log.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/gui/frame_record.h"
#include "platform/io/files.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

constexpr std::string_view Tag = "[layout-audit]";

// Without a switch the walk takes these in this order, and the first chosen one is the window in
// which each screen is opened. A pattern picks from this table alone: 1280x* gives 1280x800,
// 1280x960 and 1280x1024.
constexpr LayoutAudit::Shape AllShapes[] = {
    {960, 540},  {1366, 768}, {1920, 1080}, {1280, 800},  {1920, 1200}, {960, 720},
    {1024, 768}, {1280, 960}, {1280, 1024}, {2400, 1080}, {2560, 1080}, {3440, 1440},
};

// These names stand in the picture's file name and in the report. Walk compares them with "en" and
// takes anything else as Portuguese, so a third language needs a branch there as well.
constexpr std::string_view Languages[] = {"pt", "en"};

struct SizeName {
    std::string_view name;
    TamanhoDaInterface size;
};

// The names serve the sizes switch and end each picture's file name. Read also passes every listed
// name through InterfaceSizeNamed, so a name added here must be known there too.
constexpr SizeName Sizes[] = {{"compacta", TamanhoDaInterface::Compacta},
                              {"padrao", TamanhoDaInterface::Padrao},
                              {"ampliada", TamanhoDaInterface::Ampliada}};

// A match opens with a banner over its display for a little longer than this.
constexpr double BannerSeconds = 1.5;

// A new window shape is laid out again over a frame or two; canvas windows rebuild on the next.
constexpr int FramesAfterResize = 3;

// A size without a row would be called padrao and share that size's file names. The walk takes its
// sizes from the table above, so each of them has a row.
std::string_view NameOf(TamanhoDaInterface size) {
    for (const SizeName& row : Sizes) {
        if (row.size == size) return row.name;
    }
    return "padrao";
}

// "a,b" as a list; nothing for an absent switch.
std::optional<std::vector<std::string>> ListAfter(std::string_view key) {
    const std::optional<std::string> value = Arg(key);
    if (!value) return std::nullopt;
    return Split(*value, ',');
}

// An absent switch chooses everything, while a list chooses only what one of its entries matches.
// The entry is the pattern and the name is plain, so "match*" takes every name that begins with
// match.
bool Chosen(const std::optional<std::vector<std::string>>& list, std::string_view name) {
    if (!list) return true;
    return std::ranges::any_of(*list,
                               [&](const std::string& entry) { return NameMatches(entry, name); });
}

// A side of a shape: digits alone, so that no sign or space slips through.
std::optional<int> SideNamed(std::string_view digits) {
    // Five digits are enough for LargestSide, and the limit keeps the sum below at 99999 or less,
    // far from overflowing an int. Leading zeros are accepted within it, so "00960" gives 960.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int value = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    if (value < 1 || value > LayoutAudit::LargestSide) return std::nullopt;
    return value;
}

// The listed shapes that an entry ending in '*' matches, or the one shape that it names, listed
// or not; raises ArgumentError for an entry that is neither.
std::vector<LayoutAudit::Shape> ShapesOf(std::string_view entry) {
    // The pattern is matched against the text that Name gives, so "960x*" finds 960x540 and
    // 960x720. A pattern without a match and a malformed name both leave the list empty and end in
    // the same error.
    std::vector<LayoutAudit::Shape> shapes;
    if (entry.ends_with('*')) {
        for (const LayoutAudit::Shape& shape : AllShapes) {
            if (NameMatches(entry, shape.Name())) shapes.push_back(shape);
        }
    } else if (const std::optional<LayoutAudit::Shape> shape = LayoutAudit::ShapeNamed(entry)) {
        shapes.push_back(*shape);
    }
    if (shapes.empty()) {
        throw ArgumentError(
            fmt::format("no window shape {}: a shape is WIDTHxHEIGHT in pixels, "
                        "each from 1 to {}",
                        entry, LayoutAudit::LargestSide));
    }
    return shapes;
}

JsonReport RectJson(const Rect& r) {
    return JsonReport::array({r.x, r.y, r.width, r.height});
}

// What the checks read, for whoever mends a screen and wants to see why a fault was found.
std::string RecordsOf(const gui::FrameRecord& frame) {
    JsonReport records;
    records["labels"] = ArrayOf(frame.labels, [](const gui::LabelRecord& label) {
        return JsonReport{{"text", label.text},         {"rect", RectJson(label.rect)},
                          {"ink", RectJson(label.ink)}, {"clip", RectJson(label.clip)},
                          {"pixels", label.pixels},     {"cut", label.cut},
                          {"layer", label.layer},       {"scrollView", label.scrollView},
                          {"order", label.order},       {"tooltip", label.tooltip}};
    });
    records["panels"] = ArrayOf(frame.panels, [](const gui::PanelRecord& panel) {
        return JsonReport{{"plate", panel.kind == gui::PanelRecord::Kind::Plate},
                          {"rect", RectJson(panel.rect)},
                          {"clip", RectJson(panel.clip)},
                          {"layer", panel.layer},
                          {"scrollView", panel.scrollView},
                          {"order", panel.order}};
    });
    // A control may itself be a scroll view, which is what its scrollView entry says. The value
    // that labels and panels give under that key is therefore called inScrollView here.
    records["controls"] = ArrayOf(frame.controls, [](const gui::ControlRecord& control) {
        return JsonReport{{"name", control.id.name},
                          {"scrollView", control.id.kind == gui::ControlKind::ScrollView},
                          {"rect", RectJson(control.rect)},
                          {"clip", RectJson(control.clip)},
                          {"content", RectJson(control.content)},
                          {"enabled", control.enabled},
                          {"layer", control.layer},
                          {"inScrollView", control.scrollView},
                          {"order", control.order}};
    });
    return Pretty(records);
}

// The screens over a match that the server played are walked only with a server.
bool ServerConfigured() {
    // A variable that is set but empty counts as no server, just like one that is not set.
    return !Process::Environment("KVR_SERVER_URL").value_or("").empty();
}

// The device's account and the builds made on the way are given the same ids in every run, for the
// checks measure the texts that show them.
void FixIdentities() {
    // This is a reference to the shared account, changed in place, so Run must have copied the
    // account before. The Codinome is derived from the id and has to be set after it.
    ContaDto& account = ContaLocalStore::InMemory();
    account.AccountId = "5e1f0c3a9b7d4e2f8a6c0d1b3e5fa85e";
    account.Codinome = ContaRules::CodinomeTemporario(account.AccountId);
    // Hexadecimal digits mixed as in a real id, so that the texts are as wide as a player's.
    PerfilDto::UseSources({.guid = [made = 0]() mutable {
        // The counter lives in the lambda, so the first build hashes "layout-audit-build-1", the
        // second "layout-audit-build-2" and so on. An id depends only on how many were made before
        // it, and a change in the order of making builds changes the texts that are measured.
        return Sha256Hex(fmt::format("layout-audit-build-{}", ++made)).substr(0, 32);
    }});
}

Routine Frames(int count) {
    for (int frame = 0; frame < count; ++frame) co_await NextFrame();
}

}  // namespace

// What the command line asks for, read in full before the first screen opens, so that a wrong
// switch costs no walk. The screens are pointers into the table behind AuditScreens, which has to
// outlive the walk.
struct LayoutAudit::Choice {
    std::vector<Shape> shapes;
    std::vector<std::string_view> languages;
    std::vector<const AuditScreen*> screens;
    std::vector<TamanhoDaInterface> sizes;  // at every shape
    bool everyPicture = true;               // else only those of faults

    // Raises ArgumentError for a name that matches nothing.
    static Choice Read() {
        Choice choice;
        // Shapes keep the order in which the switch lists them, and one that several entries match
        // is taken once, at its first place: "1280x960,1280x*" gives 1280x960, 1280x800 and
        // 1280x1024. Languages, screens and sizes keep their table's order instead, so "en,pt"
        // still walks pt first.
        if (const auto shapes = ListAfter("-qa-layout-shapes")) {
            for (const std::string& entry : *shapes) {
                for (const Shape& shape : ShapesOf(entry)) {
                    if (std::ranges::find(choice.shapes, shape) == choice.shapes.end())
                        choice.shapes.push_back(shape);
                }
            }
        } else {
            choice.shapes.assign(std::begin(AllShapes), std::end(AllShapes));
        }
        const auto languages = ListAfter("-qa-layout-languages");
        for (const std::string_view language : Languages) {
            if (Chosen(languages, language)) choice.languages.push_back(language);
        }
        const auto screens = ListAfter("-qa-layout-screens");
        for (const AuditScreen& screen : AuditScreens()) {
            // Without a server these are left out even when the switch names them. If nothing else
            // was chosen, the list stays empty and the check at the end raises.
            if (screen.stage == AuditScreen::Stage::Replay && !ServerConfigured()) continue;
            if (Chosen(screens, screen.name)) choice.screens.push_back(&screen);
        }
        const auto sizes = ListAfter("-qa-layout-sizes");
        for (const SizeName& size : Sizes) {
            if (Chosen(sizes, size.name)) choice.sizes.push_back(size.size);
        }
        // Chosen passes silently over an entry that matches no row, so the listed sizes are looked
        // up once more here. An unknown one then stops the run rather than quietly making the walk
        // smaller.
        for (const std::string& name : sizes.value_or(std::vector<std::string>{})) {
            if (!InterfaceSizeNamed(name)) throw ArgumentError("unknown interface size " + name);
        }
        if (const std::optional<std::string> pictures = Arg("-qa-layout-pictures")) {
            if (*pictures != "all" && *pictures != "faults") {
                throw ArgumentError("unknown choice of pictures " + *pictures);
            }
            choice.everyPicture = *pictures == "all";
        }
        // Visit takes the front of the shapes and of the sizes, which an empty list does not have.
        // An empty walk would also find no faults and so end with exit code 0.
        if (choice.shapes.empty() || choice.languages.empty() || choice.screens.empty() ||
            choice.sizes.empty()) {
            throw ArgumentError("the choice of shapes, languages, screens or sizes is empty");
        }
        return choice;
    }
};

// ShapeNamed reads this form back, and patterns and file names are built on it, so the two must
// change together.
std::string LayoutAudit::Shape::Name() const {
    return fmt::format("{}x{}", width, height);
}

std::span<const LayoutAudit::Shape> LayoutAudit::Shapes() {
    return AllShapes;
}

// Splits at the first x, so "1280x720x2" leaves "720x2" for the height, which SideNamed refuses
// because of its letter. A capital X is not found at all, and an empty side as in "1280x" gives
// none as well.
std::optional<LayoutAudit::Shape> LayoutAudit::ShapeNamed(std::string_view name) {
    const std::size_t by = name.find('x');
    if (by == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = SideNamed(name.substr(0, by));
    const std::optional<int> height = SideNamed(name.substr(by + 1));
    if (!width || !height) return std::nullopt;
    return Shape{*width, *height};
}

// Without the switch nothing is created and the game starts as usual. Outside a development build
// the quit comes before the component exists, so neither Start nor OnQuit runs here.
void LayoutAudit::Boot() {
    if (!HasSwitch("-qa-layout-audit")) return;
    if (!Process::Facts().development) {
        Log::Error(fmt::format("{} only a development build audits layouts.", Tag));
        return App::Quit(FailureExit);
    }
    Scene::Create("Layout audit").Add<LayoutAudit>();
}

void LayoutAudit::Start() {
    routines.Start(Run());
}

// Closing the window halfway is no pass.
void LayoutAudit::OnQuit() {
    // Finish sets this flag before it asks for the quit, so a quit that the audit itself caused
    // returns here and the report is not written a second time.
    if (finished) return;
    // Set before Finish, which picks the exit code from it. What was judged up to now still goes
    // into the report.
    failed = true;
    Log::Error(fmt::format("{} the program quit before the walk was over.", Tag));
    Finish();
}

Routine LayoutAudit::Run() {
    // These three are copied before FixIdentities and the walk overwrite the originals.
    const std::optional<Textos::Idioma> language = QaAccess::Language();
    const TamanhoDaInterface size = ConfiguracoesJogo::InMemory().Interface;
    const ContaDto account = ContaLocalStore::Atual();
    FixIdentities();
    try {
        // Read inside the try, so that a wrong switch is logged as a failure and still reaches the
        // restoring lines and Finish.
        const Choice choice = Choice::Read();
        everyPicture = choice.everyPicture;
        folder = CaptureFolder();
        CreateFolder(folder);
        co_await NextFrame();
        driver = Scene::Find<MatchDriver>();
        Require(driver != nullptr, "the game's driver is absent");
        // Nobody sees the frames between two pictures.
        App::SetPictureDrawing(false);
        co_await Walk(choice);
    } catch (const std::exception& error) {
        failed = true;
        Log::Error(fmt::format("{} {}", Tag, Describe(error)));
    }
    // Reached both after a whole walk and after an exception. Finish has to come last, for it
    // stops the group in which this very routine runs.
    QaAccess::Language() = *language;
    ConfiguracoesJogo::InMemory().Interface = size;
    ContaLocalStore::InMemory() = account;
    PerfilDto::UseSources({});
    Finish();
}

Routine LayoutAudit::Walk(const Choice& choice) {
    // Shapes and screens are noted before the first one opens, so a walk that breaks off still
    // reports all that were chosen. Languages are noted one by one as each begins.
    for (const Shape& shape : choice.shapes) shapesWalked.push_back(shape.Name());
    for (const AuditScreen* screen : choice.screens) screensWalked.emplace_back(screen->name);
    for (const std::string_view language : choice.languages) {
        languagesWalked.emplace_back(language);
        QaAccess::Language() = language == "en" ? Textos::Idioma::En : Textos::Idioma::PtBr;
        // The catalogue is loaded anew for each language, after the language is set and before any
        // screen is opened in it.
        CatalogoStore::Carregar();
        // A match or replay is started only where the stage changes. For screens of the stages
        // Menus, Match, Match, Replay, the match starts once before the second and the replay once
        // before the fourth. This needs the screens of one stage to stand together in the table.
        AuditScreen::Stage stage = AuditScreen::Stage::Menus;
        for (const AuditScreen* screen : choice.screens) {
            if (screen->stage != stage && screen->stage == AuditScreen::Stage::Match) {
                StartAuditedMatch(*driver);
                co_await RealSeconds(BannerSeconds);
            } else if (screen->stage != stage && screen->stage == AuditScreen::Stage::Replay) {
                co_await StartAuditedReplay(driver);
                co_await RealSeconds(BannerSeconds);
            }
            stage = screen->stage;
            co_await Visit(*screen, choice, language);
        }
        // Called after the last screen of each language, because the next language begins again
        // with the menus.
        QaAccess::Operation(*driver, "LimparPartida")();
    }
}

// The screen is opened in the first window and then stays open while shape and size change around
// it. With all twelve shapes and three sizes, that makes 36 calls of Judge for one screen in one
// language.
Routine LayoutAudit::Visit(const AuditScreen& screen, const Choice& choice,
                           std::string_view language) {
    // What a screen does in its first frames, such as paging, it does in the first window.
    const Shape& first = choice.shapes.front();
    Screen::SetResolution(first.width, first.height);
    ConfiguracoesJogo::InMemory().Interface = choice.sizes.front();
    // A menu screen starts from the bare lobby. Screens over a match or replay skip this and rely
    // on the closing steps at the end of the visit before.
    if (screen.stage == AuditScreen::Stage::Menus) CloseAuditedScreens(*driver);
    screen.open(*driver);
    if (screen.then) co_await screen.then(driver);
    bool settled = false;
    for (const Shape& shape : choice.shapes) {
        Screen::SetResolution(shape.width, shape.height);
        for (const TamanhoDaInterface size : choice.sizes) {
            ConfiguracoesJogo::InMemory().Interface = size;
            // The screen's own animation is waited for once, at the first stop. The later stops
            // need only the few frames of a new layout, so 36 stops cost one settling time and not
            // 36.
            if (!settled) co_await RealSeconds(screen.settleSeconds);
            settled = true;
            co_await Frames(FramesAfterResize);
            // Done after the frames above, so that the screen is led on within the new layout.
            // Such a screen is opened once before the loop and again at every stop, the first
            // included.
            if (screen.againAtEverySize) {
                screen.open(*driver);
                if (screen.then) co_await screen.then(driver);
            }
            co_await Judge(screen, shape, language, size);
        }
    }
    // The next screen over the same match would otherwise be drawn with these panels still open.
    // Menus need no such step, since the next visit closes them. The flags are reached by their
    // names as text, so renaming them in the driver means renaming them here.
    if (screen.stage != AuditScreen::Stage::Menus) {
        MatchHudUI::FecharPaineis();
        ReplayHudUI::FecharPlacarParaCaptura();
        ReplayConfiguracaoUI::Fechar();
        for (const char* flag : {"menuPartidaAberto", "confirmarSaidaPartida"}) {
            QaAccess::Member<bool>(*driver, flag, "MatchDriver.") = false;
        }
    }
}

Routine LayoutAudit::Judge(const AuditScreen& screen, const Shape& shape, std::string_view language,
                           TamanhoDaInterface size) {
    Image picture;
    // The picture comes first, and nothing below waits for another frame. The records, the surface
    // and the window's size therefore belong to the frame that the picture shows.
    co_await Photograph(picture);
    const std::string_view sizeName = NameOf(size);
    // Everything that varies in the walk is part of the name, so no stop overwrites another's
    // picture. A screen called lobby would give "lobby-960x540-pt-compacta" at the first stop.
    const std::string file =
        fmt::format("{}/{}-{}-{}-{}", folder, screen.name, shape.Name(), language, sizeName);
    // Written before the surface is checked, so that the records are there for a stop that showed
    // the wrong screen too.
    if (HasSwitch("-qa-layout-records")) {
        WriteEvidenceFile(file + ".json", RecordsOf(gui::LastFrame()), Existing::Replace);
    }

    const std::string_view surface = driver->UltimaSuperficieRenderizadaParaQA();
    // A wrong surface or window size makes the whole run a failure, yet the walk goes on to the
    // next stop. The picture is saved even when only those of faults are wanted, and the stop is
    // not counted in checks.
    if (surface != screen.surface || !ScreenMeasures({shape.width, shape.height})) {
        failed = true;
        Log::Error(fmt::format("{} {} at {} showed {} in a window of {}x{}.", Tag, screen.name,
                               shape.Name(), surface, Screen::Width(), Screen::Height()));
        SavePng(picture, file + ".png", PngEffort::Quick);
        co_return;
    }
    const Rect window(0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height));
    ++checks;
    // Asked for at each stop, because Visit changes the interface size between them and the
    // smallest permitted text grows or shrinks with its factor.
    const LayoutFloors floors = LayoutFloors::OfToolkit(ConfiguracoesJogo::FatorInterface());
    std::vector<LayoutFault> faults = CheckLayout(gui::LastFrame(), window, floors);
    if (everyPicture || !faults.empty()) SavePng(picture, file + ".png", PngEffort::Quick);
    for (LayoutFault& fault : faults) {
        // Looked up while the fault is still whole, since the row below moves it away. The reason
        // is kept as a view, which holds because the allowances are a constant table. An empty
        // reason marks a true fault, and only those in rows lead to FaultExit.
        const LayoutAllowance* allowance = AllowanceFor(LayoutAllowances(), screen.name, fault);
        (allowance ? allowed : rows)
            .push_back({.shape = shape.Name(),
                        .language = std::string(language),
                        .interfaceSize = std::string(sizeName),
                        .screen = std::string(screen.name),
                        .fault = std::move(fault),
                        .allowedFor = allowance ? allowance->reason : std::string_view()});
    }
}

// Once for each reason, with how often it was met and on which screens.
void LayoutAudit::LogAllowances() const {
    std::vector<std::string_view> reasons;
    for (const Row& row : allowed) {
        if (std::ranges::find(reasons, row.allowedFor) == reasons.end())
            reasons.push_back(row.allowedFor);
    }
    // Reasons come in the order in which they were first met. Three rows with one reason, two on
    // screen A and one on screen B, give "allowed 3 times on A, B".
    for (const std::string_view reason : reasons) {
        std::vector<std::string> screens;
        int times = 0;
        for (const Row& row : allowed) {
            if (row.allowedFor != reason) continue;
            ++times;
            if (std::ranges::find(screens, row.screen) == screens.end())
                screens.push_back(row.screen);
        }
        Log::Info(
            fmt::format("{} allowed {} times on {}: {}", Tag, times, Join(screens, ", "), reason));
    }
}

void LayoutAudit::Finish() {
    finished = true;
    // When the window was closed halfway, this ends a walk that is still waiting for a frame.
    routines.StopAll();
    JsonReport report;
    report["shapes"] = shapesWalked;
    report["languages"] = languagesWalked;
    report["screens"] = screensWalked;
    report["checks"] = checks;
    const auto json = [](const Row& row) {
        JsonReport entry{{"shape", row.shape},
                         {"language", row.language},
                         {"interfaceSize", row.interfaceSize},
                         {"screen", row.screen},
                         {"what", row.fault.what},
                         {"where", row.fault.where}};
        if (!row.allowedFor.empty()) entry["reason"] = row.allowedFor;
        return entry;
    };
    report["faults"] = ArrayOf(rows, json);
    report["allowances"] = ArrayOf(allowed, json);
    try {
        // The folder is still empty when Run failed before naming it, for example on a wrong
        // switch. There is then no place for a report, and the log alone tells what happened.
        if (!folder.empty()) {
            WriteEvidenceFile(folder + "/layout-audit.json", Pretty(report), Existing::Replace);
        }
    } catch (const std::exception& error) {
        // A report that cannot be written counts as a failure but does not stop the method, so the
        // summary is still logged and the program still quits.
        failed = true;
        Log::Error(fmt::format("{} {}", Tag, Describe(error)));
    }
    LogAllowances();
    Log::Info(fmt::format("{} {} pictures judged, {} faults, {} allowed.", Tag, checks, rows.size(),
                          allowed.size()));
    // A failure outranks faults: a run with three faults and a wrong surface exits with 5, the
    // three faults alone with 4, and a run with nothing but allowed ones with 0.
    App::Quit(failed ? FailureExit : rows.empty() ? 0 : FaultExit);
}

}  // namespace kvr
