#include "client/qa/layout-audit/layout_audit.h"

#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "client/qa/layout-audit/audit_screens.h"
#include "client/qa/layout-audit/layout_allowances.h"
#include "platform/io/files.h"
#include "platform/io/image.h"
#include "tests/client/qa/tours/tour_test.h"

namespace kvr::test {
namespace {

using namespace ::testing;

// The audit writes thousands of pictures, packed quickly; they must read back exactly.
TEST(LayoutAuditPictures, AQuickPngHoldsEveryPixel) {
    Image image(37, 5);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            image.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 50),
                              static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>(x + y)};
        }
    }
    const std::optional<Image> back = DecodeImage(EncodePng(image, PngEffort::Quick));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, image.width);
    EXPECT_EQ(back->height, image.height);
    EXPECT_TRUE(back->pixels == image.pixels);
}

// A developer may name any window; what is not a shape in whole pixels is refused, not guessed at.
TEST(LayoutAuditShapes, AnyWidthByHeightIsAShapeAndNothingElse) {
    using Shape = LayoutAudit::Shape;
    const std::pair<std::string_view, std::optional<Shape>> cases[] = {
        {"1000x600", Shape{1000, 600}},
        {"1x1", Shape{1, 1}},
        {"16384x16384", Shape{16384, 16384}},
        {"0960x0540", Shape{960, 540}},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"960", std::nullopt},
        {"960x", std::nullopt},
        {"x540", std::nullopt},
        {"960x540x2", std::nullopt},
        {"960X540", std::nullopt},
        {"960*540", std::nullopt},
        {"-960x540", std::nullopt},
        {"+960x540", std::nullopt},
        {"960x-540", std::nullopt},
        {" 960x540", std::nullopt},
        {"960x540 ", std::nullopt},
        {"960.5x540", std::nullopt},
        {"0x540", std::nullopt},
        {"960x0", std::nullopt},
        {"16385x540", std::nullopt},
        {"4294968256x540", std::nullopt},  // 960 past 2^32
    };
    for (const auto& [name, shape] : cases) {
        EXPECT_EQ(LayoutAudit::ShapeNamed(name), shape) << '"' << name << '"';
    }
    for (const Shape& listed : LayoutAudit::Shapes()) {
        EXPECT_EQ(LayoutAudit::ShapeNamed(listed.Name()), listed);
    }
}

// An allowance covers the kind of fault it names, on its screens, at the text it names, and no
// other fault.
TEST(LayoutAuditAllowances, AnAllowanceCoversOnlyItsFault) {
    using Kind = LayoutFault::Kind;
    constexpr LayoutAllowance table[] = {
        {"replay*", Kind::TextElidedMidWord, "\"Nam…\"", "first"},
        {"match", Kind::TextElidedMidWord, "\"Nam…\"", "second"},
    };
    const LayoutFault elided{Kind::TextElidedMidWord, "", "\"Nam…\" at 1,2 3x4"};
    const LayoutFault other{Kind::TextElidedMidWord, "", "\"Other…\" at 1,2 3x4"};
    const LayoutFault cut{Kind::TextCutByItsBox, "", "\"Nam…\" at 1,2 3x4"};

    const LayoutAllowance* found = AllowanceFor(table, "replay-menu", elided);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->reason, "first");
    ASSERT_NE(AllowanceFor(table, "match", elided), nullptr);
    EXPECT_EQ(AllowanceFor(table, "match", elided)->reason, "second");
    EXPECT_EQ(AllowanceFor(table, "match-menu", elided), nullptr);
    EXPECT_EQ(AllowanceFor(table, "replay", other), nullptr);
    EXPECT_EQ(AllowanceFor(table, "replay", cut), nullptr);
    // Every entry of the audit's own table says why.
    for (const LayoutAllowance& allowance : LayoutAllowances()) {
        EXPECT_FALSE(allowance.screens.empty());
        EXPECT_FALSE(allowance.text.empty());
        EXPECT_FALSE(allowance.reason.empty());
    }
}

class LayoutAuditRun : public TourTest {};

// The screens that the audit must see, each in the state that shows most of it.
constexpr std::string_view Expected[] = {
    "consent",
    "first-match",
    "lobby",
    "lobby-synchronising",
    "lobby-failed",
    "squad",
    "catalogue-operators",
    "catalogue-kit",
    "catalogue-items",
    "catalogue-modules",
    "catalogue-protocols",
    "season",
    "friends",
    "friends-requests",
    "friends-search",
    "account",
    "settings-resolution",
    "settings-interface",
    "settings-hud",
    "settings-frame-rate",
    "settings-language",
    "settings-audio",
    "settings-window",
    "mode-chooser",
    "mode-chooser-training",
    "mode-chooser-ranked",
    "search",
    "match-preparation",
    "editor-operator",
    "editor-operator-kit",
    "editor-modules",
    "editor-module-detail",
    "editor-items",
    "editor-item-detail",
    "editor-personality",
    "editor-phases",
    "editor-strategy",
    "editor-protocol",
    "library",
    "library-name",
    "library-delete",
    "item-queue",
    "hero-codex",
    "result-server",
    "match",
    "match-scoreboard",
    "match-menu",
    "match-leave",
    "replay-configuration",
    "result-local",
    "replay",
    "replay-scoreboard",
    "replay-menu",
    "result-replay",
    "review",
};

// Each screen reports the surface that the driver drew, and a wrong one ends the run with 5. The
// last few lie over a match that the server played.
TEST_F(LayoutAuditRun, TheWalkReachesEveryListedScreen) {
    StartServer();
    const int code = RunTour({"-qa-layout-audit", "-qa-layout-shapes=1280x800",
                              "-qa-layout-languages=en", "-qa-layout-sizes=padrao"},
                             /*frameSeconds=*/0.25);
    ASSERT_THAT(code, AnyOf(0, LayoutAudit::FaultExit));

    const JsonReport report = JsonOf(output + "/layout-audit.json");
    std::vector<std::string> screens = report["screens"];
    EXPECT_THAT(screens, UnorderedElementsAreArray(Expected));
    EXPECT_EQ(report["checks"], screens.size());
    EXPECT_THAT(report["shapes"], ElementsAre("1280x800"));
    EXPECT_EQ(code == 0, report["faults"].empty());
    for (const std::string& screen : screens) {
        EXPECT_TRUE(FileExists(fmt::format("{}/{}-1280x800-en-padrao.png", output, screen)))
            << screen;
    }
}

// Without a server, the screens over its matches are left out.
TEST_F(LayoutAuditRun, AChoiceOfScreensAndShapesNarrowsTheWalk) {
    ASSERT_THAT(Run({"-qa-layout-audit", "-qa-layout-shapes=960x720,2560x1080",
                     "-qa-layout-screens=settings-*,lobby,replay", "-qa-layout-languages=pt"}),
                AnyOf(0, LayoutAudit::FaultExit));
    const JsonReport report = JsonOf(output + "/layout-audit.json");
    EXPECT_THAT(report["screens"], Contains("lobby"));
    EXPECT_THAT(report["screens"], Each(AnyOf(StartsWith("settings-"), Eq("lobby"))));
    EXPECT_THAT(report["screens"], Not(Contains("replay")));
    // Both shapes at all three interface sizes.
    EXPECT_EQ(report["checks"], report["screens"].size() * 6);
    EXPECT_THAT(report["allowances"], IsEmpty());

    EXPECT_EQ(Run({"-qa-layout-audit", "-qa-layout-screens=no-such-screen"}),
              LayoutAudit::FailureExit);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("choice of shapes, languages, screens")));
}

// A shape outside the list is walked as given, once however often it is named, beside the listed
// ones that a '*' matches; a shape that is not one ends the run before it starts.
TEST_F(LayoutAuditRun, AShapeOutsideTheListIsWalkedAsGiven) {
    ASSERT_THAT(
        Run({"-qa-layout-audit", "-qa-layout-shapes=1000x600,3440*,1000x600",
             "-qa-layout-screens=lobby", "-qa-layout-languages=en", "-qa-layout-sizes=ampliada"}),
        AnyOf(0, LayoutAudit::FaultExit));
    const JsonReport report = JsonOf(output + "/layout-audit.json");
    EXPECT_THAT(report["shapes"], ElementsAre("1000x600", "3440x1440"));
    EXPECT_EQ(report["checks"], 2);
    EXPECT_TRUE(FileExists(output + "/lobby-1000x600-en-ampliada.png"));

    for (const std::string_view bad : {"-qa-layout-shapes=1000by600", "-qa-layout-shapes=123*"}) {
        EXPECT_EQ(Run({"-qa-layout-audit", std::string(bad)}), LayoutAudit::FailureExit) << bad;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no window shape"))) << bad;
    }
}

// For a run that keeps only the evidence of its faults: a picture for each fault, and no other.
TEST_F(LayoutAuditRun, AskedForTheFaultsOnlyItKeepsTheirPicturesAlone) {
    ASSERT_THAT(Run({"-qa-layout-audit", "-qa-layout-pictures=faults", "-qa-layout-shapes=960x720",
                     "-qa-layout-screens=lobby,result-local", "-qa-layout-languages=pt",
                     "-qa-layout-sizes=ampliada"}),
                AnyOf(0, LayoutAudit::FaultExit));
    const JsonReport report = JsonOf(output + "/layout-audit.json");
    EXPECT_EQ(report["checks"], 2);
    std::set<std::string> faulted;
    for (const JsonReport& fault : report["faults"]) {
        faulted.insert(
            fmt::format("{}-960x720-pt-ampliada.png", fault["screen"].get<std::string>()));
    }
    std::set<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(output)) {
        if (entry.path().extension() == ".png") pictures.insert(entry.path().filename());
    }
    EXPECT_EQ(pictures, faulted);

    EXPECT_EQ(Run({"-qa-layout-audit", "-qa-layout-pictures=some"}), LayoutAudit::FailureExit);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unknown choice of pictures some")));
}

}  // namespace
}  // namespace kvr::test
